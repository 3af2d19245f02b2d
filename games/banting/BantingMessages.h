#pragma once
// The Capsa Banting message family 41 on the room connection: the server's
// messages, the client's requests and their records, each listing its fields
// once in wire order (see wire/Message.h), and the value sets of the coded
// fields.
//
// Records whose set() is called on their own append the list elements they read
// after the ones they hold; inside a message every record is read fresh.

#include <cstdint>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/AppendingSet.h"
#include "wire/room/RoomRecords.h"
#include "wire/room/TableBounds.h"

// PACKET_MAX repeats the number of R_41_VIEW_CARDCNT; names resolve to the first.
#define WIRE_BANTING_PK(X)          \
  X(R_41_CHOICE_SUN, 410201)        \
  X(S_41_CHOICE_CARD, 410202)       \
  X(R_41_CHOICE_CARD, 410203)       \
  X(R_41_CHOICE_ERROR, 410204)      \
  X(R_41_DIVIDE, 410205)            \
  X(S_41_CARDREG, 410206)           \
  X(R_41_CARDREG, 410207)           \
  X(R_41_CARDREGERROR, 410208)      \
  X(S_41_GAMEPASS, 410209)          \
  X(R_41_GAMEPASS, 410210)          \
  X(R_41_SP_REG, 410211)            \
  X(R_41_SETMISSION, 410212)        \
  X(R_41_MISSIONSTATE, 410213)      \
  X(R_41_RESULT, 410214)            \
  X(R_41_GAMESTATE, 410215)         \
  X(S_41_REQ_AUTOPASSSET, 410216)   \
  X(R_41_AUTOPASSSET, 410217)       \
  X(S_41_VIEW_CARDCNT, 410218)      \
  X(R_41_VIEW_CARDCNT, 410219)      \
  X(R_41_CARDOPEN, 410220)          \
  X(R_41_CURRENTTURN, 410221)       \
  X(R_41_SYSTEMJACKPOT, 410222)     \
  X(PACKET_MAX, 410219)

WIRE_IDS(BANTING_PK, wire::Room, WIRE_BANTING_PK)

