#pragma once
// The animal dice message family 42 on the room connection: the server's
// messages, the one bet request and their records, each listing its fields
// once in wire order (see wire/Message.h).
//
// PACKET_MAX repeats the number of R_42_BET; names resolve to the first, and
// nothing bounds or reads it. No handler reads the nSTEP of these messages:
// the table follows the room-common step message.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/lobby/LobbyMoney.h"
#include "wire/room/RoomRecords.h"
#include "wire/room/TableBounds.h"

#define WIRE_ANIMALDICE_PK(X)      \
  X(R_42_GAMESTART, 420201)        \
  X(R_42_HISTORY, 420202)          \
  X(R_42_BETLIST, 420203)          \
  X(R_42_SHUFFLE, 420204)          \
  X(R_42_BETSTART, 420205)         \
  X(R_42_SEC, 420206)              \
  X(S_42_REQ_BET, 420207)          \
  X(R_42_BET, 420208)              \
  X(R_42_RESULT_DICE, 420209)      \
  X(R_42_RESULT_LOSE, 420210)      \
  X(R_42_RESULT_WIN, 420211)       \
  X(R_42_RESULT, 420212)           \
  X(R_42_GAMESTATE, 420213)        \
  X(R_42_ERROR, 420214)            \
  X(R_42_BETBTN, 420215)           \
  X(PACKET_MAX, 420208)

WIRE_IDS(ANIMALDICE_PK, wire::Room, WIRE_ANIMALDICE_PK)

namespace AnimalDice {

// The six animals of a die; 0 is no die.
enum class eAD_DICE : std::int32_t {
  _DICE1_NONE = 0,
  _DICE1_GE = 1,
  _DICE2_MUL = 2,
  _DICE3_BAK = 3,
  _DICE4_HO = 4,
  _DICE5_DAK = 5,
  _DICE6_SAE = 6,
  _DICE_MAX = 7,
};

// Button states the server names; the client reads nSTATE as a plain number.
enum class eAD_BTN_STATE : std::int32_t { _BTN_NO_USE, _BTN_ENABLE, _BTN_DISABLE, _BTN_HIDE };

// The game index is kept in 32 bits wherever the table stores it.
inline std::int32_t GameIndex32(const stINT64& index) { return static_cast<std::int32_t>(index.ToInt64()); }

}  // namespace AnimalDice

// What the table holds: a reader refuses a longer list as malformed. A list
// of seats may hold the chairs and as many entries again naming no chair (a
// player who left or watches), which the table skips with a warning.
inline constexpr std::int32_t kAnimalDicePlaces = 21;
inline constexpr std::int32_t kAnimalDiceSeats = 2 * 11;
// A list of bets: every bet shows at least one chip on its place, and a place
// shows at most 50 chips.
inline constexpr std::int32_t kAnimalDiceChipsOnPlace = 50;
inline constexpr std::int32_t kAnimalDiceBets = kAnimalDicePlaces * kAnimalDiceChipsOnPlace;

// ---------------------------------------------------------------------------
// Records.

// The money on one place.
struct st42_TABLE_PART : wire::RecordBase<st42_TABLE_PART> {
  std::int32_t nTABLEPOS = 0;
  stINT64 stTOTALBETMONEY;  // all players' bets on the place
  stINT64 stRESULTMONEY;    // read, not used
  stINT64 stMYBETMONEY;     // the receiving player's own bets on the place
  template <class V>
  void fields(V& v) {
    v.Byte("nTABLEPOS", nTABLEPOS);
    v.Money("stTOTALBETMONEY", stTOTALBETMONEY);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    v.Money("stMYBETMONEY", stMYBETMONEY);
  }
};

// One winning place of a dice result, its multiplier and its winners.
struct st42_WINTABLE_INFO : wire::RecordBase<st42_WINTABLE_INFO> {
  std::int32_t nTABLEPOS = 0;
  std::int32_t nMULTI = 0;
  std::vector<stUSER_BASE> lUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nTABLEPOS", nTABLEPOS);
    v.Int32("nMULTI", nMULTI);
    wire::ListAtMost(v, "lUSER", lUSER, kAnimalDiceSeats);
  }
};

