#pragma once
// The Capsa Darez message family 36 on the room connection: the server's
// messages, the client's requests and their records, each listing its fields
// once in wire order (see wire/Message.h). The older Capsa Darez client speaks
// the same family.
//
// Cards travel in arrangement order: slots 0-4 line 1, 5-9 line 2, 10-12 line 3.
// Records whose set() is called on their own append the list elements they read
// after the ones they hold; inside a message every record is read fresh.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/AppendingSet.h"
#include "wire/room/RoomRecords.h"
#include "wire/room/TableBounds.h"

#define WIRE_VARU_PK(X)              \
  X(R_36_DIVIDE, 360201)             \
  X(R_36_AUTOJOKBO, 360202)          \
  X(S_36_SETJOKBO, 360203)           \
  X(R_36_SETJOKBO, 360204)           \
  X(S_36_CARDINFO, 360205)           \
  X(R_36_CARDINFO, 360206)           \
  X(R_36_MODSTART, 360207)           \
  X(R_36_RESULTPART, 360208)         \
  X(R_36_RESULTALLKILL, 360209)      \
  X(R_36_RESULT, 360210)             \
  X(R_36_GAMESTATE, 360211)          \
  X(S_36_REQ_INVITELIST, 360212)     \
  X(S_36_REQ_INVITEUSER, 360213)     \
  X(R_36_INVITELIST, 360214)         \
  X(R_36_USERLEVEL, 360215)          \
  X(PACKET_MAX, 360216)

WIRE_IDS(VARU_PK, wire::Room, WIRE_VARU_PK)

// Line grades carried in the nJOKBO fields of the result records. A value of
// 100 or more is shown as the value - 100; 1-10 are line hands, 11-15 special
// hands of all 13 cards.
enum class E_13_JOKBO : std::int32_t {
  _TOP = 0,
  _ONEPAIR = 1,
  _TWOPAIR = 2,
  _TRIPLE = 3,
  _STRAIGHT = 4,
  _STRAIGHT_MT = 5,
  _FLUSH = 6,
  _FULLHOUSE = 7,
  _POKER = 8,
  _NORMAL_SF = 9,
  _ROYAL_SF = 10,
  _SPECIAL_PAIR6 = 11,
  _SPECIAL_ST3 = 12,
  _SPECIAL_FLUSH3 = 13,
  _SPECIAL_ST13 = 14,
  _SPECIAL_ST_FL13 = 15,
};

// What the table holds: a reader refuses a longer list as malformed. A list
// of seats may hold the chairs and as many entries again naming no chair (a
// player who left or watches), which the table skips with a warning.
inline constexpr std::int32_t kDarezHandCards = 13;
inline constexpr std::int32_t kDarezSeats = 2 * 4;

// ---------------------------------------------------------------------------
// Records.

// One card of a Darez message; the client sends nJOKBO 1 on every card it submits.
struct st36_BCARD : wire::RecordBase<st36_BCARD> {
  stCARD stINFO;
  std::int32_t nJOKBO = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stINFO", stINFO);
    v.Byte("nJOKBO", nJOKBO);
  }
  // The card index (suit - 1) × 13 + number.
  std::int32_t CardIndex() const { return stINFO.nNO + (stINFO.nTYPE - 1) * 13; }
};

// One dealt player.
struct st36_DIVIDEDATA : wire::RecordBase<st36_DIVIDEDATA> {
  stUSER_BASE stUSER;
  std::vector<stTIME> lANITIME;
  std::vector<st36_BCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lCARDS", lCARDS, kDarezHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lANITIME, lCARDS, bBuffer); }
};

// The cards one player shows in a result stage.
struct st36_RESULTCARD : wire::RecordBase<st36_RESULTCARD> {
  stUSER_BASE stUSER;
  std::int32_t nJOKBO = 0;
  std::vector<st36_BCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nJOKBO", nJOKBO);
    wire::ListAtMost(v, "lCARDS", lCARDS, kDarezHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// One entry of a player's stage result, about the player named by stUSER.
struct st36_RESULT_PART : wire::RecordBase<st36_RESULT_PART> {
  stUSER_BASE stUSER;
  std::int32_t nWINLOSE = 0;  // 1 neither, 2 won, 3 lost
  std::int32_t nJOKBO = 0;
  std::int32_t nMULTI = 0;
  std::int32_t nSETFAILED = 0;
  std::int32_t nMAUBINH = 0;
  stINT64 stRESULTMONEY;
  stINT64 stRESULTTOTAL;
  stUSERMONEY stHAVEMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nWINLOSE", nWINLOSE);
    v.Byte("nJOKBO", nJOKBO);
    v.Byte("nMULTI", nMULTI);
    v.Byte("nSETFAILED", nSETFAILED);
    v.Byte("nMAUBINH", nMAUBINH);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    v.Money("stRESULTTOTAL", stRESULTTOTAL);
    v.Record("stHAVEMONEY", stHAVEMONEY);
  }
};

// One player's result in a result stage.
struct st36_RESULT_PARTINFO : wire::RecordBase<st36_RESULT_PARTINFO> {
  stUSER_BASE stUSER;
  std::vector<stTIME> lANITIME;
  std::int32_t nSETFAILED = 0;
  std::int32_t nMAUBINH = 0;
  std::vector<st36_RESULT_PART> lWINLOSE;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Byte("nSETFAILED", nSETFAILED);
    v.Byte("nMAUBINH", nMAUBINH);
    wire::ListAtMost(v, "lWINLOSE", lWINLOSE, kDarezSeats);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lANITIME, lWINLOSE, bBuffer); }
};

