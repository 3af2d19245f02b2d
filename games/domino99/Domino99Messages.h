#pragma once
// The Domino99 message family 39 on the room connection: the server's
// messages, the client's requests and their records, each listing its fields
// once in wire order (see wire/Message.h). Every list has a 32-bit count except
// the history lines, which have a 16-bit one.
//
// PACKET_MAX repeats the number of R_39_BONEREMOD; names resolve to the first,
// and nothing bounds or reads it.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"

#define WIRE_DOMINO99_PK(X)         \
  X(S_39_REQ_SITDOWN, 390201)       \
  X(R_39_SITERR, 390202)            \
  X(S_39_REQ_STANDUP, 390203)       \
  X(R_39_STANDUPBOOKING, 390204)    \
  X(R_39_STANDUPERR, 390205)        \
  X(R_39_DIVIDE, 390206)            \
  X(S_39_BETTING, 390207)           \
  X(S_39_BET_BOOKING, 390208)       \
  X(R_39_BET_BOOKING, 390209)       \
  X(R_39_BETTING, 390210)           \
  X(R_39_CARDADD, 390211)           \
  X(R_39_HISTORYMSG, 390212)        \
  X(S_39_REQ_DOSHUFFLE, 390213)     \
  X(R_39_SHUFFLEBTN, 390214)        \
  X(S_39_REQ_SHUFFLEDONE, 390215)   \
  X(R_39_SHUFFLEANI, 390216)        \
  X(S_39_REQ_BONEMOD, 390217)       \
  X(R_39_BONEREMOD, 390218)         \
  X(R_39_GAMESTATE, 390219)         \
  X(R_39_GAMERESULT, 390220)        \
  X(R_39_GIVEUP, 390221)            \
  X(PACKET_MAX, 390218)

WIRE_IDS(DOMINO99_PK, wire::Room, WIRE_DOMINO99_PK)

namespace Domino99 {

// The hand kinds of nJOKBO; they only pick what the pad shows.
enum class JOKBO : std::int32_t { NONE, DOUBLE, BIG, SMALL, TWIN, SIXDEVIL };

}  // namespace Domino99

// What the table holds: a reader refuses a longer list as malformed. A list
// of seats may hold the chairs and as many entries again naming no chair (a
// player who left or watches), which the table skips with a warning.
inline constexpr std::int32_t kDomino99HandBones = 28;  // the set: a hand holds 4, an answer may name others
inline constexpr std::int32_t kDomino99Seats = 2 * 7;

// ---------------------------------------------------------------------------
// Records.

// One bone: the pips of its halves, 0 to 6 (10: a half this client was not told).
struct stBONE : wire::RecordBase<stBONE> {
  std::int32_t nFIRST = 0;
  std::int32_t nSECOND = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nFIRST", nFIRST);
    v.Int32("nSECOND", nSECOND);
  }
};

// One seat's dealt bones and its hand kind.
struct st39_DIVIDEDATA : wire::RecordBase<st39_DIVIDEDATA> {
  stUSER_BASE stUSER;
  std::int32_t nJOKBO = 0;
  std::vector<stBONE> lBONES;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nJOKBO", nJOKBO);
    wire::ListAtMost(v, "lBONES", lBONES, kDomino99HandBones);
  }
};

// One seat's bones shown at the end of a round.
struct st39_OPENDATA : wire::RecordBase<st39_OPENDATA> {
  stUSER_BASE stUSER;
  std::int32_t nJOKBO = 0;
  std::vector<stBONE> lBONES;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nJOKBO", nJOKBO);
    wire::ListAtMost(v, "lBONES", lBONES, kDomino99HandBones);
  }
};

// One seat's money and its total bet.
struct st39_BET_DATA : wire::RecordBase<st39_BET_DATA> {
  stUSER_BASE stUSER;
  stUSERMONEY stHAVEMONEY;
  stINT64 stTOTALBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Money("stTOTALBETMONEY", stTOTALBETMONEY);
  }
};

