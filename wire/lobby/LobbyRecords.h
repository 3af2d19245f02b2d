#pragma once
// Records nested in the lobby family's messages: players and pictures, the
// game list, play settings and rooms, messages and gifts, shop goods, quests,
// banners, links and buttons, and play records. Amounts travel either as an
// st00_INT64 or as two int32 fields ending in _H and _L, high half first, with
// the same split: wire::MoneyValue(h, l) and wire::MoneySplit(value).

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Message.h"
#include "wire/Money.h"
#include "wire/lobby/LobbyMoney.h"
#include "wire/room/AppendingSet.h"

namespace wire {
// Sets an _H/_L pair to an amount, split like st00_INT64.
inline void SetMoneyPair(std::int32_t& h, std::int32_t& l, std::int64_t value) {
  const MoneyHalves halves = MoneySplit(value);
  h = halves.hi;
  l = halves.lo;
}
}  // namespace wire

// The state the lobby server gives a button, in the byte fields named nBTN...
// and in nSTATE of st00_BUTTON.
enum class __BTNSTATE : std::int32_t { INVISIBLE = 0, ENABLE = 1, DISABLE = 2 };

// A player's picture: path, whether a zoom-size picture exists, VIP frame.
struct st00_PHOTO01 : wire::RecordBase<st00_PHOTO01> {
  std::string szPHOTO;
  std::int32_t nBIG_PHOTO = 0;
  std::int32_t nVIPTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szPHOTO", szPHOTO);
    v.Byte("nBIG_PHOTO", nBIG_PHOTO);
    v.Byte("nVIPTYPE", nVIPTYPE);
  }
};

// The player's level and the progress to the next one in percent.
struct st00_USERLEVEL01 : wire::RecordBase<st00_USERLEVEL01> {
  std::int32_t nCURLEVEL = 0;
  std::int32_t nCURLEVELPER = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCURLEVEL", nCURLEVEL);
    v.Byte("nCURLEVELPER", nCURLEVELPER);
  }
};

// A player's guild as profiles and invitations show it; an empty szGD_NAME
// means no guild. nMEMBERTYPE 3 is the guild master.
struct st00_GUILD : wire::RecordBase<st00_GUILD> {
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

// A player as the lobby lists him.
struct st00_LOBBYUSER01 : wire::RecordBase<st00_LOBBYUSER01> {
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::int32_t nLEVEL = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Byte("nLEVEL", nLEVEL);
  }
};

// A seated player of a room-list entry.
struct st00_ROOMUSER01 : wire::RecordBase<st00_ROOMUSER01> {
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
  }
};

// A friend-list entry; nLOCATION 0 offline, 3 in the game szCURRENTGAMECODE.
struct st00_FRIEND01 : wire::RecordBase<st00_FRIEND01> {
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::int32_t nLEVEL = 0;
  std::int32_t nFRIENDTYPE = 0;
  std::int32_t nLOCATION = 0;
  std::string szCURRENTGAMECODE;
  std::int32_t nENABLEJOIN = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Byte("nLEVEL", nLEVEL);
    v.Byte("nFRIENDTYPE", nFRIENDTYPE);
    v.Byte("nLOCATION", nLOCATION);
    v.String("szCURRENTGAMECODE", szCURRENTGAMECODE);
    v.Byte("nENABLEJOIN", nENABLEJOIN);
  }
};

// A blocked player.
struct st00_BLOCKFRIEND01 : wire::RecordBase<st00_BLOCKFRIEND01> {
  std::int32_t nIDX_H = 0;
  std::int32_t nIDX_L = 0;
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::int32_t nLEVEL = 0;
  std::int32_t nFRIENDTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nIDX_H", nIDX_H);
    v.Int32("nIDX_L", nIDX_L);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Byte("nLEVEL", nLEVEL);
    v.Byte("nFRIENDTYPE", nFRIENDTYPE);
  }
};

// A ranking-list row; an empty nick marks an empty row.
struct st00_RANK : wire::RecordBase<st00_RANK> {
  std::int32_t nRANK = 0;
  st00_LOBBYUSER01 stUSER;
  st00_INT64 stMONEY;
  std::int32_t nGAMECOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nRANK", nRANK);
    v.Record("stUSER", stUSER);
    v.Money("stMONEY", stMONEY);
    v.Int32("nGAMECOUNT", nGAMECOUNT);
  }
};

