#pragma once
// Ids of the lobby family 00 (main connection) and of the channel family 99
// (room connection), one member per message class, named like it.

#include "wire/Message.h"

#define WIRE_PK(X)               \
  X(R_00_CONNECTED, 1)           \
  X(R_00_DATA_TIMEOUT, 169)      \
  X(S_00_DICONNECTED, 501)

WIRE_IDS(PK, wire::Lobby, WIRE_PK)