// One player's final result.
struct st36_RESULT_DATA : wire::RecordBase<st36_RESULT_DATA> {
  stUSER_BASE stUSER;
  std::vector<stTIME> lANITIME;
  stUSERMONEY stHAVEMONEY;
  std::int32_t nMAUBINH = 0;
  std::int32_t nSETFAILED = 0;
  stINT64 stRESULTMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Byte("nMAUBINH", nMAUBINH);
    v.Byte("nSETFAILED", nSETFAILED);
    v.Money("stRESULTMONEY", stRESULTMONEY);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lANITIME, bBuffer); }
};

// One all-kill relation. It nests records of its own kind in lTOUSER; a reader
// takes at most kMaxDepth levels and abandons a deeper body as malformed.
struct st36_ALLKILL : wire::RecordBase<st36_ALLKILL> {
  static constexpr int kMaxDepth = 8;
  stUSER_BASE stUSER;
  stINT64 stKILLMONEY;
  stINT64 stRESULTTOTAL;
  stUSERMONEY stHAVEMONEY;
  std::vector<st36_ALLKILL> lTOUSER;
  template <class V>
  void fields(V& v) {
    if constexpr (std::is_same_v<V, wire::Reader>) {
      if (ReadDepth() >= kMaxDepth)
        throw MalformedMessage("st36_ALLKILL nests deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    v.Record("stUSER", stUSER);
    v.Money("stKILLMONEY", stKILLMONEY);
    v.Money("stRESULTTOTAL", stRESULTTOTAL);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    if constexpr (std::is_same_v<V, wire::Reader>) {
      LevelBelow below;
      wire::ListAtMost(v, "lTOUSER", lTOUSER, kDarezSeats);
    } else {
      wire::ListAtMost(v, "lTOUSER", lTOUSER, kDarezSeats);
    }
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lTOUSER, bBuffer); }

 private:
  // How many st36_ALLKILL records enclose the one being read on this thread.
  static int& ReadDepth() {
    thread_local int depth = 0;
    return depth;
  }
  struct LevelBelow {
    LevelBelow() { ++ReadDepth(); }
    ~LevelBelow() { --ReadDepth(); }
    LevelBelow(const LevelBelow&) = delete;
    LevelBelow& operator=(const LevelBelow&) = delete;
  };
};

// One player's all-kill result.
struct st36_RESULT_ALLKILL : wire::RecordBase<st36_RESULT_ALLKILL> {
  stUSER_BASE stUSER;
  std::vector<stTIME> lANITIME;
  std::int32_t nKILL = 0;
  std::int32_t nKILLED = 0;
  stINT64 stKILLEDMONEY;
  std::vector<st36_ALLKILL> lKILL;
  std::vector<st36_ALLKILL> lKILLED;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Byte("nKILL", nKILL);
    v.Byte("nKILLED", nKILLED);
    v.Money("stKILLEDMONEY", stKILLEDMONEY);
    wire::ListAtMost(v, "lKILL", lKILL, kDarezSeats);
    wire::ListAtMost(v, "lKILLED", lKILLED, kDarezSeats);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lANITIME, lKILL, lKILLED, bBuffer); }
};

