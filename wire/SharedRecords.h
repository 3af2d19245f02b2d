/*
 * Defines data records whose fields templates hand their members to a visitor one at a time. The
 * visitor decides what is done with a member and the record decides the order, so moving a call
 * changes the layout that visitors see. Larger records are built from smaller ones:
 * stSESSIONUSERINFO takes in the user, level and photo records, and amounts are held as stINT64,
 * which leaves its arithmetic to wire/Money.h. The macro at the end lists the records by hand, so
 * a new one must be added there to reach code that runs over all of them.
 */
#pragma once
// Records shared by the room-common families and the table games.

#include <cstdint>
#include <string>

#include "wire/Message.h"
#include "wire/Money.h"

// The money record: an amount as nHI × 100,000,000 + nLO.
struct stINT64 : wire::RecordBase<stINT64> {
  std::int32_t nHI = 0;
  std::int32_t nLO = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nHI", nHI);
    v.Int32("nLO", nLO);
  }
  // nHI is widened to 64 bits before the multiplication, so no pair of halves can overflow. The
  // halves are not checked: 1 and 50,000,000 give 150,000,000, and so do 0 and 150,000,000.
  // Compare amounts through this value, not half by half.
  std::int64_t ToInt64() const { return wire::MoneyValue(nHI, nLO); }
  // -150,000,000 becomes nHI -1 and nLO -50,000,000. An amount beyond the record's range is
  // clamped by MoneySplit, so ToInt64 then returns the limit and not the amount passed in.
  static stINT64 FromInt64(std::int64_t value) {
    const wire::MoneyHalves h = wire::MoneySplit(value);
    stINT64 r;
    r.nHI = h.hi;
    r.nLO = h.lo;
    return r;
  }
};

// A player in the room: serial (from which the seat derives) and name.
struct stUSER_BASE : wire::RecordBase<stUSER_BASE> {
  std::int32_t nSERIAL = 0;
  std::string szID;
  template <class V>
  void fields(V& v) {
    // Visited as a Byte though the member is an int32, so the member can hold values that the
    // layout has no room for.
    v.Byte("nSERIAL", nSERIAL);
    v.String("szID", szID);
  }
};

struct stLEVEL : wire::RecordBase<stLEVEL> {
  std::int32_t nLEVEL = 0;
  stINT64 stPOINT;
  stINT64 stMIN_POINT;
  stINT64 stMAX_POINT;
  std::int32_t nISLEVELUP = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nLEVEL", nLEVEL);
    // All three amounts have the same type, so exchanging two of these calls would compile and
    // silently swap their values.
    v.Money("stPOINT", stPOINT);
    v.Money("stMIN_POINT", stMIN_POINT);
    v.Money("stMAX_POINT", stMAX_POINT);
    v.Byte("nISLEVELUP", nISLEVELUP);
  }
};

struct stLEVELUP : wire::RecordBase<stLEVELUP> {
  stUSER_BASE stUSER;
  stLEVEL stLV;
  stINT64 stBONUSMONEY;
  stINT64 stFREEMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stLV", stLV);
    v.Money("stBONUSMONEY", stBONUSMONEY);
    v.Money("stFREEMONEY", stFREEMONEY);
  }
};

struct stPHOTO_INFO : wire::RecordBase<stPHOTO_INFO> {
  std::int32_t nCONN = 0;
  std::string szPHOTO;
  std::int32_t nPHOTOVER = 0;
  std::int32_t nBIG_PHOTO = 0;
  std::int32_t nVIPTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCONN", nCONN);
    v.String("szPHOTO", szPHOTO);
    v.Int32("nPHOTOVER", nPHOTOVER);
    v.Int32("nBIG_PHOTO", nBIG_PHOTO);
    v.Int32("nVIPTYPE", nVIPTYPE);
  }
};

// The settings of a room that a room-entry request asks to make.
struct stROOM_MAKE : wire::RecordBase<stROOM_MAKE> {
  std::int32_t nROOMNO = 0;
  std::int32_t nRULE1 = 0;
  std::int32_t nRULE2 = 0;
  std::int32_t nRULE3 = 0;
  std::int32_t nRULE4 = 0;
  std::int32_t nRULE5 = 0;
  std::string szPWD;
  stINT64 stMIN_BETMONEY;
  std::int32_t nMAXUSER = 0;
  std::int32_t nIPBLOCK = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nROOMNO", nROOMNO);
    v.Byte("nRULE1", nRULE1);
    v.Byte("nRULE2", nRULE2);
    v.Byte("nRULE3", nRULE3);
    v.Byte("nRULE4", nRULE4);
    v.Byte("nRULE5", nRULE5);
    v.String("szPWD", szPWD);
    v.Money("stMIN_BETMONEY", stMIN_BETMONEY);
    v.Byte("nMAXUSER", nMAXUSER);
    v.Byte("nIPBLOCK", nIPBLOCK);
  }
};

struct stSESSIONUSERINFO : wire::RecordBase<stSESSIONUSERINFO> {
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

// One timed slot of an animation sequence, looked up by nINDEX.
struct stTIME : wire::RecordBase<stTIME> {
  std::int32_t nINDEX = 0;
  std::int32_t nTIME = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nINDEX", nINDEX);
    v.Int32("nTIME", nTIME);
  }
};

// A player's money after a change, and the change.
struct stUSERMONEY : wire::RecordBase<stUSERMONEY> {
  stINT64 stHAVEMONEY;
  // Signed, so the money before the change is stHAVEMONEY minus this: 300 after a change of -50
  // means 350 before.
  stINT64 stGAPMONEY;
  template <class V>
  void fields(V& v) {
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.Money("stGAPMONEY", stGAPMONEY);
  }
};

struct stVOICE : wire::RecordBase<stVOICE> {
  std::int32_t nSEX = 0;
  std::int32_t nVOICE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSEX", nSEX);
    v.Byte("nVOICE", nVOICE);
  }
};

struct stUSERIDLIST : wire::RecordBase<stUSERIDLIST> {
  std::string szUSERID;
  template <class V>
  void fields(V& v) {
    v.String("szUSERID", szUSERID);
  }
};

// Every record above, for code that runs over all of them:
//   #define RUN(Class) Check<Class>();
//   WIRE_SHARED_RECORDS(RUN)
#define WIRE_SHARED_RECORDS(X) \
  X(stINT64)                   \
  X(stUSER_BASE)               \
  X(stLEVEL)                   \
  X(stLEVELUP)                 \
  X(stPHOTO_INFO)              \
  X(stROOM_MAKE)               \
  X(stSESSIONUSERINFO)         \
  X(stTIME)                    \
  X(stUSERMONEY)               \
  X(stVOICE)                   \
  X(stUSERIDLIST)
