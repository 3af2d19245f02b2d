/*
 * Declares server replies as structs whose fields() names every member in wire order. Each struct
 * hands its own type and its COMMON_ID_PK id to wire::Reply, and a visitor passed to fields()
 * walks the calls from top to bottom. The order and width of those calls are therefore the layout
 * agreed with the server, while the order of the member declarations plays no part in it. Lists
 * that have a ceiling go through wire::ListAtMost with a bound, the others through List. The
 * structs share no state with each other.
 */
#pragma once
// Replies of the room-common family ID for the room, its players, rewards and
// the jackpot show, taken by the table scene's handlers under their ids.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/CommonIdPk.h"
#include "wire/room/PlayerText.h"
#include "wire/room/RoomRecords.h"
#include "wire/room/TableBounds.h"

// ---------------------------------------------------------------------------
// Room.

// The room has taken the player in; the latest one is kept in the global state.
struct R_ID_INTOROOMOK : wire::Reply<R_ID_INTOROOMOK, COMMON_ID_PK::R_ID_INTOROOMOK> {
  WIRE_READER(R_ID_INTOROOMOK)
  std::int32_t nROOMIDX = 0;
  std::int32_t nNO = 0;
  std::int32_t nMAXUSER = 0;
  std::int32_t nCURCNT = 0;
  std::int32_t nSERIAL = 0;  // the client's own player serial
  std::int32_t nRULE1 = 0;
  std::int32_t nRULE2 = 0;
  std::int32_t nRULE3 = 0;
  std::int32_t nRULE4 = 0;
  std::int32_t nRULE5 = 0;
  // The stINT64 members have no initializer here, unlike the counters, so their starting value is
  // whatever their own type gives them.
  stINT64 stMIN_LIMIT;
  stINT64 stMAX_LIMIT;
  stINT64 stANTE;
  stINT64 stMIN_BETMONEY;
  stINT64 stMAX_BETMONEY;
  std::int32_t nCURVIEWPEOPLE = 0;
  std::int32_t nMAXVIEWPEOPLE = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nROOMIDX", nROOMIDX);
    v.Int32("nNO", nNO);
    // Eight single bytes follow the two 32-bit values. Counted from nROOMIDX, nMAXUSER is at
    // offset 8, nSERIAL at 10 and nRULE5 at 15. Reading any of them as Int32 would shift
    // everything behind it by three bytes, the five amounts included.
    v.Byte("nMAXUSER", nMAXUSER);
    v.Byte("nCURCNT", nCURCNT);
    v.Byte("nSERIAL", nSERIAL);
    v.Byte("nRULE1", nRULE1);
    v.Byte("nRULE2", nRULE2);
    v.Byte("nRULE3", nRULE3);
    v.Byte("nRULE4", nRULE4);
    v.Byte("nRULE5", nRULE5);
    v.Money("stMIN_LIMIT", stMIN_LIMIT);
    v.Money("stMAX_LIMIT", stMAX_LIMIT);
    v.Money("stANTE", stANTE);
    v.Money("stMIN_BETMONEY", stMIN_BETMONEY);
    v.Money("stMAX_BETMONEY", stMAX_BETMONEY);
    // The viewer counts come after the amounts, not next to nMAXUSER and nCURCNT, so they must
    // stay last.
    v.Byte("nCURVIEWPEOPLE", nCURVIEWPEOPLE);
    v.Byte("nMAXVIEWPEOPLE", nMAXVIEWPEOPLE);
  }
};

// Names the host alone. R_ID_OTHERPLAYERLEFT carries a stHOST record of the same type, so the host
// can arrive by either reply.
struct R_ID_HOST : wire::Reply<R_ID_HOST, COMMON_ID_PK::R_ID_HOST> {
  WIRE_READER(R_ID_HOST)
  stUSER_BASE stHOST;
  template <class V>
  void fields(V& v) {
    v.Record("stHOST", stHOST);
  }
};

// A player has left; when stOUT names the client's own player, it was taken out.
struct R_ID_OTHERPLAYERLEFT : wire::Reply<R_ID_OTHERPLAYERLEFT, COMMON_ID_PK::R_ID_OTHERPLAYERLEFT> {
  WIRE_READER(R_ID_OTHERPLAYERLEFT)
  stUSER_BASE stOUT;
  stUSER_BASE stHOST;
  template <class V>
  void fields(V& v) {
    // Both records have the same type, so swapping these two calls would still compile and read
    // without complaint, but the host would then be taken for the player who left.
    v.Record("stOUT", stOUT);
    v.Record("stHOST", stHOST);
  }
};

