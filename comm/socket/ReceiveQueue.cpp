/*
 * Keeps received frames in arrival order and recycles their storage through a bounded pool, both
 * under one lock. The reading side hands in a finished frame and takes storage for the next in the
 * same locked step; the taking side swaps the frame's storage for the body's old one, which
 * refills the pool. Every change to the queue also updates heldBytes_ and queued_ before the lock
 * is released.
 */
#include "comm/socket/ReceiveQueue.h"

#include <algorithm>
#include <utility>

ReceiveQueue::ReceiveQueue(std::size_t poolSize, std::size_t bufferCapacity)
    : poolSize_(poolSize), bufferCapacity_(bufferCapacity) {
  pool_.reserve(poolSize_);
}

bool ReceiveQueue::TakeLocked(std::vector<std::uint8_t>& v) {
  if (!pool_.empty()) {
    v = std::move(pool_.back());
    pool_.pop_back();
    return false;
  }
  if (made_ >= poolSize_) return false;
  // Counted before the buffer exists, so two callers cannot both claim the last place in the pool.
  ++made_;
  return true;
}

void ReceiveQueue::Fit(std::vector<std::uint8_t>& v, std::size_t size, bool pooled) const {
  // A new pool buffer gets the pool's size, so that it is kept when it comes
  // back; growing fills only the new part; a buffer past the pool gets just
  // the size.
  if (pooled) size = std::max(size, bufferCapacity_);
  // With the default sizes, a request for 100 bytes makes a 32768-byte pool buffer, but past the
  // pool a 100-byte one, which Keep later refuses.
  if (v.size() < size) v.resize(size);
}

std::vector<std::uint8_t> ReceiveQueue::Acquire(std::size_t size) {
  std::vector<std::uint8_t> v;
  bool made = false;
  {
    std::lock_guard lock(queueLock_);
    made = TakeLocked(v);
  }
  // Sized after the lock is released, so zero-filling a new buffer holds up no other thread.
  Fit(v, size, made);
  return v;
}

void ReceiveQueue::Keep(std::vector<std::uint8_t>&& storage) {
  // The places are reserved in advance, so this push does not reallocate under the lock. Refused
  // storage is not moved from and stays with the caller.
  if (storage.size() >= bufferCapacity_ && pool_.size() < poolSize_) pool_.push_back(std::move(storage));
}

void ReceiveQueue::Release(std::vector<std::uint8_t>&& storage) {
  if (storage.size() < bufferCapacity_) return;
  std::lock_guard lock(queueLock_);
  Keep(std::move(storage));
}

std::size_t ReceiveQueue::CostOf(const ReceivedFrame& frame) {
  // 20 bytes of plain text cost 84. The result depends on plainLength alone, so a frame leaves
  // with the same cost it entered with.
  return kFrameCost + static_cast<std::size_t>(frame.plainLength > 0 ? frame.plainLength : 0);
}

void ReceiveQueue::Push(ReceivedFrame&& frame) {
  std::lock_guard lock(queueLock_);
  heldBytes_ += CostOf(frame);
  queue_.push_back(std::move(frame));
  queued_.store(queue_.size(), std::memory_order_release);
}

std::vector<std::uint8_t> ReceiveQueue::PushAndAcquire(ReceivedFrame&& frame, std::size_t size) {
  std::vector<std::uint8_t> v;
  bool made = false;
  {
    std::lock_guard lock(queueLock_);
    heldBytes_ += CostOf(frame);
    queue_.push_back(std::move(frame));
    queued_.store(queue_.size(), std::memory_order_release);
    made = TakeLocked(v);
  }
  Fit(v, size, made);
  return v;
}

bool ReceiveQueue::Pop(ReceivedFrame& out) {
  if (queued_.load(std::memory_order_acquire) == 0) return false;
  std::lock_guard lock(queueLock_);
  // Checked again, since the queue may have been emptied between the lock-free look and the lock.
  if (queue_.empty()) return false;
  out = std::move(queue_.front());
  heldBytes_ -= CostOf(out);
  queue_.pop_front();
  queued_.store(queue_.size(), std::memory_order_release);
  return true;
}

bool ReceiveQueue::HandOut(std::int32_t& nId, std::int32_t& plainLength, ByteBuffer& body) {
  if (queued_.load(std::memory_order_acquire) == 0) return false;
  std::lock_guard lock(queueLock_);
  if (queue_.empty()) return false;
  ReceivedFrame& f = queue_.front();
  nId = f.nId;
  plainLength = f.plainLength;
  if (f.plainLength > 0) body.Adopt(f.storage, f.bodyLength());
  heldBytes_ -= CostOf(f);
  // After Adopt this is the body's old storage; for an empty plain text it is still the frame's
  // own. It must be saved before pop_front destroys the frame.
  Keep(std::move(f.storage));
  queue_.pop_front();
  queued_.store(queue_.size(), std::memory_order_release);
  return true;
}

bool ReceiveQueue::GetPacket(std::int32_t& nId, ByteBuffer& body) {
  std::int32_t plainLength = 0;
  if (!HandOut(nId, plainLength, body)) return false;
  // HandOut left the previous message's body in place here.
  if (plainLength == 0) body.clear();
  return true;
}

void ReceiveQueue::Clear() {
  std::lock_guard lock(queueLock_);
  for (ReceivedFrame& f : queue_) Keep(std::move(f.storage));
  queue_.clear();
  heldBytes_ = 0;
  queued_.store(0, std::memory_order_release);
}

void ReceiveQueue::GiveBack() {
  std::vector<std::vector<std::uint8_t>> pooled;
  std::deque<ReceivedFrame> queued;
  {
    std::lock_guard lock(queueLock_);
    pooled.swap(pool_);
    queued.swap(queue_);
    heldBytes_ = 0;
    queued_.store(0, std::memory_order_release);
    made_ = 0;
    // The swap took the reserved places away with the old pool; Keep relies on them.
    pool_.reserve(poolSize_);
  }
  // Freed outside the lock.
}

std::size_t ReceiveQueue::Count() const { return queued_.load(std::memory_order_acquire); }

std::size_t ReceiveQueue::HeldBytes() const {
  std::lock_guard lock(queueLock_);
  return heldBytes_;
}

std::size_t ReceiveQueue::PooledCount() const {
  std::lock_guard lock(queueLock_);
  return pool_.size();
}