// One seat in the re-entry snapshot; nDIE 1 is a folded seat.
struct st39_STATE_PLAYER : wire::RecordBase<st39_STATE_PLAYER> {
  stUSER_BASE stUSER;
  std::int32_t nISPLAYER = 0;
  std::int32_t nDIS = 0;
  std::int32_t nDIE = 0;
  std::int32_t nGIVEUP = 0;
  std::int32_t nJOKBO = 0;
  std::vector<stBONE> lBONES;
  st39_BET_DATA stCURBET;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nISPLAYER", nISPLAYER);
    v.Byte("nDIS", nDIS);
    v.Byte("nDIE", nDIE);
    v.Byte("nGIVEUP", nGIVEUP);
    v.Byte("nJOKBO", nJOKBO);
    wire::ListAtMost(v, "lBONES", lBONES, kDomino99HandBones);
    v.Record("stCURBET", stCURBET);
  }
};

// One seat's result; nRANK 1 is the main winner, a stRESULTMONEY above 0 a win.
struct st39_RESULTDATA : wire::RecordBase<st39_RESULTDATA> {
  stUSER_BASE stUSER;
  stUSERMONEY stHAVEMONEY;
  stINT64 stRESULTMONEY;
  std::int32_t nRANK = 0;
  st39_OPENDATA stOPENDATA;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    v.Byte("nRANK", nRANK);
    v.Record("stOPENDATA", stOPENDATA);
  }
};

// ---------------------------------------------------------------------------
// Requests (nIDX first, stamped by send).

// Sit down in the chair of that server serial.
struct S_39_REQ_SITDOWN : wire::Request<S_39_REQ_SITDOWN, DOMINO99_PK::S_39_REQ_SITDOWN> {
  std::int32_t nSERIAL = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSERIAL", nSERIAL);
  }
};

// Stand up from the chair.
struct S_39_REQ_STANDUP : wire::Request<S_39_REQ_STANDUP, DOMINO99_PK::S_39_REQ_STANDUP> {
  template <class V>
  void fields(V&) {}
};

// A bet button pressed on the own turn, with the call amount shown.
struct S_39_BETTING : wire::Request<S_39_BETTING, DOMINO99_PK::S_39_BETTING> {
  std::int32_t nBTNIDX = 0;
  stINT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNIDX", nBTNIDX);
    v.Money("stBETMONEY", stBETMONEY);
  }
};

// A booking button pressed out of turn.
struct S_39_BET_BOOKING : wire::Request<S_39_BET_BOOKING, DOMINO99_PK::S_39_BET_BOOKING> {
  std::int32_t nBTNIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNIDX", nBTNIDX);
  }
};

// The dealer asks to shuffle.
struct S_39_REQ_DOSHUFFLE : wire::Request<S_39_REQ_DOSHUFFLE, DOMINO99_PK::S_39_REQ_DOSHUFFLE> {
  template <class V>
  void fields(V&) {}
};

// The cut: two ranges of positions in the row of face-down bones.
struct S_39_REQ_SHUFFLEDONE : wire::Request<S_39_REQ_SHUFFLEDONE, DOMINO99_PK::S_39_REQ_SHUFFLEDONE> {
  std::int32_t nSTARTPOINT = 0;
  std::int32_t nENDPOINT = 0;
  std::int32_t nSELECTSTART = 0;
  std::int32_t nSELECTEND = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTARTPOINT", nSTARTPOINT);
    v.Byte("nENDPOINT", nENDPOINT);
    v.Byte("nSELECTSTART", nSELECTSTART);
    v.Byte("nSELECTEND", nSELECTEND);
  }
};

// The own bones in the proposed order.
struct S_39_REQ_BONEMOD : wire::Request<S_39_REQ_BONEMOD, DOMINO99_PK::S_39_REQ_BONEMOD> {
  std::vector<stBONE> lBONES;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lBONES", lBONES, kDomino99HandBones);
  }
};