// One game button of the lobby home; nBTNSTATE 2 disables it.
struct st00_GAMELISTDATA01 : wire::RecordBase<st00_GAMELISTDATA01> {
  std::string szGAMECODE;
  std::int32_t nBTNSTATE = 0;
  std::int32_t nISNEW = 0;
  std::int32_t nISHOT = 0;
  std::int32_t nISCOMINGSOON = 0;
  std::int32_t nISMAINTENANCE = 0;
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

// How busy a game is, in percent.
struct st00_GAMECCU01 : wire::RecordBase<st00_GAMECCU01> {
  std::string szGAMECODE;
  std::int32_t nPERCENT = 0;
  std::int32_t nCURUSER = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nPERCENT", nPERCENT);
    v.Int32("nCURUSER", nCURUSER);
  }
};

// How busy an ante is, in percent.
struct st00_ANTECCU01 : wire::RecordBase<st00_ANTECCU01> {
  std::int32_t nANTEMONEY_H = 0;
  std::int32_t nANTEMONEY_L = 0;
  std::int32_t nPERCENT = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nANTEMONEY_H", nANTEMONEY_H);
    v.Int32("nANTEMONEY_L", nANTEMONEY_L);
    v.Byte("nPERCENT", nPERCENT);
  }
};

struct st00_CHANNELLEVEL01 : wire::RecordBase<st00_CHANNELLEVEL01> {
  std::int32_t nCHANNELLEVEL = 0;
  std::string szCHANNELNAME;
  std::int32_t nCURRENTSET = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    v.String("szCHANNELNAME", szCHANNELNAME);
    v.Byte("nCURRENTSET", nCURRENTSET);
  }
};

struct st00_CHLVCCU01 : wire::RecordBase<st00_CHLVCCU01> {
  std::int32_t nCHLV = 0;
  std::int32_t nPERCENT = 0;
  std::int32_t nMAXUSER = 0;
  std::int32_t nCURUSER = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCHLV", nCHLV);
    v.Byte("nPERCENT", nPERCENT);
    v.Int32("nMAXUSER", nMAXUSER);
    v.Int32("nCURUSER", nCURUSER);
  }
};

// An ante entry of a game's play settings; nLOCK: rooms at this ante may have a password.
struct st00_GPSANTE01 : wire::RecordBase<st00_GPSANTE01> {
  std::string szFILTERNAME;
  std::int32_t nANTEMONEY_H = 0;
  std::int32_t nANTEMONEY_L = 0;
  std::int32_t nCURRENTSET = 0;
  std::int32_t nBTNSTATE = 0;
  std::int32_t nLOCK = 0;
  template <class V>
  void fields(V& v) {
    v.String("szFILTERNAME", szFILTERNAME);
    v.Int32("nANTEMONEY_H", nANTEMONEY_H);
    v.Int32("nANTEMONEY_L", nANTEMONEY_L);
    v.Byte("nCURRENTSET", nCURRENTSET);
    v.Byte("nBTNSTATE", nBTNSTATE);
    v.Byte("nLOCK", nLOCK);
  }
};

// A game option of the play settings; nOPTIONIDX goes back in room requests.
struct st00_GPSOPTION01 : wire::RecordBase<st00_GPSOPTION01> {
  std::string szFILTERNAME;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nCURRENTSET = 0;
  std::int32_t nCOLOR = 0;
  template <class V>
  void fields(V& v) {
    v.String("szFILTERNAME", szFILTERNAME);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nCURRENTSET", nCURRENTSET);
    v.Byte("nCOLOR", nCOLOR);
  }
};

// A player-count choice of the play settings.
struct st00_GPSPLAYER01 : wire::RecordBase<st00_GPSPLAYER01> {
  std::string szFILTERNAME;
  std::int32_t nCOUNT = 0;
  std::int32_t nCURRENTSET = 0;
  std::int32_t nCOLOR = 0;
  template <class V>
  void fields(V& v) {
    v.String("szFILTERNAME", szFILTERNAME);
    v.Byte("nCOUNT", nCOUNT);
    v.Byte("nCURRENTSET", nCURRENTSET);
    v.Byte("nCOLOR", nCOLOR);
  }
};

