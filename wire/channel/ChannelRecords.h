/*
 * Describes the value records that channel messages carry, each as plain members plus one fields()
 * that names them to a visitor in wire order. The visitor supplies the action, so one walk can
 * serve both reading and writing. A member visited as Byte is still an int32 in memory. Moving a
 * line inside fields() changes the layout; moving a member declaration does not.
 */
#pragma once
// Records of the channel family 99.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/room/AppendingSet.h"

// The family's money record: nHI × 100,000,000 + nLO.
struct st99_INT64 : wire::RecordBase<st99_INT64> {
  // With nHI 3 and nLO 50 the amount is 300,000,050. Multiply in 64 bits: nHI 22 already gives
  // 2,200,000,000, more than an int32 can hold.
  std::int32_t nHI = 0;
  std::int32_t nLO = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nHI", nHI);
    v.Int32("nLO", nLO);
  }
};

struct st99_CR_ROOMUSER01 : wire::RecordBase<st99_CR_ROOMUSER01> {
  std::string szNICK;
  std::int32_t nSEX = 0;
  std::string szPHOTO;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.String("szPHOTO", szPHOTO);
  }
};

// A room of a channel. set() appends the users it reads after those already in
// lUSERLIST.
struct st99_CR_ROOM01 : wire::RecordBase<st99_CR_ROOM01> {
  std::int32_t nROOMNO = 0;
  std::int32_t nLOCK = 0;
  std::string szPWD;
  st99_INT64 stANTEMONEY;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nCURCOUNT = 0;
  std::int32_t nMAXCOUNT = 0;
  std::int32_t nCUROBSCNT = 0;
  std::int32_t nMAXOBSCNT = 0;
  std::vector<st99_CR_ROOMUSER01> lUSERLIST;
  template <class V>
  void fields(V& v) {
    v.Int32("nROOMNO", nROOMNO);
    v.Byte("nLOCK", nLOCK);
    v.String("szPWD", szPWD);
    v.Money("stANTEMONEY", stANTEMONEY);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nCURCOUNT", nCURCOUNT);
    v.Byte("nMAXCOUNT", nMAXCOUNT);
    v.Byte("nCUROBSCNT", nCUROBSCNT);
    v.Byte("nMAXOBSCNT", nMAXOBSCNT);
    v.List("lUSERLIST", lUSERLIST);
  }
  // Passes lUSERLIST apart from the record so that its old entries survive the read: a room with 2
  // users that reads 3 more ends with 5. Start from a new object when only the latest users are
  // wanted.
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lUSERLIST, bBuffer); }
};

struct st99_CR_ANTECCU01 : wire::RecordBase<st99_CR_ANTECCU01> {
  // Unlike stANTEMONEY of a room, this amount is visited as two plain Int32 halves, not through
  // Money.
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

struct st99_CR_CHLVCCU01 : wire::RecordBase<st99_CR_CHLVCCU01> {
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

struct st99_REQUSER01 : wire::RecordBase<st99_REQUSER01> {
  std::string szID;
  std::string szNICK;
  st99_INT64 stHAVEMONEY;
  std::int32_t nLANG = 0;
  std::string szGCODE;
  std::int32_t nCHLEVEL = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.Byte("nLANG", nLANG);
    v.String("szGCODE", szGCODE);
    v.Byte("nCHLEVEL", nCHLEVEL);
  }
};