// ---------------------------------------------------------------------------
// Replies and pushes.

// A refused sit-down; read and dropped.
struct R_39_SITERR : wire::Reply<R_39_SITERR, DOMINO99_PK::R_39_SITERR> {
  WIRE_READER(R_39_SITERR)
  std::string szERRMSG;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    v.String("szERRMSG", szERRMSG);
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};

// A booked stand-up; read and dropped.
struct R_39_STANDUPBOOKING : wire::Reply<R_39_STANDUPBOOKING, DOMINO99_PK::R_39_STANDUPBOOKING> {
  WIRE_READER(R_39_STANDUPBOOKING)
  stUSER_BASE stUSER;
  std::int32_t nSTANDUP = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nSTANDUP", nSTANDUP);
  }
};

// A refused stand-up; read and dropped.
struct R_39_STANDUPERR : wire::Reply<R_39_STANDUPERR, DOMINO99_PK::R_39_STANDUPERR> {
  WIRE_READER(R_39_STANDUPERR)
  std::string szERRMSG;
  template <class V>
  void fields(V& v) {
    v.String("szERRMSG", szERRMSG);
  }
};

// The deal.
struct R_39_DIVIDE : wire::Reply<R_39_DIVIDE, DOMINO99_PK::R_39_DIVIDE> {
  WIRE_READER(R_39_DIVIDE)
  std::vector<st39_DIVIDEDATA> lUSERS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lUSERS", lUSERS, kDomino99Seats);
  }
};

// A booking button's mark; nISBOOKING 1 is booked.
struct R_39_BET_BOOKING : wire::Reply<R_39_BET_BOOKING, DOMINO99_PK::R_39_BET_BOOKING> {
  WIRE_READER(R_39_BET_BOOKING)
  std::int32_t nBTNIDX = 0;
  std::int32_t nISBOOKING = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNIDX", nBTNIDX);
    v.Byte("nISBOOKING", nISBOOKING);
  }
};

// A bet made: the bettor's money after it, this bet, the total and the pot.
struct R_39_BETTING : wire::Reply<R_39_BETTING, DOMINO99_PK::R_39_BETTING> {
  WIRE_READER(R_39_BETTING)
  stUSER_BASE stUSER;
  std::int32_t nBTNIDX = 0;
  std::int32_t nISDIE = 0;
  stINT64 stMONEY;
  stINT64 stGAP_MONEY;
  stINT64 stBETMONEY;
  stINT64 stTOTALBETMONEY;
  stINT64 stPOTMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nBTNIDX", nBTNIDX);
    v.Byte("nISDIE", nISDIE);
    v.Money("stMONEY", stMONEY);
    v.Money("stGAP_MONEY", stGAP_MONEY);
    v.Money("stBETMONEY", stBETMONEY);
    v.Money("stTOTALBETMONEY", stTOTALBETMONEY);
    v.Money("stPOTMONEY", stPOTMONEY);
  }
};

// The fourth bone.
struct R_39_CARDADD : wire::Reply<R_39_CARDADD, DOMINO99_PK::R_39_CARDADD> {
  WIRE_READER(R_39_CARDADD)
  std::vector<st39_DIVIDEDATA> lUSER;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lUSER", lUSER, kDomino99Seats);
  }
};

// History lines; the only list of the family with a 16-bit count.
struct R_39_HISTORYMSG : wire::Reply<R_39_HISTORYMSG, DOMINO99_PK::R_39_HISTORYMSG> {
  WIRE_READER(R_39_HISTORYMSG)
  std::vector<std::string> lMSGLIST;
  template <class V>
  void fields(V& v) {
    v.List16("lMSGLIST", lMSGLIST);
  }
};

// Shows (1) or hides the shuffle button.
struct R_39_SHUFFLEBTN : wire::Reply<R_39_SHUFFLEBTN, DOMINO99_PK::R_39_SHUFFLEBTN> {
  WIRE_READER(R_39_SHUFFLEBTN)
  std::int32_t nVISIBLE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nVISIBLE", nVISIBLE);
  }
};

