#pragma once
// The Gin Rummy message family 43 on the room connection: the server's
// messages, the client's requests and their records, each listing its fields
// once in wire order (see wire/Message.h).
//
// Times are milliseconds; nSTEP fields carry Gin::E_GAMESTEP values; in this
// family stCARD.nIDX names a card of a hand and nHIGHLIGHT carries its point.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/RoomRecords.h"
#include "wire/room/TableBounds.h"

// PACKET_MAX repeats the number of R_43_GROUP; names resolve to the first.
// No message uses 430205.
#define WIRE_GINRUMMY_PK(X)          \
  X(R_43_GAMESTART, 430201)          \
  X(R_43_SEC, 430202)                \
  X(R_43_DECK, 430203)               \
  X(R_43_DIVIDE, 430204)             \
  X(R_43_FIRST_DROPCARD, 430206)     \
  X(R_43_TURN_REC, 430207)           \
  X(R_43_TURN_DROP, 430208)          \
  X(S_43_ACTION_RECCARD, 430209)     \
  X(S_43_ACTION_DROP, 430210)        \
  X(S_43_ACTION_FINISH, 430211)      \
  X(S_43_ACTION_MOD_END, 430212)     \
  X(S_43_ACTION_GROUP_NEW, 430213)   \
  X(S_43_ACTION_GROUP_MOVE, 430214)  \
  X(S_43_REQ_AUTOGROUP, 430215)      \
  X(S_43_REQ_DROPLIST, 430216)       \
  X(R_43_ACTION_ERROR, 430217)       \
  X(R_43_MOD_START, 430218)          \
  X(R_43_MOD_END, 430219)            \
  X(R_43_REC_PASS, 430220)           \
  X(R_43_REC_CARD, 430221)           \
  X(R_43_DROP_CARD, 430222)          \
  X(R_43_GROUP_CHANGE, 430223)       \
  X(R_43_GROUP_AUTO, 430224)         \
  X(R_43_CARD_DROPLIST, 430225)      \
  X(R_43_CARDOPEN, 430226)           \
  X(R_43_RESULT, 430227)             \
  X(R_43_GAMESTATE, 430228)          \
  X(S_43_REQ_CARDMOVE, 430229)       \
  X(S_43_REQ_GROUPMOVE, 430230)      \
  X(R_43_GROUP, 430231)              \
  X(PACKET_MAX, 430231)

WIRE_IDS(GINRUMMY_PK, wire::Room, WIRE_GINRUMMY_PK)

// What the table holds: a reader refuses a longer list as malformed. A list
// of seats may hold the chairs and as many entries again naming no chair (a
// player who left or watches), which the table skips with a warning.
inline constexpr std::int32_t kGinHandCards = 11;  // a hand after a take, and any group of it
inline constexpr std::int32_t kGinSeats = 2 * 2;
inline constexpr std::int32_t kGinDeck = 52;

// ---------------------------------------------------------------------------
// Records.

// One meld group of a hand: its number, its cards in order, Gin::E_GROUP and
// Gin::E_GROUP_STATE.
struct st43_GROUP : wire::RecordBase<st43_GROUP> {
  std::int32_t nGROUP_NO = 0;
  std::vector<stCARD> lCARDS;
  std::int32_t nTYPE = 0;
  std::int32_t nSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nGROUP_NO", nGROUP_NO);
    wire::ListAtMost(v, "lCARDS", lCARDS, kGinHandCards);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nSTATE", nSTATE);
  }
};

// A hand's meld counts and its deadwood points.
struct st43_SCORE : wire::RecordBase<st43_SCORE> {
  std::int32_t nRUNS_CNT = 0;
  std::int32_t nSET_CNT = 0;
  std::int32_t nSCORE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nRUNS_CNT", nRUNS_CNT);
    v.Byte("nSET_CNT", nSET_CNT);
    v.Int32("nSCORE", nSCORE);
  }
};

