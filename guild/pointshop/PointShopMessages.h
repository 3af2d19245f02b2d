#pragma once
// The guild point shop on the main connection (lobby family 00): its records,
// requests and replies, each listing its fields once in wire order (see
// wire/Message.h).

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/lobby/LobbyRecords.h"

#define WIRE_POINTSHOP_PK(X) \
  X(S_00_REQ_POINT_SHOP, 435) \
  X(R_00_POINT_SHOP, 436) \
  X(R_00_POINT_SHOP_BANNER, 450) \
  X(R_00_POINT_SHOP_USER, 451) \
  X(S_00_REQ_POINT_SHOP_DETAIL, 452) \
  X(R_00_POINT_SHOP_DETAIL, 453) \
  X(S_00_REQ_POINT_SHOP_BUY, 454) \
  X(R_00_POINT_SHOP_RESULT, 455) \
  X(R_00_POINT_SHOP_EXCHANGE, 456) \
  X(S_00_REQ_POINT_SHOP_EXCHANGE, 457) \
  X(S_00_REQ_APPWINNERLIST, 458) \
  X(R_00_APPWINNER, 459) \
  X(S_00_REQ_POINT_SHOP_APPLOG, 462) \
  X(R_00_POINT_SHOP_APPLOG, 463) \
  X(R_00_PHONE_NUMBER_POPUP, 468) \
  X(S_00_REQ_SET_PHONE_NUMBER, 469) \
  X(R_00_PHONE_RESULT, 470)

WIRE_IDS(POINTSHOP_PK, wire::Lobby, WIRE_POINTSHOP_PK)

// The kind of goods (nGOODSTYPE).
enum class EGoodsType : std::int32_t { _PSGT_NONE, _PSGT_GOLD, _PSGT_PRODUCT, _PSGT_SOLDOUT };
// How points buy the goods (nSELLTYPE): at once, or as an application.
enum class ESellType : std::int32_t { _PSSL_NONE, _PSSL_BUY, _PSSL_APPLY };
// The purchase limit's span (nBUYTYPE).
enum class EBuyType : std::int32_t { _PSBY_NONE, _PSBY_DAY, _PSBY_PERIOD };
// Why a goods cannot be bought now (nCLICKDISABLE).
enum class EPointShopDisableType : std::int32_t {
  _PS_BUYOK,
  _PS_DISABLE_LEVEL,
  _PS_DISABLE_BUYMAX,
  _PS_DISABLE_APPLYMAX,
};

// One goods of the shop list; szITEMCODE "0" is the gold exchange.
struct st00_POINTGOODS_B : wire::RecordBase<st00_POINTGOODS_B> {
  std::string szTITLE;
  std::string szITEMCODE;
  std::string szSPRITENAME;
  std::int32_t nGOODSTYPE = 0;
  std::int32_t nSELLTYPE = 0;
  std::int32_t nLIMITLEVEL = 0;
  std::int32_t nDATESHOW = 0;
  std::string szDATE_S;
  std::string szDATE_E;
  st00_INT64 stSELLPOINT;
  std::int32_t nBUYTYPE = 0;
  std::int32_t nBUY_MAXCNT = 0;
  std::int32_t nAPPLY_MAXCNT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTITLE", szTITLE);
    v.String("szITEMCODE", szITEMCODE);
    v.String("szSPRITENAME", szSPRITENAME);
    v.Byte("nGOODSTYPE", nGOODSTYPE);
    v.Byte("nSELLTYPE", nSELLTYPE);
    v.Int32("nLIMITLEVEL", nLIMITLEVEL);
    v.Byte("nDATESHOW", nDATESHOW);
    v.String("szDATE_S", szDATE_S);
    v.String("szDATE_E", szDATE_E);
    v.Money("stSELLPOINT", stSELLPOINT);
    v.Byte("nBUYTYPE", nBUYTYPE);
    v.Int32("nBUY_MAXCNT", nBUY_MAXCNT);
    v.Int32("nAPPLY_MAXCNT", nAPPLY_MAXCNT);
  }
};

// One goods in detail; "\n" pairs in szNOTICE mark line breaks.
struct st00_POINTGOODS_D : wire::RecordBase<st00_POINTGOODS_D> {
  st00_POINTGOODS_B stBASE;
  std::string szNOTICE;
  template <class V>
  void fields(V& v) {
    v.Record("stBASE", stBASE);
    v.String("szNOTICE", szNOTICE);
  }
};

