#pragma once
// The whole wire catalogue, family by family: every reply (a class read from a
// received body) and every record, as X-macro lists. WIRE_CATALOGUE(F) calls
// F(family, LIST) once per list; LIST(X) calls X(Class) once per class. The
// readers' fuzz target walks it, so a family is covered once it is added here.
//
//   #define COUNT_(T) +1
//   #define FAMILY_(name, LIST) {#name, 0 LIST(COUNT_)},

#include "wire/SharedRecords.h"
#include "wire/ValueRecords.h"
#include "wire/channel/ChannelReplies.h"
#include "wire/info/InfoFamily.h"
#include "wire/lobby/LobbyReplies.h"
#include "wire/lobby/ShopSocialReplies.h"
#include "wire/room/RoomReplies.h"

#define WIRE_CATALOGUE(F)                                                                          \
  F(shared, WIRE_SHARED_RECORDS) F(shared, WIRE_VALUE_RECORDS)                                    \
  F(lobby, WIRE_LOBBY_REPLIES) F(lobby, WIRE_LOBBY_RECORDS)                                        \
  F(shop_social, WIRE_SHOP_SOCIAL_REPLIES) F(shop_social, WIRE_SHOP_SOCIAL_RECORDS)                \
  F(room, WIRE_ROOM_REPLIES) F(room, WIRE_ROOM_RECORDS)                                            \
  F(channel, WIRE_CHANNEL_REPLIES) F(channel, WIRE_CHANNEL_RECORDS)                                \
  F(info, WIRE_INFO_REPLIES) F(info, WIRE_INFO_RECORDS)