// A new session key; the field dump shows it as "***".
struct R_ID_SESSIONID : wire::Reply<R_ID_SESSIONID, COMMON_ID_PK::R_ID_SESSIONID> {
  WIRE_READER(R_ID_SESSIONID)
  std::string szSESSIONID;
  template <class V>
  void fields(V& v) {
    // S_ID_CONNECT_INFO carries the session key in its szPWD field.
    v.String("szSESSIONID", szSESSIONID);
  }
};

// A server message: nTYPE 0 a message box, 1 a ticker line, 3 a jackpot ticker
// line; nDISCONNECT 1 sends the player back to the lobby.
struct R_ID_MESSAGE : wire::Reply<R_ID_MESSAGE, COMMON_ID_PK::R_ID_MESSAGE> {
  WIRE_READER(R_ID_MESSAGE)
  std::string szMSG;
  std::int32_t nTYPE = 0;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nERRORTYPE = 0;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nDISCONNECT", nDISCONNECT);
    // R_ID_GAMEMESSAGE starts with the same three fields, but has nBUYIN in this place and more
    // fields after it, so the two layouts can't stand in for each other.
    v.Byte("nERRORTYPE", nERRORTYPE);
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};

// ---------------------------------------------------------------------------
// Players.

// A player's profile, the answer to S_ID_REQ_USERINFO.
struct R_ID_USERINFO : wire::Reply<R_ID_USERINFO, COMMON_ID_PK::R_ID_USERINFO> {
  WIRE_READER(R_ID_USERINFO)
  stUSER_BASE stUSER;
  std::int32_t nSEX = 0;
  stLEVEL stLV;
  stPHOTO_INFO stPHOTO;
  stINT64 stMONEY;
  std::string szSTATUSMSG;
  std::int32_t nWIN = 0;
  std::int32_t nLOSE = 0;
  std::int32_t nBLOCK = 0;
  std::int32_t nLIKE = 0;  // the like button works only while it is 0
  std::int32_t nADDFRIEND = 0;
  std::int32_t nLIKECNT = 0;
  std::int32_t nCONFIRM = 0;  // 1 phone number verified
  std::vector<stBUTTONSET> lBTN;
  stID_GUILD stGDINFO;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nSEX", nSEX);
    v.Record("stLV", stLV);
    v.Record("stPHOTO", stPHOTO);
    v.Money("stMONEY", stMONEY);
    v.String("szSTATUSMSG", szSTATUSMSG);
    v.Int32("nWIN", nWIN);
    v.Int32("nLOSE", nLOSE);
    v.Byte("nBLOCK", nBLOCK);
    // nLIKE is a one-byte state, whereas nLIKECNT, two calls further down, is a 32-bit count.
    // Mixing up the two widths would misplace nCONFIRM and the button list.
    v.Byte("nLIKE", nLIKE);
    v.Byte("nADDFRIEND", nADDFRIEND);
    v.Int32("nLIKECNT", nLIKECNT);
    v.Byte("nCONFIRM", nCONFIRM);
    // The list has a variable length, so where stGDINFO begins depends on how many buttons were
    // read before it.
    wire::ListAtMost(v, "lBTN", lBTN, kRoomButtons);
    v.Record("stGDINFO", stGDINFO);
  }
  // Returns the status line as wire::PlayerText, the type R_ID_CHAT also uses for its sender and
  // message, while szSTATUSMSG stays the raw string that fields() works on.
  wire::PlayerText StatusText() const { return {szSTATUSMSG}; }
};

// Level data for one player, in the same stLEVEL record that the profile reply uses; a change to
// that record alters both layouts.
struct R_ID_LEVELGAGE : wire::Reply<R_ID_LEVELGAGE, COMMON_ID_PK::R_ID_LEVELGAGE> {
  WIRE_READER(R_ID_LEVELGAGE)
  stUSER_BASE stUSER;
  stLEVEL stLV;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stLV", stLV);
  }
};

// Unlike R_ID_LEVELGAGE, one reply can report several players, bounded by kRoomPlayers.
struct R_ID_LEVELUP : wire::Reply<R_ID_LEVELUP, COMMON_ID_PK::R_ID_LEVELUP> {
  WIRE_READER(R_ID_LEVELUP)
  std::vector<stLEVELUP> lUSERS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lUSERS", lUSERS, kRoomPlayers);
  }
};

