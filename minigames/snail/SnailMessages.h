/*
 * Describes each message and nested record as a struct whose fields template hands its members,
 * with their names, to a visitor in one fixed order. The same template serves whichever visitor is
 * passed in, as long as it offers the calls used: Byte, Int32, String, Money, List and Record. The
 * call, not the member's type, states a number's width, so a member and its call must be changed
 * together. Requests and replies are tied to their PK code in the base class, while the st00
 * records have no code and travel inside them. The macros at the end name the types again for code
 * that must go through them all.
 */
#pragma once
// The snail race's messages (game "52") on the main connection. A snail is
// named by its colour code everywhere: 3 red, 4 blue, 5 yellow. Mind the
// widths that differ between records: nORDER is a byte in st00_SR_RACE and an
// int32 in st00_SR_BET; nSNAIL a byte in st00_SR_TOTALBETINFO and an int32 in
// st00_SR_RESULT.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/lobby/LobbyMoney.h"
#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

// One segment of one snail's run; times in milliseconds, nEVENT 1: the snail stops and panics.
struct st00_SR_RACE : wire::RecordBase<st00_SR_RACE> {
  std::int32_t nORDER = 0;
  std::int32_t nSTARTTIME = 0;
  std::int32_t nMOVETIME = 0;
  std::int32_t nTRAVELRANGE = 0;
  std::int32_t nEVENT = 0;
  template <class V>
  void fields(V& v) {
    // The member is an int32 but goes as a byte, so a value above 255 would not fit.
    v.Byte("nORDER", nORDER);
    v.Int32("nSTARTTIME", nSTARTTIME);
    v.Int32("nMOVETIME", nMOVETIME);
    v.Int32("nTRAVELRANGE", nTRAVELRANGE);
    v.Byte("nEVENT", nEVENT);
  }
};

// One bet; nORDER 0 and szBETTIME empty in a request.
struct st00_SR_BET : wire::RecordBase<st00_SR_BET> {
  std::int32_t nORDER = 0;
  std::int32_t nBETPOS = 0;
  std::string szNICK;
  std::string szBETTIME;
  st00_INT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Int32("nORDER", nORDER);
    v.Byte("nBETPOS", nBETPOS);
    v.String("szNICK", szNICK);
    v.String("szBETTIME", szBETTIME);
    v.Money("stBETMONEY", stBETMONEY);
  }
};

// One finished race: the snails in the order they arrived.
struct st00_SR_HISTORY : wire::RecordBase<st00_SR_HISTORY> {
  // The race's number, not an amount: it goes through Money because that is the call used for
  // every st00_INT64 here.
  st00_INT64 stGAME_IDX;
  // These three hold colour codes by place, the reverse of Snail::SnailResultData, which holds
  // places by colour. For example 4, 3, 5 means blue first, red second and yellow third, which
  // there is red 2, blue 1, yellow 3.
  std::int32_t nWINNER = 0;
  std::int32_t nSECOND = 0;
  std::int32_t nTHIRD = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Byte("nWINNER", nWINNER);
    v.Byte("nSECOND", nSECOND);
    v.Byte("nTHIRD", nTHIRD);
  }
};

struct st00_SR_RANK : wire::RecordBase<st00_SR_RANK> {
  std::int32_t nRANK = 0;
  std::string szNICK;
  std::string szPHOTO;
  st00_INT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Int32("nRANK", nRANK);
    v.String("szNICK", szNICK);
    v.String("szPHOTO", szPHOTO);
    v.Money("stBETMONEY", stBETMONEY);
  }
};

// The player's result on one snail.
struct st00_SR_RESULT : wire::RecordBase<st00_SR_RESULT> {
  std::int32_t nSNAIL = 0;
  st00_INT64 stRESULTMONEY;
  std::int32_t nWINLOSE = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSNAIL", nSNAIL);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    v.Int32("nWINLOSE", nWINLOSE);
  }
};

// The bets on one snail.
struct st00_SR_TOTALBETINFO : wire::RecordBase<st00_SR_TOTALBETINFO> {
  std::int32_t nSNAIL = 0;
  st00_INT64 stTOTAL;
  st00_INT64 stUSERBET;
  std::int32_t nPER = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSNAIL", nSNAIL);
    v.Money("stTOTAL", stTOTAL);
    v.Money("stUSERBET", stUSERBET);
    // An int32 here, while the PER fields of R_00_SR_HISTORY go as bytes.
    v.Int32("nPER", nPER);
  }
};