// A room-list entry with its seated players in seat order.
struct st00_ROOM01 : wire::RecordBase<st00_ROOM01> {
  std::int32_t nROOMNO = 0;
  st00_INT64 stANTEMONEY;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nCURCOUNT = 0;
  std::int32_t nMAXCOUNT = 0;
  std::int32_t nLOCK = 0;
  std::vector<st00_ROOMUSER01> lUSERLIST;
  template <class V>
  void fields(V& v) {
    v.Int32("nROOMNO", nROOMNO);
    v.Money("stANTEMONEY", stANTEMONEY);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nCURCOUNT", nCURCOUNT);
    v.Byte("nMAXCOUNT", nMAXCOUNT);
    v.Byte("nLOCK", nLOCK);
    v.List("lUSERLIST", lUSERLIST);
  }
  // A second read appends its elements to the ones already held.
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lUSERLIST, bBuffer); }
};

// A received message; nMSGTYPE below 2 a player's message, 2 or more a notice.
struct st00_MESSAGE01 : wire::RecordBase<st00_MESSAGE01> {
  std::int32_t nMSGTYPE = 0;
  std::int32_t nIDX_H = 0;
  std::int32_t nIDX_L = 0;
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::string szMESSAGE;
  std::string szDATE;
  std::string szLINK_URL;
  template <class V>
  void fields(V& v) {
    v.Byte("nMSGTYPE", nMSGTYPE);
    v.Int32("nIDX_H", nIDX_H);
    v.Int32("nIDX_L", nIDX_L);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.String("szMESSAGE", szMESSAGE);
    v.String("szDATE", szDATE);
    v.String("szLINK_URL", szLINK_URL);
  }
};

// A gift of the gold-only gift box.
struct st00_GIFTDATA01 : wire::RecordBase<st00_GIFTDATA01> {
  std::int32_t nIDX_H = 0;
  std::int32_t nIDX_L = 0;
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::int32_t nREWARDMONEY_H = 0;
  std::int32_t nREWARDMONEY_L = 0;
  std::string szMESSAGE;
  std::int32_t nBTN_RECEIVE = 0;
  std::int32_t nGIFTNO = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nIDX_H", nIDX_H);
    v.Int32("nIDX_L", nIDX_L);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Int32("nREWARDMONEY_H", nREWARDMONEY_H);
    v.Int32("nREWARDMONEY_L", nREWARDMONEY_L);
    v.String("szMESSAGE", szMESSAGE);
    v.Byte("nBTN_RECEIVE", nBTN_RECEIVE);
    v.Int32("nGIFTNO", nGIFTNO);
  }
};

// A gift of the gift box; szTYPE "GOLD" or "POINT", szDATE as "yyyyMMdd".
struct st00_GIFTDATA02 : wire::RecordBase<st00_GIFTDATA02> {
  st00_INT64 stIDX;
  std::string szTYPE;
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  st00_INT64 stREWARD;
  std::string szMESSAGE;
  std::int32_t nBTN_RECEIVE = 0;
  std::int32_t nGIFTNO = 0;
  std::string szDATE;
  template <class V>
  void fields(V& v) {
    v.Money("stIDX", stIDX);
    v.String("szTYPE", szTYPE);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Money("stREWARD", stREWARD);
    v.String("szMESSAGE", szMESSAGE);
    v.Byte("nBTN_RECEIVE", nBTN_RECEIVE);
    v.Int32("nGIFTNO", nGIFTNO);
    v.String("szDATE", szDATE);
  }
};

// A row of the gift history.
struct st00_GIFTHISTORY01 : wire::RecordBase<st00_GIFTHISTORY01> {
  std::string szNICK;
  std::string szDATE;
  st00_INT64 stGIFTMONEY;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.String("szDATE", szDATE);
    v.Money("stGIFTMONEY", stGIFTMONEY);
  }
};

// One amount choice of the safe-box and gold-send panels.
struct st00_ADJMONEYITEM01 : wire::RecordBase<st00_ADJMONEYITEM01> {
  std::int32_t nGAMEMONEY_H = 0;
  std::int32_t nGAMEMONEY_L = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nGAMEMONEY_H", nGAMEMONEY_H);
    v.Int32("nGAMEMONEY_L", nGAMEMONEY_L);
  }
};