namespace Banting {

// The pattern of a registration and of a board stack.
enum class E_PATTERN : std::int32_t {
  PT_NULL = 0,
  PT_SINGLE = 1,
  PT_PAIR = 2,
  PT_TRIPLE = 3,
  PT_STRAIGHT = 4,
  PT_STRAIGHT_MT = 5,  // 10-J-Q-K-A
  PT_FLUSH = 6,
  PT_FULLHOUSE = 7,
  PT_QUADRUPLE = 8,
  PT_NORMAL_SF = 9,
  PT_ROYAL_SF = 10,
  PT_STRAIGHT13 = 11,
  PT_STRAIGHT13_FLUSH = 12,
  PT_MAX = 13,
};

// The registration animation; R_41_CARDREG adds 100 to the one that ends the round.
enum class E_REGANI : std::int32_t {
  REG_ONECARD = 0,
  REG_NORM_1 = 1,
  REG_NORM_2 = 2,
  REG_NORM_3 = 3,
  REG_NORM_4 = 4,
  REG_SP_1CARD_1 = 5,
  REG_SP_1CARD_2 = 6,
  REG_SP_1CARD_3 = 7,
  REG_SP_2CARD_1 = 8,
  REG_SP_2CARD_2 = 9,
  REG_SP_2CARD_3 = 10,
  REG_SP_3CARD_1 = 11,
  REG_SP_3CARD_2 = 12,
  REG_SP_3CARD_3 = 13,
  REG_SP_STCARD_1 = 14,
  REG_SP_STCARD_2 = 15,
  REG_SP_STCARD_3 = 16,
  BOOM_1 = 17,
  BOOM_2 = 18,
  BOOM_3 = 19,
  BOOM_END_1 = 20,
  BOOM_END_2 = 21,
  BOOM_END_3 = 22,
  SPECIAL_REG_1 = 23,
  SPECIAL_REG_2 = 24,
  SPECIAL_REG_3 = 25,
  SPECIAL_REG_4 = 26,
  SPECIAL_REG_5 = 27,
  LASTCARD = 28,
};

// The mission of a round. It travels as a byte, so M_T_NONE never arrives.
enum class E_MISSION_TYPE : std::int32_t {
  M_T_NONE = -1,
  M_T_IDLE = 0,
  M_T_BLANK = 1,
  M_T_MULTI2 = 2,
  M_T_ONECARD = 3,
  M_T_PAIR = 4,
  M_T_TRIPLE = 5,
  M_T_STRAIGHT = 6,
  M_T_FLUSH = 7,
  M_T_FULLHOUSE = 8,
  M_T_FOURCARD = 9,
};

// The kind of a settlement entry.
enum class E_PENALTY_TYPE : std::int32_t {
  PENALTY_NULL = 0,
  PENALTY_NOREG = 1,
  PENALTY_11CARDOVER = 2,
  PENALTY_NO2_S = 3,
  PENALTY_NO2_C = 4,
  PENALTY_NO2_D = 5,
  PENALTY_NO2_H = 6,
  SPECIAL_WIN = 7,
  MISSION_SUCCESS = 8,
  PENALTY_TRIPLE = 9,
  PENALTY_STRAIGHT = 10,
  PENALTY_FLUSH = 11,
  PENALTY_FULLHOUSE = 12,
  PENALTY_QUADRUPLE = 13,
  PENALTY_NORMAL_SF = 14,
  PENALTY_ROYAL_SF = 15,
  WINNER = 16,
};

// The steps of a round: the nSTEP fields and the step message's numbers.
enum class E_GAMESTEP : std::int32_t {
  IS_STOP,
  IS_READY,
  IS_START_WAIT,
  IS_CHOICE_STEP,
  IS_CHOICE_CARD_SEND,
  IS_CHOICE_CARD_SEND_WAIT,
  IS_CHOICE_CARD,
  IS_CHOICE_CARD_WAIT,
  IS_DIVIDE_SEND_WAIT,
  IS_DIVIDE,
  IS_DIVIDE_WAIT,
  IS_MISSION_START,
  IS_MISSION_START_WAIT,
  IS_REG_CHOICE,
  IS_SPECIAL_REG,
  IS_SPECIAL_REG_WAIT,
  IS_FIRST_REG,
  IS_FIRST_REG_WAIT,
  IS_NEXT_CHOICE,
  IS_REG,
  IS_REG_WAIT,
  IS_NEXT,
  IS_NEXT_WAIT,
  IS_PATTERN_CLEAR,
  IS_PATTERN_CLEAR_WAIT,
  IS_REJECT,
  IS_REJECT_WAIT,
  IS_GAMEEND,
  IS_GAMEEND_WAIT,
  IS_OPEN,
  IS_OPEN_WAIT,
  IS_RESULT,
  IS_RESULT_WAIT,
  IS_RESULT_CHOICE_J,
  IS_RESULT_SYSTEMJACKPOT,
  IS_RESULT_SYSTEMJACKPOT_WAIT,
  IS_RESULT_JACKPOT,
  IS_RESULT_JACKPOT_WAIT,
  IS_STOP_WAIT,
  _STEP_MAX,
};

// The keys of the stTIME records.
enum class E_TIME : std::int32_t {
  CARD_MOVE,
  CARD_MOVE_DELAY,
  CARD_COLLECT,
  MONEY_MOVE,
  CHOICE_TIME,
  CHOICE_VIEW_TIME,
  CHOICE_MOVE_DELAY,
  DIVIDE_WAIT,
  MISSION_START_ANI,
  REG_TURN_TIME,
  RESULT_JACKPOT_WAIT,
  STOP_WAIT,
  START_DELAY,
  STEP_DELAY,
  TIME_DELAY,
  PING_TIME,
  CHAT_BLOCK,
  CHAT_INPUT_LIMIT,
  AUTORUN_TIME,
  PREVIEW_TIME,
  JACKPOTOPEN_TIME,
  JACKPOTMOVE_TIME,
  JACKPOTSUCESS_TIME,
  JACKPOT_ROLLTIME,
  JACKPOT_ANI,
  CARD_OPEN,
  JOKBO_VIEW,
  DIS_REG_DELAY,
  VIEW_CARDCOUNT,
  RESULT_PENALTY,
  ALPHA_VIEW,
  RESULT_TIME,
  REG_CARD_DELAY,
  REG_CARD_DOWN,
  REG_CARD_MOVE,
  REG_SP_ANI,
  REG_SP_ANI_JOKBO,
  REG_SP_JOKBO_MOVE,
  NEXT_DELAY,
  MISSION_ANI,
  PENALTY_ANI,
  CARDPASS_ANI,
  RANK_ANI,
  CARDOPEN_MOVE,
  CARDOPEN_DELAY,
  PENALTY_13ANI,
  DM_DEALER_ANI_TIME,
  DM_REBUYIN_TIME,
  DM_EXILE_TIME,
  DM_ROUND_ANI_TIME,
  DM_RESULT_ANI_TIME,
  DM_RESULT_MONEY_MOVE,
  DM_GIVEUP_MONEY_MOVE,
  DM_START_READY_TIME,
  DM_START_READY_DELAY,
  RESULT_HEART,
  PENALTY_CARDCOUNT,
  PENALTY_2CARD,
  PENALTY_NUMBERING,
  PENALTY_DEALY,
  CARDOPEN_MOVE_SP,
  CARD_MOVE_DELAY_SP,
  RESULT_PENALTY_SP,
  CARDOPEN_DELAY_SP,
  RESULT_ROLLUP,
  MAX_TIME,
};

}  // namespace Banting

