#pragma once
// Requests of the room-common family ID and its replies for room entry, chat,
// emoticons, seats, steps, buttons, auto play, the away check and money
// changes; two id-less reply layouts. Every request begins with nIDX from the
// room connection's counter.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/CommonIdPk.h"
#include "wire/room/PlayerText.h"
#include "wire/room/RoomRecords.h"
#include "wire/room/TableBounds.h"

// ---------------------------------------------------------------------------
// Room entry.

// The server's greeting on a new room connection; answered with S_ID_CONNECT_INFO.
struct R_ID_CONNECTED : wire::Reply<R_ID_CONNECTED, COMMON_ID_PK::R_ID_CONNECTED> {
  WIRE_READER(R_ID_CONNECTED)
  template <class V>
  void fields(V&) {}
};

// Who enters which room. szPWD carries the session key: the field dump shows it
// as "***".
struct S_ID_CONNECT_INFO : wire::Request<S_ID_CONNECT_INFO, COMMON_ID_PK::S_ID_CONNECT_INFO> {
  std::string szGAMECODE;
  std::string szID;
  std::string szPWD;
  std::int32_t nCHANNELNO = 0;
  std::int32_t nOSTYPE = 0;
  std::int32_t nLANG = 0;
  std::string szVERSION;
  std::string szPROVIDEID;
  stINT64 stUSER_ANTE;
  std::int32_t nUSER_OPT = 0;
  std::int32_t nUSER_PLAYCNT = 0;
  std::int32_t nMAKE = 0;
  stROOM_MAKE stINFO;
  std::int32_t nROOMMOVE = 0;
  std::int32_t nFROMCHANNEL = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    v.String("szPWD", szPWD);
    v.Int32("nCHANNELNO", nCHANNELNO);
    v.Byte("nOSTYPE", nOSTYPE);
    v.Byte("nLANG", nLANG);
    v.String("szVERSION", szVERSION);
    v.String("szPROVIDEID", szPROVIDEID);
    v.Money("stUSER_ANTE", stUSER_ANTE);
    v.Byte("nUSER_OPT", nUSER_OPT);
    v.Byte("nUSER_PLAYCNT", nUSER_PLAYCNT);
    v.Byte("nMAKE", nMAKE);
    v.Record("stINFO", stINFO);
    v.Byte("nROOMMOVE", nROOMMOVE);
    v.Int32("nFROMCHANNEL", nFROMCHANNEL);
  }
};

struct R_ID_CONNECT_OK : wire::Reply<R_ID_CONNECT_OK, COMMON_ID_PK::R_ID_CONNECT_OK> {
  WIRE_READER(R_ID_CONNECT_OK)
  std::int32_t nCHLVL = 0;
  std::string szCHNNAME;
  template <class V>
  void fields(V& v) {
    v.Byte("nCHLVL", nCHLVL);
    v.String("szCHNNAME", szCHNNAME);
  }
};

// Entry refused: nTYPE 1 a ticker line, 0 a message box leading to login.
struct R_ID_CONNECT_ERROR : wire::Reply<R_ID_CONNECT_ERROR, COMMON_ID_PK::R_ID_CONNECT_ERROR> {
  WIRE_READER(R_ID_CONNECT_ERROR)
  std::int32_t nTYPE = 0;
  std::string szERRMSG;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTYPE", nTYPE);
    v.String("szERRMSG", szERRMSG);
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};

// Never sent.
struct S_ID_DISCONNECTED : wire::Request<S_ID_DISCONNECTED, COMMON_ID_PK::S_ID_DISCONNECTED> {
  template <class V>
  void fields(V&) {}
};

// Never sent.
struct S_ID_INTOROOM : wire::Request<S_ID_INTOROOM, COMMON_ID_PK::S_ID_INTOROOM> {
  std::int32_t nSESSIONINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSESSIONINDEX", nSESSIONINDEX);
  }
};

// Leaves the room.
struct S_ID_OUTTOSESSIONROOM : wire::Request<S_ID_OUTTOSESSIONROOM, COMMON_ID_PK::S_ID_OUTTOSESSIONROOM> {
  template <class V>
  void fields(V&) {}
};

// ---------------------------------------------------------------------------
// Players: profiles, likes, friends, blocking.

struct S_ID_REQ_USERINFO : wire::Request<S_ID_REQ_USERINFO, COMMON_ID_PK::S_ID_REQ_USERINFO> {
  std::string szID;  // nickname of the player asked about
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
  }
};

struct S_ID_REQ_SENDLIKE : wire::Request<S_ID_REQ_SENDLIKE, COMMON_ID_PK::S_ID_REQ_SENDLIKE> {
  std::string szREQID;  // nickname of the player liked
  template <class V>
  void fields(V& v) {
    v.String("szREQID", szREQID);
  }
};

