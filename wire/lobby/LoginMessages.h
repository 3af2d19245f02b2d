#pragma once
// The login, keep-alive, notices, scene moves, warnings, credentials refresh and
// the hand-over to a room server, on the main connection. The greeting, the
// time limits and the disconnect notice are in ConnectionMessages.h.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

// The login, answered by the login success or the already-connected warning.
// nCURSCENECODE is 0 login, 1 home view, 2 a game's lobby, 255 any other scene.
struct S_00_REQ_LOGIN01 : wire::Request<S_00_REQ_LOGIN01, PK::S_00_REQ_LOGIN01> {
  std::string szID;
  std::string szSID;
  std::int32_t nCLIENTCODE = 0;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nLANGCODE = 0;
  std::string szVERSION;
  std::string szPARTNERID;
  std::string szIMEICODE;
  std::string szDEVICEINFO;
  std::string szPUSHDEVICEID;
  std::int32_t nNETWORKTYPE = 0;
  std::int32_t nCURSCENECODE = 0;
  std::string szGAMECODE;
  std::int32_t nFORCELOGIN = 0;
  std::string szDEVICEID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nLANGCODE", nLANGCODE);
    v.String("szVERSION", szVERSION);
    v.String("szPARTNERID", szPARTNERID);
    v.String("szIMEICODE", szIMEICODE);
    v.String("szDEVICEINFO", szDEVICEINFO);
    v.String("szPUSHDEVICEID", szPUSHDEVICEID);
    v.Byte("nNETWORKTYPE", nNETWORKTYPE);
    v.Byte("nCURSCENECODE", nCURSCENECODE);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nFORCELOGIN", nFORCELOGIN);
    v.String("szDEVICEID", szDEVICEID);
  }
};

// Re-login to the main view; no code path sends it.
struct S_00_REQ_RELOGIN_MAIN01 : wire::Request<S_00_REQ_RELOGIN_MAIN01, PK::S_00_REQ_RELOGIN_MAIN01> {
  std::string szID;
  std::string szSID;
  std::int32_t nCLIENTCODE = 0;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nLANGCODE = 0;
  std::string szVERSION;
  std::string szPARTNERID;
  std::int32_t nNETWORKTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nLANGCODE", nLANGCODE);
    v.String("szVERSION", szVERSION);
    v.String("szPARTNERID", szPARTNERID);
    v.Byte("nNETWORKTYPE", nNETWORKTYPE);
  }
};

// Re-login to a lobby; no code path sends it.
struct S_00_REQ_RELOGIN_LOBBY01 : wire::Request<S_00_REQ_RELOGIN_LOBBY01, PK::S_00_REQ_RELOGIN_LOBBY01> {
  std::string szID;
  std::string szSID;
  std::int32_t nCLIENTCODE = 0;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nLANGCODE = 0;
  std::string szVERSION;
  std::string szPARTNERID;
  std::int32_t nNETWORKTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nLANGCODE", nLANGCODE);
    v.String("szVERSION", szVERSION);
    v.String("szPARTNERID", szPARTNERID);
    v.Byte("nNETWORKTYPE", nNETWORKTYPE);
  }
};

// A notice: nMESSAGEFORM 0 a message box, 2 a jackpot ticker line, other a plain
// ticker line; nOKACTION says what the box's OK does.
struct R_00_SHOW_NOTICEMSG01 : wire::Reply<R_00_SHOW_NOTICEMSG01, PK::R_00_SHOW_NOTICEMSG01> {
  WIRE_READER(R_00_SHOW_NOTICEMSG01)
  std::int32_t nMESSAGEFORM = 0;
  std::int32_t nSKIP = 0;
  std::string szTITLE;
  std::string szMESSAGE;
  std::int32_t nBTNTYPE = 0;
  std::int32_t nOKACTION = 0;
  std::string szNEXTSCENE;
  std::string szOPENURL;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nCLOSESEC = 0;
  std::string szJACKPOT_PHOTO;
  std::string szJACKPOT_MESSAGE;
  template <class V>
  void fields(V& v) {
    v.Byte("nMESSAGEFORM", nMESSAGEFORM);
    v.Byte("nSKIP", nSKIP);
    v.String("szTITLE", szTITLE);
    v.String("szMESSAGE", szMESSAGE);
    v.Byte("nBTNTYPE", nBTNTYPE);
    v.Byte("nOKACTION", nOKACTION);
    v.String("szNEXTSCENE", szNEXTSCENE);
    v.String("szOPENURL", szOPENURL);
    v.Byte("nDISCONNECT", nDISCONNECT);
    v.Byte("nCLOSESEC", nCLOSESEC);
    v.String("szJACKPOT_PHOTO", szJACKPOT_PHOTO);
    v.String("szJACKPOT_MESSAGE", szJACKPOT_MESSAGE);
  }
};

// Moves the client to "Main", "Lobby" or another scene.
struct R_00_SHOW_SCENE01 : wire::Reply<R_00_SHOW_SCENE01, PK::R_00_SHOW_SCENE01> {
  WIRE_READER(R_00_SHOW_SCENE01)
  std::string szNEXTSCENE;
  std::int32_t nDISCONNECT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNEXTSCENE", szNEXTSCENE);
    v.Byte("nDISCONNECT", nDISCONNECT);
  }
};

