#pragma once
// Amount pairs: a 64-bit amount carried as two int32 fields nNAME_H and nNAME_L,
// high half first, split like the money record (value = H × 100,000,000 + L,
// both halves signed; a split truncates toward zero, so L has the sign of the
// amount). WIRE_AMOUNT(NAME) inside a message gives
//   std::int64_t NAME() const        the amount the two fields carry
//   void SetNAME(std::int64_t)       splits an amount into the two fields
// An amount outside what the halves can hold is held at the nearest end.
// Index pairs (entry and message indexes) are only compared and sent back as
// received, and get no accessors.

#include <cstdint>

#include "wire/Money.h"

#define WIRE_AMOUNT(NAME)                                                                \
  std::int64_t NAME() const { return ::wire::MoneyValue(n##NAME##_H, n##NAME##_L); }     \
  void Set##NAME(std::int64_t value) {                                                   \
    const ::wire::MoneyHalves halves = ::wire::MoneySplit(value);                        \
    n##NAME##_H = halves.hi;                                                             \
    n##NAME##_L = halves.lo;                                                             \
  }
