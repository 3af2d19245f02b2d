#pragma once
// set() for a record whose lists keep what they held: the elements read are
// appended after the ones already there. Readers always start from a new
// record, so only a second set() on the same record shows the difference.
//
//   void set(wire::Holder b) { wire::SetAppending(*this, lCARDS, b); }
//   void set(wire::Holder b) { wire::SetAppending(*this, lANITIME, lCARDS, b); }

#include <iterator>
#include <utility>
#include <vector>

#include "wire/Message.h"

namespace wire {

// The read itself, once every list has been set aside.
template <class R>
void SetAppending(R& record, Holder bBuffer) {
  record.WireObject<R>::set(bBuffer);
}

// Sets one list aside, reads (setting the others aside in turn), then puts the
// old elements back in front of the new ones.
template <class R, class T, class... Rest>
void SetAppending(R& record, std::vector<T>& list, Rest&&... rest) {
  std::vector<T> kept = std::move(list);
  try {
    SetAppending(record, std::forward<Rest>(rest)...);
  } catch (...) {
    list = std::move(kept);  // a malformed body leaves the list as it was
    throw;
  }
  kept.insert(kept.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list = std::move(kept);
}

}  // namespace wire
