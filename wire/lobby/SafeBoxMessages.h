#pragma once
// The safe box on the main connection: the check that decides between setting
// and entering the password, opening the box, moving gold in and out,
// refreshing the balances, the paged movement history and the badge. The
// password itself never travels here: the web server sets and checks it.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"
#include "wire/lobby/ShopSocialAmounts.h"

// The kinds of move; ERROR and MAX belong to no move button.
enum class __SAFEMOVETYPE : std::int32_t { DEPOSIT = 0, DEPOSITALL = 1, RETRIEVAL = 2, RETRIEVALALL = 3, ERROR = 4, MAX = 5 };

// Asks for the safe box; answered by 49 (no password set yet) or 50.
struct S_00_REQ_SAFEOPENCHECK01 : wire::Request<S_00_REQ_SAFEOPENCHECK01, PK::S_00_REQ_SAFEOPENCHECK01> {
  template <class V>
  void fields(V&) {}
};

// A password must be set first.
struct R_00_SHOW_SETSAFEPASS01 : wire::Reply<R_00_SHOW_SETSAFEPASS01, PK::R_00_SHOW_SETSAFEPASS01> {
  WIRE_READER(R_00_SHOW_SETSAFEPASS01)
  std::string szGUIDEMSG;
  template <class V>
  void fields(V& v) {
    v.String("szGUIDEMSG", szGUIDEMSG);
  }
};

// The password must be entered.
struct R_00_SHOW_INPUTSAFEPASS01 : wire::Reply<R_00_SHOW_INPUTSAFEPASS01, PK::R_00_SHOW_INPUTSAFEPASS01> {
  WIRE_READER(R_00_SHOW_INPUTSAFEPASS01)
  template <class V>
  void fields(V&) {}
};

// Opens the box once the web server has accepted the password.
struct S_00_REQ_SAFEOPEN01 : wire::Request<S_00_REQ_SAFEOPEN01, PK::S_00_REQ_SAFEOPEN01> {
  template <class V>
  void fields(V&) {}
};

// The safe box, with the session id every move carries back.
struct R_00_SHOW_SAFE01 : wire::Reply<R_00_SHOW_SAFE01, PK::R_00_SHOW_SAFE01> {
  WIRE_READER(R_00_SHOW_SAFE01)
  std::string szSAFESESSIONID;
  std::int32_t nSAFEMONEY_H = 0;
  std::int32_t nSAFEMONEY_L = 0;
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nREMAINCOUNT = 0;
  std::vector<st00_ADJMONEYITEM01> lMONEYITEMLIST;
  WIRE_AMOUNT(SAFEMONEY)
  WIRE_AMOUNT(MYMONEY)
  template <class V>
  void fields(V& v) {
    v.String("szSAFESESSIONID", szSAFESESSIONID);
    v.Int32("nSAFEMONEY_H", nSAFEMONEY_H);
    v.Int32("nSAFEMONEY_L", nSAFEMONEY_L);
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Int32("nREMAINCOUNT", nREMAINCOUNT);
    v.List("lMONEYITEMLIST", lMONEYITEMLIST);
  }
};

// One move of gold in or out of the safe box.
struct S_00_REQ_SAFEINOUT01 : wire::Request<S_00_REQ_SAFEINOUT01, PK::S_00_REQ_SAFEINOUT01> {
  std::string szSAFESESSIONID;
  std::int32_t nMOVETYPE = 0;
  std::int32_t nMOVEMONEY_H = 0;
  std::int32_t nMOVEMONEY_L = 0;
  WIRE_AMOUNT(MOVEMONEY)
  template <class V>
  void fields(V& v) {
    v.String("szSAFESESSIONID", szSAFESESSIONID);
    v.Byte("nMOVETYPE", nMOVETYPE);
    v.Int32("nMOVEMONEY_H", nMOVEMONEY_H);
    v.Int32("nMOVEMONEY_L", nMOVEMONEY_L);
  }
};

// Asks for the current balances.
struct S_00_REQ_SAFESAFE01 : wire::Request<S_00_REQ_SAFESAFE01, PK::S_00_REQ_SAFESAFE01> {
  template <class V>
  void fields(V&) {}
};

// The current balances: the safe box's layout without the session id.
struct R_00_REF_SAFESAFE01 : wire::Reply<R_00_REF_SAFESAFE01, PK::R_00_REF_SAFESAFE01> {
  WIRE_READER(R_00_REF_SAFESAFE01)
  std::int32_t nSAFEMONEY_H = 0;
  std::int32_t nSAFEMONEY_L = 0;
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nREMAINCOUNT = 0;
  std::vector<st00_ADJMONEYITEM01> lMONEYITEMLIST;
  WIRE_AMOUNT(SAFEMONEY)
  WIRE_AMOUNT(MYMONEY)
  template <class V>
  void fields(V& v) {
    v.Int32("nSAFEMONEY_H", nSAFEMONEY_H);
    v.Int32("nSAFEMONEY_L", nSAFEMONEY_L);
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Int32("nREMAINCOUNT", nREMAINCOUNT);
    v.List("lMONEYITEMLIST", lMONEYITEMLIST);
  }
};

// Asks for the first page of the movement history.
struct S_00_REQ_SAFEHISTORY01 : wire::Request<S_00_REQ_SAFEHISTORY01, PK::S_00_REQ_SAFEHISTORY01> {
  template <class V>
  void fields(V&) {}
};

// The first page of the movement history.
struct R_00_REF_SAFEHISTORY01 : wire::Reply<R_00_REF_SAFEHISTORY01, PK::R_00_REF_SAFEHISTORY01> {
  WIRE_READER(R_00_REF_SAFEHISTORY01)
  std::int32_t nCURRENTPAGE = 0;
  std::int32_t nMAXPAGE = 0;
  std::vector<st00_SAFEHISTORY01> lSAFEHISTORYLIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nCURRENTPAGE", nCURRENTPAGE);
    v.Byte("nMAXPAGE", nMAXPAGE);
    v.List("lSAFEHISTORYLIST", lSAFEHISTORYLIST);
  }
};

// Asks for the next page of the movement history.
struct S_00_REQ_SAFEHISTORYMORE01 : wire::Request<S_00_REQ_SAFEHISTORYMORE01, PK::S_00_REQ_SAFEHISTORYMORE01> {
  std::int32_t nREQPAGE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nREQPAGE", nREQPAGE);
  }
};

// A further page of the movement history.
struct R_00_ADD_SAFEHISTORY01 : wire::Reply<R_00_ADD_SAFEHISTORY01, PK::R_00_ADD_SAFEHISTORY01> {
  WIRE_READER(R_00_ADD_SAFEHISTORY01)
  std::int32_t nADDEDPAGE = 0;
  std::int32_t nMAXPAGE = 0;
  std::vector<st00_SAFEHISTORY01> lSAFEHISTORYLIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nADDEDPAGE", nADDEDPAGE);
    v.Byte("nMAXPAGE", nMAXPAGE);
    v.List("lSAFEHISTORYLIST", lSAFEHISTORYLIST);
  }
};

// The safe box's state for the lobby.
struct R_00_REF_SAFESTATE01 : wire::Reply<R_00_REF_SAFESTATE01, PK::R_00_REF_SAFESTATE01> {
  WIRE_READER(R_00_REF_SAFESTATE01)
  std::int32_t nISSAVED = 0;
  std::int32_t nBTNSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSAVED", nISSAVED);
    v.Byte("nBTNSTATE", nBTNSTATE);
  }
};
