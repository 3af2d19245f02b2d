#pragma once
// The room keep-alive and its answer.

#include "wire/room/CommonIdPk.h"

// The sequence number alone.
struct S_ID_PING : wire::Request<S_ID_PING, COMMON_ID_PK::S_ID_PING> {
  template <class V>
  void fields(V&) {}
};

// Empty body; anything after it is ignored.
struct R_ID_PING : wire::Reply<R_ID_PING, COMMON_ID_PK::R_ID_PING> {
  WIRE_READER(R_ID_PING)
  template <class V>
  void fields(V&) {}
};
