/*
 * Keeps the message ids in one X-macro list, from which WIRE_IDS makes COMMON_PK. The message
 * structs take their ids from COMMON_PK by name, so a new message needs its entry here before its
 * struct can compile.
 */
#pragma once
// Ids of the room-common family 97 (numbered from 970001). Up to 970024 the last
// two digits are the id of the family-ID twin; from 970025 the family numbers
// its messages in its own order.

#include "wire/Message.h"

// The numbers run without a gap from 970001 to 970057, then jump to 970400. PACKET_MAX has no
// struct and sits one above the last id. Keep the backslash on each continued line, and put no //
// comment inside the list: lines are joined before comments are removed, so it would swallow the
// entries after it.
#define WIRE_COMMON_PK(X)           \
  X(R_97_CONNECTED, 970001)         \
  X(S_97_CONNECT_INFO, 970002)      \
  X(R_97_CONNECT_OK, 970003)        \
  X(R_97_CONNECT_ERROR, 970004)     \
  X(S_97_DISCONNECTED, 970005)      \
  X(S_97_PING, 970006)              \
  X(R_97_PING, 970007)              \
  X(R_97_MESSAGE, 970008)           \
  X(S_97_REQ_USERINFO, 970009)      \
  X(R_97_USERINFO, 970010)          \
  X(S_97_REQ_SENDLIKE, 970011)      \
  X(R_97_REQ_SENDLIKE, 970012)      \
  X(S_97_REQ_CHAT, 970013)          \
  X(R_97_CHAT, 970014)              \
  X(R_97_CHATSTATE, 970015)         \
  X(S_97_EMOSEND, 970016)           \
  X(R_97_EMOSEND, 970017)           \
  X(S_97_EMO_TOSEND, 970018)        \
  X(R_97_EMO_TOSEND, 970019)        \
  X(S_97_REQ_ADDFRIEND, 970020)     \
  X(R_97_LEVELUP, 970021)           \
  X(S_97_REQ_USERBLOCK, 970022)     \
  X(R_97_SESSIONID, 970023)         \
  X(R_97_LEVELGAGE, 970024)         \
  X(S_97_INTOROOM, 970025)          \
  X(R_97_INTOROOMOK, 970026)        \
  X(R_97_OTHERPLAYERLEFT, 970027)   \
  X(S_97_OUTTOSESSIONROOM, 970028)  \
  X(R_97_EXIT, 970029)              \
  X(R_97_EXITBOOKING, 970030)       \
  X(R_97_CHAIRSTATE, 970031)        \
  X(R_97_CHAIRMOD, 970032)          \
  X(S_97_REQ_SENDTO_TIP, 970033)    \
  X(R_97_SENDTO_TIP, 970034)        \
  X(R_97_GAMEMESSAGE, 970035)       \
  X(R_97_GAMESTEP, 970036)          \
  X(S_97_GAMESYNC, 970037)          \
  X(S_97_REQ_AUTOSET, 970038)       \
  X(R_97_AUTOSET, 970039)           \
  X(S_97_SETVOICE, 970040)          \
  X(R_97_JACKPOTPREVIEW, 970041)    \
  X(R_97_JACKPOTPOS, 970042)        \
  X(R_97_JACKPOTOPEN, 970043)       \
  X(R_97_RESULTJACKPOT, 970044)     \
  X(R_97_CHECKOK, 970045)           \
  X(R_97_BUTTONSET, 970046)         \
  X(R_97_CURRENTSUN, 970047)        \
  X(S_97_REQ_AFKOFF, 970048)        \
  X(R_97_AFK, 970049)               \
  X(S_97_REQ_BUYIN_INFO, 970050)    \
  X(R_97_BUYININFO, 970051)         \
  X(S_97_REQ_STANDUP, 970052)       \
  X(R_97_STANDUPBOOKING, 970053)    \
  X(R_97_STANDUPERR, 970054)        \
  X(R_97_GIVEUP, 970055)            \
  X(S_97_REQ_SITDOWN, 970056)       \
  X(R_97_SITERR, 970057)            \
  X(S_97_REQ_CHEAT, 970400)         \
  X(PACKET_MAX, 970401)

// The list is passed by its bare name, which the preprocessor leaves unexpanded, so WIRE_IDS can
// apply it to its own X.
WIRE_IDS(COMMON_PK, wire::Room, WIRE_COMMON_PK)