// The history, ranking and bet-list requests: the game code, id and nick left empty.
struct S_00_REQ_SR_HISTORY : wire::Request<S_00_REQ_SR_HISTORY, PK::S_00_REQ_SR_HISTORY> {
  std::string szGAMECODE;
  std::string szID;
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    v.String("szNICK", szNICK);
  }
};
// Has the same three strings in the same order as the history and bet-list requests; only the PK
// code tells them apart, so a wrong code would ask for something else without a compile error.
struct S_00_REQ_SR_RANK : wire::Request<S_00_REQ_SR_RANK, PK::S_00_REQ_SR_RANK> {
  std::string szGAMECODE;
  std::string szID;
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    v.String("szNICK", szNICK);
  }
};
struct S_00_REQ_SR_BETLIST : wire::Request<S_00_REQ_SR_BETLIST, PK::S_00_REQ_SR_BETLIST> {
  std::string szGAMECODE;
  std::string szID;
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    v.String("szNICK", szNICK);
  }
};
struct S_00_REQ_SR_BET : wire::Request<S_00_REQ_SR_BET, PK::S_00_REQ_SR_BET> {
  std::string szGAMECODE;
  std::string szID;
  std::string szNICK;
  st00_SR_BET stBET;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    // Nests the fields of st00_SR_BET, nick included, so szNICK occurs twice in this request. A
    // change to that record also changes R_00_SR_BET, R_00_SR_OTHERBET and R_00_SR_BETLIST.
    v.Record("stBET", stBET);
  }
};

// The once-a-second tick.
struct R_00_SR_SEC : wire::Reply<R_00_SR_SEC, PK::R_00_SR_SEC> {
  WIRE_READER(R_00_SR_SEC)
  std::int32_t nRAST_SEC = 0;
  std::int32_t nRACE_PAST_SEC = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nRAST_SEC", nRAST_SEC);
    v.Int32("nRACE_PAST_SEC", nRACE_PAST_SEC);
  }
};

// The whole race; nRACE_PAST_SEC above 0: it has already run that long.
struct R_00_SR_RACE_INFO : wire::Reply<R_00_SR_RACE_INFO, PK::R_00_SR_RACE_INFO> {
  WIRE_READER(R_00_SR_RACE_INFO)
  st00_INT64 stGAME_IDX;
  // A segment has no colour field, so the list it stands in is all that says whose it is. Swapping
  // two of these lists, or their calls below, would give one snail another's run.
  std::vector<st00_SR_RACE> lSNAIL_RED;
  std::vector<st00_SR_RACE> lSNAIL_BLUE;
  std::vector<st00_SR_RACE> lSNAIL_YELLOW;
  std::int32_t nWINNER = 0;
  // Whole seconds, while the segments count milliseconds: 3 here corresponds to 3000 on the scale
  // of nSTARTTIME and nMOVETIME.
  std::int32_t nRACE_PAST_SEC = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.List("lSNAIL_RED", lSNAIL_RED);
    v.List("lSNAIL_BLUE", lSNAIL_BLUE);
    v.List("lSNAIL_YELLOW", lSNAIL_YELLOW);
    v.Byte("nWINNER", nWINNER);
    v.Int32("nRACE_PAST_SEC", nRACE_PAST_SEC);
  }
};

// The payout; stRESULTMONEY is a magnitude, the sign comes from nWINLOSE (1 win, 2 lose).
struct R_00_SR_RESULT_MONEY : wire::Reply<R_00_SR_RESULT_MONEY, PK::R_00_SR_RESULT_MONEY> {
  WIRE_READER(R_00_SR_RESULT_MONEY)
  std::string szID;
  std::string szNICK;
  std::int32_t nWINLOSE = 0;
  std::string szTIME;  // "hh:mm:ss"
  // With nWINLOSE 2, a value of 5000 stands for -5000; shown without that check, a loss would look
  // like a win.
  st00_INT64 stRESULTMONEY;
  st00_INT64 stHAVEMONEY;
  // Unlike the lists of the race, each entry names its snail itself, in nSNAIL.
  std::vector<st00_SR_RESULT> lBETSNAIL;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Int32("nWINLOSE", nWINLOSE);
    v.String("szTIME", szTIME);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.List("lBETSNAIL", lBETSNAIL);
  }
};

// The answer to opening the game; opens the popup "Snail".
struct R_00_SR_GAMEINFO : wire::Reply<R_00_SR_GAMEINFO, PK::R_00_SR_GAMEINFO> {
  WIRE_READER(R_00_SR_GAMEINFO)
  std::string szID;
  std::string szNICK;
  // The step arrives as a plain number, while the pad keeps its own as a Snail::SNAIL_STEP.
  std::int32_t nSTEP = 0;
  std::int32_t nRAST_SEC = 0;
  std::int32_t nRACERANGESEC = 0;
  std::vector<st00_BUTTONSET> lBTNS;
  std::vector<st00_SR_TOTALBETINFO> lBETINFO;
  st00_INT64 stGAME_IDX;
  st00_INT64 stHAVEMONEY;
  st00_INT64 stMIN_BET;
  st00_INT64 stMAX_BET;
  // For example 2850 means 2.85 times, so 10000 gives 10000 * 2850 / 1000 = 28500. In integers,
  // multiply first: 2850 / 1000 alone would drop to 2.
  std::int32_t nWIN_MULT = 0;  // thousandths
  std::int32_t nBETEND_SEC = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Int32("nSTEP", nSTEP);
    v.Int32("nRAST_SEC", nRAST_SEC);
    v.Int32("nRACERANGESEC", nRACERANGESEC);
    v.List("lBTNS", lBTNS);
    v.List("lBETINFO", lBETINFO);
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.Money("stMIN_BET", stMIN_BET);
    v.Money("stMAX_BET", stMAX_BET);
    v.Int32("nWIN_MULT", nWIN_MULT);
    v.Int32("nBETEND_SEC", nBETEND_SEC);
  }
};