// What the table holds: a reader refuses a longer list as malformed. A list
// of seats may hold the chairs and as many entries again naming no chair (a
// player who left or watches), which the table skips with a warning.
inline constexpr std::int32_t kBantingHandCards = 13;  // a hand, and any registration from it
inline constexpr std::int32_t kBantingChairs = 4;
inline constexpr std::int32_t kBantingSeats = 2 * kBantingChairs;
// A settlement list holds every kind of entry for every chair of the table: a
// winner's list carries the entries of each loser it is paid for.
inline constexpr std::int32_t kBantingPenaltyKinds = static_cast<std::int32_t>(Banting::E_PENALTY_TYPE::WINNER);
inline constexpr std::int32_t kBantingSettlementEntries = kBantingPenaltyKinds * kBantingChairs;
inline constexpr std::int32_t kBantingDeck = 52;

// ---------------------------------------------------------------------------
// Records.

// A registration of cards on the board.
struct st41_REGCARD : wire::RecordBase<st41_REGCARD> {
  stUSER_BASE stUSER;
  std::vector<stCARD> lCARDS;
  std::int32_t nPATTERN = 0;  // Banting::E_PATTERN
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingHandCards);
    v.Byte("nPATTERN", nPATTERN);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
  // Adds a hand card to a request: an ace the hand's rules hold high (14) goes
  // out as 1; the hand's own record keeps its number.
  void AddHandCard(const stCARD& card) {
    lCARDS.push_back(card);
    if (lCARDS.back().nNO == 14) lCARDS.back().nNO = 1;
  }
};

// One player's special registration, a hand that wins at once. nANI_IDX is the
// server's; the client takes the message's.
struct st41_SP_REGCARD : wire::RecordBase<st41_SP_REGCARD> {
  stUSER_BASE stUSER;
  std::vector<stCARD> lCARDS;
  std::int32_t nPATTERN = 0;
  std::int32_t nANI_IDX = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingHandCards);
    v.Byte("nPATTERN", nPATTERN);
    v.Byte("nANI_IDX", nANI_IDX);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// One seat's deal; the first entry's times serve every seat.
