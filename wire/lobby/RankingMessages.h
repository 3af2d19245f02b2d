#pragma once
// Ranking lists, the home view's server-given buttons and event banners, the
// account-conversion notice, sharing, the operator's other games and the
// rewarded-ad exchange, with the older features' messages nothing uses.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

// The buttons the lobby server names in st00_BUTTON.nTYPE of the home view's
// button list; 57 to 60 are also the ranking tabs.
enum class EMainGuildButton : std::int32_t {
  _BTN_INFO_NONE = 50,
  _GB_TAB_GOLD = 51,
  _GB_TAB_POINT = 52,
  _MAIN_GUILD = 53,
  _MAIN_GUILD_RANK = 54,
  _MAIN_GUILD_POINTSHOP = 55,
  _MAIN_WATCHAPP = 56,
  _BTN_RANK_TAB_GUILD = 57,
  _BTN_RANK_TAB_HAVEMONEY = 58,
  _BTN_RANK_TAB_DAYWINMONEY = 59,
  _BTN_RANK_TAB_DAYGAMECOUNT = 60,
  _BTN_FRIEND_TAB_RECOMMEND = 61,
  _BTN_FRIEND_TAB_MY = 62,
  _BTN_FRIEND_TAB_MESSAGE = 63,
  _BTN_FRIEND_TAB_BLOCK = 64,
  _BTN_FRIEND_TAB_FB_ADD = 65,
  _BTN_FRIEND_TAB_SEARCH = 66,
  _BTN_FRIEND_ITEM_ADD = 67,
  _BTN_FRIEND_ITEM_GIFT = 68,
  _BTN_FRIEND_ITEM_MSG = 69,
  _BTN_PHONEAUTH_TELKOMSEL = 70,
  _BTN_PHONEAUTH_INDOSAT = 71,
  _BTN_PHONEAUTH_XL = 72,
  _BTN_PHONEAUTH_TRI = 73,
  _BTN_PHONEAUTH_SMARTFREN = 74,
};

// The attendance reward; no handler.
struct R_00_SHOW_ATTENDREWARD01 : wire::Reply<R_00_SHOW_ATTENDREWARD01, PK::R_00_SHOW_ATTENDREWARD01> {
  WIRE_READER(R_00_SHOW_ATTENDREWARD01)
  std::vector<st00_PLAYGAGE01> lGAGELIST;
  std::int32_t nCURREWARDMONEY_L = 0;
  std::int32_t nATTENDDAYS = 0;
  std::string szGUIDEMSG;
  std::int32_t nBEFOREMONEY_H = 0;
  std::int32_t nBEFOREMONEY_L = 0;
  std::int32_t nAFTERMONEY_H = 0;
  std::int32_t nAFTERMONEY_L = 0;
  template <class V>
  void fields(V& v) {
    v.List("lGAGELIST", lGAGELIST);
    v.Int32("nCURREWARDMONEY_L", nCURREWARDMONEY_L);
    v.Byte("nATTENDDAYS", nATTENDDAYS);
    v.String("szGUIDEMSG", szGUIDEMSG);
    v.Int32("nBEFOREMONEY_H", nBEFOREMONEY_H);
    v.Int32("nBEFOREMONEY_L", nBEFOREMONEY_L);
    v.Int32("nAFTERMONEY_H", nAFTERMONEY_H);
    v.Int32("nAFTERMONEY_L", nAFTERMONEY_L);
  }
};

// The older gift-box frame; no handler.
struct R_00_SHOW_GIFTBOX01 : wire::Reply<R_00_SHOW_GIFTBOX01, PK::R_00_SHOW_GIFTBOX01> {
  WIRE_READER(R_00_SHOW_GIFTBOX01)
  std::int32_t nBTN_ADDFBFRIENDS = 0;
  st00_FBFRIENDREWARD01 stREWARDDATA;
  std::vector<st00_GIFTDATA01> lGIFTLIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTN_ADDFBFRIENDS", nBTN_ADDFBFRIENDS);
    v.Record("stREWARDDATA", stREWARDDATA);
    v.List("lGIFTLIST", lGIFTLIST);
  }
};

// No code path sends it.
struct S_00_REQ_FBFRIENDREWARD01 : wire::Request<S_00_REQ_FBFRIENDREWARD01, PK::S_00_REQ_FBFRIENDREWARD01> {
  template <class V>
  void fields(V&) {}
};