// The player's state of one goods.
struct st00_POINTGOODS_U : wire::RecordBase<st00_POINTGOODS_U> {
  std::string szITEMCODE;
  std::int32_t nAPP_CURTOTAL = 0;
  std::int32_t nBUY_USERCNT = 0;
  std::int32_t nCLICKDISABLE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szITEMCODE", szITEMCODE);
    v.Int32("nAPP_CURTOTAL", nAPP_CURTOTAL);
    v.Int32("nBUY_USERCNT", nBUY_USERCNT);
    v.Byte("nCLICKDISABLE", nCLICKDISABLE);
  }
};

// One entry of the gold-exchange table: points spent, gold received.
struct st00_POINTEXCHANGE : wire::RecordBase<st00_POINTEXCHANGE> {
  st00_INT64 stPOINT;
  st00_INT64 stMONEY;
  template <class V>
  void fields(V& v) {
    v.Money("stPOINT", stPOINT);
    v.Money("stMONEY", stMONEY);
  }
};

// One prize winner.
struct st00_APPWINNER : wire::RecordBase<st00_APPWINNER> {
  st00_LOBBYUSER01 stUSER;
  std::string szDATE;
  std::string szGOODS;
  std::int32_t nORDER = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.String("szDATE", szDATE);
    v.String("szGOODS", szGOODS);
    v.Byte("nORDER", nORDER);
  }
};

// One line of the player's application history; an empty goods name is a blank row.
struct st00_APPLOG : wire::RecordBase<st00_APPLOG> {
  std::string szDATE;
  std::string szTIME;
  std::string szGOODSNAME;
  std::string szSTATE;
  template <class V>
  void fields(V& v) {
    v.String("szDATE", szDATE);
    v.String("szTIME", szTIME);
    v.String("szGOODSNAME", szGOODSNAME);
    v.String("szSTATE", szSTATE);
  }
};

// Open (0) or refresh (2) the point shop.
struct S_00_REQ_POINT_SHOP : wire::Request<S_00_REQ_POINT_SHOP, POINTSHOP_PK::S_00_REQ_POINT_SHOP> {
  std::int32_t nREFRESH = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nREFRESH", nREFRESH);
  }
};

// The goods list; nREFRESH 1 leaves the shown list unchanged.
struct R_00_POINT_SHOP : wire::Reply<R_00_POINT_SHOP, POINTSHOP_PK::R_00_POINT_SHOP> {
  WIRE_READER(R_00_POINT_SHOP)
  std::int32_t nREFRESH = 0;
  std::vector<st00_POINTGOODS_B> lITEM;
  template <class V>
  void fields(V& v) {
    v.Byte("nREFRESH", nREFRESH);
    v.List("lITEM", lITEM);
  }
};

// The point shop's banners.
struct R_00_POINT_SHOP_BANNER : wire::Reply<R_00_POINT_SHOP_BANNER, POINTSHOP_PK::R_00_POINT_SHOP_BANNER> {
  WIRE_READER(R_00_POINT_SHOP_BANNER)
  std::vector<st00_NOTICE_ITEM> lBANNER;
  template <class V>
  void fields(V& v) {
    v.List("lBANNER", lBANNER);
  }
};

// The player's gold, points and state of each goods.
struct R_00_POINT_SHOP_USER : wire::Reply<R_00_POINT_SHOP_USER, POINTSHOP_PK::R_00_POINT_SHOP_USER> {
  WIRE_READER(R_00_POINT_SHOP_USER)
  std::int32_t nREFRESH = 0;
  st00_INT64 stHAVEMONEY;
  st00_INT64 stHAVEPOINT;
  std::vector<st00_POINTGOODS_U> lITEM;
  template <class V>
  void fields(V& v) {
    v.Byte("nREFRESH", nREFRESH);
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.Money("stHAVEPOINT", stHAVEPOINT);
    v.List("lITEM", lITEM);
  }
};

