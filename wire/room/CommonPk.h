#pragma once
// Ids of the room-common family 97 (numbered from 970001).

#include "wire/Message.h"

#define WIRE_COMMON_PK(X) \
  X(PACKET_MAX, 970401)

WIRE_IDS(COMMON_PK, wire::Room, WIRE_COMMON_PK)