// A safe-box history row; nMOVETYPE 0 a deposit, otherwise a withdrawal.
struct st00_SAFEHISTORY01 : wire::RecordBase<st00_SAFEHISTORY01> {
  std::string szDATE;
  std::int32_t nMOVETYPE = 0;
  std::int32_t nMOVEMONEY_H = 0;
  std::int32_t nMOVEMONEY_L = 0;
  std::int32_t nCURRENTMONEY_H = 0;
  std::int32_t nCURRENTMONEY_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szDATE", szDATE);
    v.Byte("nMOVETYPE", nMOVETYPE);
    v.Int32("nMOVEMONEY_H", nMOVEMONEY_H);
    v.Int32("nMOVEMONEY_L", nMOVEMONEY_L);
    v.Int32("nCURRENTMONEY_H", nCURRENTMONEY_H);
    v.Int32("nCURRENTMONEY_L", nCURRENTMONEY_L);
  }
};

// The social-network friend reward state; the reward has no high half.
struct st00_FBFRIENDREWARD01 : wire::RecordBase<st00_FBFRIENDREWARD01> {
  std::int32_t nMAXFBFRIENDCNT = 0;
  std::int32_t nCURFBFRIENDCNT = 0;
  std::int32_t nREWARDMONEY_L = 0;
  std::int32_t nREMAINTIMESEC = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nMAXFBFRIENDCNT", nMAXFBFRIENDCNT);
    v.Int32("nCURFBFRIENDCNT", nCURFBFRIENDCNT);
    v.Int32("nREWARDMONEY_L", nREWARDMONEY_L);
    v.Int32("nREMAINTIMESEC", nREMAINTIMESEC);
  }
};

// A shop item; nPAYTYPE 0 in-app currency, 1 a store purchase priced in cents.
struct st00_GOODSDATA01 : wire::RecordBase<st00_GOODSDATA01> {
  std::string szITEMCODE;
  std::string szSPRITENAME;
  std::int32_t nONBONUS = 0;
  std::int32_t nBONUSPER = 0;
  std::int32_t nISHOT = 0;
  std::int32_t nPAYTYPE = 0;
  std::int32_t nRECVALUE_H = 0;
  std::int32_t nRECVALUE_L = 0;
  std::int32_t nPAYVALUE_H = 0;
  std::int32_t nPAYVALUE_L = 0;
  std::int32_t nBASICVALUE_H = 0;
  std::int32_t nBASICVALUE_L = 0;
  std::int32_t nISUSE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szITEMCODE", szITEMCODE);
    v.String("szSPRITENAME", szSPRITENAME);
    v.Byte("nONBONUS", nONBONUS);
    v.Int32("nBONUSPER", nBONUSPER);
    v.Byte("nISHOT", nISHOT);
    v.Byte("nPAYTYPE", nPAYTYPE);
    v.Int32("nRECVALUE_H", nRECVALUE_H);
    v.Int32("nRECVALUE_L", nRECVALUE_L);
    v.Int32("nPAYVALUE_H", nPAYVALUE_H);
    v.Int32("nPAYVALUE_L", nPAYVALUE_L);
    v.Int32("nBASICVALUE_H", nBASICVALUE_H);
    v.Int32("nBASICVALUE_L", nBASICVALUE_L);
    v.Byte("nISUSE", nISUSE);
  }
};

// A pay-by-text item.
struct st00_SMSGOODSDATA01 : wire::RecordBase<st00_SMSGOODSDATA01> {
  std::string szSMSNUMBER;
  std::string szSMSTEXT;
  std::int32_t nRECVALUE = 0;
  std::int32_t nRECVALUEBONUS = 0;
  std::int32_t nONBONUS = 0;
  std::int32_t nBONUSPER = 0;
  std::int32_t nPAIDVALUE = 0;
  std::string szSPRITENAME;
  std::string szTEXTVALUE;
  template <class V>
  void fields(V& v) {
    v.String("szSMSNUMBER", szSMSNUMBER);
    v.String("szSMSTEXT", szSMSTEXT);
    v.Int32("nRECVALUE", nRECVALUE);
    v.Int32("nRECVALUEBONUS", nRECVALUEBONUS);
    v.Byte("nONBONUS", nONBONUS);
    v.Int32("nBONUSPER", nBONUSPER);
    v.Int32("nPAIDVALUE", nPAIDVALUE);
    v.String("szSPRITENAME", szSPRITENAME);
    v.String("szTEXTVALUE", szTEXTVALUE);
  }
};