// One seat's dealt cards with the deal's flight, gap and turn-over times.
struct st43_DIVIDEDATA : wire::RecordBase<st43_DIVIDEDATA> {
  stUSER_BASE stUSER;
  std::int32_t nMOVE_TIME = 0;
  std::int32_t nDELAY_TIME = 0;
  std::int32_t nOPEN_TIME = 0;
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nMOVE_TIME", nMOVE_TIME);
    v.Int32("nDELAY_TIME", nDELAY_TIME);
    v.Int32("nOPEN_TIME", nOPEN_TIME);
    wire::ListAtMost(v, "lCARDS", lCARDS, kGinHandCards);
  }
};

// One seat's hand opened at the end; nSP_POINT above 0 marks special points
// (four bytes here, one byte in st43_WINLOSE).
struct st43_OPENDATA : wire::RecordBase<st43_OPENDATA> {
  stUSER_BASE stUSER;
  std::vector<st43_GROUP> lGROUPS;
  std::int32_t nWINLOSE = 0;
  st43_SCORE stSCR;
  std::int32_t nWINTYPE = 0;
  std::int32_t nSP_POINT = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lGROUPS", lGROUPS, kGinHandCards);
    v.Byte("nWINLOSE", nWINLOSE);
    v.Record("stSCR", stSCR);
    v.Byte("nWINTYPE", nWINTYPE);
    v.Int32("nSP_POINT", nSP_POINT);
  }
};

// One seat's result: nWINLOSE 2 winner, 3 loser; nFINISHTYPE a Gin::E_FINISH.
struct st43_WINLOSE : wire::RecordBase<st43_WINLOSE> {
  stUSER_BASE stUSER;
  std::int32_t nWINLOSE = 0;
  stINT64 stRESULTMONEY;
  stUSERMONEY stHAVEMONEY;
  std::int32_t nFINISHTYPE = 0;
  std::int32_t nSP_POINT = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nWINLOSE", nWINLOSE);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Byte("nFINISHTYPE", nFINISHTYPE);
    v.Byte("nSP_POINT", nSP_POINT);
  }
};

// One seat in the re-entry snapshot.
struct st43_STATE_PLAYER : wire::RecordBase<st43_STATE_PLAYER> {
  stUSER_BASE stUSER;
  stUSERMONEY stHAVEMONEY;
  std::int32_t nISPLAYER = 0;
  std::int32_t nDIS = 0;
  std::int32_t nWINLOSE = 0;
  std::int32_t nFINISH = 0;
  std::vector<st43_GROUP> lGROUPS;
  st43_SCORE stSCR;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Byte("nISPLAYER", nISPLAYER);
    v.Byte("nDIS", nDIS);
    v.Byte("nWINLOSE", nWINLOSE);
    v.Byte("nFINISH", nFINISH);
    wire::ListAtMost(v, "lGROUPS", lGROUPS, kGinHandCards);
    v.Record("stSCR", stSCR);
  }
};

// ---------------------------------------------------------------------------
// Requests (nIDX first, stamped by send). Hand places are 1-based.

// Pass, or take from the deck or the discard pile to place nTO.
struct S_43_ACTION_RECCARD : wire::Request<S_43_ACTION_RECCARD, GINRUMMY_PK::S_43_ACTION_RECCARD> {
  std::int32_t nBTN_IDX = 0;  // Gin::E_BTN: PASS, REC_DECK or REC_TABLE
  std::int32_t nTO = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTN_IDX", nBTN_IDX);
    v.Byte("nTO", nTO);
  }
};

// Discard a card.
struct S_43_ACTION_DROP : wire::Request<S_43_ACTION_DROP, GINRUMMY_PK::S_43_ACTION_DROP> {
  ::stCARD stCARD;
  template <class V>
  void fields(V& v) {
    v.Record("stCARD", stCARD);
  }
};

// Gin or knock; stDROP goes out zeroed.
struct S_43_ACTION_FINISH : wire::Request<S_43_ACTION_FINISH, GINRUMMY_PK::S_43_ACTION_FINISH> {
  ::stCARD stDROP;
  std::int32_t nBTN_IDX = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stDROP", stDROP);
    v.Byte("nBTN_IDX", nBTN_IDX);
  }
};

