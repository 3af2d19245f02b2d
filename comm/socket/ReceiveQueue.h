#pragma once
// A connection's receive queue: whole decrypted frames appended by the read
// thread and taken by the main thread, each under the queue's lock; their
// storage comes from a pool of preallocated buffers under the pool's own lock.
// No lock is held while the other is taken.
//
// The queue counts the bytes it holds unread (HeldBytes): each frame's plain
// text plus a fixed cost for its slot and allocation, so that a flood of tiny
// frames counts about what it costs in memory. The connection pauses its
// socket's reads when the count passes its limit.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "comm/socket/ByteBuffer.h"

struct ReceivedFrame {
  std::int32_t firstWord = 0;       // the frame's first word, as received
  std::vector<std::uint8_t> plain;  // the int32 message id, then the body
};

class ReceiveQueue {
 public:
  static constexpr std::size_t kPoolSize = 100;
  static constexpr std::size_t kBufferCapacity = 32768;
  // What one queued frame costs beside its plain text.
  static constexpr std::size_t kFrameCost = 64;

  explicit ReceiveQueue(std::size_t poolSize = kPoolSize, std::size_t bufferCapacity = kBufferCapacity);

  // Storage for a frame's plain text: from the pool, or new when it is empty.
  std::vector<std::uint8_t> Acquire();
  // Gives storage back; kept (with any larger capacity) while the pool has room.
  void Release(std::vector<std::uint8_t>&& storage);

  void Push(ReceivedFrame&& frame);
  // Takes the oldest frame; false when none is queued.
  bool Pop(ReceivedFrame& out);
  // Takes the oldest frame as its message id and its body, which replaces the
  // contents of body (read position at the first body byte, storage grown when
  // the body passes its capacity). A plain text shorter than an id reads as id 0.
  bool GetPacket(std::int32_t& nId, ByteBuffer& body);

  // Drops every queued frame (a new session must not see the old one's).
  void Clear();
  std::size_t Count() const;
  // The bytes queued and not yet taken, counted as above.
  std::size_t HeldBytes() const;
  std::size_t PooledCount() const;

 private:
  std::size_t poolSize_;
  std::size_t bufferCapacity_;
  mutable std::mutex queueLock_;
  std::deque<ReceivedFrame> queue_;
  std::size_t heldBytes_ = 0;
  mutable std::mutex poolLock_;
  std::vector<std::vector<std::uint8_t>> pool_;
};