// The cut to show.
struct R_39_SHUFFLEANI : wire::Reply<R_39_SHUFFLEANI, DOMINO99_PK::R_39_SHUFFLEANI> {
  WIRE_READER(R_39_SHUFFLEANI)
  std::int32_t nSTARTPOINT = 0;
  std::int32_t nENDPOINT = 0;
  std::int32_t nSELECTSTART = 0;
  std::int32_t nSELECTEND = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTARTPOINT", nSTARTPOINT);
    v.Byte("nENDPOINT", nENDPOINT);
    v.Byte("nSELECTSTART", nSELECTSTART);
    v.Byte("nSELECTEND", nSELECTEND);
  }
};

// A seat's bones in their new order and the hand kind.
struct R_39_BONEREMOD : wire::Reply<R_39_BONEREMOD, DOMINO99_PK::R_39_BONEREMOD> {
  WIRE_READER(R_39_BONEREMOD)
  stUSER_BASE stUSER;
  std::int32_t nJOKBO = 0;
  std::vector<stBONE> lBONES;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nJOKBO", nJOKBO);
    wire::ListAtMost(v, "lBONES", lBONES, kDomino99HandBones);
  }
};

// The snapshot for a player who enters during a round.
struct R_39_GAMESTATE : wire::Reply<R_39_GAMESTATE, DOMINO99_PK::R_39_GAMESTATE> {
  WIRE_READER(R_39_GAMESTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  stUSER_BASE stSUN;
  std::vector<st39_STATE_PLAYER> lUSERSTATE;
  stINT64 stPOTMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Record("stSUN", stSUN);
    wire::ListAtMost(v, "lUSERSTATE", lUSERSTATE, kDomino99Seats);
    v.Money("stPOTMONEY", stPOTMONEY);
  }
};

// The round's result and the pot.
struct R_39_GAMERESULT : wire::Reply<R_39_GAMERESULT, DOMINO99_PK::R_39_GAMERESULT> {
  WIRE_READER(R_39_GAMERESULT)
  std::vector<st39_RESULTDATA> lRESULT;
  stINT64 stPOTMONEY;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lRESULT", lRESULT, kDomino99Seats);
    v.Money("stPOTMONEY", stPOTMONEY);
  }
};

// A seat gave up; read and dropped.
struct R_39_GIVEUP : wire::Reply<R_39_GIVEUP, DOMINO99_PK::R_39_GIVEUP> {
  WIRE_READER(R_39_GIVEUP)
  stUSER_BASE stUSER;
  stINT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Money("stBETMONEY", stBETMONEY);
  }
};

// Every reply, record and request of the family, for generated tests and fuzzing.
#define WIRE_DOMINO99_REPLIES(X)                                                                           \
  X(R_39_SITERR) X(R_39_STANDUPBOOKING) X(R_39_STANDUPERR) X(R_39_DIVIDE) X(R_39_BET_BOOKING)              \
      X(R_39_BETTING) X(R_39_CARDADD) X(R_39_HISTORYMSG) X(R_39_SHUFFLEBTN) X(R_39_SHUFFLEANI)             \
          X(R_39_BONEREMOD) X(R_39_GAMESTATE) X(R_39_GAMERESULT) X(R_39_GIVEUP)
#define WIRE_DOMINO99_RECORDS(X) \
  X(stBONE) X(st39_DIVIDEDATA) X(st39_OPENDATA) X(st39_BET_DATA) X(st39_STATE_PLAYER) X(st39_RESULTDATA)
#define WIRE_DOMINO99_REQUESTS(X)                                                                          \
  X(S_39_REQ_SITDOWN) X(S_39_REQ_STANDUP) X(S_39_BETTING) X(S_39_BET_BOOKING) X(S_39_REQ_DOSHUFFLE)        \
      X(S_39_REQ_SHUFFLEDONE) X(S_39_REQ_BONEMOD)