// The own hand's final groups at the end of the re-arrangement phase.
struct S_43_ACTION_MOD_END : wire::Request<S_43_ACTION_MOD_END, GINRUMMY_PK::S_43_ACTION_MOD_END> {
  std::vector<st43_GROUP> lGROUPS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lGROUPS", lGROUPS, kGinHandCards);
  }
};

// Never sent.
struct S_43_ACTION_GROUP_NEW : wire::Request<S_43_ACTION_GROUP_NEW, GINRUMMY_PK::S_43_ACTION_GROUP_NEW> {
  st43_GROUP stNEW_GROUP;
  std::int32_t nREQ_NO = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stNEW_GROUP", stNEW_GROUP);
    v.Int32("nREQ_NO", nREQ_NO);
  }
};

// Never sent.
struct S_43_ACTION_GROUP_MOVE : wire::Request<S_43_ACTION_GROUP_MOVE, GINRUMMY_PK::S_43_ACTION_GROUP_MOVE> {
  ::stCARD stCARD;
  std::int32_t nTO_GROUPNO = 0;
  std::int32_t nISNEW = 0;
  st43_GROUP stNEW_GROUP;
  std::int32_t nREQ_NO = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stCARD", stCARD);
    v.Byte("nTO_GROUPNO", nTO_GROUPNO);
    v.Byte("nISNEW", nISNEW);
    v.Record("stNEW_GROUP", stNEW_GROUP);
    v.Int32("nREQ_NO", nREQ_NO);
  }
};

// Ask the server to group the hand; nREQ_NO is the hand's running number.
struct S_43_REQ_AUTOGROUP : wire::Request<S_43_REQ_AUTOGROUP, GINRUMMY_PK::S_43_REQ_AUTOGROUP> {
  std::int32_t nREQ_NO = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nREQ_NO", nREQ_NO);
  }
};

// Ask for the cards discarded so far.
struct S_43_REQ_DROPLIST : wire::Request<S_43_REQ_DROPLIST, GINRUMMY_PK::S_43_REQ_DROPLIST> {
  template <class V>
  void fields(V&) {}
};

// One card moved within the own hand; nMOD 1 during the re-arrangement phase.
struct S_43_REQ_CARDMOVE : wire::Request<S_43_REQ_CARDMOVE, GINRUMMY_PK::S_43_REQ_CARDMOVE> {
  std::int32_t nMOD = 0;
  ::stCARD stCARD;
  std::int32_t nFROM = 0;
  std::int32_t nTO = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nMOD", nMOD);
    v.Record("stCARD", stCARD);
    v.Byte("nFROM", nFROM);
    v.Byte("nTO", nTO);
  }
};

// Never sent.
struct S_43_REQ_GROUPMOVE : wire::Request<S_43_REQ_GROUPMOVE, GINRUMMY_PK::S_43_REQ_GROUPMOVE> {
  std::int32_t nMOD = 0;
  std::int32_t nGROUPNO = 0;
  std::int32_t nFROM = 0;
  std::int32_t nTO = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nMOD", nMOD);
    v.Byte("nGROUPNO", nGROUPNO);
    v.Byte("nFROM", nFROM);
    v.Byte("nTO", nTO);
  }
};

// ---------------------------------------------------------------------------
// Replies and pushes.

// A round starts; read and dropped.
struct R_43_GAMESTART : wire::Reply<R_43_GAMESTART, GINRUMMY_PK::R_43_GAMESTART> {
  WIRE_READER(R_43_GAMESTART)
  std::int32_t nSTEP = 0;
  std::vector<stUSER_BASE> lUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    wire::ListAtMost(v, "lUSER", lUSER, kGinSeats);
  }
};

// A clock tick; read and dropped.
struct R_43_SEC : wire::Reply<R_43_SEC, GINRUMMY_PK::R_43_SEC> {
  WIRE_READER(R_43_SEC)
  std::int32_t nSTEP = 0;
  std::int32_t nSEC = 0;
  std::int32_t nMSEC = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSEC", nSEC);
    v.Int32("nMSEC", nMSEC);
  }
};

// Lays out the deck (the client always lays out 52 cards).
struct R_43_DECK : wire::Reply<R_43_DECK, GINRUMMY_PK::R_43_DECK> {
  WIRE_READER(R_43_DECK)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  std::int32_t nCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Int32("nCOUNT", nCOUNT);
  }
};