struct st41_DIVIDEDATA : wire::RecordBase<st41_DIVIDEDATA> {
  stUSER_BASE stUSER;
  std::int32_t nMOVE_TIME = 0;    // ms of one card's flight
  std::int32_t nDELAY_TIME = 0;   // ms between two dealt cards
  std::int32_t nCOLLECTTIME = 0;  // ms
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nMOVE_TIME", nMOVE_TIME);
    v.Int32("nDELAY_TIME", nDELAY_TIME);
    v.Int32("nCOLLECTTIME", nCOLLECTTIME);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// One card a settlement entry concerns.
struct st41_PT_CARD : wire::RecordBase<st41_PT_CARD> {
  std::int32_t nCARD_IDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCARD_IDX", nCARD_IDX);
  }
};

// One settlement entry.
struct st41_PENALTY_INFO : wire::RecordBase<st41_PENALTY_INFO> {
  std::int32_t nTYPE = 0;  // Banting::E_PENALTY_TYPE
  std::int32_t nMULT = 0;
  std::vector<st41_PT_CARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Byte("nTYPE", nTYPE);
    v.Byte("nMULT", nMULT);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// One seat's hand shown at the card open; only the first entry's times count.
struct st41_OPENDATA : wire::RecordBase<st41_OPENDATA> {
  stUSER_BASE stUSER;
  std::vector<stTIME> lANITIME;
  std::vector<stCARD> lCARDS;
  std::vector<st41_PENALTY_INFO> lPENALTY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingHandCards);
    wire::ListAtMost(v, "lPENALTY", lPENALTY, kBantingSettlementEntries);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lANITIME, lCARDS, lPENALTY, bBuffer); }
};

// One seat's result; nRANK 1 is the winner.
struct st41_RESULT : wire::RecordBase<st41_RESULT> {
  stUSER_BASE stUSER;
  std::int32_t nRANK = 0;
  std::int32_t nSCORE = 0;
  stUSERMONEY stHAVEMONEY;
  stINT64 stRESULTMONEY;
  std::vector<st41_PENALTY_INFO> lPENALTY;
  std::int32_t nSPECIAL = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nRANK", nRANK);
    v.Int32("nSCORE", nSCORE);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    wire::ListAtMost(v, "lPENALTY", lPENALTY, kBantingSettlementEntries);
    v.Byte("nSPECIAL", nSPECIAL);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lPENALTY, bBuffer); }
};

