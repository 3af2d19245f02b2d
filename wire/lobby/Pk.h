#pragma once
// Ids of the lobby family 00 (main connection) and of the channel family 99
// (room connection), one member per message class, named like it. The list is
// kept in parts, one file per group of messages.

#include "wire/Message.h"
#include "wire/channel/PkChannel.h"
#include "wire/lobby/PkLobby.h"
#include "wire/lobby/PkMiniGame.h"
#include "wire/lobby/PkShopSocial.h"

#define WIRE_PK_CONNECTION(X) \
  X(R_00_CONNECTED, 1)        \
  X(R_00_DATA_TIMEOUT, 169)   \
  X(S_00_DICONNECTED, 501)

#define WIRE_PK(X)        \
  WIRE_PK_CONNECTION(X)   \
  WIRE_PK_LOBBY(X)        \
  WIRE_PK_SHOP_SOCIAL(X)  \
  WIRE_PK_MINIGAME(X)     \
  WIRE_PK_CHANNEL(X)

WIRE_IDS(PK, wire::Lobby, WIRE_PK)
