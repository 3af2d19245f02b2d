#pragma once
// set() for a record whose list keeps what it held: the elements read are
// appended after the ones already there. Readers always start from a new
// record, so only a second set() on the same record shows the difference.

#include <iterator>
#include <utility>
#include <vector>

#include "wire/Message.h"

namespace wire {

template <class R, class T>
void SetAppending(R& record, std::vector<T>& list, Holder bBuffer) {
  std::vector<T> kept = std::move(list);
  try {
    record.WireObject<R>::set(bBuffer);
  } catch (...) {
    list = std::move(kept);  // a malformed body leaves the list as it was
    throw;
  }
  kept.insert(kept.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list = std::move(kept);
}

}  // namespace wire