// The deal; the times of the first seat's data drive the whole deal.
struct R_43_DIVIDE : wire::Reply<R_43_DIVIDE, GINRUMMY_PK::R_43_DIVIDE> {
  WIRE_READER(R_43_DIVIDE)
  std::int32_t nSTEP = 0;
  std::int32_t nDIVIDETIME = 0;
  std::int32_t nDECKMOVETIME = 0;
  std::vector<st43_DIVIDEDATA> lUSERS;
  std::int32_t nDECKCOUNT = 0;  // cards left in the deck after the deal
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nDIVIDETIME", nDIVIDETIME);
    v.Int32("nDECKMOVETIME", nDECKMOVETIME);
    wire::ListAtMost(v, "lUSERS", lUSERS, kGinSeats);
    v.Int32("nDECKCOUNT", nDECKCOUNT);
  }
};

// The first face-up card of the discard pile.
struct R_43_FIRST_DROPCARD : wire::Reply<R_43_FIRST_DROPCARD, GINRUMMY_PK::R_43_FIRST_DROPCARD> {
  WIRE_READER(R_43_FIRST_DROPCARD)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  stCARD stDROPCARD;
  std::int32_t nDECKCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Record("stDROPCARD", stDROPCARD);
    v.Int32("nDECKCOUNT", nDECKCOUNT);
  }
};

// A take turn: nSTEPTIME the whole turn, nCURTIME the time left.
struct R_43_TURN_REC : wire::Reply<R_43_TURN_REC, GINRUMMY_PK::R_43_TURN_REC> {
  WIRE_READER(R_43_TURN_REC)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;
  std::int32_t nCURTIME = 0;
  stUSER_BASE stUSER;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Int32("nCURTIME", nCURTIME);
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// A drop turn, laid out as the take turn.
struct R_43_TURN_DROP : wire::Reply<R_43_TURN_DROP, GINRUMMY_PK::R_43_TURN_DROP> {
  WIRE_READER(R_43_TURN_DROP)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;
  std::int32_t nCURTIME = 0;
  stUSER_BASE stUSER;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Int32("nCURTIME", nCURTIME);
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// A refused request.
struct R_43_ACTION_ERROR : wire::Reply<R_43_ACTION_ERROR, GINRUMMY_PK::R_43_ACTION_ERROR> {
  WIRE_READER(R_43_ACTION_ERROR)
  std::int32_t nERROR_TYPE = 0;
  std::string szMSG;
  std::int32_t nREQ_NO = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nERROR_TYPE", nERROR_TYPE);
    v.String("szMSG", szMSG);
    v.Int32("nREQ_NO", nREQ_NO);
  }
};

// The re-arrangement phase opens for the listed players.
struct R_43_MOD_START : wire::Reply<R_43_MOD_START, GINRUMMY_PK::R_43_MOD_START> {
  WIRE_READER(R_43_MOD_START)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;
  std::int32_t nCURTIME = 0;
  std::vector<stUSER_BASE> lUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Int32("nCURTIME", nCURTIME);
    wire::ListAtMost(v, "lUSER", lUSER, kGinSeats);
  }
};

// A player ended the re-arrangement phase.
struct R_43_MOD_END : wire::Reply<R_43_MOD_END, GINRUMMY_PK::R_43_MOD_END> {
  WIRE_READER(R_43_MOD_END)
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
  }
};

// A player passed.
struct R_43_REC_PASS : wire::Reply<R_43_REC_PASS, GINRUMMY_PK::R_43_REC_PASS> {
  WIRE_READER(R_43_REC_PASS)
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
  }
};

// A player took a card; nRECTYPE a Gin::E_REC_TYPE (2 deck, 3 discard pile).
struct R_43_REC_CARD : wire::Reply<R_43_REC_CARD, GINRUMMY_PK::R_43_REC_CARD> {
  WIRE_READER(R_43_REC_CARD)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  stUSER_BASE stUSER;
  std::int32_t nRECTYPE = 0;
  ::stCARD stCARD;
  st43_SCORE stSCR;  // the taker's new score
  std::int32_t nDECKCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Record("stUSER", stUSER);
    v.Byte("nRECTYPE", nRECTYPE);
    v.Record("stCARD", stCARD);
    v.Record("stSCR", stSCR);
    v.Int32("nDECKCOUNT", nDECKCOUNT);
  }
};