// Hides the loading blocker.
struct R_00_OFF_LOADINGCIRCLE01 : wire::Reply<R_00_OFF_LOADINGCIRCLE01, PK::R_00_OFF_LOADINGCIRCLE01> {
  WIRE_READER(R_00_OFF_LOADINGCIRCLE01)
  template <class V>
  void fields(V&) {}
};

// The account is connected elsewhere; nBTN_CHANGEPASS is the find-password
// button's state on the reconnect panel.
struct R_00_SHOW_ALREADYCONNECTED01 : wire::Reply<R_00_SHOW_ALREADYCONNECTED01, PK::R_00_SHOW_ALREADYCONNECTED01> {
  WIRE_READER(R_00_SHOW_ALREADYCONNECTED01)
  std::int32_t nBTN_CHANGEPASS = 0;
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTN_CHANGEPASS", nBTN_CHANGEPASS);
    v.String("szMESSAGE", szMESSAGE);
  }
};

// Drop the account's other connection; no code path sends it.
struct S_00_REQ_DISOTHERCONNECT01 : wire::Request<S_00_REQ_DISOTHERCONNECT01, PK::S_00_REQ_DISOTHERCONNECT01> {
  template <class V>
  void fields(V&) {}
};

// The player still has a game in progress.
struct R_00_SHOW_RECONNECTGAME01 : wire::Reply<R_00_SHOW_RECONNECTGAME01, PK::R_00_SHOW_RECONNECTGAME01> {
  WIRE_READER(R_00_SHOW_RECONNECTGAME01)
  std::string szGAMENAME;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  std::int32_t nROOMNO = 0;
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMENAME", szGAMENAME);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    v.Int32("nROOMNO", nROOMNO);
    v.String("szMESSAGE", szMESSAGE);
  }
};

// nRECONNECT 1 rejoins the game in progress.
struct S_00_REQ_RECONNECTGAME01 : wire::Request<S_00_REQ_RECONNECTGAME01, PK::S_00_REQ_RECONNECTGAME01> {
  std::int32_t nRECONNECT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nRECONNECT", nRECONNECT);
  }
};

// The hand-over to a room server: where to connect, the room, and the
// player's own choices (the nUS_ fields).
struct R_00_RECON_GAMECHANNEL01 : wire::Reply<R_00_RECON_GAMECHANNEL01, PK::R_00_RECON_GAMECHANNEL01> {
  WIRE_READER(R_00_RECON_GAMECHANNEL01)
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  std::int32_t nISCREATE = 0;
  std::int32_t nANTE_H = 0;
  std::int32_t nANTE_L = 0;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nPLAYERCNT = 0;
  std::int32_t nROOMNO = 0;
  std::string szGAMECODE;
  std::string szPWD;
  std::int32_t nUS_ANTE_H = 0;
  std::int32_t nUS_ANTE_L = 0;
  std::int32_t nUS_OPTIONIDX = 0;
  std::int32_t nUS_PLAYERCNT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
    v.Byte("nISCREATE", nISCREATE);
    v.Int32("nANTE_H", nANTE_H);
    v.Int32("nANTE_L", nANTE_L);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nPLAYERCNT", nPLAYERCNT);
    v.Int32("nROOMNO", nROOMNO);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szPWD", szPWD);
    v.Int32("nUS_ANTE_H", nUS_ANTE_H);
    v.Int32("nUS_ANTE_L", nUS_ANTE_L);
    v.Int32("nUS_OPTIONIDX", nUS_OPTIONIDX);
    v.Int32("nUS_PLAYERCNT", nUS_PLAYERCNT);
  }
};

// The main connection's keep-alive.
struct S_00_REQ_PING01 : wire::Request<S_00_REQ_PING01, PK::S_00_REQ_PING01> {
  template <class V>
  void fields(V&) {}
};

// The answer to the keep-alive.
struct R_00_REF_PING01 : wire::Reply<R_00_REF_PING01, PK::R_00_REF_PING01> {
  WIRE_READER(R_00_REF_PING01)
  template <class V>
  void fields(V&) {}
};

// No code path sends it.
struct S_00_REQ_DELAYPING01 : wire::Request<S_00_REQ_DELAYPING01, PK::S_00_REQ_DELAYPING01> {
  std::int32_t nPINGDELAYTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nPINGDELAYTYPE", nPINGDELAYTYPE);
  }
};

// Plays the main scene's entry animation.
struct R_00_SHOW_INCOMINGUI : wire::Reply<R_00_SHOW_INCOMINGUI, PK::R_00_SHOW_INCOMINGUI> {
  WIRE_READER(R_00_SHOW_INCOMINGUI)
  template <class V>
  void fields(V&) {}
};

// New credentials for the next login.
struct R_00_REF_AUTHINFO01 : wire::Reply<R_00_REF_AUTHINFO01, PK::R_00_REF_AUTHINFO01> {
  WIRE_READER(R_00_REF_AUTHINFO01)
  std::string szID;
  std::string szSID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
  }
};