// One past round; stRESULTMONEY is the receiving player's result (0: no bet or even).
struct st42_HISTORY : wire::RecordBase<st42_HISTORY> {
  stINT64 stGAME_IDX;
  std::int32_t nDICE1 = 0;
  std::int32_t nDICE2 = 0;
  std::int32_t nDICE3 = 0;
  stINT64 stRESULTMONEY;
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Byte("nDICE1", nDICE1);
    v.Byte("nDICE2", nDICE2);
    v.Byte("nDICE3", nDICE3);
    v.Money("stRESULTMONEY", stRESULTMONEY);
  }
};

// One place's share in the history; read past.
struct st42_DICE_PER : wire::RecordBase<st42_DICE_PER> {
  std::int32_t nTABLEPOS = 0;
  std::int32_t nPER = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTABLEPOS", nTABLEPOS);
    v.Byte("nPER", nPER);
  }
};

// One bet a player placed, with the player's money after it.
struct st42_BET_DATA : wire::RecordBase<st42_BET_DATA> {
  stUSER_BASE stUSER;
  std::int32_t nTABLEPOS = 0;
  std::int32_t nBTNIDX = 0;
  stINT64 stBETMONEY;
  stUSERMONEY stHAVEMONEY;
  st42_TABLE_PART stPARTINFO;  // read, not used
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nTABLEPOS", nTABLEPOS);
    v.Byte("nBTNIDX", nBTNIDX);
    v.Money("stBETMONEY", stBETMONEY);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Record("stPARTINFO", stPARTINFO);
  }
};

// One entry of a bet list.
struct st42_BETLIST : wire::RecordBase<st42_BETLIST> {
  std::int32_t nORDER = 0;
  std::int32_t nTABLEPOS = 0;
  stUSER_BASE stUSER;
  stINT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Int32("nORDER", nORDER);
    v.Byte("nTABLEPOS", nTABLEPOS);
    v.Record("stUSER", stUSER);
    v.Money("stBETMONEY", stBETMONEY);
  }
};

// One player's outcome on one place.
struct st42_WINLOSE : wire::RecordBase<st42_WINLOSE> {
  stUSER_BASE stUSER;
  std::int32_t nTABLEPOS = 0;
  std::int32_t nWINLOSE = 0;  // read, not used
  stINT64 stBETMONEY;
  stINT64 stRESULTMONEY;
  stUSERMONEY stHAVEMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nTABLEPOS", nTABLEPOS);
    v.Byte("nWINLOSE", nWINLOSE);
    v.Money("stBETMONEY", stBETMONEY);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    v.Record("stHAVEMONEY", stHAVEMONEY);
  }
};

// One seated player of the re-entry message; only the player is used.
struct st42_STATE_PLAYER : wire::RecordBase<st42_STATE_PLAYER> {
  stUSER_BASE stUSER;
  stUSERMONEY stHAVEMONEY;
  std::int32_t nISPLAYER = 0;
  std::int32_t nDIS = 0;
  std::int32_t nWINLOSE = 0;
  stINT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Byte("nISPLAYER", nISPLAYER);
    v.Byte("nDIS", nDIS);
    v.Byte("nWINLOSE", nWINLOSE);
    v.Money("stBETMONEY", stBETMONEY);
  }
};

// A history entry with a win kind and amount; built only in code, never sent.
struct st42_ModHistory : st42_HISTORY {
  std::int32_t nWINTYPE = 0;
  st00_INT64 stWINMONEY;
};

// ---------------------------------------------------------------------------
// Server messages.

// A round starts.
struct R_42_GAMESTART : wire::Reply<R_42_GAMESTART, ANIMALDICE_PK::R_42_GAMESTART> {
  WIRE_READER(R_42_GAMESTART)
  std::int32_t nSTEP = 0;
  stINT64 stGAME_IDX;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Money("stGAME_IDX", stGAME_IDX);
  }
};

