#pragma once
// Ids of the family 37 (room-common numbered from 370001, and Domino), and the
// Domino table's own numbering.

#include "wire/Message.h"

#define WIRE_GAME_PK(X) \
  X(PACKET_MAX, 370207)

WIRE_IDS(GAME_PK, wire::Room, WIRE_GAME_PK)

#define WIRE_DOMINO_PK(X) \
  X(PACKET_MAX, 370207)

WIRE_IDS(DOMINO_PK, wire::Room, WIRE_DOMINO_PK)