struct S_ID_REQ_ADDFRIEND : wire::Request<S_ID_REQ_ADDFRIEND, COMMON_ID_PK::S_ID_REQ_ADDFRIEND> {
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szREQID", szREQID);
  }
};

struct S_ID_REQ_USERBLOCK : wire::Request<S_ID_REQ_USERBLOCK, COMMON_ID_PK::S_ID_REQ_USERBLOCK> {
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szREQID", szREQID);
  }
};

struct S_ID_REQ_GUILDJOIN : wire::Request<S_ID_REQ_GUILDJOIN, COMMON_ID_PK::S_ID_REQ_GUILDJOIN> {
  std::string szGD_CODE;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
  }
};

struct S_ID_REQ_GUILDINVITE : wire::Request<S_ID_REQ_GUILDINVITE, COMMON_ID_PK::S_ID_REQ_GUILDINVITE> {
  std::string szTARGETNICK;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETNICK", szTARGETNICK);
  }
};

// ---------------------------------------------------------------------------
// Chat and emoticons.

// The chat text goes out with every "[" turned into "{" and every "]" into "}";
// senders fill szMSG through ChatText.
struct S_ID_REQ_CHAT : wire::Request<S_ID_REQ_CHAT, COMMON_ID_PK::S_ID_REQ_CHAT> {
  std::string szREQID;  // own nickname
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szREQID", szREQID);
    v.String("szMSG", szMSG);
  }
  static std::string ChatText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
      if (c == '[')
        c = '{';
      else if (c == ']')
        c = '}';
    }
    return out;
  }
};

// A chat line from another player.
struct R_ID_CHAT : wire::Reply<R_ID_CHAT, COMMON_ID_PK::R_ID_CHAT> {
  WIRE_READER(R_ID_CHAT)
  std::string szMSGID;  // sender's nickname
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szMSGID", szMSGID);
    v.String("szMSG", szMSG);
  }
  wire::PlayerText SenderText() const { return {szMSGID}; }
  wire::PlayerText MessageText() const { return {szMSG}; }
};

// A system line of the chat log.
struct R_ID_CHATSTATE : wire::Reply<R_ID_CHATSTATE, COMMON_ID_PK::R_ID_CHATSTATE> {
  WIRE_READER(R_ID_CHATSTATE)
  std::string szMSG;
  std::int32_t nBLOCK = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nBLOCK", nBLOCK);
  }
};

struct S_ID_EMOSEND : wire::Request<S_ID_EMOSEND, COMMON_ID_PK::S_ID_EMOSEND> {
  std::string szID;  // own nickname
  std::int32_t nEINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.Byte("nEINDEX", nEINDEX);
  }
};

// nEINDEX below 12 is a sprite emoticon, from 12 on an animated one.
struct R_ID_EMOSEND : wire::Reply<R_ID_EMOSEND, COMMON_ID_PK::R_ID_EMOSEND> {
  WIRE_READER(R_ID_EMOSEND)
  std::string szID;
  std::int32_t nEINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.Byte("nEINDEX", nEINDEX);
  }
};

struct S_ID_EMO_TOSEND : wire::Request<S_ID_EMO_TOSEND, COMMON_ID_PK::S_ID_EMO_TOSEND> {
  std::string szTOID;
  std::int32_t nEMOINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTOID", szTOID);
    v.Byte("nEMOINDEX", nEMOINDEX);
  }
};

// An action emoticon from one player to another, counted from 1.
struct R_ID_EMO_TOSEND : wire::Reply<R_ID_EMO_TOSEND, COMMON_ID_PK::R_ID_EMO_TOSEND> {
  WIRE_READER(R_ID_EMO_TOSEND)
  std::string szFROMID;
  std::string szTOID;
  std::int32_t nEMOINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szFROMID", szFROMID);
    v.String("szTOID", szTOID);
    v.Byte("nEMOINDEX", nEMOINDEX);
  }
};

// ---------------------------------------------------------------------------
// Seats, exits, steps and buttons.

struct R_ID_EXIT : wire::Reply<R_ID_EXIT, COMMON_ID_PK::R_ID_EXIT> {
  WIRE_READER(R_ID_EXIT)
  stUSER_BASE stUSER;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
  }
};

struct R_ID_EXITBOOKING : wire::Reply<R_ID_EXITBOOKING, COMMON_ID_PK::R_ID_EXITBOOKING> {
  WIRE_READER(R_ID_EXITBOOKING)
  stUSER_BASE stUSER;
  std::int32_t nEXIT = 0;  // 1 leaving is booked
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nEXIT", nEXIT);
  }
};