// One stack on the board in the re-entry snapshot.
struct st41_STATE_PATTERN : wire::RecordBase<st41_STATE_PATTERN> {
  std::int32_t nPATTERN = 0;
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Byte("nPATTERN", nPATTERN);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// One seat in the re-entry snapshot. stHAVEMONEY is a plain amount here.
struct st41_STATE_PLAYER : wire::RecordBase<st41_STATE_PLAYER> {
  stUSER_BASE stUSER;
  std::int32_t nISPLAYER = 0;
  std::int32_t nDIS = 0;
  std::int32_t nEXITBOOKING = 0;
  std::int32_t nPASS = 0;  // 1: passed in the current turn round
  stINT64 stHAVEMONEY;
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nISPLAYER", nISPLAYER);
    v.Byte("nDIS", nDIS);
    v.Byte("nEXITBOOKING", nEXITBOOKING);
    v.Byte("nPASS", nPASS);
    v.Money("stHAVEMONEY", stHAVEMONEY);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// Nested by no message of the family.
struct st41_RESULTCARD : wire::RecordBase<st41_RESULTCARD> {
  stUSER_BASE stUSER;
  std::int32_t nJOKBO = 0;
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nJOKBO", nJOKBO);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingHandCards);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDS, bBuffer); }
};

// ---------------------------------------------------------------------------
// Requests (nIDX first, stamped by send).

// The pick of a face-down card for the choice of the first player.
struct S_41_CHOICE_CARD : wire::Request<S_41_CHOICE_CARD, BANTING_PK::S_41_CHOICE_CARD> {
  std::int32_t nCHOICE = 0;  // position among the choice cards, from 0
  template <class V>
  void fields(V& v) {
    v.Byte("nCHOICE", nCHOICE);
  }
};

// The selected cards placed with their pattern.
struct S_41_CARDREG : wire::Request<S_41_CARDREG, BANTING_PK::S_41_CARDREG> {
  st41_REGCARD stREG;
  template <class V>
  void fields(V& v) {
    v.Record("stREG", stREG);
  }
};

struct S_41_GAMEPASS : wire::Request<S_41_GAMEPASS, BANTING_PK::S_41_GAMEPASS> {
  template <class V>
  void fields(V&) {}
};

// Built with nAUTOSTATE 1; this client never sends it.
struct S_41_REQ_AUTOPASSSET : wire::Request<S_41_REQ_AUTOPASSSET, BANTING_PK::S_41_REQ_AUTOPASSSET> {
  std::int32_t nAUTOSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nAUTOSTATE", nAUTOSTATE);
  }
};

// The player shows how many cards they hold.
struct S_41_VIEW_CARDCNT : wire::Request<S_41_VIEW_CARDCNT, BANTING_PK::S_41_VIEW_CARDCNT> {
  template <class V>
  void fields(V&) {}
};

// ---------------------------------------------------------------------------
// Replies.

// The face-down cards offered for the choice of the first player.
struct R_41_CHOICE_SUN : wire::Reply<R_41_CHOICE_SUN, BANTING_PK::R_41_CHOICE_SUN> {
  WIRE_READER(R_41_CHOICE_SUN)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lCARDS", lCARDS, kBantingDeck);
  }
};

// A player's pick and the card it revealed.
struct R_41_CHOICE_CARD : wire::Reply<R_41_CHOICE_CARD, BANTING_PK::R_41_CHOICE_CARD> {
  WIRE_READER(R_41_CHOICE_CARD)
  stUSER_BASE stUSER;
  std::int32_t nCHOICE = 0;
  ::stCARD stCARD;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nCHOICE", nCHOICE);
    v.Record("stCARD", stCARD);
  }
};

struct R_41_CHOICE_ERROR : wire::Reply<R_41_CHOICE_ERROR, BANTING_PK::R_41_CHOICE_ERROR> {
  WIRE_READER(R_41_CHOICE_ERROR)
  stUSER_BASE stUSER;
  std::string szERROR_MSG;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.String("szERROR_MSG", szERROR_MSG);
  }
};

// The deal: one entry per seat dealt to.
struct R_41_DIVIDE : wire::Reply<R_41_DIVIDE, BANTING_PK::R_41_DIVIDE> {
  WIRE_READER(R_41_DIVIDE)
  std::int32_t nSTEP = 0;
  std::int32_t nDIVIDETIME = 0;  // ms
  std::vector<st41_DIVIDEDATA> lUSERS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nDIVIDETIME", nDIVIDETIME);
    wire::ListAtMost(v, "lUSERS", lUSERS, kBantingSeats);
  }
};

// A registration by any player.
struct R_41_CARDREG : wire::Reply<R_41_CARDREG, BANTING_PK::R_41_CARDREG> {
  WIRE_READER(R_41_CARDREG)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  st41_REGCARD stREG;
  std::int32_t nANI_IDX = 0;  // Banting::E_REGANI, + 100 on the registration that ends the round
  std::int32_t nNO2DOWN = 0;  // 0 twos rank high, any other value twos rank low
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stREG", stREG);
    v.Byte("nANI_IDX", nANI_IDX);
    v.Byte("nNO2DOWN", nNO2DOWN);
  }
  bool EndsRound() const { return nANI_IDX > 99; }
  std::int32_t RegAni() const { return nANI_IDX > 99 ? nANI_IDX - 100 : nANI_IDX; }
};