// S_ID_REQ_SENDTO_TIP has no fields of its own, so the amount in stTIP is stated by this reply and
// not by the request.
struct R_ID_SENDTO_TIP : wire::Reply<R_ID_SENDTO_TIP, COMMON_ID_PK::R_ID_SENDTO_TIP> {
  WIRE_READER(R_ID_SENDTO_TIP)
  stUSER_BASE stUSER;
  std::int32_t nTIME = 0;  // ms of the tip animation
  stUSERMONEY stHAVEMONEY;
  stINT64 stTIP;
  std::string szTIP_MSG;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nTIME", nTIME);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Money("stTIP", stTIP);
    v.String("szTIP_MSG", szTIP_MSG);
  }
};

// Comes from the server in spite of the REQ in its name. S_ID_REQ_SENDLIKE is the request that
// shares the suffix, and its single string is not part of this layout.
struct R_ID_REQ_SENDLIKE : wire::Reply<R_ID_REQ_SENDLIKE, COMMON_ID_PK::R_ID_REQ_SENDLIKE> {
  WIRE_READER(R_ID_REQ_SENDLIKE)
  std::int32_t nISSUCCESS = 0;
  std::string szRESULTMSG;
  std::string szSUCCESSID;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szRESULTMSG", szRESULTMSG);
    v.String("szSUCCESSID", szSUCCESSID);
  }
};

// ---------------------------------------------------------------------------
// Rewards.

struct R_ID_SUBMONEY : wire::Reply<R_ID_SUBMONEY, COMMON_ID_PK::R_ID_SUBMONEY> {
  // Carries a bare amount without a player, whereas R_ID_ADD_SUBMONEY also names the player and
  // gives a stHAVEMONEY record.
  WIRE_READER(R_ID_SUBMONEY)
  stINT64 stSUBMONEY;
  template <class V>
  void fields(V& v) {
    v.Money("stSUBMONEY", stSUBMONEY);
  }
};

struct R_ID_TIMEBONUS_BOX : wire::Reply<R_ID_TIMEBONUS_BOX, COMMON_ID_PK::R_ID_TIMEBONUS_BOX> {
  WIRE_READER(R_ID_TIMEBONUS_BOX)
  std::int32_t nENABLE = 0;
  std::int32_t nBOXTYPE = 0;
  stINT64 stSUBMONEY;
  std::int32_t nREADY_OPEN = 0;
  std::int32_t nTIMESTATE = 0;  // 1 the countdown runs
  std::int32_t nSEC = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nENABLE", nENABLE);
    v.Byte("nBOXTYPE", nBOXTYPE);
    v.Money("stSUBMONEY", stSUBMONEY);
    // From here on the values are 32-bit, even the 0 or 1 of nTIMESTATE, although nENABLE and
    // nBOXTYPE are single bytes. Reading nTIMESTATE as a byte would start nSEC three bytes too
    // early.
    v.Int32("nREADY_OPEN", nREADY_OPEN);
    v.Int32("nTIMESTATE", nTIMESTATE);
    v.Int32("nSEC", nSEC);
  }
};

// Differs from R_ID_RECLIST_QUEST only in the id and in the record type of the main list, so a
// change to the common fields usually concerns both.
struct R_ID_RECLIST_GIFT : wire::Reply<R_ID_RECLIST_GIFT, COMMON_ID_PK::R_ID_RECLIST_GIFT> {
  WIRE_READER(R_ID_RECLIST_GIFT)
  stINT64 stSUBMONEY;
  std::vector<stBUTTONSET> lTAB;
  std::vector<stID_GIFTDATA> lGITFLIST;
  std::int32_t nREC_COUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stSUBMONEY", stSUBMONEY);
    wire::ListAtMost(v, "lTAB", lTAB, kRoomButtons);
    v.List("lGITFLIST", lGITFLIST);
    // Sent as a value of its own after the list; nothing here compares it with the number of
    // elements in lGITFLIST.
    v.Int32("nREC_COUNT", nREC_COUNT);
  }
};

struct R_ID_RECLIST_QUEST : wire::Reply<R_ID_RECLIST_QUEST, COMMON_ID_PK::R_ID_RECLIST_QUEST> {
  WIRE_READER(R_ID_RECLIST_QUEST)
  stINT64 stSUBMONEY;
  std::vector<stBUTTONSET> lTAB;
  std::vector<stID_QUEST> lQUESTLIST;
  std::int32_t nREC_COUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Money("stSUBMONEY", stSUBMONEY);
    wire::ListAtMost(v, "lTAB", lTAB, kRoomButtons);
    v.List("lQUESTLIST", lQUESTLIST);
    // As in the gift reply, this count is independent of the length of lQUESTLIST.
    v.Int32("nREC_COUNT", nREC_COUNT);
  }
};