// A player discarded a card; nFINISHTYPE 2 (knock) or 3 (gin) ends the hand.
struct R_43_DROP_CARD : wire::Reply<R_43_DROP_CARD, GINRUMMY_PK::R_43_DROP_CARD> {
  WIRE_READER(R_43_DROP_CARD)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  stUSER_BASE stUSER;
  std::int32_t nFINISHTYPE = 0;
  st43_SCORE stSCR;
  ::stCARD stCARD;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Record("stUSER", stUSER);
    v.Byte("nFINISHTYPE", nFINISHTYPE);
    v.Record("stSCR", stSCR);
    v.Record("stCARD", stCARD);
  }
};

// Read in full; changes nothing.
struct R_43_GROUP_CHANGE : wire::Reply<R_43_GROUP_CHANGE, GINRUMMY_PK::R_43_GROUP_CHANGE> {
  WIRE_READER(R_43_GROUP_CHANGE)
  std::vector<st43_GROUP> lCHANGE;
  std::int32_t nREQ_NO = 0;
  st43_SCORE stSCR;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lCHANGE", lCHANGE, kGinHandCards);
    v.Int32("nREQ_NO", nREQ_NO);
    v.Record("stSCR", stSCR);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// The answer to S_43_REQ_AUTOGROUP: the hand group by group.
struct R_43_GROUP_AUTO : wire::Reply<R_43_GROUP_AUTO, GINRUMMY_PK::R_43_GROUP_AUTO> {
  WIRE_READER(R_43_GROUP_AUTO)
  std::vector<st43_GROUP> lGROUPS;
  std::int32_t nREQ_NO = 0;
  st43_SCORE stSCR;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lGROUPS", lGROUPS, kGinHandCards);
    v.Int32("nREQ_NO", nREQ_NO);
    v.Record("stSCR", stSCR);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// The cards discarded so far.
struct R_43_CARD_DROPLIST : wire::Reply<R_43_CARD_DROPLIST, GINRUMMY_PK::R_43_CARD_DROPLIST> {
  WIRE_READER(R_43_CARD_DROPLIST)
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lCARDS", lCARDS, kGinDeck);
  }
};

// Both hands shown at the end, with the show's timings.
struct R_43_CARDOPEN : wire::Reply<R_43_CARDOPEN, GINRUMMY_PK::R_43_CARDOPEN> {
  WIRE_READER(R_43_CARDOPEN)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  std::int32_t nT_CARDMOVE = 0;
  std::int32_t nT_CARDMOVEDELAY = 0;
  std::int32_t nT_GROUPDELAY = 0;
  std::int32_t nT_PANELTYTIME = 0;
  std::int32_t nT_NUMBERMOVE = 0;
  std::int32_t nT_NUMBERDELAY = 0;
  std::int32_t nT_NUMBERANI = 0;
  std::vector<st43_OPENDATA> lUSERS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Int32("nT_CARDMOVE", nT_CARDMOVE);
    v.Int32("nT_CARDMOVEDELAY", nT_CARDMOVEDELAY);
    v.Int32("nT_GROUPDELAY", nT_GROUPDELAY);
    v.Int32("nT_PANELTYTIME", nT_PANELTYTIME);
    v.Int32("nT_NUMBERMOVE", nT_NUMBERMOVE);
    v.Int32("nT_NUMBERDELAY", nT_NUMBERDELAY);
    v.Int32("nT_NUMBERANI", nT_NUMBERANI);
    wire::ListAtMost(v, "lUSERS", lUSERS, kGinSeats);
  }
};

