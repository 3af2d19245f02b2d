#pragma once
// Reused scratch lists for the engine's per-call snapshots (the components a
// message goes to, the behaviours and children an activation walks). A call
// leases the list of its nesting depth and hands it back cleared, so a call
// made from inside a callback gets a list of its own and, once every depth
// has reached its size, no call allocates.

#include <cstddef>
#include <deque>
#include <vector>

namespace platform::detail {

template <class T>
class ScratchVectors {
 public:
  class Lease {
   public:
    explicit Lease(ScratchVectors& owner) : owner_(owner), items(owner.Next()) {}
    ~Lease() {
      items.clear();
      --owner_.depth_;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

   private:
    ScratchVectors& owner_;

   public:
    std::vector<T>& items;
  };

  Lease Take() { return Lease(*this); }

 private:
  std::vector<T>& Next() {
    // A deque keeps the lists of the outer calls in place as it grows.
    if (depth_ == lists_.size()) lists_.emplace_back();
    std::vector<T>& list = lists_[depth_++];
    list.clear();
    return list;
  }

  std::deque<std::vector<T>> lists_;
  std::size_t depth_ = 0;
};

}  // namespace platform::detail
