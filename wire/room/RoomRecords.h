#pragma once
// Records of the room-common families ID and 97 and of the table games: cards,
// server-offered buttons, seats, dealt hands, and the family-ID records of
// guilds, gifts, quests, events and session users.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/AppendingSet.h"

// One playing card. Number 53 with suit 53 is the face-down card.
struct stCARD : wire::RecordBase<stCARD> {
  std::int32_t nNO = 0;    // 1 ace .. 11 jack, 12 queen, 13 king; 53 face down
  std::int32_t nTYPE = 0;  // 1 diamonds, 2 clubs, 3 hearts, 4 spades; 53 face down
  std::int32_t nIDX = 0;   // the server's index of the card
  std::int32_t nHIGHLIGHT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nNO", nNO);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nIDX", nIDX);
    v.Byte("nHIGHLIGHT", nHIGHLIGHT);
  }
};

// One action button the server offers: 0 hidden, 1 shown and enabled,
// 2 shown and disabled.
struct stBUTTONSET : wire::RecordBase<stBUTTONSET> {
  std::int32_t nINDEX = 0;
  std::int32_t nSTATE = 0;
  std::string szMSG;
  stINT64 stMONEY;
  std::int32_t nHIGHLIGHT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nINDEX", nINDEX);
    v.Byte("nSTATE", nSTATE);
    v.String("szMSG", szMSG);
    v.Money("stMONEY", stMONEY);
    v.Byte("nHIGHLIGHT", nHIGHLIGHT);
  }
};

// One seat and the player who holds it; nSTATE 0 is an empty seat.
struct stCHAIR : wire::RecordBase<stCHAIR> {
  stUSER_BASE stUSER;
  stPHOTO_INFO stPHOTO;
  std::int32_t nSEX = 0;  // 0 male
  stUSERMONEY stHAVEMONEY;
  std::int32_t nHOST = 0;
  std::int32_t nSTATE = 0;
  std::int32_t nEXIT = 0;
  std::int32_t nSTANDUP = 0;
  std::int32_t nHIDDEN = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stPHOTO", stPHOTO);
    v.Byte("nSEX", nSEX);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Byte("nHOST", nHOST);
    v.Byte("nSTATE", nSTATE);
    v.Byte("nEXIT", nEXIT);
    v.Byte("nSTANDUP", nSTANDUP);
    v.Byte("nHIDDEN", nHIDDEN);
  }
};

// The cards dealt to one player.
struct stDIVIDCARD : wire::RecordBase<stDIVIDCARD> {
  std::string szUSERID;
  std::vector<stCARD> lUSERCARDINFO;
  template <class V>
  void fields(V& v) {
    v.String("szUSERID", szUSERID);
    v.List("lUSERCARDINFO", lUSERCARDINFO);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lUSERCARDINFO, bBuffer); }
};

// A money amount in two halves, with no wire form; nothing sends or reads it.
struct st07_INT64 {
  std::int32_t nHI = 0;
  std::int32_t nLO = 0;
};

struct stID_GUILD : wire::RecordBase<stID_GUILD> {
  std::string szGD_CODE;
  std::string szGD_NAME;
  std::string szICON_IDX;
  std::int32_t nMEMBERTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.String("szGD_NAME", szGD_NAME);
    v.String("szICON_IDX", szICON_IDX);
    v.Byte("nMEMBERTYPE", nMEMBERTYPE);
  }
};

struct stID_GIFTDATA : wire::RecordBase<stID_GIFTDATA> {
  stINT64 stGIFTIDX;
  std::string szNICK;
  stINT64 stREWARDMONEY;
  std::int32_t nBTN_RECEIVE = 0;
  std::int32_t nGIFTNO = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stGIFTIDX", stGIFTIDX);
    v.String("szNICK", szNICK);
    v.Money("stREWARDMONEY", stREWARDMONEY);
    v.Byte("nBTN_RECEIVE", nBTN_RECEIVE);
    v.Int32("nGIFTNO", nGIFTNO);
  }
};

// nQUESTSTATE: 0 reward ready, 1 in progress, 2 reward taken.
struct stID_QUEST : wire::RecordBase<stID_QUEST> {
  std::string szQUESTCODE;
  std::string szTITLE;
  std::int32_t nCURVALUE = 0;
  std::int32_t nMAXVALUE = 0;
  stINT64 stREWARDMONEY;
  std::int32_t nQUESTSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szQUESTCODE", szQUESTCODE);
    v.String("szTITLE", szTITLE);
    v.Int32("nCURVALUE", nCURVALUE);
    v.Int32("nMAXVALUE", nMAXVALUE);
    v.Money("stREWARDMONEY", stREWARDMONEY);
    v.Byte("nQUESTSTATE", nQUESTSTATE);
  }
};

struct stID_GAUGE : wire::RecordBase<stID_GAUGE> {
  std::int32_t nGAUGE_S = 0;
  std::int32_t nGAUGE_E = 0;
  std::int32_t nORDER = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nGAUGE_S", nGAUGE_S);
    v.Int32("nGAUGE_E", nGAUGE_E);
    v.Int32("nORDER", nORDER);
  }
};

struct stID_EVENT_INFO : wire::RecordBase<stID_EVENT_INFO> {
  std::string szGAMECODE;
  std::int32_t nGAUGE_MAX = 0;
  std::vector<stID_GAUGE> lGAUGE;
  std::int32_t nGAUGE_CUR = 0;
  std::string szMSG;
  std::int32_t nORDER = 0;
  std::int32_t nREWORDCNT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nGAUGE_MAX", nGAUGE_MAX);
    v.List("lGAUGE", lGAUGE);
    v.Int32("nGAUGE_CUR", nGAUGE_CUR);
    v.String("szMSG", szMSG);
    v.Int32("nORDER", nORDER);
    v.Int32("nREWORDCNT", nREWORDCNT);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lGAUGE, bBuffer); }
};

struct stID_SESSIONUSERINFO : wire::RecordBase<stID_SESSIONUSERINFO> {
  stUSER_BASE stUSER;
  std::int32_t nUSERSTATE = 0;
  std::int32_t nISHOST = 0;
  stLEVEL stLV;
  stPHOTO_INFO stPHOTO;
  std::int32_t nSEX = 0;
  stINT64 stMONEY;
  std::string szUSERIP;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nUSERSTATE", nUSERSTATE);
    v.Byte("nISHOST", nISHOST);
    v.Record("stLV", stLV);
    v.Record("stPHOTO", stPHOTO);
    v.Byte("nSEX", nSEX);
    v.Money("stMONEY", stMONEY);
    v.String("szUSERIP", szUSERIP);
  }
};

struct stID_USERIDLIST : wire::RecordBase<stID_USERIDLIST> {
  std::string szUSERID;
  template <class V>
  void fields(V& v) {
    v.String("szUSERID", szUSERID);
  }
};