// The hand's result, with the show's timings and the point total.
struct R_43_RESULT : wire::Reply<R_43_RESULT, GINRUMMY_PK::R_43_RESULT> {
  WIRE_READER(R_43_RESULT)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  std::int32_t nT_GIN_ANI = 0;
  std::int32_t nT_GIN_SCOREANI = 0;
  std::int32_t nT_NUMBERANI = 0;
  std::int32_t nT_SUM_SCOREANI = 0;
  std::int32_t nT_SCORE_MOVE = 0;
  std::int32_t nT_SCORE_ANI = 0;
  std::int32_t nT_COIN_MOVE = 0;
  std::vector<st43_WINLOSE> lWINLOSE;
  std::int32_t nRESULTPOINT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Int32("nT_GIN_ANI", nT_GIN_ANI);
    v.Int32("nT_GIN_SCOREANI", nT_GIN_SCOREANI);
    v.Int32("nT_NUMBERANI", nT_NUMBERANI);
    v.Int32("nT_SUM_SCOREANI", nT_SUM_SCOREANI);
    v.Int32("nT_SCORE_MOVE", nT_SCORE_MOVE);
    v.Int32("nT_SCORE_ANI", nT_SCORE_ANI);
    v.Int32("nT_COIN_MOVE", nT_COIN_MOVE);
    wire::ListAtMost(v, "lWINLOSE", lWINLOSE, kGinSeats);
    v.Byte("nRESULTPOINT", nRESULTPOINT);
  }
};

// The snapshot for a player who enters during a hand.
struct R_43_GAMESTATE : wire::Reply<R_43_GAMESTATE, GINRUMMY_PK::R_43_GAMESTATE> {
  WIRE_READER(R_43_GAMESTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;      // the whole turn
  std::int32_t nRESTTIME = 0;  // the time left of it
  std::int32_t nDECK_COUNT = 0;
  std::vector<stCARD> lCENTERDROP;
  stUSER_BASE stTURN;
  std::vector<st43_STATE_PLAYER> lUSERSTATE;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Int32("nRESTTIME", nRESTTIME);
    v.Int32("nDECK_COUNT", nDECK_COUNT);
    wire::ListAtMost(v, "lCENTERDROP", lCENTERDROP, kGinDeck);
    v.Record("stTURN", stTURN);
    wire::ListAtMost(v, "lUSERSTATE", lUSERSTATE, kGinSeats);
  }
};

// The own hand's groups as the server holds them, in hand order.
struct R_43_GROUP : wire::Reply<R_43_GROUP, GINRUMMY_PK::R_43_GROUP> {
  WIRE_READER(R_43_GROUP)
  std::vector<st43_GROUP> lGROUPS;
  st43_SCORE stSCR;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lGROUPS", lGROUPS, kGinHandCards);
    v.Record("stSCR", stSCR);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// Every reply, record and request of the family, for generated tests and fuzzing.
#define WIRE_GIN_REPLIES(X)                                                                                  \
  X(R_43_GAMESTART) X(R_43_SEC) X(R_43_DECK) X(R_43_DIVIDE) X(R_43_FIRST_DROPCARD) X(R_43_TURN_REC)          \
      X(R_43_TURN_DROP) X(R_43_ACTION_ERROR) X(R_43_MOD_START) X(R_43_MOD_END) X(R_43_REC_PASS)              \
          X(R_43_REC_CARD) X(R_43_DROP_CARD) X(R_43_GROUP_CHANGE) X(R_43_GROUP_AUTO) X(R_43_CARD_DROPLIST)   \
              X(R_43_CARDOPEN) X(R_43_RESULT) X(R_43_GAMESTATE) X(R_43_GROUP)
#define WIRE_GIN_RECORDS(X)                                                                                  \
  X(st43_GROUP) X(st43_SCORE) X(st43_DIVIDEDATA) X(st43_OPENDATA) X(st43_WINLOSE) X(st43_STATE_PLAYER)
#define WIRE_GIN_REQUESTS(X)                                                                                 \
  X(S_43_ACTION_RECCARD) X(S_43_ACTION_DROP) X(S_43_ACTION_FINISH) X(S_43_ACTION_MOD_END)                    \
      X(S_43_ACTION_GROUP_NEW) X(S_43_ACTION_GROUP_MOVE) X(S_43_REQ_AUTOGROUP) X(S_43_REQ_DROPLIST)          \
          X(S_43_REQ_CARDMOVE) X(S_43_REQ_GROUPMOVE)