// One goods in detail; answered by 453 (456 for the exchange entry).
struct S_00_REQ_POINT_SHOP_DETAIL : wire::Request<S_00_REQ_POINT_SHOP_DETAIL, POINTSHOP_PK::S_00_REQ_POINT_SHOP_DETAIL> {
  std::string szITEMCODE;
  template <class V>
  void fields(V& v) {
    v.String("szITEMCODE", szITEMCODE);
  }
};

// One goods in detail with the buy button.
struct R_00_POINT_SHOP_DETAIL : wire::Reply<R_00_POINT_SHOP_DETAIL, POINTSHOP_PK::R_00_POINT_SHOP_DETAIL> {
  WIRE_READER(R_00_POINT_SHOP_DETAIL)
  st00_INT64 stHAVEMONEY;
  st00_INT64 stHAVEPOINT;
  st00_POINTGOODS_D stITEM;
  st00_BUTTON stBUYBTN;
  template <class V>
  void fields(V& v) {
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.Money("stHAVEPOINT", stHAVEPOINT);
    v.Record("stITEM", stITEM);
    v.Record("stBUYBTN", stBUYBTN);
  }
};

// Buy or apply for a goods; answered by 455.
struct S_00_REQ_POINT_SHOP_BUY : wire::Request<S_00_REQ_POINT_SHOP_BUY, POINTSHOP_PK::S_00_REQ_POINT_SHOP_BUY> {
  std::string szITEMCODE;
  template <class V>
  void fields(V& v) {
    v.String("szITEMCODE", szITEMCODE);
  }
};

// A purchase result: nMESSAGEFORM 0 in the detail window, 1 a ticker line for nCLOSESEC seconds.
struct R_00_POINT_SHOP_RESULT : wire::Reply<R_00_POINT_SHOP_RESULT, POINTSHOP_PK::R_00_POINT_SHOP_RESULT> {
  WIRE_READER(R_00_POINT_SHOP_RESULT)
  std::int32_t nMESSAGEFORM = 0;
  std::string szTITLE;
  std::string szMSG;
  std::int32_t nCLOSESEC = 0;
  std::int32_t nERRCODE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nMESSAGEFORM", nMESSAGEFORM);
    v.String("szTITLE", szTITLE);
    v.String("szMSG", szMSG);
    v.Byte("nCLOSESEC", nCLOSESEC);
    v.Byte("nERRCODE", nERRCODE);
  }
};

// The gold-exchange table and the token the exchange request returns.
struct R_00_POINT_SHOP_EXCHANGE : wire::Reply<R_00_POINT_SHOP_EXCHANGE, POINTSHOP_PK::R_00_POINT_SHOP_EXCHANGE> {
  WIRE_READER(R_00_POINT_SHOP_EXCHANGE)
  std::int32_t nREFRESH = 0;
  std::string szSAFESESSIONID;
  st00_INT64 stHAVEMONEY;
  st00_INT64 stHAVEPOINT;
  std::int32_t nLIMITLEVEL = 0;
  std::vector<st00_POINTEXCHANGE> lLIST;
  st00_BUTTON stBUYBTN;
  template <class V>
  void fields(V& v) {
    v.Byte("nREFRESH", nREFRESH);
    v.String("szSAFESESSIONID", szSAFESESSIONID);
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.Money("stHAVEPOINT", stHAVEPOINT);
    v.Int32("nLIMITLEVEL", nLIMITLEVEL);
    v.List("lLIST", lLIST);
    v.Record("stBUYBTN", stBUYBTN);
  }
};

// Exchange points for gold; answered by 456 with nREFRESH 1.
struct S_00_REQ_POINT_SHOP_EXCHANGE : wire::Request<S_00_REQ_POINT_SHOP_EXCHANGE, POINTSHOP_PK::S_00_REQ_POINT_SHOP_EXCHANGE> {
  std::string szSAFESESSIONID;
  st00_INT64 stADDMONEY;
  st00_INT64 stEXCHANGEPOINT;
  template <class V>
  void fields(V& v) {
    v.String("szSAFESESSIONID", szSAFESESSIONID);
    v.Money("stADDMONEY", stADDMONEY);
    v.Money("stEXCHANGEPOINT", stEXCHANGEPOINT);
  }
};

// The prize winners; answered by 459.
struct S_00_REQ_APPWINNERLIST : wire::Request<S_00_REQ_APPWINNERLIST, POINTSHOP_PK::S_00_REQ_APPWINNERLIST> {
  template <class V>
  void fields(V&) {
  }
};