// Ask for the post that shares a hand, by the message's index.
struct S_00_REQ_JOKBOSHAREINFO01 : wire::Request<S_00_REQ_JOKBOSHAREINFO01, PK::S_00_REQ_JOKBOSHAREINFO01> {
  std::int32_t nMESSAGEIDX_H = 0;
  std::int32_t nMESSAGEIDX_L = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nMESSAGEIDX_H", nMESSAGEIDX_H);
    v.Int32("nMESSAGEIDX_L", nMESSAGEIDX_L);
  }
};

// The post that shares a hand; read and not used.
struct R_00_DATA_JOKBOSHAREINFO01 : wire::Reply<R_00_DATA_JOKBOSHAREINFO01, PK::R_00_DATA_JOKBOSHAREINFO01> {
  WIRE_READER(R_00_DATA_JOKBOSHAREINFO01)
  std::int32_t nMESSAGEIDX_H = 0;
  std::int32_t nMESSAGEIDX_L = 0;
  std::string szJOKBOCODE;
  std::string szGAMENAME;
  std::string szJOKBONAME;
  std::string szPOSTMSG;
  std::string szIMGURL;
  std::string szLINKNAME;
  std::string szLINKURL;
  std::string szCAPTION;
  template <class V>
  void fields(V& v) {
    v.Int32("nMESSAGEIDX_H", nMESSAGEIDX_H);
    v.Int32("nMESSAGEIDX_L", nMESSAGEIDX_L);
    v.String("szJOKBOCODE", szJOKBOCODE);
    v.String("szGAMENAME", szGAMENAME);
    v.String("szJOKBONAME", szJOKBONAME);
    v.String("szPOSTMSG", szPOSTMSG);
    v.String("szIMGURL", szIMGURL);
    v.String("szLINKNAME", szLINKNAME);
    v.String("szLINKURL", szLINKURL);
    v.String("szCAPTION", szCAPTION);
  }
};

// Claim the reward for a shared hand; nothing calls its sender.
struct S_00_REQ_JOKBOSHAREREWARD01 : wire::Request<S_00_REQ_JOKBOSHAREREWARD01, PK::S_00_REQ_JOKBOSHAREREWARD01> {
  std::int32_t nMESSAGEIDX_H = 0;
  std::int32_t nMESSAGEIDX_L = 0;
  std::string szFACEBOOKIDNO;
  template <class V>
  void fields(V& v) {
    v.Int32("nMESSAGEIDX_H", nMESSAGEIDX_H);
    v.Int32("nMESSAGEIDX_L", nMESSAGEIDX_L);
    v.String("szFACEBOOKIDNO", szFACEBOOKIDNO);
  }
};

// Ask for the operator's other games.
struct S_00_REQ_OTHERGAMES01 : wire::Request<S_00_REQ_OTHERGAMES01, PK::S_00_REQ_OTHERGAMES01> {
  template <class V>
  void fields(V&) {}
};

// The operator's other games; read and not used.
struct R_00_SHOW_OTHERGAMES01 : wire::Reply<R_00_SHOW_OTHERGAMES01, PK::R_00_SHOW_OTHERGAMES01> {
  WIRE_READER(R_00_SHOW_OTHERGAMES01)
  std::vector<st00_OTHERGAMES01> lGAMELIST;
  template <class V>
  void fields(V& v) {
    v.List("lGAMELIST", lGAMELIST);
  }
};

// No code path sends it.
struct S_00_REQ_CHARGECASH01 : wire::Request<S_00_REQ_CHARGECASH01, PK::S_00_REQ_CHARGECASH01> {
  template <class V>
  void fields(V&) {}
};

// Prepaid card kinds; no handler.
struct R_00_SHOW_CHARGEPPCARD01 : wire::Reply<R_00_SHOW_CHARGEPPCARD01, PK::R_00_SHOW_CHARGEPPCARD01> {
  WIRE_READER(R_00_SHOW_CHARGEPPCARD01)
  std::vector<st00_PPCARDINFO01> lPPCARDLIST;
  template <class V>
  void fields(V& v) {
    v.List("lPPCARDLIST", lPPCARDLIST);
  }
};

// The share-app button; read and not used.
struct R_00_REF_SHAREAPP01 : wire::Reply<R_00_REF_SHAREAPP01, PK::R_00_REF_SHAREAPP01> {
  WIRE_READER(R_00_REF_SHAREAPP01)
  std::int32_t nBTN_SHARE = 0;
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTN_SHARE", nBTN_SHARE);
    v.String("szMESSAGE", szMESSAGE);
  }
};

