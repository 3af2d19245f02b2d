#pragma once
// A connection's receive queue: whole decrypted frames appended by the read
// thread and taken by the main thread; their storage comes from a pool of
// buffers, made as they are first needed (at most the pool's size of them)
// and given back when the connection no longer needs them. One lock guards
// both, so that a hand-out (the frame taken, its storage handed over, the old
// storage pooled) is one step.
//
// Storage keeps its size while it circulates (frame, body holder, pool), so a
// buffer is zero-filled once when made and never again: decryption writes
// straight into it and the body holder takes it over without a copy.
//
// The queue counts the bytes it holds unread (HeldBytes): each frame's plain
// text plus a fixed cost for its slot and allocation, so that a flood of tiny
// frames counts about what it costs in memory. The connection pauses its
// socket's reads when the count passes its limit.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <span>
#include <vector>

#include "comm/socket/ByteBuffer.h"

struct ReceivedFrame {
  std::int32_t firstWord = 0;    // the frame's first word, as received
  std::int32_t nId = 0;          // the message id; 0 when the plain text is shorter than one
  std::int32_t plainLength = 0;  // bytes of plain text: the id's four, then the body's
  // The body from its first byte. The storage's size is its whole size, at
  // least the body's length; bytes past the body are undefined.
  std::vector<std::uint8_t> storage;

  std::int32_t bodyLength() const { return plainLength > 4 ? plainLength - 4 : 0; }
  std::span<const std::uint8_t> body() const { return {storage.data(), static_cast<std::size_t>(bodyLength())}; }
};

// The queue's lock. Each of its steps (a frame in or out, a buffer from the
// pool) is a few dozen instructions, so it is taken with one atomic exchange
// and released with a plain store, cheaper than a mutex when free; when held,
// it spins briefly, then yields.
class QueueLock {
 public:
  void lock() noexcept {
    while (locked_.exchange(true, std::memory_order_acquire)) {
      for (int spins = 0; locked_.load(std::memory_order_relaxed); ++spins) {
        if (spins < 64) {
#if defined(__x86_64__) || defined(__i386__)
          __builtin_ia32_pause();
#endif
        } else {
          std::this_thread::yield();
        }
      }
    }
  }
  void unlock() noexcept { locked_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> locked_{false};
};

class ReceiveQueue {
 public:
  static constexpr std::size_t kPoolSize = 100;
  static constexpr std::size_t kBufferCapacity = 32768;
  // What one queued frame costs beside its plain text.
  static constexpr std::size_t kFrameCost = 64;

  explicit ReceiveQueue(std::size_t poolSize = kPoolSize, std::size_t bufferCapacity = kBufferCapacity);

  // Storage of at least `size` bytes (contents undefined): from the pool,
  // grown when it is smaller; a new pool buffer while fewer than the pool's
  // size have been made; past them, just what is asked.
  std::vector<std::uint8_t> Acquire(std::size_t size = 0);
  // Gives storage back; kept while the pool has room and it is at least the
  // pool's buffer size (smaller ones were made past the pool and go).
  void Release(std::vector<std::uint8_t>&& storage);

  void Push(ReceivedFrame&& frame);
  // Push, then Acquire(size) for the next frame, in one step.
  std::vector<std::uint8_t> PushAndAcquire(ReceivedFrame&& frame, std::size_t size);
  // Takes the oldest frame; false when none is queued.
  bool Pop(ReceivedFrame& out);
  // Takes the oldest frame: its message id (0 for a plain text shorter than
  // one) and plain-text length, and, unless the plain text is empty, its body
  // into `body` without copying: the frame's storage becomes the body's (read
  // position 0) and the body's old storage returns to the pool. An empty plain
  // text leaves `body` as it was. False when none is queued.
  bool HandOut(std::int32_t& nId, std::int32_t& plainLength, ByteBuffer& body);
  // As HandOut; the body of an empty plain text is empty.
  bool GetPacket(std::int32_t& nId, ByteBuffer& body);

  // Drops every queued frame (a new session must not see the old one's).
  void Clear();
  // Drops every queued frame and frees the pooled buffers: a closed
  // connection's memory goes back. The pool grows again as it is used.
  void GiveBack();
  std::size_t Count() const;
  // The bytes queued and not yet taken, counted as above.
  std::size_t HeldBytes() const;
  std::size_t PooledCount() const;

 private:
  std::size_t poolSize_;
  std::size_t bufferCapacity_;
  mutable QueueLock queueLock_;  // guards queue_ and pool_
  std::deque<ReceivedFrame> queue_;
  std::size_t heldBytes_ = 0;
  // queue_.size(), changed under queueLock_ and read without it, so that a
  // look at an empty queue takes no lock.
  std::atomic<std::size_t> queued_{0};
  std::vector<std::vector<std::uint8_t>> pool_;
  std::size_t made_ = 0;  // pool buffers made since the pool was last given back

  // Under queueLock_.
  void Keep(std::vector<std::uint8_t>&& storage);
  // A pooled buffer into v; true when there is none and a new pool buffer
  // is to be made.
  bool TakeLocked(std::vector<std::uint8_t>& v);
  void Fit(std::vector<std::uint8_t>& v, std::size_t size, bool pooled) const;
  static std::size_t CostOf(const ReceivedFrame& frame);
};