struct R_41_CARDREGERROR : wire::Reply<R_41_CARDREGERROR, BANTING_PK::R_41_CARDREGERROR> {
  WIRE_READER(R_41_CARDREGERROR)
  template <class V>
  void fields(V&) {}
};

// A pass.
struct R_41_GAMEPASS : wire::Reply<R_41_GAMEPASS, BANTING_PK::R_41_GAMEPASS> {
  WIRE_READER(R_41_GAMEPASS)
  std::int32_t nSTEP = 0;
  stUSER_BASE stUSER;
  std::vector<stTIME> lANITIME;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
  }
};

// The special registrations at the start of a round, shown in list order.
struct R_41_SP_REG : wire::Reply<R_41_SP_REG, BANTING_PK::R_41_SP_REG> {
  WIRE_READER(R_41_SP_REG)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  std::vector<st41_SP_REGCARD> lREGUSER;
  std::int32_t nANI_IDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lREGUSER", lREGUSER, kBantingSeats);
    v.Byte("nANI_IDX", nANI_IDX);
  }
};

// The mission of the round.
struct R_41_SETMISSION : wire::Reply<R_41_SETMISSION, BANTING_PK::R_41_SETMISSION> {
  WIRE_READER(R_41_SETMISSION)
  std::int32_t nSTEP = 0;
  std::vector<stTIME> lANITIME;
  std::int32_t nMISSION_TYPE = 0;  // Banting::E_MISSION_TYPE
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Byte("nMISSION_TYPE", nMISSION_TYPE);
  }
};

// The mission heart changes hands.
struct R_41_MISSIONSTATE : wire::Reply<R_41_MISSIONSTATE, BANTING_PK::R_41_MISSIONSTATE> {
  WIRE_READER(R_41_MISSIONSTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nMISSION = 0;
  stUSER_BASE stFROM;
  stUSER_BASE stTO;
  std::vector<stTIME> lANITIME;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Byte("nMISSION", nMISSION);
    v.Record("stFROM", stFROM);
    v.Record("stTO", stTO);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
  }
};

// The result of the round.
struct R_41_RESULT : wire::Reply<R_41_RESULT, BANTING_PK::R_41_RESULT> {
  WIRE_READER(R_41_RESULT)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms; the result action lasts at least this long
  std::int32_t nGAMETYPE = 0;
  std::vector<stTIME> lANITIME;
  std::vector<st41_RESULT> lUSER;
  std::int32_t nISJACKPOT = 0;
  stINT64 stJACKPOTMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Byte("nGAMETYPE", nGAMETYPE);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lUSER", lUSER, kBantingSeats);
    v.Byte("nISJACKPOT", nISJACKPOT);
    v.Money("stJACKPOTMONEY", stJACKPOTMONEY);
  }
};

// The snapshot of a running round for a player who enters or returns.
struct R_41_GAMESTATE : wire::Reply<R_41_GAMESTATE, BANTING_PK::R_41_GAMESTATE> {
  WIRE_READER(R_41_GAMESTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;  // ms left to the player whose turn it is
  stUSER_BASE stSUN;
  std::vector<st41_STATE_PLAYER> lUSERSTATE;
  std::vector<st41_STATE_PATTERN> lREG;  // oldest first
  std::int32_t nMISSION_TYPE = 0;
  stUSER_BASE stMISSIONPOS;
  std::int32_t nNO2DOWN = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Record("stSUN", stSUN);
    wire::ListAtMost(v, "lUSERSTATE", lUSERSTATE, kBantingSeats);
    wire::ListAtMost(v, "lREG", lREG, kBantingDeck);
    v.Byte("nMISSION_TYPE", nMISSION_TYPE);
    v.Record("stMISSIONPOS", stMISSIONPOS);
    v.Byte("nNO2DOWN", nNO2DOWN);
  }
};

