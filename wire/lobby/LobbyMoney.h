/*
 * Carries a 64-bit amount as two int32 halves; both conversions go through the shared wire money
 * helpers, so the split rule is not repeated here.
 */
#pragma once
// The lobby family's money record.

#include <cstdint>

#include "wire/Message.h"
#include "wire/Money.h"

struct st00_INT64 : wire::RecordBase<st00_INT64> {
  std::int32_t nHI = 0;
  std::int32_t nLO = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nHI", nHI);
    v.Int32("nLO", nLO);
  }
  std::int64_t ToInt64() const { return wire::MoneyValue(nHI, nLO); }
  static st00_INT64 FromInt64(std::int64_t value) {
    const wire::MoneyHalves h = wire::MoneySplit(value);
    st00_INT64 r;
    r.nHI = h.hi;
    r.nLO = h.lo;
    return r;
  }
};
