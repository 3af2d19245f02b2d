#pragma once
// Gold earned outside the tables, on the main connection: quests with their
// tabs and rewards, free gold (the player stops a turning arrow between two
// amounts) with the guide to other ways of getting it, and coupons.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

enum class __QUESTTAB : std::int32_t { NONE = 0, DAY = 1, WEEK = 2, MONTH = 3, SPECIAL = 4 };
// In progress, reward ready to claim, claimed.
enum class __QUESTSTAT : std::int32_t { PROCEED = 0, REWARD = 1, COMPLETE = 2 };

// Opens the quest window.
struct S_00_REQ_QUESTLIST01 : wire::Request<S_00_REQ_QUESTLIST01, PK::S_00_REQ_QUESTLIST01> {
  template <class V>
  void fields(V&) {}
};

// The quest window: the tabs, and the quests of the tab whose nCURTAB is 1.
struct R_00_SHOW_QUESTFRAME01 : wire::Reply<R_00_SHOW_QUESTFRAME01, PK::R_00_SHOW_QUESTFRAME01> {
  WIRE_READER(R_00_SHOW_QUESTFRAME01)
  std::string szGUIDEMSG;
  std::vector<st00_QUESTTAB01> lTABLIST;
  std::vector<st00_QUEST01> lQUESTLIST;
  template <class V>
  void fields(V& v) {
    v.String("szGUIDEMSG", szGUIDEMSG);
    v.List("lTABLIST", lTABLIST);
    v.List("lQUESTLIST", lQUESTLIST);
  }
};

// Asks for the quests of one tab.
struct S_00_REQ_QUESTTAB01 : wire::Request<S_00_REQ_QUESTTAB01, PK::S_00_REQ_QUESTTAB01> {
  std::int32_t nTABIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTABIDX", nTABIDX);
  }
};

// The quests of one tab.
struct R_00_REF_QUESTLIST01 : wire::Reply<R_00_REF_QUESTLIST01, PK::R_00_REF_QUESTLIST01> {
  WIRE_READER(R_00_REF_QUESTLIST01)
  std::int32_t nQUESTTABIDX = 0;
  std::vector<st00_QUEST01> lQUESTLIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nQUESTTABIDX", nQUESTTABIDX);
    v.List("lQUESTLIST", lQUESTLIST);
  }
};

// Claims the reward of a quest whose reward is ready.
struct S_00_REQ_QUESTREWARD01 : wire::Request<S_00_REQ_QUESTREWARD01, PK::S_00_REQ_QUESTREWARD01> {
  std::string szQUESTCODE;
  template <class V>
  void fields(V& v) {
    v.String("szQUESTCODE", szQUESTCODE);
  }
};

// The quest badge: rewards waiting.
struct R_00_REF_QUESTNOTICE01 : wire::Reply<R_00_REF_QUESTNOTICE01, PK::R_00_REF_QUESTNOTICE01> {
  WIRE_READER(R_00_REF_QUESTNOTICE01)
  std::int32_t nREWARDCNT = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nREWARDCNT", nREWARDCNT);
  }
};

// Opens the free-gold window.
struct S_00_REQ_FREECHARGEFORM01 : wire::Request<S_00_REQ_FREECHARGEFORM01, PK::S_00_REQ_FREECHARGEFORM01> {
  template <class V>
  void fields(V&) {}
};

// The free-gold window: the arrow's bounds and speed, the stop button and the
// waiting time.
struct R_00_SHOW_FREECHARGEFORM01 : wire::Reply<R_00_SHOW_FREECHARGEFORM01, PK::R_00_SHOW_FREECHARGEFORM01> {
  WIRE_READER(R_00_SHOW_FREECHARGEFORM01)
  std::int32_t nREMAINCOUNT = 0;
  std::int32_t nMIN_MONEY_L = 0;
  std::int32_t nMAX_MONEY_L = 0;
  std::int32_t nSPEED = 0;
  std::int32_t nBTN_SHOT = 0;
  std::int32_t nREMAINTIME = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nREMAINCOUNT", nREMAINCOUNT);
    v.Int32("nMIN_MONEY_L", nMIN_MONEY_L);
    v.Int32("nMAX_MONEY_L", nMAX_MONEY_L);
    v.Byte("nSPEED", nSPEED);
    v.Byte("nBTN_SHOT", nBTN_SHOT);
    v.Int32("nREMAINTIME", nREMAINTIME);
  }
  // The amount on show with the arrow at `degrees` (0 to 360): the minimum plus
  // that share of the span, truncated toward zero. Computed in 64 bits, so a
  // span wider than an int32 holds does not overflow.
  std::int32_t AmountAt(double degrees) const;
};

// The player stopped the arrow at the amount on show.
struct S_00_REQ_FREECHARGE01 : wire::Request<S_00_REQ_FREECHARGE01, PK::S_00_REQ_FREECHARGE01> {
  std::int32_t nSHOT_MONEY_L = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSHOT_MONEY_L", nSHOT_MONEY_L);
  }
};

// No free gold was paid.
struct R_00_FAIL_FREECHARGE01 : wire::Reply<R_00_FAIL_FREECHARGE01, PK::R_00_FAIL_FREECHARGE01> {
  WIRE_READER(R_00_FAIL_FREECHARGE01)
  template <class V>
  void fields(V&) {}
};

// The guide to other ways of getting free gold.
struct R_00_SHOW_FREEMONEYLINK01 : wire::Reply<R_00_SHOW_FREEMONEYLINK01, PK::R_00_SHOW_FREEMONEYLINK01> {
  WIRE_READER(R_00_SHOW_FREEMONEYLINK01)
  std::string szTITLE;
  std::vector<st00_FREEMONEYLINK01> lLINKLIST;
  template <class V>
  void fields(V& v) {
    v.String("szTITLE", szTITLE);
    v.List("lLINKLIST", lLINKLIST);
  }
};

// The player picked one way of the guide.
struct S_00_REQ_FREEMONEYLINK01 : wire::Request<S_00_REQ_FREEMONEYLINK01, PK::S_00_REQ_FREEMONEYLINK01> {
  std::int32_t nLINKIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nLINKIDX", nLINKIDX);
  }
};

// Asks for the coupon form.
struct S_00_REQ_COUPONFORM01 : wire::Request<S_00_REQ_COUPONFORM01, PK::S_00_REQ_COUPONFORM01> {
  template <class V>
  void fields(V&) {}
};

// The coupon form.
struct R_00_SHOW_COUPONFORM01 : wire::Reply<R_00_SHOW_COUPONFORM01, PK::R_00_SHOW_COUPONFORM01> {
  WIRE_READER(R_00_SHOW_COUPONFORM01)
  std::string szGUIDEMSG;
  std::int32_t nCODELENGTH = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGUIDEMSG", szGUIDEMSG);
    v.Byte("nCODELENGTH", nCODELENGTH);
  }
};

// Redeems a coupon.
struct S_00_REQ_COUPONREWARD01 : wire::Request<S_00_REQ_COUPONREWARD01, PK::S_00_REQ_COUPONREWARD01> {
  std::string szCOUPONCODE;
  template <class V>
  void fields(V& v) {
    v.String("szCOUPONCODE", szCOUPONCODE);
  }
};