// The post that shares the app; read and not used.
struct R_00_DATA_SHAREAPPINFO01 : wire::Reply<R_00_DATA_SHAREAPPINFO01, PK::R_00_DATA_SHAREAPPINFO01> {
  WIRE_READER(R_00_DATA_SHAREAPPINFO01)
  std::string szSHARECODE;
  std::string szAPPNAME;
  std::string szPOSTMSG;
  std::string szIMGURL;
  std::string szLINKNAME;
  std::string szLINKURL;
  std::string szCAPTION;
  template <class V>
  void fields(V& v) {
    v.String("szSHARECODE", szSHARECODE);
    v.String("szAPPNAME", szAPPNAME);
    v.String("szPOSTMSG", szPOSTMSG);
    v.String("szIMGURL", szIMGURL);
    v.String("szLINKNAME", szLINKNAME);
    v.String("szLINKURL", szLINKURL);
    v.String("szCAPTION", szCAPTION);
  }
};

// No code path sends it.
struct S_00_REQ_ATTENDREWARD01 : wire::Request<S_00_REQ_ATTENDREWARD01, PK::S_00_REQ_ATTENDREWARD01> {
  std::int32_t nSTEP = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
  }
};

// The operator's other games; read and not used.
struct R_00_DATA_OTHERGAMES01 : wire::Reply<R_00_DATA_OTHERGAMES01, PK::R_00_DATA_OTHERGAMES01> {
  WIRE_READER(R_00_DATA_OTHERGAMES01)
  std::vector<st00_OTHERGAMES01> lGAMELIST;
  template <class V>
  void fields(V& v) {
    v.List("lGAMELIST", lGAMELIST);
  }
};

// No code path sends it.
struct S_00_REQ_CASHBUYPATH01 : wire::Request<S_00_REQ_CASHBUYPATH01, PK::S_00_REQ_CASHBUYPATH01> {
  template <class V>
  void fields(V&) {}
};

// No handler.
struct R_00_SHOW_FBINVITEOPEN : wire::Reply<R_00_SHOW_FBINVITEOPEN, PK::R_00_SHOW_FBINVITEOPEN> {
  WIRE_READER(R_00_SHOW_FBINVITEOPEN)
  template <class V>
  void fields(V&) {}
};

// No handler.
struct R_00_RANK_URL01 : wire::Reply<R_00_RANK_URL01, PK::R_00_RANK_URL01> {
  WIRE_READER(R_00_RANK_URL01)
  std::string szLINK_URL;
  template <class V>
  void fields(V& v) {
    v.String("szLINK_URL", szLINK_URL);
  }
};

// No handler.
struct R_00_FACEBOOK_JOINSTATE : wire::Reply<R_00_FACEBOOK_JOINSTATE, PK::R_00_FACEBOOK_JOINSTATE> {
  WIRE_READER(R_00_FACEBOOK_JOINSTATE)
  std::int32_t nBTNSTATE = 0;
  std::int32_t nSHOWMSG = 0;
  std::string szTEXT;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNSTATE", nBTNSTATE);
    v.Byte("nSHOWMSG", nSHOWMSG);
    v.String("szTEXT", szTEXT);
  }
};

// No handler.
struct R_00_FREECHARGETIME : wire::Reply<R_00_FREECHARGETIME, PK::R_00_FREECHARGETIME> {
  WIRE_READER(R_00_FREECHARGETIME)
  std::int32_t nTIME_SEC = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nTIME_SEC", nTIME_SEC);
  }
};

// The home view's event banners.
struct R_00_MINI_EVENT_VIEW : wire::Reply<R_00_MINI_EVENT_VIEW, PK::R_00_MINI_EVENT_VIEW> {
  WIRE_READER(R_00_MINI_EVENT_VIEW)
  std::vector<st00_NOTICE_ITEM> lEVENT;
  template <class V>
  void fields(V& v) {
    v.List("lEVENT", lEVENT);
  }
};

// The rewarded-ad button: 0 hidden, 1 enabled (a key is asked for), 2 disabled.
struct R_00_ADOP_STATE : wire::Reply<R_00_ADOP_STATE, PK::R_00_ADOP_STATE> {
  WIRE_READER(R_00_ADOP_STATE)
  std::int32_t nBTNSTATE = 0;
  std::int32_t nRETRY = 0;
  std::string szSERIALKEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNSTATE", nBTNSTATE);
    v.Byte("nRETRY", nRETRY);
    v.String("szSERIALKEY", szSERIALKEY);
  }
};

// Ask for the key of the next rewarded ad.
struct S_00_REQ_ADOP_SERIALKEY : wire::Request<S_00_REQ_ADOP_SERIALKEY, PK::S_00_REQ_ADOP_SERIALKEY> {
  template <class V>
  void fields(V&) {}
};