// One company's pay-by-text goods; the list comes first.
struct st00_SMSGOODSDATA_COP : wire::RecordBase<st00_SMSGOODSDATA_COP> {
  std::vector<st00_SMSGOODSDATA01> lVALUES;
  std::string szCOMPANY;
  std::string szGUIDEMSG;
  template <class V>
  void fields(V& v) {
    v.List("lVALUES", lVALUES);
    v.String("szCOMPANY", szCOMPANY);
    v.String("szGUIDEMSG", szGUIDEMSG);
  }
  // A second read appends its elements to the ones already held.
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lVALUES, bBuffer); }
};

// A prepaid card value.
struct st00_PPCARDVALUE01 : wire::RecordBase<st00_PPCARDVALUE01> {
  std::string szITEMCODE;
  std::int32_t nPAYVALUE_H = 0;
  std::int32_t nPAYVALUE_L = 0;
  std::int32_t nRECVALUE_H = 0;
  std::int32_t nRECVALUE_L = 0;
  std::int32_t nBONUSPER = 0;
  std::int32_t nRECVALUEBONUS_H = 0;
  std::int32_t nRECVALUEBONUS_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szITEMCODE", szITEMCODE);
    v.Int32("nPAYVALUE_H", nPAYVALUE_H);
    v.Int32("nPAYVALUE_L", nPAYVALUE_L);
    v.Int32("nRECVALUE_H", nRECVALUE_H);
    v.Int32("nRECVALUE_L", nRECVALUE_L);
    v.Int32("nBONUSPER", nBONUSPER);
    v.Int32("nRECVALUEBONUS_H", nRECVALUEBONUS_H);
    v.Int32("nRECVALUEBONUS_L", nRECVALUEBONUS_L);
  }
};

// A prepaid card kind.
struct st00_PPCARDINFO01 : wire::RecordBase<st00_PPCARDINFO01> {
  std::string szCARDNAME;
  std::string szCARDCODE;
  std::string szCARDIMGURL;
  std::string szCHARGEURL;
  std::vector<st00_PPCARDVALUE01> lCARDVALUELIST;
  template <class V>
  void fields(V& v) {
    v.String("szCARDNAME", szCARDNAME);
    v.String("szCARDCODE", szCARDCODE);
    v.String("szCARDIMGURL", szCARDIMGURL);
    v.String("szCHARGEURL", szCHARGEURL);
    v.List("lCARDVALUELIST", lCARDVALUELIST);
  }
  // A second read appends its elements to the ones already held.
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lCARDVALUELIST, bBuffer); }
};

// A quest; nQUESTSTATE 0 in progress, 1 reward ready, 2 done.
struct st00_QUEST01 : wire::RecordBase<st00_QUEST01> {
  std::string szQUESTCODE;
  std::string szICONCODE;
  std::string szTITLE;
  std::string szMESSAGE;
  std::int32_t nCURVALUE = 0;
  std::int32_t nMAXVALUE = 0;
  std::int32_t nREWARDMONEY_H = 0;
  std::int32_t nREWARDMONEY_L = 0;
  std::int32_t nQUESTSTATE = 0;
  std::int32_t nEVENTLABLE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szQUESTCODE", szQUESTCODE);
    v.String("szICONCODE", szICONCODE);
    v.String("szTITLE", szTITLE);
    v.String("szMESSAGE", szMESSAGE);
    v.Int32("nCURVALUE", nCURVALUE);
    v.Int32("nMAXVALUE", nMAXVALUE);
    v.Int32("nREWARDMONEY_H", nREWARDMONEY_H);
    v.Int32("nREWARDMONEY_L", nREWARDMONEY_L);
    v.Byte("nQUESTSTATE", nQUESTSTATE);
    v.Byte("nEVENTLABLE", nEVENTLABLE);
  }
};

