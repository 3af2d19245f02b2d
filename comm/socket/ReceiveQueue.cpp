#include "comm/socket/ReceiveQueue.h"

#include <utility>

ReceiveQueue::ReceiveQueue(std::size_t poolSize, std::size_t bufferCapacity)
    : poolSize_(poolSize), bufferCapacity_(bufferCapacity) {
  pool_.reserve(poolSize_);
  for (std::size_t i = 0; i < poolSize_; ++i) {
    pool_.emplace_back();
    pool_.back().reserve(bufferCapacity_);
  }
}

std::vector<std::uint8_t> ReceiveQueue::Acquire() {
  {
    std::lock_guard lock(poolLock_);
    if (!pool_.empty()) {
      std::vector<std::uint8_t> v = std::move(pool_.back());
      pool_.pop_back();
      v.clear();
      return v;
    }
  }
  // Past the pool's preallocated buffers a frame gets just what it needs.
  return {};
}

void ReceiveQueue::Release(std::vector<std::uint8_t>&& storage) {
  std::lock_guard lock(poolLock_);
  if (pool_.size() < poolSize_) pool_.push_back(std::move(storage));
}

void ReceiveQueue::Push(ReceivedFrame&& frame) {
  std::lock_guard lock(queueLock_);
  heldBytes_ += kFrameCost + frame.plain.size();
  queue_.push_back(std::move(frame));
}

bool ReceiveQueue::Pop(ReceivedFrame& out) {
  std::lock_guard lock(queueLock_);
  if (queue_.empty()) return false;
  out = std::move(queue_.front());
  queue_.pop_front();
  heldBytes_ -= kFrameCost + out.plain.size();
  return true;
}

bool ReceiveQueue::GetPacket(std::int32_t& nId, ByteBuffer& body) {
  ReceivedFrame f;
  if (!Pop(f)) return false;
  nId = 0;
  std::span<const std::uint8_t> rest;
  if (f.plain.size() >= 4) {
    nId = static_cast<std::int32_t>(static_cast<std::uint32_t>(f.plain[0]) | (static_cast<std::uint32_t>(f.plain[1]) << 8) |
                                    (static_cast<std::uint32_t>(f.plain[2]) << 16) |
                                    (static_cast<std::uint32_t>(f.plain[3]) << 24));
    rest = std::span<const std::uint8_t>(f.plain).subspan(4);
  }
  body.allocate(static_cast<std::int32_t>(rest.size()));
  body.put(rest);
  Release(std::move(f.plain));
  return true;
}

void ReceiveQueue::Clear() {
  std::deque<ReceivedFrame> dropped;
  {
    std::lock_guard lock(queueLock_);
    dropped.swap(queue_);
    heldBytes_ = 0;
  }
  for (ReceivedFrame& f : dropped) Release(std::move(f.plain));
}

std::size_t ReceiveQueue::Count() const {
  std::lock_guard lock(queueLock_);
  return queue_.size();
}

std::size_t ReceiveQueue::HeldBytes() const {
  std::lock_guard lock(queueLock_);
  return heldBytes_;
}

std::size_t ReceiveQueue::PooledCount() const {
  std::lock_guard lock(poolLock_);
  return pool_.size();
}
