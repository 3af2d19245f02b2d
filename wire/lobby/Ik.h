#pragma once
// Ids of the information family (main connection, no sequence numbers).

#include "wire/Message.h"

#define WIRE_IK(X)             \
  X(R_WEBVIEWBTN01, 4116)      \
  X(PACKET_MAX, 4116)

WIRE_IDS(IK, wire::Info, WIRE_IK)