struct R_00_SR_HISTORY : wire::Reply<R_00_SR_HISTORY, PK::R_00_SR_HISTORY> {
  WIRE_READER(R_00_SR_HISTORY)
  std::string szID;
  std::string szNICK;
  // Here the colour is in the field's name, while the rows in lHISTORYS give it as a code.
  std::int32_t nRED_PER = 0;
  std::int32_t nBLUE_PER = 0;
  std::int32_t nYELLOW_PER = 0;
  std::vector<st00_SR_HISTORY> lHISTORYS;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Byte("nRED_PER", nRED_PER);
    v.Byte("nBLUE_PER", nBLUE_PER);
    v.Byte("nYELLOW_PER", nYELLOW_PER);
    v.List("lHISTORYS", lHISTORYS);
  }
};

// Differs from the row type st00_SR_RANK by its prefix alone: this is the whole reply, that is one
// line of lRANKS.
struct R_00_SR_RANK : wire::Reply<R_00_SR_RANK, PK::R_00_SR_RANK> {
  WIRE_READER(R_00_SR_RANK)
  std::string szID;
  std::string szNICK;
  std::vector<st00_SR_RANK> lRANKS;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.List("lRANKS", lRANKS);
  }
};

struct R_00_SR_BETLIST : wire::Reply<R_00_SR_BETLIST, PK::R_00_SR_BETLIST> {
  WIRE_READER(R_00_SR_BETLIST)
  std::string szID;
  std::string szNICK;
  // Both numbers go as bytes, so neither can carry more than 255.
  std::int32_t nCUR = 0;
  std::int32_t nTOTAL = 0;
  std::vector<st00_SR_BET> lLIST;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Byte("nCUR", nCUR);
    v.Byte("nTOTAL", nTOTAL);
    v.List("lLIST", lLIST);
  }
};

// The acknowledgement of the player's own bet.
struct R_00_SR_BET : wire::Reply<R_00_SR_BET, PK::R_00_SR_BET> {
  WIRE_READER(R_00_SR_BET)
  std::string szGAMECODE;
  std::string szID;
  std::string szNICK;
  st00_SR_BET stBET;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Record("stBET", stBET);
  }
};

// The start of a new race's betting.
struct R_00_SR_BETSTART : wire::Reply<R_00_SR_BETSTART, PK::R_00_SR_BETSTART> {
  WIRE_READER(R_00_SR_BETSTART)
  st00_INT64 stGAME_IDX;
  std::int32_t nRAST_SEC = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Int32("nRAST_SEC", nRAST_SEC);
  }
};

// Bets placed since the last push, the player's own among them.
struct R_00_SR_OTHERBET : wire::Reply<R_00_SR_OTHERBET, PK::R_00_SR_OTHERBET> {
  WIRE_READER(R_00_SR_OTHERBET)
  std::vector<st00_SR_BET> lBET;
  template <class V>
  void fields(V& v) {
    v.List("lBET", lBET);
  }
};

// X is applied to each type with nothing between the uses, so the X passed in must bring its own
// semicolon or comma. A new reply has to be added here too, or code that expands the list will
// pass it by.
#define WIRE_SNAIL_REPLIES(X)                                                                           \
  X(R_00_SR_SEC) X(R_00_SR_RACE_INFO) X(R_00_SR_RESULT_MONEY) X(R_00_SR_GAMEINFO) X(R_00_SR_HISTORY)     \
      X(R_00_SR_RANK) X(R_00_SR_BETLIST) X(R_00_SR_BET) X(R_00_SR_BETSTART) X(R_00_SR_OTHERBET)
// Holds just the records declared above; st00_INT64 and st00_BUTTONSET are used here but come from
// the included headers.
#define WIRE_SNAIL_RECORDS(X)                                                                           \
  X(st00_SR_RACE) X(st00_SR_BET) X(st00_SR_HISTORY) X(st00_SR_RANK) X(st00_SR_RESULT) X(st00_SR_TOTALBETINFO)
// Kept apart from the replies, which also carry WIRE_READER, as the requests do not.
#define WIRE_SNAIL_REQUESTS(X) X(S_00_REQ_SR_HISTORY) X(S_00_REQ_SR_RANK) X(S_00_REQ_SR_BETLIST) X(S_00_REQ_SR_BET)