// One seated player in a re-entry snapshot.
struct st36_STATE_PLAYER : wire::RecordBase<st36_STATE_PLAYER> {
  stUSER_BASE stUSER;
  std::int32_t nISPLAYER = 0;
  std::int32_t nDIS = 0;
  std::int32_t nEXITBOOKING = 0;
  std::int32_t nSET = 0;  // 1 once the player has submitted an arrangement
  std::int32_t nJOKBO = 0;
  std::int32_t nMULTI = 0;
  std::int32_t nMAUBINH = 0;
  stINT64 stRESULTMONEY;
  std::vector<st36_BCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nISPLAYER", nISPLAYER);
    v.Byte("nDIS", nDIS);
    v.Byte("nEXITBOOKING", nEXITBOOKING);
    v.Byte("nSET", nSET);
    v.Byte("nJOKBO", nJOKBO);
    v.Byte("nMULTI", nMULTI);
    v.Byte("nMAUBINH", nMAUBINH);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    wire::ListAtMost(v, "lCARDS", lCARDS, kDarezHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// One player who can be invited.
struct st36_INVITEUSER : wire::RecordBase<st36_INVITEUSER> {
  std::string szNICK;
  std::int32_t nSEX = 0;
  stINT64 stHAVEMONEY;
  std::string szGDNAME;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.String("szGDNAME", szGDNAME);
  }
};

// One player's level.
struct st36_USERLEVEL : wire::RecordBase<st36_USERLEVEL> {
  stUSER_BASE stUSER;
  stLEVEL stLV;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stLV", stLV);
  }
};

// Nested by no message of the family.
struct st36_OPENDATA : wire::RecordBase<st36_OPENDATA> {
  stUSER_BASE stUSER;
  std::int32_t nTIME = 0;
  std::vector<st36_BCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nTIME", nTIME);
    wire::ListAtMost(v, "lCARDS", lCARDS, kDarezHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// ---------------------------------------------------------------------------
// Requests (nIDX first, stamped by send).

// The player's final arrangement; nOVER is always 0 from this client.
struct S_36_SETJOKBO : wire::Request<S_36_SETJOKBO, VARU_PK::S_36_SETJOKBO> {
  std::int32_t nOVER = 0;
  std::vector<st36_BCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Byte("nOVER", nOVER);
    wire::ListAtMost(v, "lCARDS", lCARDS, kDarezHandCards);
  }
};

// The current arrangement, reported for a step (this table always sends 7).
struct S_36_CARDINFO : wire::Request<S_36_CARDINFO, VARU_PK::S_36_CARDINFO> {
  std::int32_t nSTEP = 0;
  std::vector<st36_BCARD> lCARD;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    wire::ListAtMost(v, "lCARD", lCARD, kDarezHandCards);
  }
};

struct S_36_REQ_INVITELIST : wire::Request<S_36_REQ_INVITELIST, VARU_PK::S_36_REQ_INVITELIST> {
  template <class V>
  void fields(V&) {}
};

struct S_36_REQ_INVITEUSER : wire::Request<S_36_REQ_INVITEUSER, VARU_PK::S_36_REQ_INVITEUSER> {
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// ---------------------------------------------------------------------------
// Replies.

// The deal.
struct R_36_DIVIDE : wire::Reply<R_36_DIVIDE, VARU_PK::R_36_DIVIDE> {
  WIRE_READER(R_36_DIVIDE)
  std::int32_t nSTEP = 0;
  std::int32_t nDIVIDETIME = 0;  // ms
  std::vector<st36_DIVIDEDATA> lUSERS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nDIVIDETIME", nDIVIDETIME);
    wire::ListAtMost(v, "lUSERS", lUSERS, kDarezSeats);
  }
};

// The server's arrangement of the own hand. This table hands lLINE1 alone to
// the arranging screen (13 cards in arrangement order there); the older client
// reads 5, 5 and 3 cards from the three lists. Both read this one wire form.
struct R_36_AUTOJOKBO : wire::Reply<R_36_AUTOJOKBO, VARU_PK::R_36_AUTOJOKBO> {
  WIRE_READER(R_36_AUTOJOKBO)
  stUSER_BASE stUSER;
  std::int32_t nOVER = 0;
  std::vector<st36_BCARD> lLINE1;
  std::vector<st36_BCARD> lLINE2;
  std::vector<st36_BCARD> lLINE3;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nOVER", nOVER);
    wire::ListAtMost(v, "lLINE1", lLINE1, kDarezHandCards);
    wire::ListAtMost(v, "lLINE2", lLINE2, kDarezHandCards);
    wire::ListAtMost(v, "lLINE3", lLINE3, kDarezHandCards);
  }
};

// A player has submitted an arrangement.
struct R_36_SETJOKBO : wire::Reply<R_36_SETJOKBO, VARU_PK::R_36_SETJOKBO> {
  WIRE_READER(R_36_SETJOKBO)
  stUSER_BASE stUSER;
  std::int32_t nOVER = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nOVER", nOVER);
  }
};

// The own cards as the server holds them, in arrangement order.
struct R_36_CARDINFO : wire::Reply<R_36_CARDINFO, VARU_PK::R_36_CARDINFO> {
  WIRE_READER(R_36_CARDINFO)
  std::vector<st36_BCARD> lCARD;
  std::int32_t nSETFAILED = 0;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lCARD", lCARD, kDarezHandCards);
    v.Byte("nSETFAILED", nSETFAILED);
  }
};

