#pragma once
// The shop on the main connection: the shop frame and its tabs, the goods
// lists, the store billing key, the check of open store orders, the
// time-limited offer, the point page and the savings pot.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"
#include "wire/lobby/ShopSocialAmounts.h"

// The goods type of a shop tab and its list.
enum class __GOODSTYPE : std::int32_t { LOCAL = 0, INAPP = 1, BRONZE = 2, SMS = 3 };
// How an item is paid: with the in-game currency after a confirmation, or
// through the store.
enum class __PAYTYPE : std::int32_t { PIRELL = 0, CREDIT = 1 };

// The shop frame; its tabs carry their goods type in nTYPE.
struct R_00_SHOW_SHOP02 : wire::Reply<R_00_SHOW_SHOP02, PK::R_00_SHOW_SHOP02> {
  WIRE_READER(R_00_SHOW_SHOP02)
  std::int32_t nGAMEMONEY_H = 0;
  std::int32_t nGAMEMONEY_L = 0;
  std::int32_t nCASH_H = 0;
  std::int32_t nCASH_L = 0;
  std::int32_t nREVIEWMODE = 0;
  std::int32_t nBTN_COUPON = 0;
  std::int32_t nRECOMMEND = 0;
  std::int32_t nBTN_SMS = 0;
  std::vector<st00_BUTTON> lSHOPBTNS;
  std::string szHELPURL;
  WIRE_AMOUNT(GAMEMONEY)
  WIRE_AMOUNT(CASH)
  template <class V>
  void fields(V& v) {
    v.Int32("nGAMEMONEY_H", nGAMEMONEY_H);
    v.Int32("nGAMEMONEY_L", nGAMEMONEY_L);
    v.Int32("nCASH_H", nCASH_H);
    v.Int32("nCASH_L", nCASH_L);
    v.Byte("nREVIEWMODE", nREVIEWMODE);
    v.Byte("nBTN_COUPON", nBTN_COUPON);
    v.Byte("nRECOMMEND", nRECOMMEND);
    v.Byte("nBTN_SMS", nBTN_SMS);
    v.List("lSHOPBTNS", lSHOPBTNS);
    v.String("szHELPURL", szHELPURL);
  }
};

// The older shop frame; a layout of its own after nBTN_SMS.
struct R_00_SHOW_SHOP : wire::Reply<R_00_SHOW_SHOP, PK::R_00_SHOW_SHOP> {
  WIRE_READER(R_00_SHOW_SHOP)
  std::int32_t nGAMEMONEY_H = 0;
  std::int32_t nGAMEMONEY_L = 0;
  std::int32_t nCASH_H = 0;
  std::int32_t nCASH_L = 0;
  std::int32_t nREVIEWMODE = 0;
  std::int32_t nBTN_COUPON = 0;
  std::int32_t nRECOMMEND = 0;
  std::int32_t nBTN_SMS = 0;
  std::int32_t nBTN_CASH = 0;
  std::string szCASH_URL;
  std::string szHELPURL;
  std::int32_t nBTN_VIP = 0;
  WIRE_AMOUNT(GAMEMONEY)
  WIRE_AMOUNT(CASH)
  template <class V>
  void fields(V& v) {
    v.Int32("nGAMEMONEY_H", nGAMEMONEY_H);
    v.Int32("nGAMEMONEY_L", nGAMEMONEY_L);
    v.Int32("nCASH_H", nCASH_H);
    v.Int32("nCASH_L", nCASH_L);
    v.Byte("nREVIEWMODE", nREVIEWMODE);
    v.Byte("nBTN_COUPON", nBTN_COUPON);
    v.Byte("nRECOMMEND", nRECOMMEND);
    v.Byte("nBTN_SMS", nBTN_SMS);
    v.Byte("nBTN_CASH", nBTN_CASH);
    v.String("szCASH_URL", szCASH_URL);
    v.String("szHELPURL", szHELPURL);
    v.Byte("nBTN_VIP", nBTN_VIP);
  }
};

// The shop button's tooltip.
struct R_00_REF_SHOPTOOLTIP01 : wire::Reply<R_00_REF_SHOPTOOLTIP01, PK::R_00_REF_SHOPTOOLTIP01> {
  WIRE_READER(R_00_REF_SHOPTOOLTIP01)
  std::int32_t nONEVENT = 0;
  std::string szTIPMSG;
  std::int32_t nBTNSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nONEVENT", nONEVENT);
    v.String("szTIPMSG", szTIPMSG);
    v.Byte("nBTNSTATE", nBTNSTATE);
  }
};