// Every seat of the room; the list's length is the seat count.
struct R_ID_CHAIRSTATE : wire::Reply<R_ID_CHAIRSTATE, COMMON_ID_PK::R_ID_CHAIRSTATE> {
  WIRE_READER(R_ID_CHAIRSTATE)
  std::vector<stCHAIR> lCHAIRS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lCHAIRS", lCHAIRS, kRoomChairs);
  }
};

// One seat change: the seat before (stFROM) and after (stTO).
struct R_ID_CHAIRMOD : wire::Reply<R_ID_CHAIRMOD, COMMON_ID_PK::R_ID_CHAIRMOD> {
  WIRE_READER(R_ID_CHAIRMOD)
  stUSER_BASE stUSER;
  std::int32_t nNEXTSTATE = 0;
  stCHAIR stFROM;
  stCHAIR stTO;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nNEXTSTATE", nNEXTSTATE);
    v.Record("stFROM", stFROM);
    v.Record("stTO", stTO);
  }
};

// Never sent.
struct S_ID_GAMESYNC : wire::Request<S_ID_GAMESYNC, COMMON_ID_PK::S_ID_GAMESYNC> {
  std::int32_t nSTEP = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
  }
};

// A game message: shown by nTYPE, nQUEST and nCLOSESEC (see GameMessageRules.h).
struct R_ID_GAMEMESSAGE : wire::Reply<R_ID_GAMEMESSAGE, COMMON_ID_PK::R_ID_GAMEMESSAGE> {
  WIRE_READER(R_ID_GAMEMESSAGE)
  std::string szMSG;
  std::int32_t nTYPE = 0;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nBUYIN = 0;
  std::int32_t nREQ_GOSHAP = 0;
  std::int32_t nCLOSESEC = 0;
  std::int32_t nQUEST = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nDISCONNECT", nDISCONNECT);
    v.Byte("nBUYIN", nBUYIN);
    v.Byte("nREQ_GOSHAP", nREQ_GOSHAP);
    v.Byte("nCLOSESEC", nCLOSESEC);
    v.Int32("nQUEST", nQUEST);
  }
};

// nSTART_END: 0 the step starts, another value it ends.
struct R_ID_GAMESTEP : wire::Reply<R_ID_GAMESTEP, COMMON_ID_PK::R_ID_GAMESTEP> {
  WIRE_READER(R_ID_GAMESTEP)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::int32_t nSTART_END = 0;
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Byte("nSTART_END", nSTART_END);
    v.Record("stUSER", stUSER);
  }
};

struct R_ID_BUTTONSET : wire::Reply<R_ID_BUTTONSET, COMMON_ID_PK::R_ID_BUTTONSET> {
  WIRE_READER(R_ID_BUTTONSET)
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// The leading player, who plays first or deals.
struct R_ID_CURRENTSUN : wire::Reply<R_ID_CURRENTSUN, COMMON_ID_PK::R_ID_CURRENTSUN> {
  WIRE_READER(R_ID_CURRENTSUN)
  stUSER_BASE stUSER;
  std::int32_t nTIME = 0;  // ms
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nTIME", nTIME);
  }
};

struct R_ID_CHECKOK : wire::Reply<R_ID_CHECKOK, COMMON_ID_PK::R_ID_CHECKOK> {
  WIRE_READER(R_ID_CHECKOK)
  std::int32_t nSTEP = 0;
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Record("stUSER", stUSER);
  }
};

// ---------------------------------------------------------------------------
// Auto play, voice and the away check.

struct S_ID_REQ_AUTOSET : wire::Request<S_ID_REQ_AUTOSET, COMMON_ID_PK::S_ID_REQ_AUTOSET> {
  std::int32_t nAUTOSTATE = 0;  // 1 auto play on, 0 off
  std::int32_t nAUTO_TYPE = 0;
  std::int32_t nBUYIN_IDX = 0;
  std::int32_t nKEEP_IDX = 0;
  std::int32_t nSTYLE_IDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nAUTOSTATE", nAUTOSTATE);
    v.Byte("nAUTO_TYPE", nAUTO_TYPE);
    v.Byte("nBUYIN_IDX", nBUYIN_IDX);
    v.Byte("nKEEP_IDX", nKEEP_IDX);
    v.Byte("nSTYLE_IDX", nSTYLE_IDX);
  }
};

