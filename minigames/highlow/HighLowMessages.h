#pragma once
// The high-low dice game's messages (game "51") on the main connection: game
// info, round start, countdown, dice and money results, history, ranking, bet
// list, the player's bet and its changes, and the other players' bets. Sides
// (nBETPOS) are 1 low and 2 high everywhere.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/lobby/LobbyMoney.h"
#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

// The player's own bet on one side: accepted, and booked but not yet accepted.
struct st00_DS_USERBETINFO : wire::RecordBase<st00_DS_USERBETINFO> {
  st00_INT64 stTOTAL;
  st00_INT64 stBOOKING;
  template <class V>
  void fields(V& v) {
    v.Money("stTOTAL", stTOTAL);
    v.Money("stBOOKING", stBOOKING);
  }
};

// One side's bets at the moment of the game info.
struct st00_DS_TOTALBETINFO : wire::RecordBase<st00_DS_TOTALBETINFO> {
  st00_INT64 stTOTAL;
  st00_DS_USERBETINFO stUSERBET;
  std::int32_t nBETCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stTOTAL", stTOTAL);
    v.Record("stUSERBET", stUSERBET);
    v.Int32("nBETCOUNT", nBETCOUNT);
  }
};

// One past round.
struct st00_DS_HISTORY : wire::RecordBase<st00_DS_HISTORY> {
  st00_INT64 stGAME_IDX;
  std::int32_t nDICE1 = 0;
  std::int32_t nDICE2 = 0;
  std::int32_t nDICE3 = 0;
  std::int32_t nSCORE = 0;
  std::int32_t nWINTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Byte("nDICE1", nDICE1);
    v.Byte("nDICE2", nDICE2);
    v.Byte("nDICE3", nDICE3);
    v.Byte("nSCORE", nSCORE);
    v.Byte("nWINTYPE", nWINTYPE);
  }
};

// One ranking row.
struct st00_DS_RANK : wire::RecordBase<st00_DS_RANK> {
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

// One bet of the round's bet list; nIN_BETTING 1: in play.
struct st00_DS_BETLIST : wire::RecordBase<st00_DS_BETLIST> {
  std::int32_t nORDER = 0;
  std::int32_t nBETPOS = 0;
  std::string szTIME;
  std::string szNICK;
  st00_INT64 stBETMONEY;
  std::int32_t nIN_BETTING = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nORDER", nORDER);
    v.Byte("nBETPOS", nBETPOS);
    v.String("szTIME", szTIME);
    v.String("szNICK", szNICK);
    v.Money("stBETMONEY", stBETMONEY);
    v.Byte("nIN_BETTING", nIN_BETTING);
  }
};

// One bet: the request, the player's bet answer, the bet change and the others' bets.
struct st00_DS_BET : wire::RecordBase<st00_DS_BET> {
  std::int32_t nORDER = 0;
  std::int32_t nBETPOS = 0;
  std::string szNICK;
  std::string szBETTIME;
  st00_INT64 stBETMONEY;
  st00_INT64 stBOOKING_BET;
  template <class V>
  void fields(V& v) {
    v.Int32("nORDER", nORDER);
    v.Byte("nBETPOS", nBETPOS);
    v.String("szNICK", szNICK);
    v.String("szBETTIME", szBETTIME);
    v.Money("stBETMONEY", stBETMONEY);
    v.Money("stBOOKING_BET", stBOOKING_BET);
  }
};

// The game's state; opens the popup "HighLow". nSEC 0: no countdown.
struct R_00_DS_GAMEINFO : wire::Reply<R_00_DS_GAMEINFO, PK::R_00_DS_GAMEINFO> {
  WIRE_READER(R_00_DS_GAMEINFO)
  std::string szNICK;
  std::int32_t nSTEP = 0;
  std::int32_t nSEC = 0;
  std::vector<st00_BUTTONSET> lBTNS;
  st00_DS_TOTALBETINFO stHI;
  st00_DS_TOTALBETINFO stLOW;
  st00_INT64 stGAME_IDX;
  st00_INT64 stHAVEMONEY;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Int32("nSTEP", nSTEP);
    v.Int32("nSEC", nSEC);
    v.List("lBTNS", lBTNS);
    v.Record("stHI", stHI);
    v.Record("stLOW", stLOW);
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Money("stHAVEMONEY", stHAVEMONEY);
  }
};

struct R_00_DS_GAMESTART : wire::Reply<R_00_DS_GAMESTART, PK::R_00_DS_GAMESTART> {
  WIRE_READER(R_00_DS_GAMESTART)
  st00_INT64 stGAME_IDX;
  std::int32_t nSEC = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Int32("nSEC", nSEC);
  }
};

struct R_00_DS_SEC : wire::Reply<R_00_DS_SEC, PK::R_00_DS_SEC> {
  WIRE_READER(R_00_DS_SEC)
  std::int32_t nSEC = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSEC", nSEC);
  }
};

// The round's dice; nSCORE above 10 is high, 0 an empty result.
struct R_00_DS_RESULT_DICE : wire::Reply<R_00_DS_RESULT_DICE, PK::R_00_DS_RESULT_DICE> {
  WIRE_READER(R_00_DS_RESULT_DICE)
  st00_INT64 stGAME_IDX;
  std::int32_t nDICE1 = 0;
  std::int32_t nDICE2 = 0;
  std::int32_t nDICE3 = 0;
  std::int32_t nSCORE = 0;
  std::int32_t nWINTYPE = 0;
  std::int32_t nTIME = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.Byte("nDICE1", nDICE1);
    v.Byte("nDICE2", nDICE2);
    v.Byte("nDICE3", nDICE3);
    v.Byte("nSCORE", nSCORE);
    v.Byte("nWINTYPE", nWINTYPE);
    v.Int32("nTIME", nTIME);
  }
};

