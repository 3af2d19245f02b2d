#include "comm/socket/ReceiveQueue.h"

#include <utility>

ReceiveQueue::ReceiveQueue(std::size_t poolSize, std::size_t bufferCapacity)
    : poolSize_(poolSize), bufferCapacity_(bufferCapacity) {
  pool_.reserve(poolSize_);
  for (std::size_t i = 0; i < poolSize_; ++i) pool_.emplace_back(bufferCapacity_);
}

std::vector<std::uint8_t> ReceiveQueue::Acquire(std::size_t size) {
  std::vector<std::uint8_t> v;
  {
    std::lock_guard lock(poolLock_);
    if (!pool_.empty()) {
      v = std::move(pool_.back());
      pool_.pop_back();
    }
  }
  // Growing fills only the new part; a buffer past the pool gets just the size.
  if (v.size() < size) v.resize(size);
  return v;
}

void ReceiveQueue::Release(std::vector<std::uint8_t>&& storage) {
  if (storage.size() < bufferCapacity_) return;
  std::lock_guard lock(poolLock_);
  if (pool_.size() < poolSize_) pool_.push_back(std::move(storage));
}

void ReceiveQueue::Push(ReceivedFrame&& frame) {
  std::lock_guard lock(queueLock_);
  queue_.push_back(std::move(frame));
  queued_.store(queue_.size(), std::memory_order_release);
}

bool ReceiveQueue::Pop(ReceivedFrame& out) {
  if (queued_.load(std::memory_order_acquire) == 0) return false;
  std::lock_guard lock(queueLock_);
  if (queue_.empty()) return false;
  out = std::move(queue_.front());
  queue_.pop_front();
  queued_.store(queue_.size(), std::memory_order_release);
  return true;
}

void ReceiveQueue::HandOver(ReceivedFrame& frame, ByteBuffer& body) {
  body.Adopt(frame.storage, frame.bodyLength());
  Release(std::move(frame.storage));
}

bool ReceiveQueue::GetPacket(std::int32_t& nId, ByteBuffer& body) {
  ReceivedFrame f;
  if (!Pop(f)) return false;
  nId = f.nId;
  HandOver(f, body);
  return true;
}

void ReceiveQueue::Clear() {
  std::deque<ReceivedFrame> dropped;
  {
    std::lock_guard lock(queueLock_);
    dropped.swap(queue_);
    queued_.store(0, std::memory_order_release);
  }
  for (ReceivedFrame& f : dropped) Release(std::move(f.storage));
}

std::size_t ReceiveQueue::Count() const { return queued_.load(std::memory_order_acquire); }

std::size_t ReceiveQueue::PooledCount() const {
  std::lock_guard lock(poolLock_);
  return pool_.size();
}