// A quest tab.
struct st00_QUESTTAB01 : wire::RecordBase<st00_QUESTTAB01> {
  std::int32_t nTABIDX = 0;
  std::int32_t nCOMPLETECNT = 0;
  std::int32_t nQUESTCNT = 0;
  std::int32_t nREWORDCNT = 0;
  std::int32_t nCURTAB = 0;
  std::int32_t nEVENTLABLE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTABIDX", nTABIDX);
    v.Byte("nCOMPLETECNT", nCOMPLETECNT);
    v.Byte("nQUESTCNT", nQUESTCNT);
    v.Byte("nREWORDCNT", nREWORDCNT);
    v.Byte("nCURTAB", nCURTAB);
    v.Byte("nEVENTLABLE", nEVENTLABLE);
  }
};

// An attendance gauge step; the reward has no high half.
struct st00_PLAYGAGE01 : wire::RecordBase<st00_PLAYGAGE01> {
  std::int32_t nSTEPNUM = 0;
  std::int32_t nPERCENTAGE = 0;
  std::int32_t nREWARDMONEY_L = 0;
  std::int32_t nBTN_RECEIVE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEPNUM", nSTEPNUM);
    v.Byte("nPERCENTAGE", nPERCENTAGE);
    v.Int32("nREWARDMONEY_L", nREWARDMONEY_L);
    v.Byte("nBTN_RECEIVE", nBTN_RECEIVE);
  }
};

// An entry of the free-gold guide; nLINKIDX goes back in the free-gold link request.
struct st00_FREEMONEYLINK01 : wire::RecordBase<st00_FREEMONEYLINK01> {
  std::int32_t nISFREE = 0;
  std::int32_t nLINKIDX = 0;
  std::string szTITLE;
  std::string szGUIDEMSG;
  template <class V>
  void fields(V& v) {
    v.Byte("nISFREE", nISFREE);
    v.Byte("nLINKIDX", nLINKIDX);
    v.String("szTITLE", szTITLE);
    v.String("szGUIDEMSG", szGUIDEMSG);
  }
};

// A downloadable game bundle; nVERSIONIDX keys the download cache.
struct st00_ASSETBUNDLE01 : wire::RecordBase<st00_ASSETBUNDLE01> {
  std::string szURL;
  std::int32_t nVERSIONIDX = 0;
  std::int32_t nVOLUME = 0;
  template <class V>
  void fields(V& v) {
    v.String("szURL", szURL);
    v.Int32("nVERSIONIDX", nVERSIONIDX);
    v.Int32("nVOLUME", nVOLUME);
  }
};

// A banner or notice: picture, and what a click does with the link.
struct st00_NOTICE_ITEM : wire::RecordBase<st00_NOTICE_ITEM> {
  std::int32_t nNEW = 0;
  std::int32_t nLINKTYPE = 0;
  std::string szIMG_LINK;
  std::string szURL_LINK;
  template <class V>
  void fields(V& v) {
    v.Byte("nNEW", nNEW);
    v.Byte("nLINKTYPE", nLINKTYPE);
    v.String("szIMG_LINK", szIMG_LINK);
    v.String("szURL_LINK", szURL_LINK);
  }
};

// Another game of the operator.
struct st00_OTHERGAMES01 : wire::RecordBase<st00_OTHERGAMES01> {
  std::string szGAMENAME;
  std::string szGAMECODE;
  std::string szSERVICE;
  std::string szICONIMGURL;
  std::string szMARKETURL;
  std::string szEXECODE;
  std::string szINTRODUCTION;
  template <class V>
  void fields(V& v) {
    v.String("szGAMENAME", szGAMENAME);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szSERVICE", szSERVICE);
    v.String("szICONIMGURL", szICONIMGURL);
    v.String("szMARKETURL", szMARKETURL);
    v.String("szEXECODE", szEXECODE);
    v.String("szINTRODUCTION", szINTRODUCTION);
  }
};

// A web page to open.
struct st00_WEBOPENDATA01 : wire::RecordBase<st00_WEBOPENDATA01> {
  std::int32_t nWEBOPENTYPE = 0;
  std::int32_t nREFRESH = 0;
  std::string szURL;
  template <class V>
  void fields(V& v) {
    v.Byte("nWEBOPENTYPE", nWEBOPENTYPE);
    v.Byte("nREFRESH", nREFRESH);
    v.String("szURL", szURL);
  }
};

