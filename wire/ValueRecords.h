#pragma once
// Records that wrap a single value; list elements where a message carries a
// list of bare values.

#include <cstdint>
#include <string>

#include "wire/Message.h"

struct stBYTE : wire::RecordBase<stBYTE> {
  std::int32_t nVALUE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nVALUE", nVALUE);
  }
};

struct stINTEGER : wire::RecordBase<stINTEGER> {
  std::int32_t nVALUE = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nVALUE", nVALUE);
  }
};

struct stSTRING : wire::RecordBase<stSTRING> {
  std::string szVALUE;
  template <class V>
  void fields(V& v) {
    v.String("szVALUE", szVALUE);
  }
};

#define WIRE_VALUE_RECORDS(X) \
  X(stBYTE)                   \
  X(stINTEGER)                \
  X(stSTRING)
