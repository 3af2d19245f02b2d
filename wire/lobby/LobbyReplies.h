#pragma once
// Every reply and record class of the login, lobby entry, profile, ranking,
// room list and lobby chat messages and of the lobby records, one X(Class)
// line each, so that the round-trip tests and the fuzz target reach every
// reader.

#include "wire/lobby/LobbyRecords.h"

#define WIRE_LOBBY_REPLIES(X)

#define WIRE_LOBBY_RECORDS(X) \
  X(st00_INT64) \
  X(st00_PHOTO01) \
  X(st00_USERLEVEL01) \
  X(st00_GUILD) \
  X(st00_LOBBYUSER01) \
  X(st00_ROOMUSER01) \
  X(st00_FRIEND01) \
  X(st00_BLOCKFRIEND01) \
  X(st00_RANK) \
  X(st00_GAMELISTDATA01) \
  X(st00_GAMECCU01) \
  X(st00_ANTECCU01) \
  X(st00_CHANNELLEVEL01) \
  X(st00_CHLVCCU01) \
  X(st00_GPSANTE01) \
  X(st00_GPSOPTION01) \
  X(st00_GPSPLAYER01) \
  X(st00_ROOM01) \
  X(st00_MESSAGE01) \
  X(st00_GIFTDATA01) \
  X(st00_GIFTDATA02) \
  X(st00_GIFTHISTORY01) \
  X(st00_ADJMONEYITEM01) \
  X(st00_SAFEHISTORY01) \
  X(st00_FBFRIENDREWARD01) \
  X(st00_GOODSDATA01) \
  X(st00_SMSGOODSDATA01) \
  X(st00_SMSGOODSDATA_COP) \
  X(st00_PPCARDVALUE01) \
  X(st00_PPCARDINFO01) \
  X(st00_QUEST01) \
  X(st00_QUESTTAB01) \
  X(st00_PLAYGAGE01) \
  X(st00_FREEMONEYLINK01) \
  X(st00_ASSETBUNDLE01) \
  X(st00_NOTICE_ITEM) \
  X(st00_OTHERGAMES01) \
  X(st00_WEBOPENDATA01) \
  X(st00_BUTTON) \
  X(st00_BUTTONSET) \
  X(st00_TEXT_VAL) \
  X(st00_GAMERECORD02) \
  X(st00_GAMERECORD01)