// A button the server defines: its state, its kind, and a label (or, for some kinds, a value).
struct st00_BUTTON : wire::RecordBase<st00_BUTTON> {
  std::int32_t nSTATE = 0;
  std::int32_t nTYPE = 0;
  std::int32_t nEVENT = 0;
  std::string szTEXT;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTATE", nSTATE);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nEVENT", nEVENT);
    v.String("szTEXT", szTEXT);
  }
  // szTEXT read as a decimal number (surrounding spaces and a sign allowed), for
  // the kinds that carry a count; 0 when it is not one or does not fit.
  std::int32_t TextNumber() const {
    std::string_view t = szTEXT;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return 0;
    return value;
  }
};

// A bet button of the mini-games and the amount it bets.
struct st00_BUTTONSET : wire::RecordBase<st00_BUTTONSET> {
  std::int32_t nINDEX = 0;
  std::int32_t nSTATE = 0;
  std::string szMSG;
  st00_INT64 stMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nINDEX", nINDEX);
    v.Byte("nSTATE", nSTATE);
    v.String("szMSG", szMSG);
    v.Money("stMONEY", stMONEY);
  }
};

// A labelled number.
struct st00_TEXT_VAL : wire::RecordBase<st00_TEXT_VAL> {
  std::int32_t nVAL = 0;
  std::string szTEXT;
  template <class V>
  void fields(V& v) {
    v.Int32("nVAL", nVAL);
    v.String("szTEXT", szTEXT);
  }
};

// A player's record in one game.
struct st00_GAMERECORD02 : wire::RecordBase<st00_GAMERECORD02> {
  std::string szGAMECODE;
  std::int32_t nWINCNT = 0;
  std::int32_t nLOSECNT = 0;
  std::int32_t nDM_WINCNT = 0;
  std::int32_t nBESTWINMONEY_H = 0;
  std::int32_t nBESTWINMONEY_L = 0;
  std::int32_t nTODAYWINMONEY_H = 0;
  std::int32_t nTODAYWINMONEY_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nWINCNT", nWINCNT);
    v.Int32("nLOSECNT", nLOSECNT);
    v.Int32("nDM_WINCNT", nDM_WINCNT);
    v.Int32("nBESTWINMONEY_H", nBESTWINMONEY_H);
    v.Int32("nBESTWINMONEY_L", nBESTWINMONEY_L);
    v.Int32("nTODAYWINMONEY_H", nTODAYWINMONEY_H);
    v.Int32("nTODAYWINMONEY_L", nTODAYWINMONEY_L);
  }
};

// A fuller play-record form; the only record with an int16 list count.
struct st00_GAMERECORD01 : wire::RecordBase<st00_GAMERECORD01> {
  std::int32_t nDEFAULT = 0;
  std::string szGAMECODE;
  std::string szBESTWINMONEYJOKBO;
  std::int32_t nBESTWINMONEY_H = 0;
  std::int32_t nBESTWINMONEY_L = 0;
  std::string szBESTJOKBOMONTH;
  std::int32_t nBESTJOKBOMONEY_H = 0;
  std::int32_t nBESTJOKBOMONEY_L = 0;
  std::int32_t nTOTALGAMECOUNT = 0;
  std::int32_t nWINGAMECOUNT = 0;
  std::int32_t nDM_WINGAMECOUNT = 0;
  std::vector<std::int32_t> lJOKBOCOUNTLIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nDEFAULT", nDEFAULT);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szBESTWINMONEYJOKBO", szBESTWINMONEYJOKBO);
    v.Int32("nBESTWINMONEY_H", nBESTWINMONEY_H);
    v.Int32("nBESTWINMONEY_L", nBESTWINMONEY_L);
    v.String("szBESTJOKBOMONTH", szBESTJOKBOMONTH);
    v.Int32("nBESTJOKBOMONEY_H", nBESTJOKBOMONEY_H);
    v.Int32("nBESTJOKBOMONEY_L", nBESTJOKBOMONEY_L);
    v.Int32("nTOTALGAMECOUNT", nTOTALGAMECOUNT);
    v.Int32("nWINGAMECOUNT", nWINGAMECOUNT);
    v.Int32("nDM_WINGAMECOUNT", nDM_WINGAMECOUNT);
    v.List16("lJOKBOCOUNTLIST", lJOKBOCOUNTLIST);
  }
  // A second read appends its elements to the ones already held.
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lJOKBOCOUNTLIST, bBuffer); }
};
