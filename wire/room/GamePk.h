#pragma once
// Ids of the family 37 (room-common numbered from 370001, and the older Domino
// tournament messages), and the Domino table's own numbering.
//
// 370137 belongs to three members: the reply R_37_CHAIRSTATE and the requests
// S_37_INTOROOM and S_37_SETVOICE. Only the reply is ever received, so a
// dispatch by id reads 370137 as R_37_CHAIRSTATE, and NameOf gives that name.
//
// From 370201 GAME_PK's members (R_37_DM..., S_37_REQ_DMREBUYIN) share their
// numbers with the Domino table's live messages of DOMINO_PK; on a Domino table
// those numbers always mean the DOMINO_PK messages.

#include "wire/Message.h"

#define WIRE_GAME_PK(X)              \
  X(R_37_CONNECTED, 370001)          \
  X(S_37_CONNECT_INFO, 370002)       \
  X(R_37_CONNECT_OK, 370003)         \
  X(R_37_CONNECT_ERROR, 370004)      \
  X(S_37_DISCONNECTED, 370005)       \
  X(S_37_PING, 370006)               \
  X(R_37_PING, 370007)               \
  X(R_37_MESSAGE, 370008)            \
  X(S_37_REQ_USERINFO, 370009)       \
  X(R_37_USERINFO, 370010)           \
  X(S_37_REQ_SENDLIKE, 370011)       \
  X(R_37_REQ_SENDLIKE, 370012)       \
  X(S_37_REQ_CHAT, 370013)           \
  X(R_37_CHAT, 370014)               \
  X(R_37_CHATSTATE, 370015)          \
  X(S_37_EMOSEND, 370016)            \
  X(R_37_EMOSEND, 370017)            \
  X(S_37_EMO_TOSEND, 370018)         \
  X(R_37_EMO_TOSEND, 370019)         \
  X(S_37_REQ_ADDFRIEND, 370020)      \
  X(R_37_LEVELUP, 370021)            \
  X(S_37_REQ_USERBLOCK, 370022)      \
  X(R_37_SESSIONID, 370023)          \
  X(R_37_LEVELGAGE, 370024)          \
  X(R_37_INTOROOMOK, 370102)         \
  X(R_37_OTHERPLAYERLEFT, 370103)    \
  X(S_37_OUTTOSESSIONROOM, 370104)   \
  X(R_37_EXIT, 370105)               \
  X(R_37_EXITBOOKING, 370106)        \
  X(R_37_CHAIRMOD, 370108)           \
  X(S_37_REQ_SENDTO_TIP, 370109)     \
  X(R_37_SENDTO_TIP, 370110)         \
  X(R_37_GAMEMESSAGE, 370111)        \
  X(R_37_GAMESTEP, 370112)           \
  X(S_37_GAMESYNC, 370113)           \
  X(R_37_BUTTONSET, 370114)          \
  X(R_37_CURRENTSUN, 370115)         \
  X(R_37_RESULTJACKPOT, 370132)      \
  X(R_37_CHECKOK, 370134)            \
  X(S_37_REQ_AUTOSET, 370135)        \
  X(R_37_AUTOSET, 370136)            \
  X(R_37_CHAIRSTATE, 370137)         \
  X(S_37_INTOROOM, 370137)           \
  X(S_37_SETVOICE, 370137)           \
  X(R_37_JACKPOTPREVIEW, 370138)     \
  X(R_37_JACKPOTPOS, 370139)         \
  X(R_37_JACKPOTOPEN, 370140)        \
  X(S_37_REQ_AFKOFF, 370147)         \
  X(R_37_AFK, 370148)                \
  X(R_37_DMREADY, 370201)            \
  X(R_37_DMSUNSELECTION, 370202)     \
  X(R_37_DMGIVEUPBUYIN, 370203)      \
  X(R_37_DMWINNER, 370204)           \
  X(R_37_DMREBUYIN, 370205)          \
  X(S_37_REQ_DMREBUYIN, 370206)      \
  X(PACKET_MAX, 370207)              \
  X(R_37_DMRESULTINFO, 370208)       \
  X(R_37_DMREBUYINTURN, 370209)      \
  X(R_37_DMREBUYINDONE, 370210)      \
  X(R_37_DMROOMINFO, 370211)         \
  X(R_37_DMROUND, 370237)

WIRE_IDS(GAME_PK, wire::Room, WIRE_GAME_PK)

// The Domino table's game messages; PACKET_MAX shares 370207 with R_37_BONEREG.
#define WIRE_DOMINO_PK(X)            \
  X(R_37_CHOICE_SUN, 370201)         \
  X(S_37_CHOICE_BONE, 370202)        \
  X(R_37_CHOICE_BONE, 370203)        \
  X(R_37_CHOICE_ERROR, 370204)       \
  X(R_37_DIVIDE, 370205)             \
  X(S_37_BONEREG, 370206)            \
  X(R_37_BONEREG, 370207)            \
  X(R_37_BONEREGERROR, 370208)       \
  X(R_37_PASSPANALTY, 370209)        \
  X(R_37_BONEPASS, 370210)           \
  X(R_37_GETBONEFROMDECK, 370211)    \
  X(R_37_SETMISSION, 370212)         \
  X(R_37_MISSIONSTATE, 370213)       \
  X(R_37_RESULT, 370214)             \
  X(R_37_GAMESTATE, 370215)          \
  X(R_37_BONEOPEN, 370216)           \
  X(R_37_CURRENTTURN, 370217)        \
  X(R_37_CHOICERESULT, 370218)       \
  X(R_37_SHOWWINNER, 370219)         \
  X(PACKET_MAX, 370207)

WIRE_IDS(DOMINO_PK, wire::Room, WIRE_DOMINO_PK)