// The counts behind the reward panel's badges.
struct R_ID_REWORD_COUNT : wire::Reply<R_ID_REWORD_COUNT, COMMON_ID_PK::R_ID_REWORD_COUNT> {
  WIRE_READER(R_ID_REWORD_COUNT)
  stUSER_BASE stUSER;
  std::int32_t nQUEST_COUNT = 0;
  std::int32_t nGIFT_COUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    // Quests come before gifts. Both are 32-bit, so a swap would go unnoticed by the reader and
    // simply exchange the two counts.
    v.Int32("nQUEST_COUNT", nQUEST_COUNT);
    v.Int32("nGIFT_COUNT", nGIFT_COUNT);
  }
};

// Read by no handler.
struct R_ID_GAME_EVENT_LIST : wire::Reply<R_ID_GAME_EVENT_LIST, COMMON_ID_PK::R_ID_GAME_EVENT_LIST> {
  WIRE_READER(R_ID_GAME_EVENT_LIST)
  stUSER_BASE stUSER;
  std::vector<stID_EVENT_INFO> lEVENT;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.List("lEVENT", lEVENT);
  }
};

// ---------------------------------------------------------------------------
// Jackpot. The tables show it through the family 97's messages; of these only
// R_ID_RESULTJACKPOT is read.

struct R_ID_JACKPOTPREVIEW : wire::Reply<R_ID_JACKPOTPREVIEW, COMMON_ID_PK::R_ID_JACKPOTPREVIEW> {
  WIRE_READER(R_ID_JACKPOTPREVIEW)
  std::vector<stTIME> lANITIME;
  std::string szMSG;
  std::int32_t nPER = 0;
  template <class V>
  void fields(V& v) {
    // The time list opens this reply and R_ID_JACKPOTPOS, but closes R_ID_JACKPOTOPEN and sits in
    // the middle of R_ID_RESULTJACKPOT. Each layout therefore needs its own order, though all four
    // use the kTimeKeys bound.
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.String("szMSG", szMSG);
    v.Byte("nPER", nPER);
  }
};

struct R_ID_JACKPOTPOS : wire::Reply<R_ID_JACKPOTPOS, COMMON_ID_PK::R_ID_JACKPOTPOS> {
  WIRE_READER(R_ID_JACKPOTPOS)
  std::vector<stTIME> lANITIME;
  std::int32_t nFROM_POS = 0;
  std::int32_t nTO_POS = 0;
  stINT64 stMONEY;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Byte("nFROM_POS", nFROM_POS);
    v.Byte("nTO_POS", nTO_POS);
    v.Money("stMONEY", stMONEY);
  }
};

struct R_ID_JACKPOTOPEN : wire::Reply<R_ID_JACKPOTOPEN, COMMON_ID_PK::R_ID_JACKPOTOPEN> {
  WIRE_READER(R_ID_JACKPOTOPEN)
  stINT64 stMONEY;
  std::string szMSG;
  std::int32_t nTO_POS = 0;
  std::vector<stTIME> lANITIME;
  template <class V>
  void fields(V& v) {
    // Holds the same four kinds of data as other jackpot replies but starts with the amount, so
    // the calls can't be copied from R_ID_JACKPOTPOS.
    v.Money("stMONEY", stMONEY);
    v.String("szMSG", szMSG);
    v.Byte("nTO_POS", nTO_POS);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
  }
};

// A jackpot won by the player at serial nTO_POS.
struct R_ID_RESULTJACKPOT : wire::Reply<R_ID_RESULTJACKPOT, COMMON_ID_PK::R_ID_RESULTJACKPOT> {
  WIRE_READER(R_ID_RESULTJACKPOT)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;
  std::int32_t nISJACKPOT = 0;
  std::vector<stTIME> lANITIME;
  std::int32_t nTO_POS = 0;
  stINT64 stJACKPOTMONEY;
  stINT64 stRESULTTOTAL;
  stUSERMONEY stHAVEMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Byte("nISJACKPOT", nISJACKPOT);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    // Read as one byte, like nSERIAL in R_ID_INTOROOMOK. This reply has no stUSER_BASE, so the
    // serial is what identifies the winner.
    v.Byte("nTO_POS", nTO_POS);
    v.Money("stJACKPOTMONEY", stJACKPOTMONEY);
    v.Money("stRESULTTOTAL", stRESULTTOTAL);
    v.Record("stHAVEMONEY", stHAVEMONEY);
  }
};