// The table's history; lPER is read past (the client computes its own bars).
struct R_42_HISTORY : wire::Reply<R_42_HISTORY, ANIMALDICE_PK::R_42_HISTORY> {
  WIRE_READER(R_42_HISTORY)
  std::vector<st42_DICE_PER> lPER;
  std::vector<st42_HISTORY> lHISTORYS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lPER", lPER, kAnimalDicePlaces);
    v.List("lHISTORYS", lHISTORYS);
  }
};

// A bet list; read and dropped.
struct R_42_BETLIST : wire::Reply<R_42_BETLIST, ANIMALDICE_PK::R_42_BETLIST> {
  WIRE_READER(R_42_BETLIST)
  std::vector<st42_BETLIST> lLIST;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lLIST", lLIST, kAnimalDiceBets);
  }
};

// The dealer shuffles for a new round.
struct R_42_SHUFFLE : wire::Reply<R_42_SHUFFLE, ANIMALDICE_PK::R_42_SHUFFLE> {
  WIRE_READER(R_42_SHUFFLE)
  std::int32_t nSTEP = 0;
  stINT64 stGAME_IDX;
  std::int32_t nANITIME = 0;  // ms
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Int32("nANITIME", nANITIME);
  }
};

// Betting opens for nSEC seconds.
struct R_42_BETSTART : wire::Reply<R_42_BETSTART, ANIMALDICE_PK::R_42_BETSTART> {
  WIRE_READER(R_42_BETSTART)
  std::int32_t nSTEP = 0;
  stINT64 stGAME_IDX;
  std::vector<st42_TABLE_PART> lPART;
  std::int32_t nSEC = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Money("stGAME_IDX", stGAME_IDX);
    wire::ListAtMost(v, "lPART", lPART, kAnimalDicePlaces);
    v.Int32("nSEC", nSEC);
  }
};

// Seconds of betting left.
struct R_42_SEC : wire::Reply<R_42_SEC, ANIMALDICE_PK::R_42_SEC> {
  WIRE_READER(R_42_SEC)
  std::int32_t nSEC = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSEC", nSEC);
  }
};

// Bets placed, in order.
struct R_42_BET : wire::Reply<R_42_BET, ANIMALDICE_PK::R_42_BET> {
  WIRE_READER(R_42_BET)
  std::string szNICK;
  std::vector<st42_BET_DATA> lBET;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    wire::ListAtMost(v, "lBET", lBET, kAnimalDiceBets);
  }
};

// The dice and the winning places.
struct R_42_RESULT_DICE : wire::Reply<R_42_RESULT_DICE, ANIMALDICE_PK::R_42_RESULT_DICE> {
  WIRE_READER(R_42_RESULT_DICE)
  std::int32_t nSTEP = 0;
  stINT64 stGAME_IDX;
  std::int32_t nTIME = 0;
  std::int32_t nOPENTIME = 0;
  std::int32_t nVIEWTIME = 0;
  std::int32_t nTABLETIME = 0;
  std::int32_t nDICE1 = 0;
  std::int32_t nDICE2 = 0;
  std::int32_t nDICE3 = 0;
  std::vector<st42_WINTABLE_INFO> lWINPART;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Int32("nTIME", nTIME);
    v.Int32("nOPENTIME", nOPENTIME);
    v.Int32("nVIEWTIME", nVIEWTIME);
    v.Int32("nTABLETIME", nTABLETIME);
    v.Byte("nDICE1", nDICE1);
    v.Byte("nDICE2", nDICE2);
    v.Byte("nDICE3", nDICE3);
    wire::ListAtMost(v, "lWINPART", lWINPART, kAnimalDicePlaces);
  }
};

// The losing places.
struct R_42_RESULT_LOSE : wire::Reply<R_42_RESULT_LOSE, ANIMALDICE_PK::R_42_RESULT_LOSE> {
  WIRE_READER(R_42_RESULT_LOSE)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  std::int32_t nMOVETIME = 0;
  std::vector<st42_TABLE_PART> lLOSEPART;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Int32("nMOVETIME", nMOVETIME);
    wire::ListAtMost(v, "lLOSEPART", lLOSEPART, kAnimalDicePlaces);
  }
};

