/*
 * Defines the building blocks that the family 37 messages nest in their bodies. Each record lists
 * its members to a visitor through fields(), in wire order, and larger records are composed of
 * smaller ones: a seat holds a user, a photo and a money pair. A record has no id and appears on
 * the wire only inside a message, so a change to one layout reaches every message that contains
 * it, directly or through another record.
 */
#pragma once
// The records of the family 37, copies of the room records with a few fields
// fewer: no VIP type in the photo, no highlight in the button, no host mark in
// the seat and no password in the room settings.

#include <cstdint>
#include <string>

#include "wire/Message.h"

// The family's money record: nHI × 100,000,000 + nLO.
struct st37_INT64 : wire::RecordBase<st37_INT64> {
  // The halves are decimal, not the upper and lower 32 bits: nHI 1 with nLO 0 is 100,000,000.
  // Compare combined amounts, never nLO alone; 1 and 5 make 100,000,005, which is more than 0 and
  // 99,999,999.
  std::int32_t nHI = 0;
  std::int32_t nLO = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nHI", nHI);
    v.Int32("nLO", nLO);
  }
};

// Opens many messages and records, so a field added here would shift everything that follows it in
// them.
struct st37_USER_BASE : wire::RecordBase<st37_USER_BASE> {
  std::int32_t nSERIAL = 0;
  std::string szID;
  template <class V>
  void fields(V& v) {
    v.Byte("nSERIAL", nSERIAL);
    v.String("szID", szID);
  }
};

struct st37_TIME : wire::RecordBase<st37_TIME> {
  std::int32_t nINDEX = 0;
  std::int32_t nTIME = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nINDEX", nINDEX);
    v.Int32("nTIME", nTIME);
  }
};

struct st37_PHOTO_INFO : wire::RecordBase<st37_PHOTO_INFO> {
  std::int32_t nCONN = 0;
  std::string szPHOTO;
  std::int32_t nPHOTOVER = 0;
  std::int32_t nBIG_PHOTO = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCONN", nCONN);
    v.String("szPHOTO", szPHOTO);
    v.Int32("nPHOTOVER", nPHOTOVER);
    v.Int32("nBIG_PHOTO", nBIG_PHOTO);
  }
};

// Two amounts under one name. Owners visit it with Record, while the amounts inside go through
// Money.
struct st37_USERMONEY : wire::RecordBase<st37_USERMONEY> {
  st37_INT64 stHAVEMONEY;
  st37_INT64 stGAPMONEY;
  template <class V>
  void fields(V& v) {
    v.Money("stHAVEMONEY", stHAVEMONEY);
    v.Money("stGAPMONEY", stGAPMONEY);
  }
};

struct st37_LEVEL : wire::RecordBase<st37_LEVEL> {
  std::int32_t nLEVEL = 0;
  // Points use the money split, so they can pass 100,000,000; combine both halves before placing
  // stPOINT between stMIN_POINT and stMAX_POINT.
  st37_INT64 stPOINT;
  st37_INT64 stMIN_POINT;
  st37_INT64 stMAX_POINT;
  std::int32_t nISLEVELUP = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nLEVEL", nLEVEL);
    v.Money("stPOINT", stPOINT);
    v.Money("stMIN_POINT", stMIN_POINT);
    v.Money("stMAX_POINT", stMAX_POINT);
    v.Byte("nISLEVELUP", nISLEVELUP);
  }
};

struct st37_LEVELUP : wire::RecordBase<st37_LEVELUP> {
  st37_USER_BASE stUSER;
  st37_LEVEL stLV;
  st37_INT64 stBONUSMONEY;
  st37_INT64 stFREEMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stLV", stLV);
    v.Money("stBONUSMONEY", stBONUSMONEY);
    v.Money("stFREEMONEY", stFREEMONEY);
  }
};

// Ends at stMONEY. Reading a list of these as stBUTTONSET would take the next entry's first byte
// for nHIGHLIGHT and misplace every later entry.
struct st37_BUTTONSET : wire::RecordBase<st37_BUTTONSET> {
  std::int32_t nINDEX = 0;
  std::int32_t nSTATE = 0;
  std::string szMSG;
  st37_INT64 stMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nINDEX", nINDEX);
    v.Byte("nSTATE", nSTATE);
    v.String("szMSG", szMSG);
    v.Money("stMONEY", stMONEY);
  }
};

struct st37_CHAIR : wire::RecordBase<st37_CHAIR> {
  st37_USER_BASE stUSER;
  st37_PHOTO_INFO stPHOTO;
  std::int32_t nSEX = 0;
  st37_USERMONEY stHAVEMONEY;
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
    // Follows the money pair directly. In stCHAIR a byte for nHOST stands between them, so the two
    // seat records cannot be read in place of each other.
    v.Byte("nSTATE", nSTATE);
    v.Byte("nEXIT", nEXIT);
    v.Byte("nSTANDUP", nSTANDUP);
    v.Byte("nHIDDEN", nHIDDEN);
  }
};

struct st37_ROOM_MAKE : wire::RecordBase<st37_ROOM_MAKE> {
  std::int32_t nROOMNO = 0;
  std::int32_t nRULE1 = 0;
  std::int32_t nRULE2 = 0;
  std::int32_t nRULE3 = 0;
  std::int32_t nRULE4 = 0;
  std::int32_t nRULE5 = 0;
  st37_INT64 stMIN_BETMONEY;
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
    v.Money("stMIN_BETMONEY", stMIN_BETMONEY);
    v.Byte("nMAXUSER", nMAXUSER);
    v.Byte("nIPBLOCK", nIPBLOCK);
  }
};

struct st37_SESSIONUSERINFO : wire::RecordBase<st37_SESSIONUSERINFO> {
  st37_USER_BASE stUSER;
  std::int32_t nUSERSTATE = 0;
  std::int32_t nISHOST = 0;
  st37_LEVEL stLV;
  st37_PHOTO_INFO stPHOTO;
  std::int32_t nSEX = 0;
  st37_INT64 stMONEY;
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

// Holds a single id despite its name; several ids need a list of these records.
struct st37_USERIDLIST : wire::RecordBase<st37_USERIDLIST> {
  std::string szUSERID;
  template <class V>
  void fields(V& v) {
    v.String("szUSERID", szUSERID);
  }
};

struct st37_VOICE : wire::RecordBase<st37_VOICE> {
  std::int32_t nSEX = 0;
  std::int32_t nVOICE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSEX", nSEX);
    v.Byte("nVOICE", nVOICE);
  }
};
