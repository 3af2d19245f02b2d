#pragma once
// Gifts on the main connection: the gift box with its gold and point tabs,
// accepting one gift or all of a kind, the new-gift badge, the older
// single-list gift box, the history of gold sent and the gold-send form.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"
#include "wire/lobby/ShopSocialAmounts.h"

// Opens the gift box (nTABIDX 0: the tab the server chooses) or switches its
// tab (51 gold, 52 points).
struct S_00_REQ_GIFTBOXINFO02 : wire::Request<S_00_REQ_GIFTBOXINFO02, PK::S_00_REQ_GIFTBOXINFO02> {
  std::int32_t nTABIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nTABIDX", nTABIDX);
  }
};

// The gift box on one tab.
struct R_00_SHOW_GIFTBOX02 : wire::Reply<R_00_SHOW_GIFTBOX02, PK::R_00_SHOW_GIFTBOX02> {
  WIRE_READER(R_00_SHOW_GIFTBOX02)
  std::int32_t nREFRESH = 0;
  std::vector<st00_BUTTON> lTABBTN;
  std::vector<st00_GIFTDATA02> lGIFTLIST;
  st00_INT64 stPOINT;
  std::int32_t nGOLDCOUNT = 0;
  std::int32_t nPOINTCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nREFRESH", nREFRESH);
    v.List("lTABBTN", lTABBTN);
    v.List("lGIFTLIST", lGIFTLIST);
    v.Money("stPOINT", stPOINT);
    v.Byte("nGOLDCOUNT", nGOLDCOUNT);
    v.Byte("nPOINTCOUNT", nPOINTCOUNT);
  }
  static constexpr std::int32_t kGoldTab = 51;
  static constexpr std::int32_t kPointTab = 52;
  // The number of gifts of the tab whose nTYPE is `tabType`, from its szTEXT;
  // a text that is not a decimal number, or no such tab, counts as 0.
  std::int32_t TabGiftCount(std::int32_t tabType) const;
};

// Accepts one gift ("GOLD" or "POINT"), or with nREC_ALL 1 every gift of the
// kind (the index then 0).
struct S_00_REQ_RECEIVEGIFT02 : wire::Request<S_00_REQ_RECEIVEGIFT02, PK::S_00_REQ_RECEIVEGIFT02> {
  std::string szTYPE;
  std::int32_t nREC_ALL = 0;
  st00_INT64 stGIFTIDX;
  template <class V>
  void fields(V& v) {
    v.String("szTYPE", szTYPE);
    v.Byte("nREC_ALL", nREC_ALL);
    v.Money("stGIFTIDX", stGIFTIDX);
  }
  // The gift's index as one number, split anew: halves received out of the
  // usual split (a low half of 100,000,000 or more) go out normalised.
  void SetGift(const st00_INT64& giftIdx) { stGIFTIDX = st00_INT64::FromInt64(giftIdx.ToInt64()); }
};

// The new-gift badge.
struct R_00_REF_GIFTBOXCOUNT02 : wire::Reply<R_00_REF_GIFTBOXCOUNT02, PK::R_00_REF_GIFTBOXCOUNT02> {
  WIRE_READER(R_00_REF_GIFTBOXCOUNT02)
  st00_BUTTON stGIFTBOX;
  std::int32_t nGOLDCOUNT = 0;
  std::int32_t nPOINTCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stGIFTBOX", stGIFTBOX);
    v.Byte("nGOLDCOUNT", nGOLDCOUNT);
    v.Byte("nPOINTCOUNT", nPOINTCOUNT);
  }
};

// Opens the older gift box.
struct S_00_REQ_GIFTBOXINFO01 : wire::Request<S_00_REQ_GIFTBOXINFO01, PK::S_00_REQ_GIFTBOXINFO01> {
  template <class V>
  void fields(V&) {}
};

// Accepts one gift of the older gift box (by its index, as received) or, with
// nRECEIVEALL 1, all of them.
struct S_00_REQ_RECEIVEGIFT01 : wire::Request<S_00_REQ_RECEIVEGIFT01, PK::S_00_REQ_RECEIVEGIFT01> {
  std::int32_t nRECEIVEALL = 0;
  std::int32_t nGIFTIDX_H = 0;
  std::int32_t nGIFTIDX_L = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nRECEIVEALL", nRECEIVEALL);
    v.Int32("nGIFTIDX_H", nGIFTIDX_H);
    v.Int32("nGIFTIDX_L", nGIFTIDX_L);
  }
};

// The older gift list.
struct R_00_REF_GIFTBOX01 : wire::Reply<R_00_REF_GIFTBOX01, PK::R_00_REF_GIFTBOX01> {
  WIRE_READER(R_00_REF_GIFTBOX01)
  std::vector<st00_GIFTDATA01> lGIFTLIST;
  template <class V>
  void fields(V& v) {
    v.List("lGIFTLIST", lGIFTLIST);
  }
};

// Asks for one page (from 1) of the history of gold sent.
struct S_00_REQ_GIFTHISTORY01 : wire::Request<S_00_REQ_GIFTHISTORY01, PK::S_00_REQ_GIFTHISTORY01> {
  std::int32_t nREQPAGE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nREQPAGE", nREQPAGE);
  }
};

// One page of the history of gold sent.
struct R_00_GIFTHISTORY01 : wire::Reply<R_00_GIFTHISTORY01, PK::R_00_GIFTHISTORY01> {
  WIRE_READER(R_00_GIFTHISTORY01)
  std::int32_t nCURPAGE = 0;
  std::int32_t nMAXPAGE = 0;
  std::vector<st00_GIFTHISTORY01> lHISTORYLIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nCURPAGE", nCURPAGE);
    v.Byte("nMAXPAGE", nMAXPAGE);
    v.List("lHISTORYLIST", lHISTORYLIST);
  }
};

// The form for sending gold to another player.
struct R_00_REF_SENDGIFTFORM01 : wire::Reply<R_00_REF_SENDGIFTFORM01, PK::R_00_REF_SENDGIFTFORM01> {
  WIRE_READER(R_00_REF_SENDGIFTFORM01)
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nMAXMONEY_H = 0;
  std::int32_t nMAXMONEY_L = 0;
  std::int32_t nCURRENTCOUNT = 0;
  std::int32_t nMAXCOUNT = 0;
  std::int32_t nFEE = 0;
  std::vector<st00_ADJMONEYITEM01> lITEMLIST;
  WIRE_AMOUNT(MYMONEY)
  WIRE_AMOUNT(MAXMONEY)
  template <class V>
  void fields(V& v) {
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Int32("nMAXMONEY_H", nMAXMONEY_H);
    v.Int32("nMAXMONEY_L", nMAXMONEY_L);
    v.Byte("nCURRENTCOUNT", nCURRENTCOUNT);
    v.Byte("nMAXCOUNT", nMAXCOUNT);
    v.Int32("nFEE", nFEE);
    v.List("lITEMLIST", lITEMLIST);
  }
};