struct R_41_AUTOPASSSET : wire::Reply<R_41_AUTOPASSSET, BANTING_PK::R_41_AUTOPASSSET> {
  WIRE_READER(R_41_AUTOPASSSET)
  std::int32_t nISAUTO = 0;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    v.Byte("nISAUTO", nISAUTO);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// A player shows how many cards they hold.
struct R_41_VIEW_CARDCNT : wire::Reply<R_41_VIEW_CARDCNT, BANTING_PK::R_41_VIEW_CARDCNT> {
  WIRE_READER(R_41_VIEW_CARDCNT)
  stUSER_BASE stUSER;
  std::int32_t nCARDCNT = 0;
  std::vector<stTIME> lANITIME;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nCARDCNT", nCARDCNT);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
  }
};

// The hands left at the end of the round are shown.
struct R_41_CARDOPEN : wire::Reply<R_41_CARDOPEN, BANTING_PK::R_41_CARDOPEN> {
  WIRE_READER(R_41_CARDOPEN)
  std::int32_t nSTEP = 0;
  std::int32_t nOPENTIME = 0;  // ms
  std::vector<st41_OPENDATA> lUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nOPENTIME", nOPENTIME);
    wire::ListAtMost(v, "lUSER", lUSER, kBantingSeats);
  }
};

// Whose turn it is.
struct R_41_CURRENTTURN : wire::Reply<R_41_CURRENTTURN, BANTING_PK::R_41_CURRENTTURN> {
  WIRE_READER(R_41_CURRENTTURN)
  std::int32_t nSTEP = 0;
  stUSER_BASE stUSER;
  std::int32_t nTIME = 0;  // ms
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Record("stUSER", stUSER);
    v.Int32("nTIME", nTIME);
  }
};

// A system-jackpot win.
struct R_41_SYSTEMJACKPOT : wire::Reply<R_41_SYSTEMJACKPOT, BANTING_PK::R_41_SYSTEMJACKPOT> {
  WIRE_READER(R_41_SYSTEMJACKPOT)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::int32_t nISJACKPOT = 0;
  std::vector<stTIME> lANITIME;
  stUSER_BASE stUSER;
  stINT64 stJACKPOTMONEY;
  stINT64 stRESULTTOTAL;
  stUSERMONEY stHAVEMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Byte("nISJACKPOT", nISJACKPOT);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stUSER", stUSER);
    v.Money("stJACKPOTMONEY", stJACKPOTMONEY);
    v.Money("stRESULTTOTAL", stRESULTTOTAL);
    v.Record("stHAVEMONEY", stHAVEMONEY);
  }
};

// Every reply, record and request of the family, for generated tests and fuzzing.
#define WIRE_BANTING_REPLIES(X)                                                                              \
  X(R_41_CHOICE_SUN) X(R_41_CHOICE_CARD) X(R_41_CHOICE_ERROR) X(R_41_DIVIDE) X(R_41_CARDREG)                \
      X(R_41_CARDREGERROR) X(R_41_GAMEPASS) X(R_41_SP_REG) X(R_41_SETMISSION) X(R_41_MISSIONSTATE)          \
          X(R_41_RESULT) X(R_41_GAMESTATE) X(R_41_AUTOPASSSET) X(R_41_VIEW_CARDCNT) X(R_41_CARDOPEN)        \
              X(R_41_CURRENTTURN) X(R_41_SYSTEMJACKPOT)
#define WIRE_BANTING_RECORDS(X)                                                                              \
  X(st41_REGCARD) X(st41_SP_REGCARD) X(st41_DIVIDEDATA) X(st41_PT_CARD) X(st41_PENALTY_INFO)                \
      X(st41_OPENDATA) X(st41_RESULT) X(st41_STATE_PATTERN) X(st41_STATE_PLAYER) X(st41_RESULTCARD)
#define WIRE_BANTING_REQUESTS(X) \
  X(S_41_CHOICE_CARD) X(S_41_CARDREG) X(S_41_GAMEPASS) X(S_41_REQ_AUTOPASSSET) X(S_41_VIEW_CARDCNT)