// nWINLOSE 1 win (stRESULTMONEY paid back, stake included), 2 loss (the amount lost).
struct R_00_DS_RESULT_MONEY : wire::Reply<R_00_DS_RESULT_MONEY, PK::R_00_DS_RESULT_MONEY> {
  WIRE_READER(R_00_DS_RESULT_MONEY)
  std::string szNICK;
  std::int32_t nWINLOSE = 0;
  std::string szTIME;
  st00_INT64 stRESULTMONEY;
  st00_INT64 stHAVEMONEY;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Int32("nWINLOSE", nWINLOSE);
    v.String("szTIME", szTIME);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    v.Money("stHAVEMONEY", stHAVEMONEY);
  }
};

struct S_00_REQ_DS_HISTORY : wire::Request<S_00_REQ_DS_HISTORY, PK::S_00_REQ_DS_HISTORY> {
  template <class V>
  void fields(V&) {}
};
struct S_00_REQ_DS_RANK : wire::Request<S_00_REQ_DS_RANK, PK::S_00_REQ_DS_RANK> {
  template <class V>
  void fields(V&) {}
};
struct S_00_REQ_DS_BETLIST : wire::Request<S_00_REQ_DS_BETLIST, PK::S_00_REQ_DS_BETLIST> {
  template <class V>
  void fields(V&) {}
};

struct R_00_DS_HISTORY : wire::Reply<R_00_DS_HISTORY, PK::R_00_DS_HISTORY> {
  WIRE_READER(R_00_DS_HISTORY)
  std::string szNICK;
  std::int32_t nHICNT = 0;
  std::int32_t nLOWCNT = 0;
  std::vector<st00_DS_HISTORY> lHISTORYS;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Int32("nHICNT", nHICNT);
    v.Int32("nLOWCNT", nLOWCNT);
    v.List("lHISTORYS", lHISTORYS);
  }
};

struct R_00_DS_RANK : wire::Reply<R_00_DS_RANK, PK::R_00_DS_RANK> {
  WIRE_READER(R_00_DS_RANK)
  std::string szNICK;
  std::vector<st00_DS_RANK> lRANKS;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.List("lRANKS", lRANKS);
  }
};

struct R_00_DS_BETLIST : wire::Reply<R_00_DS_BETLIST, PK::R_00_DS_BETLIST> {
  WIRE_READER(R_00_DS_BETLIST)
  std::string szNICK;
  std::int32_t nCUR = 0;
  std::int32_t nTOTAL = 0;
  std::vector<st00_DS_BETLIST> lLIST;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nCUR", nCUR);
    v.Byte("nTOTAL", nTOTAL);
    v.List("lLIST", lLIST);
  }
};

// The player's bet: only nBETPOS and stBETMONEY are filled.
struct S_00_REQ_DS_BET : wire::Request<S_00_REQ_DS_BET, PK::S_00_REQ_DS_BET> {
  st00_DS_BET stBET;
  template <class V>
  void fields(V& v) {
    v.Record("stBET", stBET);
  }
};

// The server took one bet of the player: stBETMONEY the whole amount, stBOOKING_BET its booked part.
struct R_00_DS_BET : wire::Reply<R_00_DS_BET, PK::R_00_DS_BET> {
  WIRE_READER(R_00_DS_BET)
  std::string szNICK;
  st00_DS_BET stBET;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Record("stBET", stBET);
  }
};

// The new state of the player's bet on a side, replacing the side's figures.
struct R_00_DS_BETCHANGE : wire::Reply<R_00_DS_BETCHANGE, PK::R_00_DS_BETCHANGE> {
  WIRE_READER(R_00_DS_BETCHANGE)
  std::string szNICK;
  st00_DS_BET stBET;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Record("stBET", stBET);
  }
};

struct R_00_DS_OTHERBET : wire::Reply<R_00_DS_OTHERBET, PK::R_00_DS_OTHERBET> {
  WIRE_READER(R_00_DS_OTHERBET)
  std::vector<st00_DS_BET> lBET;
  template <class V>
  void fields(V& v) {
    v.List("lBET", lBET);
  }
};

#define WIRE_HIGHLOW_REPLIES(X)                                                                        \
  X(R_00_DS_GAMEINFO) X(R_00_DS_GAMESTART) X(R_00_DS_SEC) X(R_00_DS_RESULT_DICE) X(R_00_DS_RESULT_MONEY) \
      X(R_00_DS_HISTORY) X(R_00_DS_RANK) X(R_00_DS_BETLIST) X(R_00_DS_BET) X(R_00_DS_BETCHANGE)          \
          X(R_00_DS_OTHERBET)
#define WIRE_HIGHLOW_RECORDS(X)                                                                        \
  X(st00_DS_USERBETINFO) X(st00_DS_TOTALBETINFO) X(st00_DS_HISTORY) X(st00_DS_RANK) X(st00_DS_BETLIST) \
      X(st00_DS_BET)
#define WIRE_HIGHLOW_REQUESTS(X) X(S_00_REQ_DS_HISTORY) X(S_00_REQ_DS_RANK) X(S_00_REQ_DS_BETLIST) X(S_00_REQ_DS_BET)