// The prize winners.
struct R_00_APPWINNER : wire::Reply<R_00_APPWINNER, POINTSHOP_PK::R_00_APPWINNER> {
  WIRE_READER(R_00_APPWINNER)
  std::vector<st00_APPWINNER> lLIST;
  template <class V>
  void fields(V& v) {
    v.List("lLIST", lLIST);
  }
};

// The player's application history; answered by 463.
struct S_00_REQ_POINT_SHOP_APPLOG : wire::Request<S_00_REQ_POINT_SHOP_APPLOG, POINTSHOP_PK::S_00_REQ_POINT_SHOP_APPLOG> {
  template <class V>
  void fields(V&) {
  }
};

// The player's application history.
struct R_00_POINT_SHOP_APPLOG : wire::Reply<R_00_POINT_SHOP_APPLOG, POINTSHOP_PK::R_00_POINT_SHOP_APPLOG> {
  WIRE_READER(R_00_POINT_SHOP_APPLOG)
  std::vector<st00_APPLOG> lLOG;
  template <class V>
  void fields(V& v) {
    v.List("lLOG", lLOG);
  }
};

// The phone-number window's choices, sent unasked.
struct R_00_PHONE_NUMBER_POPUP : wire::Reply<R_00_PHONE_NUMBER_POPUP, POINTSHOP_PK::R_00_PHONE_NUMBER_POPUP> {
  WIRE_READER(R_00_PHONE_NUMBER_POPUP)
  std::vector<st00_BUTTON> lBTN;
  std::string szMSG1;
  std::string szMSG2;
  template <class V>
  void fields(V& v) {
    v.List("lBTN", lBTN);
    v.String("szMSG1", szMSG1);
    v.String("szMSG2", szMSG2);
  }
};

// The chosen kind and the typed number without dashes; answered by 470.
struct S_00_REQ_SET_PHONE_NUMBER : wire::Request<S_00_REQ_SET_PHONE_NUMBER, POINTSHOP_PK::S_00_REQ_SET_PHONE_NUMBER> {
  std::int32_t nBTNIDX = 0;
  std::string szPHONENUMBER;
  template <class V>
  void fields(V& v) {
    v.Int32("nBTNIDX", nBTNIDX);
    v.String("szPHONENUMBER", szPHONENUMBER);
  }
};

// The phone-number result; nCLOSE 1 closes the window.
struct R_00_PHONE_RESULT : wire::Reply<R_00_PHONE_RESULT, POINTSHOP_PK::R_00_PHONE_RESULT> {
  WIRE_READER(R_00_PHONE_RESULT)
  std::string szMSG;
  std::int32_t nCLOSE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nCLOSE", nCLOSE);
  }
};

#define WIRE_POINTSHOP_REPLIES(X) \
  X(R_00_POINT_SHOP) \
  X(R_00_POINT_SHOP_BANNER) \
  X(R_00_POINT_SHOP_USER) \
  X(R_00_POINT_SHOP_DETAIL) \
  X(R_00_POINT_SHOP_RESULT) \
  X(R_00_POINT_SHOP_EXCHANGE) \
  X(R_00_APPWINNER) \
  X(R_00_POINT_SHOP_APPLOG) \
  X(R_00_PHONE_NUMBER_POPUP) \
  X(R_00_PHONE_RESULT)
#define WIRE_POINTSHOP_RECORDS(X) \
  X(st00_POINTGOODS_B) \
  X(st00_POINTGOODS_D) \
  X(st00_POINTGOODS_U) \
  X(st00_POINTEXCHANGE) \
  X(st00_APPWINNER) \
  X(st00_APPLOG)
#define WIRE_POINTSHOP_REQUESTS(X) \
  X(S_00_REQ_POINT_SHOP) \
  X(S_00_REQ_POINT_SHOP_DETAIL) \
  X(S_00_REQ_POINT_SHOP_BUY) \
  X(S_00_REQ_POINT_SHOP_EXCHANGE) \
  X(S_00_REQ_APPWINNERLIST) \
  X(S_00_REQ_POINT_SHOP_APPLOG) \
  X(S_00_REQ_SET_PHONE_NUMBER)