// Arranging starts.
struct R_36_MODSTART : wire::Reply<R_36_MODSTART, VARU_PK::R_36_MODSTART> {
  WIRE_READER(R_36_MODSTART)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;  // ms
  std::vector<st36_BCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    wire::ListAtMost(v, "lCARDS", lCARDS, kDarezHandCards);
  }
};

// One result stage: a line compared, or the special-hand stage (nMAUBINH >= 1).
struct R_36_RESULTPART : wire::Reply<R_36_RESULTPART, VARU_PK::R_36_RESULTPART> {
  WIRE_READER(R_36_RESULTPART)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::int32_t nMAUBINH = 0;
  std::vector<stTIME> lANITIME;
  std::vector<st36_RESULTCARD> lCARDS;
  std::vector<st36_RESULT_PARTINFO> lWINLOSE;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Byte("nMAUBINH", nMAUBINH);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lCARDS", lCARDS, kDarezHandCards);
    wire::ListAtMost(v, "lWINLOSE", lWINLOSE, kDarezSeats);
  }
};

// The all-kill settlement.
struct R_36_RESULTALLKILL : wire::Reply<R_36_RESULTALLKILL, VARU_PK::R_36_RESULTALLKILL> {
  WIRE_READER(R_36_RESULTALLKILL)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<st36_RESULT_ALLKILL> lUSER;
  std::vector<st36_ALLKILL> lKILLINFO;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lUSER", lUSER, kDarezSeats);
    wire::ListAtMost(v, "lKILLINFO", lKILLINFO, kDarezSeats);
  }
};

// The final result.
struct R_36_RESULT : wire::Reply<R_36_RESULT, VARU_PK::R_36_RESULT> {
  WIRE_READER(R_36_RESULT)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<st36_RESULT_DATA> lUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lUSER", lUSER, kDarezSeats);
  }
};

// The re-entry snapshot of a running hand.
struct R_36_GAMESTATE : wire::Reply<R_36_GAMESTATE, VARU_PK::R_36_GAMESTATE> {
  WIRE_READER(R_36_GAMESTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;  // ms left in the step
  stUSER_BASE stSUN;
  std::vector<st36_STATE_PLAYER> lUSERSTATE;
  std::int32_t nISJACKPOT = 0;
  std::int32_t nTO_POS = 0;
  stINT64 stJACKPOTMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Record("stSUN", stSUN);
    wire::ListAtMost(v, "lUSERSTATE", lUSERSTATE, kDarezSeats);
    v.Byte("nISJACKPOT", nISJACKPOT);
    v.Byte("nTO_POS", nTO_POS);
    v.Money("stJACKPOTMONEY", stJACKPOTMONEY);
  }
};

struct R_36_INVITELIST : wire::Reply<R_36_INVITELIST, VARU_PK::R_36_INVITELIST> {
  WIRE_READER(R_36_INVITELIST)
  std::vector<st36_INVITEUSER> lLIST;
  template <class V>
  void fields(V& v) {
    v.List("lLIST", lLIST);
  }
};

// Read only by the older client; this table has no handler for it.
struct R_36_USERLEVEL : wire::Reply<R_36_USERLEVEL, VARU_PK::R_36_USERLEVEL> {
  WIRE_READER(R_36_USERLEVEL)
  std::vector<st36_USERLEVEL> lLIST;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lLIST", lLIST, kDarezSeats);
  }
};

// Every reply and record of the family, for generated tests and fuzzing.
#define WIRE_DAREZ_REPLIES(X)                                                                                  \
  X(R_36_DIVIDE) X(R_36_AUTOJOKBO) X(R_36_SETJOKBO) X(R_36_CARDINFO) X(R_36_MODSTART) X(R_36_RESULTPART)      \
      X(R_36_RESULTALLKILL) X(R_36_RESULT) X(R_36_GAMESTATE) X(R_36_INVITELIST) X(R_36_USERLEVEL)
#define WIRE_DAREZ_RECORDS(X)                                                                                   \
  X(st36_BCARD) X(st36_DIVIDEDATA) X(st36_RESULTCARD) X(st36_RESULT_PART) X(st36_RESULT_PARTINFO)              \
      X(st36_RESULT_DATA) X(st36_ALLKILL) X(st36_RESULT_ALLKILL) X(st36_STATE_PLAYER) X(st36_INVITEUSER)        \
          X(st36_USERLEVEL) X(st36_OPENDATA)
#define WIRE_DAREZ_REQUESTS(X) X(S_36_SETJOKBO) X(S_36_CARDINFO) X(S_36_REQ_INVITELIST) X(S_36_REQ_INVITEUSER)