struct R_ID_AUTOSET : wire::Reply<R_ID_AUTOSET, COMMON_ID_PK::R_ID_AUTOSET> {
  WIRE_READER(R_ID_AUTOSET)
  std::int32_t nISAUTO = 0;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    v.Byte("nISAUTO", nISAUTO);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// nVOICE: the chosen voice from 0, or -1 (255 on the wire) for none.
struct S_ID_SETVOICE : wire::Request<S_ID_SETVOICE, COMMON_ID_PK::S_ID_SETVOICE> {
  std::int32_t nVOICE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nVOICE", nVOICE);
  }
};

struct S_ID_REQ_AFKOFF : wire::Request<S_ID_REQ_AFKOFF, COMMON_ID_PK::S_ID_REQ_AFKOFF> {
  std::int32_t nONAUTO = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nONAUTO", nONAUTO);
  }
};

// Answered at once with S_ID_REQ_AFKOFF, nONAUTO 1.
struct R_ID_AFK : wire::Reply<R_ID_AFK, COMMON_ID_PK::R_ID_AFK> {
  WIRE_READER(R_ID_AFK)
  std::int32_t nONOFF = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nONOFF", nONOFF);
  }
};

// ---------------------------------------------------------------------------
// Money, tips, gifts, quests and the time bonus box.

struct R_ID_ADD_SUBMONEY : wire::Reply<R_ID_ADD_SUBMONEY, COMMON_ID_PK::R_ID_ADD_SUBMONEY> {
  WIRE_READER(R_ID_ADD_SUBMONEY)
  stUSER_BASE stUSER;
  stUSERMONEY stHAVEMONEY;
  stINT64 stSUBMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Money("stSUBMONEY", stSUBMONEY);
  }
};

struct S_ID_REQ_SENDTO_TIP : wire::Request<S_ID_REQ_SENDTO_TIP, COMMON_ID_PK::S_ID_REQ_SENDTO_TIP> {
  template <class V>
  void fields(V&) {}
};

// Never sent.
struct S_ID_REQ_RECLIST : wire::Request<S_ID_REQ_RECLIST, COMMON_ID_PK::S_ID_REQ_RECLIST> {
  template <class V>
  void fields(V&) {}
};

struct S_ID_REQ_RECLIST_TAB : wire::Request<S_ID_REQ_RECLIST_TAB, COMMON_ID_PK::S_ID_REQ_RECLIST_TAB> {
  std::int32_t nTABIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nTABIDX", nTABIDX);
  }
};

struct S_ID_REQ_QUESTREWARD : wire::Request<S_ID_REQ_QUESTREWARD, COMMON_ID_PK::S_ID_REQ_QUESTREWARD> {
  std::string szQUESTCODE;
  template <class V>
  void fields(V& v) {
    v.String("szQUESTCODE", szQUESTCODE);
  }
};

struct S_ID_REQ_RECEIVEGIFT : wire::Request<S_ID_REQ_RECEIVEGIFT, COMMON_ID_PK::S_ID_REQ_RECEIVEGIFT> {
  stINT64 stGIFTIDX;  // the gift's id
  template <class V>
  void fields(V& v) {
    v.Money("stGIFTIDX", stGIFTIDX);
  }
};

struct S_ID_REQ_RECEIVETIMEBOX
    : wire::Request<S_ID_REQ_RECEIVETIMEBOX, COMMON_ID_PK::S_ID_REQ_RECEIVETIMEBOX> {
  template <class V>
  void fields(V&) {}
};

// Never sent.
struct S_ID_REQ_CHEAT : wire::Request<S_ID_REQ_CHEAT, COMMON_ID_PK::S_ID_REQ_CHEAT> {
  std::string szGAMECODE;
  std::string szCHEATSTRING;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szCHEATSTRING", szCHEATSTRING);
  }
};

// ---------------------------------------------------------------------------
// Layouts without an id; nothing builds them.

struct R_GAMESTART : wire::RecordBase<R_GAMESTART> {
  WIRE_READER(R_GAMESTART)
  std::int32_t nGAMECNT = 0;
  std::int32_t nSTATE = 0;
  std::string szSUNID;
  std::vector<stDIVIDCARD> lDIVIDUSERCARD;
  template <class V>
  void fields(V& v) {
    v.Int32("nGAMECNT", nGAMECNT);
    v.Byte("nSTATE", nSTATE);
    v.String("szSUNID", szSUNID);
    wire::ListAtMost(v, "lDIVIDUSERCARD", lDIVIDUSERCARD, kRoomPlayers);
  }
};

struct R_GAMEUSERLIST : wire::RecordBase<R_GAMEUSERLIST> {
  WIRE_READER(R_GAMEUSERLIST)
  std::vector<stSESSIONUSERINFO> lUSERS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lUSERS", lUSERS, kRoomPlayers);
  }
};