// Asks for one tab's goods.
struct S_00_REQ_GOODSLIST01 : wire::Request<S_00_REQ_GOODSLIST01, PK::S_00_REQ_GOODSLIST01> {
  std::int32_t nGOODSTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nGOODSTYPE", nGOODSTYPE);
  }
};

// The goods of one tab.
struct R_00_REF_GOODSLIST01 : wire::Reply<R_00_REF_GOODSLIST01, PK::R_00_REF_GOODSLIST01> {
  WIRE_READER(R_00_REF_GOODSLIST01)
  std::int32_t nGOODSTYPE = 0;
  std::vector<st00_GOODSDATA01> lGOODSLIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nGOODSTYPE", nGOODSTYPE);
    v.List("lGOODSLIST", lGOODSLIST);
  }
};

struct S_00_REQ_INAPPGOODSLIST01 : wire::Request<S_00_REQ_INAPPGOODSLIST01, PK::S_00_REQ_INAPPGOODSLIST01> {
  template <class V>
  void fields(V&) {}
};

// The store goods.
struct R_00_SHOW_INAPPGOODSLIST01 : wire::Reply<R_00_SHOW_INAPPGOODSLIST01, PK::R_00_SHOW_INAPPGOODSLIST01> {
  WIRE_READER(R_00_SHOW_INAPPGOODSLIST01)
  std::vector<st00_GOODSDATA01> lGOODSLIST;
  template <class V>
  void fields(V& v) {
    v.List("lGOODSLIST", lGOODSLIST);
  }
};

// The goods bought by text message, one entry per carrier.
struct R_00_SHOW_SMSGOODSLIST01 : wire::Reply<R_00_SHOW_SMSGOODSLIST01, PK::R_00_SHOW_SMSGOODSLIST01> {
  WIRE_READER(R_00_SHOW_SMSGOODSLIST01)
  std::vector<st00_SMSGOODSDATA_COP> lSMSGOODSLIST;
  std::string szGUIDEMSG;
  std::int32_t nISGUIDETABLE = 0;
  template <class V>
  void fields(V& v) {
    v.List("lSMSGOODSLIST", lSMSGOODSLIST);
    v.String("szGUIDEMSG", szGUIDEMSG);
    v.Byte("nISGUIDETABLE", nISGUIDETABLE);
  }
};

// The public key the store billing needs to verify purchases.
struct R_00_DATA_IABKEY01 : wire::Reply<R_00_DATA_IABKEY01, PK::R_00_DATA_IABKEY01> {
  WIRE_READER(R_00_DATA_IABKEY01)
  std::string szLICENCEKEY;
  template <class V>
  void fields(V& v) {
    v.String("szLICENCEKEY", szLICENCEKEY);
  }
};

// The store orders still held as bought and not consumed; counted with an int16.
struct S_00_REQ_IABCONSUMEORDER01 : wire::Request<S_00_REQ_IABCONSUMEORDER01, PK::S_00_REQ_IABCONSUMEORDER01> {
  std::vector<std::string> lORDERIDLIST;
  template <class V>
  void fields(V& v) {
    v.List16("lORDERIDLIST", lORDERIDLIST);
  }
};

// The order ids of the request that the server has already recorded.
struct R_00_DATA_IABCONSUMEORDER01 : wire::Reply<R_00_DATA_IABCONSUMEORDER01, PK::R_00_DATA_IABCONSUMEORDER01> {
  WIRE_READER(R_00_DATA_IABCONSUMEORDER01)
  std::vector<std::string> lORDERIDLIST;
  template <class V>
  void fields(V& v) {
    v.List16("lORDERIDLIST", lORDERIDLIST);
  }
};

// A time-limited offer is running for nSEC more seconds.
struct R_00_LIMITED_GOODS_BANNER : wire::Reply<R_00_LIMITED_GOODS_BANNER, PK::R_00_LIMITED_GOODS_BANNER> {
  WIRE_READER(R_00_LIMITED_GOODS_BANNER)
  std::int32_t nSEC = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSEC", nSEC);
  }
};

struct S_00_REQ_LIMITED_INFO : wire::Request<S_00_REQ_LIMITED_INFO, PK::S_00_REQ_LIMITED_INFO> {
  template <class V>
  void fields(V&) {}
};

// The time-limited offer.
struct R_00_LIMITED_GOODS : wire::Reply<R_00_LIMITED_GOODS, PK::R_00_LIMITED_GOODS> {
  WIRE_READER(R_00_LIMITED_GOODS)
  std::int32_t nSEC = 0;
  std::string szITEMCODE;
  st00_INT64 stPAYVALUE;
  st00_INT64 stRECVALUE;
  template <class V>
  void fields(V& v) {
    v.Int32("nSEC", nSEC);
    v.String("szITEMCODE", szITEMCODE);
    v.Money("stPAYVALUE", stPAYVALUE);
    v.Money("stRECVALUE", stRECVALUE);
  }
};