// The winning places and one entry per winner and place.
struct R_42_RESULT_WIN : wire::Reply<R_42_RESULT_WIN, ANIMALDICE_PK::R_42_RESULT_WIN> {
  WIRE_READER(R_42_RESULT_WIN)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  std::int32_t nMOVETIME = 0;
  std::vector<st42_TABLE_PART> lWINPART;
  std::vector<st42_WINLOSE> lWINNER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Int32("nMOVETIME", nMOVETIME);
    wire::ListAtMost(v, "lWINPART", lWINPART, kAnimalDicePlaces);
    wire::ListAtMost(v, "lWINNER", lWINNER, kAnimalDicePlaces * kAnimalDiceSeats);
  }
};

// Every player's outcome.
struct R_42_RESULT : wire::Reply<R_42_RESULT, ANIMALDICE_PK::R_42_RESULT> {
  WIRE_READER(R_42_RESULT)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  std::int32_t nVIEWTIME = 0;
  std::vector<st42_WINLOSE> lWINLOSE;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Int32("nVIEWTIME", nVIEWTIME);
    wire::ListAtMost(v, "lWINLOSE", lWINLOSE, kAnimalDicePlaces * kAnimalDiceSeats);
  }
};

// The running round, for a player who enters during it.
struct R_42_GAMESTATE : wire::Reply<R_42_GAMESTATE, ANIMALDICE_PK::R_42_GAMESTATE> {
  WIRE_READER(R_42_GAMESTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  std::int32_t nRESTTIME = 0;
  stINT64 stGAME_IDX;
  std::vector<st42_STATE_PLAYER> lUSERSTATE;
  std::vector<st42_TABLE_PART> lPART;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Int32("nRESTTIME", nRESTTIME);
    v.Money("stGAME_IDX", stGAME_IDX);
    wire::ListAtMost(v, "lUSERSTATE", lUSERSTATE, kAnimalDiceSeats);
    wire::ListAtMost(v, "lPART", lPART, kAnimalDicePlaces);
  }
};

// An error report of the table.
struct R_42_ERROR : wire::Reply<R_42_ERROR, ANIMALDICE_PK::R_42_ERROR> {
  WIRE_READER(R_42_ERROR)
  std::int32_t nERROR_TYPE = 0;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.Int32("nERROR_TYPE", nERROR_TYPE);
    v.String("szMSG", szMSG);
  }
};

// The room's chip buttons.
struct R_42_BETBTN : wire::Reply<R_42_BETBTN, ANIMALDICE_PK::R_42_BETBTN> {
  WIRE_READER(R_42_BETBTN)
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// ---------------------------------------------------------------------------
// Request (nIDX first, stamped by send).

// One chip on one place; the button stands for the amount.
struct S_42_REQ_BET : wire::Request<S_42_REQ_BET, ANIMALDICE_PK::S_42_REQ_BET> {
  stINT64 stGAME_IDX;
  std::int32_t nBETPOS = 0;
  std::int32_t nBTNIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Byte("nBETPOS", nBETPOS);
    v.Byte("nBTNIDX", nBTNIDX);
  }
};

// Every reply, record and request of the family, for generated tests and fuzzing.
#define WIRE_ANIMALDICE_REPLIES(X)                                                                        \
  X(R_42_GAMESTART) X(R_42_HISTORY) X(R_42_BETLIST) X(R_42_SHUFFLE) X(R_42_BETSTART) X(R_42_SEC)          \
      X(R_42_BET) X(R_42_RESULT_DICE) X(R_42_RESULT_LOSE) X(R_42_RESULT_WIN) X(R_42_RESULT)               \
          X(R_42_GAMESTATE) X(R_42_ERROR) X(R_42_BETBTN)
#define WIRE_ANIMALDICE_RECORDS(X)                                                                        \
  X(st42_TABLE_PART) X(st42_WINTABLE_INFO) X(st42_HISTORY) X(st42_DICE_PER) X(st42_BET_DATA)              \
      X(st42_BETLIST) X(st42_WINLOSE) X(st42_STATE_PLAYER)
#define WIRE_ANIMALDICE_REQUESTS(X) X(S_42_REQ_BET)
