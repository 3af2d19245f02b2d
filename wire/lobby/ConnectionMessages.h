#pragma once
// The main server's greeting, its time limits and the client's disconnect notice.

#include <cstdint>

#include "wire/lobby/Pk.h"

// The main connection's TCP link stands; the client answers with its login.
struct R_00_CONNECTED : wire::Reply<R_00_CONNECTED, PK::R_00_CONNECTED> {
  WIRE_READER(R_00_CONNECTED)
  template <class V>
  void fields(V&) {}
};

// Time limits in milliseconds.
struct R_00_DATA_TIMEOUT : wire::Reply<R_00_DATA_TIMEOUT, PK::R_00_DATA_TIMEOUT> {
  WIRE_READER(R_00_DATA_TIMEOUT)
  std::int32_t nLOADING = 0;
  std::int32_t nWAITPING = 0;
  std::int32_t nDISPINGTIME = 0;
  std::int32_t nINAPPAUTH = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nLOADING", nLOADING);
    v.Int32("nWAITPING", nWAITPING);
    v.Int32("nDISPINGTIME", nDISPINGTIME);
    v.Int32("nINAPPAUTH", nINAPPAUTH);
  }
};

// The one lobby request with an empty body: no sequence number either.
struct S_00_DICONNECTED : wire::Request<S_00_DICONNECTED, PK::S_00_DICONNECTED, wire::LobbyBare> {
  template <class V>
  void fields(V&) {}
};
