#pragma once
// The messages both mini-games share on the main connection (lobby family 00):
// the list behind the lobby buttons, opening and closing a game, mini chat, the
// step push, the server's close order and the player's bet-result history.
// Each lists its fields once, in wire order (see wire/Message.h).

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/lobby/LobbyMoney.h"
#include "wire/lobby/Pk.h"

// The game codes of szGAMECODE.
namespace MiniGameCode {
inline constexpr const char* HighLow = "51";
inline constexpr const char* Snail = "52";
}  // namespace MiniGameCode

// One mini-game of the lobby's list.
struct st00_MINIGAME01 : wire::RecordBase<st00_MINIGAME01> {
  std::string szGAMECODE;
  std::int32_t nBTNSTATE = 0;
  std::int32_t nISNEW = 0;
  std::int32_t nISHOT = 0;
  std::int32_t nISCOMINGSOON = 0;
  std::int32_t nISMAINTENANCE = 0;  // 1: under maintenance
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nBTNSTATE", nBTNSTATE);
    v.Byte("nISNEW", nISNEW);
    v.Byte("nISHOT", nISHOT);
    v.Byte("nISCOMINGSOON", nISCOMINGSOON);
    v.Byte("nISMAINTENANCE", nISMAINTENANCE);
  }
};

// One round the player bet in; nWINTYPE 1 low, 2 high, 3 to 5 the winning snail.
struct st00_BET_RESULT_HIS : wire::RecordBase<st00_BET_RESULT_HIS> {
  st00_INT64 stGAME_IDX;
  std::string szDATE;
  std::int32_t nWINTYPE = 0;
  st00_INT64 stRESULT_MONEY;  // above 0 a gain, below 0 a loss
  template <class V>
  void fields(V& v) {
    v.Money("stGAME_IDX", stGAME_IDX);
    v.String("szDATE", szDATE);
    v.Byte("nWINTYPE", nWINTYPE);
    v.Money("stRESULT_MONEY", stRESULT_MONEY);
  }
};

struct R_00_MINIGAMELIST : wire::Reply<R_00_MINIGAMELIST, PK::R_00_MINIGAMELIST> {
  WIRE_READER(R_00_MINIGAMELIST)
  std::vector<st00_MINIGAME01> lLIST;
  template <class V>
  void fields(V& v) {
    v.List("lLIST", lLIST);
  }
};

struct S_00_REQ_OPENMINIGAME : wire::Request<S_00_REQ_OPENMINIGAME, PK::S_00_REQ_OPENMINIGAME> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_00_REQ_CLOSEMINIGAME : wire::Request<S_00_REQ_CLOSEMINIGAME, PK::S_00_REQ_CLOSEMINIGAME> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_00_REQ_MINI_CHAT : wire::Request<S_00_REQ_MINI_CHAT, PK::S_00_REQ_MINI_CHAT> {
  std::string szGAMECODE;
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szMESSAGE", szMESSAGE);
  }
};

// nCHATTYPE 2: a system line, shown without a nick.
struct R_00_MINI_CHAT : wire::Reply<R_00_MINI_CHAT, PK::R_00_MINI_CHAT> {
  WIRE_READER(R_00_MINI_CHAT)
  std::string szGAMECODE;
  std::int32_t nCHATTYPE = 0;
  std::string szNICK;
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHATTYPE", nCHATTYPE);
    v.String("szNICK", szNICK);
    v.String("szMESSAGE", szMESSAGE);
  }
};

struct R_00_MINI_STEP : wire::Reply<R_00_MINI_STEP, PK::R_00_MINI_STEP> {
  WIRE_READER(R_00_MINI_STEP)
  std::string szGAMECODE;
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
  }
};

struct R_00_MINI_CLOSEGAME : wire::Reply<R_00_MINI_CLOSEGAME, PK::R_00_MINI_CLOSEGAME> {
  WIRE_READER(R_00_MINI_CLOSEGAME)
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_00_REQ_MINI_BET_RESULT_HIS
    : wire::Request<S_00_REQ_MINI_BET_RESULT_HIS, PK::S_00_REQ_MINI_BET_RESULT_HIS> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct R_00_MINI_BET_RESULT_HIS : wire::Reply<R_00_MINI_BET_RESULT_HIS, PK::R_00_MINI_BET_RESULT_HIS> {
  WIRE_READER(R_00_MINI_BET_RESULT_HIS)
  std::string szGAMECODE;
  std::vector<st00_BET_RESULT_HIS> lHIS;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.List("lHIS", lHIS);
  }
};

#define WIRE_MINIGAME_REPLIES(X)                                                                      \
  X(R_00_MINIGAMELIST) X(R_00_MINI_CHAT) X(R_00_MINI_STEP) X(R_00_MINI_CLOSEGAME)                     \
      X(R_00_MINI_BET_RESULT_HIS)
#define WIRE_MINIGAME_RECORDS(X) X(st00_MINIGAME01) X(st00_BET_RESULT_HIS)
#define WIRE_MINIGAME_REQUESTS(X)                                                                     \
  X(S_00_REQ_OPENMINIGAME) X(S_00_REQ_CLOSEMINIGAME) X(S_00_REQ_MINI_CHAT) X(S_00_REQ_MINI_BET_RESULT_HIS)