// The address of the point page.
struct R_00_MPOINT_URL : wire::Reply<R_00_MPOINT_URL, PK::R_00_MPOINT_URL> {
  WIRE_READER(R_00_MPOINT_URL)
  std::string szLINK_URL;
  std::int32_t nBTNSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szLINK_URL", szLINK_URL);
    v.Byte("nBTNSTATE", nBTNSTATE);
  }
};

struct S_00_REQ_MYFEEBUYINFO01 : wire::Request<S_00_REQ_MYFEEBUYINFO01, PK::S_00_REQ_MYFEEBUYINFO01> {
  template <class V>
  void fields(V&) {}
};

// The savings pot's purchase form.
struct R_00_SHOW_MYFEEBUY01 : wire::Reply<R_00_SHOW_MYFEEBUY01, PK::R_00_SHOW_MYFEEBUY01> {
  WIRE_READER(R_00_SHOW_MYFEEBUY01)
  std::string szNICK;
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nMAXMONEY_H = 0;
  std::int32_t nMAXMONEY_L = 0;
  std::int32_t nMYCASH_H = 0;
  std::int32_t nMYCASH_L = 0;
  std::string szGOODSCODE;
  std::int32_t nPAYCASH_H = 0;
  std::int32_t nPAYCASH_L = 0;
  std::int32_t nRECGOLD_H = 0;
  std::int32_t nRECGOLD_L = 0;
  std::int32_t nRECGOLDBONUS_H = 0;
  std::int32_t nRECGOLDBONUS_L = 0;
  std::int32_t nBONUSMULT = 0;
  std::int32_t nBTN_BUY = 0;
  WIRE_AMOUNT(MYMONEY)
  WIRE_AMOUNT(MAXMONEY)
  WIRE_AMOUNT(MYCASH)
  WIRE_AMOUNT(PAYCASH)
  WIRE_AMOUNT(RECGOLD)
  WIRE_AMOUNT(RECGOLDBONUS)
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Int32("nMAXMONEY_H", nMAXMONEY_H);
    v.Int32("nMAXMONEY_L", nMAXMONEY_L);
    v.Int32("nMYCASH_H", nMYCASH_H);
    v.Int32("nMYCASH_L", nMYCASH_L);
    v.String("szGOODSCODE", szGOODSCODE);
    v.Int32("nPAYCASH_H", nPAYCASH_H);
    v.Int32("nPAYCASH_L", nPAYCASH_L);
    v.Int32("nRECGOLD_H", nRECGOLD_H);
    v.Int32("nRECGOLD_L", nRECGOLD_L);
    v.Int32("nRECGOLDBONUS_H", nRECGOLDBONUS_H);
    v.Int32("nRECGOLDBONUS_L", nRECGOLDBONUS_L);
    v.Byte("nBONUSMULT", nBONUSMULT);
    v.Byte("nBTN_BUY", nBTN_BUY);
  }
};

// Asks for the savings pot's current state.
struct S_00_REQ_REFMYFEEINFO01 : wire::Request<S_00_REQ_REFMYFEEINFO01, PK::S_00_REQ_REFMYFEEINFO01> {
  template <class V>
  void fields(V&) {}
};

// The savings pot's current state.
struct R_00_REF_MYFEEINFO01 : wire::Reply<R_00_REF_MYFEEINFO01, PK::R_00_REF_MYFEEINFO01> {
  WIRE_READER(R_00_REF_MYFEEINFO01)
  std::int32_t nCURMONEY_H = 0;
  std::int32_t nCURMONEY_L = 0;
  std::int32_t nMAXMONEY_H = 0;
  std::int32_t nMAXMONEY_L = 0;
  std::int32_t nBTN_RECEIVE = 0;
  WIRE_AMOUNT(CURMONEY)
  WIRE_AMOUNT(MAXMONEY)
  template <class V>
  void fields(V& v) {
    v.Int32("nCURMONEY_H", nCURMONEY_H);
    v.Int32("nCURMONEY_L", nCURMONEY_L);
    v.Int32("nMAXMONEY_H", nMAXMONEY_H);
    v.Int32("nMAXMONEY_L", nMAXMONEY_L);
    v.Byte("nBTN_RECEIVE", nBTN_RECEIVE);
  }
};