// The key of the next rewarded ad.
struct R_00_ADOP_SERIALKEY : wire::Reply<R_00_ADOP_SERIALKEY, PK::R_00_ADOP_SERIALKEY> {
  WIRE_READER(R_00_ADOP_SERIALKEY)
  std::string szSERIALKEY;
  std::int32_t nBTNSTATE = 0;
  std::int32_t nRETRY = 0;
  template <class V>
  void fields(V& v) {
    v.String("szSERIALKEY", szSERIALKEY);
    v.Byte("nBTNSTATE", nBTNSTATE);
    v.Byte("nRETRY", nRETRY);
  }
};

// An ad error: nTYPE 0 a message box, 1 a ticker line, 2 a jackpot-style line.
struct R_00_ADOP_ERR : wire::Reply<R_00_ADOP_ERR, PK::R_00_ADOP_ERR> {
  WIRE_READER(R_00_ADOP_ERR)
  std::string szMSG;
  std::int32_t nTYPE = 0;
  std::int32_t nBTNSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nBTNSTATE", nBTNSTATE);
  }
};

// Ask for one ranking list (nTAB 57 to 60, EMainGuildButton).
struct S_00_REQ_RANK : wire::Request<S_00_REQ_RANK, PK::S_00_REQ_RANK> {
  std::int32_t nTAB = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nTAB", nTAB);
  }
};

// No handler.
struct R_00_RANK : wire::Reply<R_00_RANK, PK::R_00_RANK> {
  WIRE_READER(R_00_RANK)
  std::vector<st00_BUTTON> lTAB;
  template <class V>
  void fields(V& v) {
    v.List("lTAB", lTAB);
  }
};

// One ranking list, rows in rank order.
struct R_00_RANKLIST : wire::Reply<R_00_RANKLIST, PK::R_00_RANKLIST> {
  WIRE_READER(R_00_RANKLIST)
  std::int32_t nTAB = 0;
  std::vector<st00_RANK> lLIST;
  template <class V>
  void fields(V& v) {
    v.Int32("nTAB", nTAB);
    v.List("lLIST", lLIST);
  }
};

// Ask for the guild ranking.
struct S_00_REQ_GUILD_RANK : wire::Request<S_00_REQ_GUILD_RANK, PK::S_00_REQ_GUILD_RANK> {
  template <class V>
  void fields(V&) {}
};

// One row of the guild ranking; an empty guild name marks an empty row.
struct st00_GDRANK : wire::RecordBase<st00_GDRANK> {
  std::int32_t nRANK = 0;  // 0: not ranked
  std::string szGD_NAME;
  std::string szICON_IDX;  // the icon number, from 1
  st00_INT64 stSCORE;
  std::int32_t nUPDOWN = 0;  // change of position: above 0 up, below 0 down
  std::int32_t nMYGUILD = 0;  // 1: the player's own guild
  template <class V>
  void fields(V& v) {
    v.Int32("nRANK", nRANK);
    v.String("szGD_NAME", szGD_NAME);
    v.String("szICON_IDX", szICON_IDX);
    v.Money("stSCORE", stSCORE);
    v.Int32("nUPDOWN", nUPDOWN);
    v.Byte("nMYGUILD", nMYGUILD);
  }
};

// The guild ranking, rows in rank order.
struct R_00_GUILD_RANK : wire::Reply<R_00_GUILD_RANK, PK::R_00_GUILD_RANK> {
  WIRE_READER(R_00_GUILD_RANK)
  std::vector<st00_GDRANK> lLIST;
  template <class V>
  void fields(V& v) {
    v.List("lLIST", lLIST);
  }
};

// The notice about converting a social-network account.
struct R_00_FBOOK_NOTICE : wire::Reply<R_00_FBOOK_NOTICE, PK::R_00_FBOOK_NOTICE> {
  WIRE_READER(R_00_FBOOK_NOTICE)
  std::int32_t nOPEN = 0;
  std::int32_t nCONFIRM = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nOPEN", nOPEN);
    v.Byte("nCONFIRM", nCONFIRM);
  }
};

// States of the home view's guild buttons, by EMainGuildButton.
struct R_00_BUTTONLIST : wire::Reply<R_00_BUTTONLIST, PK::R_00_BUTTONLIST> {
  WIRE_READER(R_00_BUTTONLIST)
  std::vector<st00_BUTTON> lBTN;
  template <class V>
  void fields(V& v) {
    v.List("lBTN", lBTN);
  }
};
