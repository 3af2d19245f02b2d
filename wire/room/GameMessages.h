/*
 * Ties each GAME_PK id to one message struct whose fields() method describes the body. fields()
 * hands the members to a visitor v one by one, so the order and kind of those calls set the
 * layout; reordering two calls or turning Byte into Int32 changes the wire format even though it
 * compiles. The same method serves every visitor, the field dump among them. Replies carry
 * WIRE_READER and requests do not. Nested st37_ records are visited in the same way through Record
 * and Money. The ids used here end at 370148, below the range that DOMINO_PK shares with GAME_PK.
 */
#pragma once
// The family 37, the Domino rooms' numbered copy of the room-common messages.
// No message carries a game code. The client uses only the room-entry
// handshake (R_37_CONNECTED, S_37_CONNECT_INFO, R_37_CONNECT_OK,
// R_37_CONNECT_ERROR, R_37_INTOROOMOK); the other classes keep the family's
// layouts. Requests begin with nIDX from the room connection's counter.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/room/GamePk.h"
#include "wire/room/GameRecords.h"
#include "wire/room/PlayerText.h"
#include "wire/room/TableBounds.h"

// The server's greeting on a new room connection; answered with S_37_CONNECT_INFO.
struct R_37_CONNECTED : wire::Reply<R_37_CONNECTED, GAME_PK::R_37_CONNECTED> {
  WIRE_READER(R_37_CONNECTED)
  template <class V>
  void fields(V&) {}
};

// Who enters which room; no game code and no room password. szPWD carries the
// session key: the field dump shows it as "***".
struct S_37_CONNECT_INFO : wire::Request<S_37_CONNECT_INFO, GAME_PK::S_37_CONNECT_INFO> {
  std::string szID;
  std::string szPWD;
  std::int32_t nCHANNELNO = 0;
  std::int32_t nOSTYPE = 0;
  std::int32_t nLANG = 0;
  std::string szVERSION;
  std::string szPROVIDEID;
  // Money travels split in two: an ante of 250,000,000 is nHI 2 and nLO 50,000,000, since 2 ×
  // 100,000,000 + 50,000,000 gives the amount.
  st37_INT64 stUSER_ANTE;
  std::int32_t nUSER_OPT = 0;
  std::int32_t nUSER_PLAYCNT = 0;
  // Does not gate stINFO. fields() visits the record whatever this value is, so a request with
  // nMAKE 0 still carries a whole st37_ROOM_MAKE, made of zero defaults if nobody fills it.
  std::int32_t nMAKE = 0;
  st37_ROOM_MAKE stINFO;
  std::int32_t nROOMMOVE = 0;
  std::int32_t nFROMCHANNEL = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szPWD", szPWD);
    v.Int32("nCHANNELNO", nCHANNELNO);
    // The member is a 32-bit integer but goes through v.Byte, so only a value that fits in one
    // byte can be carried; 300 would not. Channel numbers use Int32 and have no such limit.
    v.Byte("nOSTYPE", nOSTYPE);
    v.Byte("nLANG", nLANG);
    v.String("szVERSION", szVERSION);
    v.String("szPROVIDEID", szPROVIDEID);
    v.Money("stUSER_ANTE", stUSER_ANTE);
    v.Byte("nUSER_OPT", nUSER_OPT);
    v.Byte("nUSER_PLAYCNT", nUSER_PLAYCNT);
    v.Byte("nMAKE", nMAKE);
    v.Record("stINFO", stINFO);
    v.Byte("nROOMMOVE", nROOMMOVE);
    v.Int32("nFROMCHANNEL", nFROMCHANNEL);
  }
};

// The accepting counterpart of R_37_CONNECT_ERROR. It holds no room data; room number, user
// counts, rules and limits are fields of R_37_INTOROOMOK.
struct R_37_CONNECT_OK : wire::Reply<R_37_CONNECT_OK, GAME_PK::R_37_CONNECT_OK> {
  WIRE_READER(R_37_CONNECT_OK)
  std::int32_t nCHLVL = 0;
  std::string szCHNNAME;
  template <class V>
  void fields(V& v) {
    v.Byte("nCHLVL", nCHLVL);
    v.String("szCHNNAME", szCHNNAME);
  }
};

// Entry refused: nTYPE 1 a ticker line, 0 a notice box leading to login.
struct R_37_CONNECT_ERROR : wire::Reply<R_37_CONNECT_ERROR, GAME_PK::R_37_CONNECT_ERROR> {
  WIRE_READER(R_37_CONNECT_ERROR)
  std::int32_t nTYPE = 0;
  std::string szERRMSG;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    // Visited first, and it decides how szERRMSG is shown. The default of 0 is the notice box
    // case, so an instance whose nTYPE was never set counts as a notice, not as a ticker line.
    v.Byte("nTYPE", nTYPE);
    v.String("szERRMSG", szERRMSG);
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};

// Has no fields of its own, so the id 370005 and the leading nIDX are all that it says.
struct S_37_DISCONNECTED : wire::Request<S_37_DISCONNECTED, GAME_PK::S_37_DISCONNECTED> {
  template <class V>
  void fields(V&) {}
};

struct S_37_PING : wire::Request<S_37_PING, GAME_PK::S_37_PING> {
  template <class V>
  void fields(V&) {}
};

// The body is empty, so nothing in it tells which S_37_PING it answers. Code that waits for it can
// rely on its arrival only, not on a matching number.
struct R_37_PING : wire::Reply<R_37_PING, GAME_PK::R_37_PING> {
  WIRE_READER(R_37_PING)
  template <class V>
  void fields(V&) {}
};

// Shares its first three fields with R_37_GAMEMESSAGE, but the layouts part after nDISCONNECT:
// here nCLOSESEC follows at once, there nBUYIN and nREQ_GOSHAP come in between.
struct R_37_MESSAGE : wire::Reply<R_37_MESSAGE, GAME_PK::R_37_MESSAGE> {
  WIRE_READER(R_37_MESSAGE)
  std::string szMSG;
  std::int32_t nTYPE = 0;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nDISCONNECT", nDISCONNECT);
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};

struct S_37_REQ_USERINFO : wire::Request<S_37_REQ_USERINFO, GAME_PK::S_37_REQ_USERINFO> {
  std::string szID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
  }
};

// Combines nested records with single fields. stUSER, stLV and stPHOTO are visited as whole
// records, so a change to one of those record layouts moves every field that comes after it here.
struct R_37_USERINFO : wire::Reply<R_37_USERINFO, GAME_PK::R_37_USERINFO> {
  WIRE_READER(R_37_USERINFO)
  st37_USER_BASE stUSER;
  std::int32_t nSEX = 0;
  st37_LEVEL stLV;
  st37_PHOTO_INFO stPHOTO;
  st37_INT64 stMONEY;
  std::string szSTATUSMSG;
  std::int32_t nBLOCK = 0;
  std::int32_t nLIKE = 0;
  std::int32_t nADDFRIEND = 0;
  std::int32_t nLIKECNT = 0;
  std::vector<st37_BUTTONSET> lBTN;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nSEX", nSEX);
    v.Record("stLV", stLV);
    v.Record("stPHOTO", stPHOTO);
    v.Money("stMONEY", stMONEY);
    v.String("szSTATUSMSG", szSTATUSMSG);
    v.Byte("nBLOCK", nBLOCK);
    v.Byte("nLIKE", nLIKE);
    v.Byte("nADDFRIEND", nADDFRIEND);
    v.Int32("nLIKECNT", nLIKECNT);
    // The button lists of this header, here and in R_37_BUTTONSET and R_37_AUTOSET, are all
    // bounded by kRoomButtons, so changing that constant affects the three messages together.
    wire::ListAtMost(v, "lBTN", lBTN, kRoomButtons);
  }
  // Wraps the text so that a label shows its markup literally. The result is a string_view into
  // szSTATUSMSG, valid only while this message lives and the string is unchanged. Call
  // ForRichText() or ForColorCodes() before then, as both return a std::string of their own.
  wire::PlayerText StatusText() const { return {szSTATUSMSG}; }
};

// Has the same single szREQID as S_37_REQ_ADDFRIEND and S_37_REQ_USERBLOCK. Only the id tells the
// three apart: 370011 here, 370020 and 370022 there.
struct S_37_REQ_SENDLIKE : wire::Request<S_37_REQ_SENDLIKE, GAME_PK::S_37_REQ_SENDLIKE> {
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szREQID", szREQID);
  }
};

// The three fields are visited whatever nISSUCCESS holds, so szSUCCESSID has its place in the body
// for a failed request too. Test nISSUCCESS before using it.
struct R_37_REQ_SENDLIKE : wire::Reply<R_37_REQ_SENDLIKE, GAME_PK::R_37_REQ_SENDLIKE> {
  WIRE_READER(R_37_REQ_SENDLIKE)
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

// A sender would fill szMSG through S_ID_REQ_CHAT::ChatText.
struct S_37_REQ_CHAT : wire::Request<S_37_REQ_CHAT, GAME_PK::S_37_REQ_CHAT> {
  std::string szREQID;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szREQID", szREQID);
    v.String("szMSG", szMSG);
  }
};

struct R_37_CHAT : wire::Reply<R_37_CHAT, GAME_PK::R_37_CHAT> {
  WIRE_READER(R_37_CHAT)
  std::string szMSGID;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szMSGID", szMSGID);
    v.String("szMSG", szMSG);
  }
  // The sender's id is wrapped like the line itself because the two are joined into one rich-text
  // string; markup in the id could otherwise restyle the text after it. Both views point into this
  // message and must not outlive it.
  wire::PlayerText SenderText() const { return {szMSGID}; }
  wire::PlayerText MessageText() const { return {szMSG}; }
};

struct R_37_CHATSTATE : wire::Reply<R_37_CHATSTATE, GAME_PK::R_37_CHATSTATE> {
  WIRE_READER(R_37_CHATSTATE)
  std::string szMSG;
  std::int32_t nBLOCK = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nBLOCK", nBLOCK);
  }
};

struct S_37_EMOSEND : wire::Request<S_37_EMOSEND, GAME_PK::S_37_EMOSEND> {
  std::string szID;
  std::int32_t nEINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.Byte("nEINDEX", nEINDEX);
  }
};

// Repeats the layout of S_37_EMOSEND under the next id, 370017. The index is a byte in both, so
// the two must change together if it ever needs more room.
struct R_37_EMOSEND : wire::Reply<R_37_EMOSEND, GAME_PK::R_37_EMOSEND> {
  WIRE_READER(R_37_EMOSEND)
  std::string szID;
  std::int32_t nEINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.Byte("nEINDEX", nEINDEX);
  }
};

// Names the receiver only. R_37_EMO_TOSEND puts szFROMID ahead of szTOID, so the first string
// means a different player in each direction.
struct S_37_EMO_TOSEND : wire::Request<S_37_EMO_TOSEND, GAME_PK::S_37_EMO_TOSEND> {
  std::string szTOID;
  std::int32_t nEMOINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTOID", szTOID);
    v.Byte("nEMOINDEX", nEMOINDEX);
  }
};

struct R_37_EMO_TOSEND : wire::Reply<R_37_EMO_TOSEND, GAME_PK::R_37_EMO_TOSEND> {
  WIRE_READER(R_37_EMO_TOSEND)
  std::string szFROMID;
  std::string szTOID;
  std::int32_t nEMOINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szFROMID", szFROMID);
    v.String("szTOID", szTOID);
    v.Byte("nEMOINDEX", nEMOINDEX);
  }
};

struct S_37_REQ_ADDFRIEND : wire::Request<S_37_REQ_ADDFRIEND, GAME_PK::S_37_REQ_ADDFRIEND> {
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szREQID", szREQID);
  }
};

struct R_37_LEVELUP : wire::Reply<R_37_LEVELUP, GAME_PK::R_37_LEVELUP> {
  WIRE_READER(R_37_LEVELUP)
  std::vector<st37_LEVELUP> lUSERS;
  template <class V>
  void fields(V& v) {
    // Bounded by the number of players, not by kRoomChairs as the seat list of R_37_CHAIRSTATE is.
    // Each entry carries its own user, level and two money amounts.
    wire::ListAtMost(v, "lUSERS", lUSERS, kRoomPlayers);
  }
};

struct S_37_REQ_USERBLOCK : wire::Request<S_37_REQ_USERBLOCK, GAME_PK::S_37_REQ_USERBLOCK> {
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szREQID", szREQID);
  }
};

// A new session key; the field dump shows it as "***".
struct R_37_SESSIONID : wire::Reply<R_37_SESSIONID, GAME_PK::R_37_SESSIONID> {
  WIRE_READER(R_37_SESSIONID)
  std::string szSESSIONID;
  template <class V>
  void fields(V& v) {
    v.String("szSESSIONID", szSESSIONID);
  }
};

// Holds the same user and level pair that begins an st37_LEVELUP entry, for one player and without
// the bonus amounts.
struct R_37_LEVELGAGE : wire::Reply<R_37_LEVELGAGE, GAME_PK::R_37_LEVELGAGE> {
  WIRE_READER(R_37_LEVELGAGE)
  st37_USER_BASE stUSER;
  st37_LEVEL stLV;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stLV", stLV);
  }
};

// The into-room record of family 37: no smallest or largest bet.
struct R_37_INTOROOMOK : wire::Reply<R_37_INTOROOMOK, GAME_PK::R_37_INTOROOMOK> {
  WIRE_READER(R_37_INTOROOMOK)
  std::int32_t nROOMIDX = 0;
  std::int32_t nNO = 0;
  std::int32_t nMAXUSER = 0;
  std::int32_t nCURCNT = 0;
  std::int32_t nSERIAL = 0;
  // The five rules appear in the same order and width as in st37_ROOM_MAKE, the settings sent with
  // S_37_CONNECT_INFO, so the two can be compared field by field.
  std::int32_t nRULE1 = 0;
  std::int32_t nRULE2 = 0;
  std::int32_t nRULE3 = 0;
  std::int32_t nRULE4 = 0;
  std::int32_t nRULE5 = 0;
  st37_INT64 stMIN_LIMIT;
  st37_INT64 stMAX_LIMIT;
  st37_INT64 stANTE;
  std::int32_t nCURVIEWPEOPLE = 0;
  std::int32_t nMAXVIEWPEOPLE = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nROOMIDX", nROOMIDX);
    v.Int32("nNO", nNO);
    v.Byte("nMAXUSER", nMAXUSER);
    v.Byte("nCURCNT", nCURCNT);
    // A byte like nSERIAL in st37_USER_BASE, so the value can be compared directly with the
    // serials in later messages.
    v.Byte("nSERIAL", nSERIAL);
    v.Byte("nRULE1", nRULE1);
    v.Byte("nRULE2", nRULE2);
    v.Byte("nRULE3", nRULE3);
    v.Byte("nRULE4", nRULE4);
    v.Byte("nRULE5", nRULE5);
    // The two limits and the ante share one type, so exchanging these calls would compile and
    // silently swap the amounts.
    v.Money("stMIN_LIMIT", stMIN_LIMIT);
    v.Money("stMAX_LIMIT", stMAX_LIMIT);
    v.Money("stANTE", stANTE);
    v.Byte("nCURVIEWPEOPLE", nCURVIEWPEOPLE);
    v.Byte("nMAXVIEWPEOPLE", nMAXVIEWPEOPLE);
  }
};

// stOUT must stay ahead of stHOST: they have the same type, and swapping them would report the
// host as the player who left. st37_CHAIR has no host mark, which makes stHOST the field to read
// for the host after a departure.
struct R_37_OTHERPLAYERLEFT : wire::Reply<R_37_OTHERPLAYERLEFT, GAME_PK::R_37_OTHERPLAYERLEFT> {
  WIRE_READER(R_37_OTHERPLAYERLEFT)
  st37_USER_BASE stOUT;
  st37_USER_BASE stHOST;
  template <class V>
  void fields(V& v) {
    v.Record("stOUT", stOUT);
    v.Record("stHOST", stHOST);
  }
};

struct S_37_OUTTOSESSIONROOM : wire::Request<S_37_OUTTOSESSIONROOM, GAME_PK::S_37_OUTTOSESSIONROOM> {
  template <class V>
  void fields(V&) {}
};

// nPORT is an Int32 because port numbers run up to 65535 and would not fit in a byte. With szIP
// and nCHNO it gives an address and a channel beside the user.
struct R_37_EXIT : wire::Reply<R_37_EXIT, GAME_PK::R_37_EXIT> {
  WIRE_READER(R_37_EXIT)
  st37_USER_BASE stUSER;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
  }
};

struct R_37_EXITBOOKING : wire::Reply<R_37_EXITBOOKING, GAME_PK::R_37_EXITBOOKING> {
  WIRE_READER(R_37_EXITBOOKING)
  st37_USER_BASE stUSER;
  std::int32_t nEXIT = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nEXIT", nEXIT);
  }
};

// Carries two complete seats, not seat numbers. stFROM and stTO each have a stUSER of their own,
// separate from the one at the top. nNEXTSTATE is an Int32 here, although nSTATE inside a seat is
// a byte.
struct R_37_CHAIRMOD : wire::Reply<R_37_CHAIRMOD, GAME_PK::R_37_CHAIRMOD> {
  WIRE_READER(R_37_CHAIRMOD)
  st37_USER_BASE stUSER;
  std::int32_t nNEXTSTATE = 0;
  st37_CHAIR stFROM;
  st37_CHAIR stTO;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nNEXTSTATE", nNEXTSTATE);
    v.Record("stFROM", stFROM);
    v.Record("stTO", stTO);
  }
};

// Has no amount, so the client cannot state one; the sum arrives in stTIP of R_37_SENDTO_TIP.
struct S_37_REQ_SENDTO_TIP : wire::Request<S_37_REQ_SENDTO_TIP, GAME_PK::S_37_REQ_SENDTO_TIP> {
  template <class V>
  void fields(V&) {}
};

struct R_37_SENDTO_TIP : wire::Reply<R_37_SENDTO_TIP, GAME_PK::R_37_SENDTO_TIP> {
  WIRE_READER(R_37_SENDTO_TIP)
  st37_USER_BASE stUSER;
  std::int32_t nTIME = 0;
  st37_USERMONEY stHAVEMONEY;
  st37_INT64 stTIP;
  std::string szTIP_MSG;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nTIME", nTIME);
    // A Record and not Money, since st37_USERMONEY is a pair of amounts. The balance itself is
    // therefore stHAVEMONEY.stHAVEMONEY, and the other amount is stHAVEMONEY.stGAPMONEY.
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Money("stTIP", stTIP);
    v.String("szTIP_MSG", szTIP_MSG);
  }
};

struct R_37_GAMEMESSAGE : wire::Reply<R_37_GAMEMESSAGE, GAME_PK::R_37_GAMEMESSAGE> {
  WIRE_READER(R_37_GAMEMESSAGE)
  std::string szMSG;
  std::int32_t nTYPE = 0;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nBUYIN = 0;
  std::int32_t nREQ_GOSHAP = 0;
  std::int32_t nCLOSESEC = 0;
  std::int32_t nQUEST = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nDISCONNECT", nDISCONNECT);
    v.Byte("nBUYIN", nBUYIN);
    v.Byte("nREQ_GOSHAP", nREQ_GOSHAP);
    v.Byte("nCLOSESEC", nCLOSESEC);
    // The last field and the only Int32 in this message. The flags before it are bytes, so reading
    // it at their width would leave part of the value unread.
    v.Int32("nQUEST", nQUEST);
  }
};

struct R_37_GAMESTEP : wire::Reply<R_37_GAMESTEP, GAME_PK::R_37_GAMESTEP> {
  WIRE_READER(R_37_GAMESTEP)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;
  template <class V>
  void fields(V& v) {
    // The step is a byte here, in S_37_GAMESYNC, in R_37_CHECKOK and in R_37_RESULTJACKPOT, so one
    // step value passes through all four unchanged. The time beside it is an Int32 and can exceed
    // 255.
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
  }
};

struct S_37_GAMESYNC : wire::Request<S_37_GAMESYNC, GAME_PK::S_37_GAMESYNC> {
  std::int32_t nSTEP = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
  }
};

struct R_37_BUTTONSET : wire::Reply<R_37_BUTTONSET, GAME_PK::R_37_BUTTONSET> {
  WIRE_READER(R_37_BUTTONSET)
  std::vector<st37_BUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

struct R_37_CURRENTSUN : wire::Reply<R_37_CURRENTSUN, GAME_PK::R_37_CURRENTSUN> {
  WIRE_READER(R_37_CURRENTSUN)
  st37_USER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
  }
};

// Starts with the step and step time in the layout of R_37_GAMESTEP, then adds the jackpot part.
// The fields after lANITIME have no fixed offset, because their position depends on the length of
// that list.
struct R_37_RESULTJACKPOT : wire::Reply<R_37_RESULTJACKPOT, GAME_PK::R_37_RESULTJACKPOT> {
  WIRE_READER(R_37_RESULTJACKPOT)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;
  std::int32_t nISJACKPOT = 0;
  std::vector<st37_TIME> lANITIME;
  std::int32_t nTO_POS = 0;
  st37_INT64 stJACKPOTMONEY;
  st37_INT64 stRESULTTOTAL;
  st37_USERMONEY stHAVEMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Byte("nISJACKPOT", nISJACKPOT);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Byte("nTO_POS", nTO_POS);
    v.Money("stJACKPOTMONEY", stJACKPOTMONEY);
    v.Money("stRESULTTOTAL", stRESULTTOTAL);
    v.Record("stHAVEMONEY", stHAVEMONEY);
  }
};

struct R_37_CHECKOK : wire::Reply<R_37_CHECKOK, GAME_PK::R_37_CHECKOK> {
  WIRE_READER(R_37_CHECKOK)
  std::int32_t nSTEP = 0;
  st37_USER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Record("stUSER", stUSER);
  }
};

struct S_37_REQ_AUTOSET : wire::Request<S_37_REQ_AUTOSET, GAME_PK::S_37_REQ_AUTOSET> {
  std::int32_t nAUTOSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nAUTOSTATE", nAUTOSTATE);
  }
};

struct R_37_AUTOSET : wire::Reply<R_37_AUTOSET, GAME_PK::R_37_AUTOSET> {
  WIRE_READER(R_37_AUTOSET)
  std::int32_t nISAUTO = 0;
  std::vector<st37_BUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    // Comes before the list. The rest of the body is laid out like R_37_BUTTONSET, so the same
    // button handling can serve both lists.
    v.Byte("nISAUTO", nISAUTO);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// 370137, shared with S_37_INTOROOM and S_37_SETVOICE; a received 370137 is read
// as this class.
struct R_37_CHAIRSTATE : wire::Reply<R_37_CHAIRSTATE, GAME_PK::R_37_CHAIRSTATE> {
  WIRE_READER(R_37_CHAIRSTATE)
  std::vector<st37_CHAIR> lCHAIRS;
  template <class V>
  void fields(V& v) {
    // Each entry is a full st37_CHAIR, and kRoomChairs bounds how many there may be.
    wire::ListAtMost(v, "lCHAIRS", lCHAIRS, kRoomChairs);
  }
};

// Sent under 370137, the id of R_37_CHAIRSTATE and S_37_SETVOICE too.
struct S_37_INTOROOM : wire::Request<S_37_INTOROOM, GAME_PK::S_37_INTOROOM> {
  std::int32_t nSESSIONINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSESSIONINDEX", nSESSIONINDEX);
  }
};

// Sent under 370137, the id of R_37_CHAIRSTATE and S_37_INTOROOM too.
struct S_37_SETVOICE : wire::Request<S_37_SETVOICE, GAME_PK::S_37_SETVOICE> {
  std::int32_t nVOICE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nVOICE", nVOICE);
  }
};

// The three jackpot messages share the st37_TIME list but not its place: it comes first here and
// in R_37_JACKPOTPOS, and last in R_37_JACKPOTOPEN. Keep each order as it is.
struct R_37_JACKPOTPREVIEW : wire::Reply<R_37_JACKPOTPREVIEW, GAME_PK::R_37_JACKPOTPREVIEW> {
  WIRE_READER(R_37_JACKPOTPREVIEW)
  std::vector<st37_TIME> lANITIME;
  std::string szMSG;
  std::int32_t nPER = 0;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.String("szMSG", szMSG);
    v.Byte("nPER", nPER);
  }
};

struct R_37_JACKPOTPOS : wire::Reply<R_37_JACKPOTPOS, GAME_PK::R_37_JACKPOTPOS> {
  WIRE_READER(R_37_JACKPOTPOS)
  std::vector<st37_TIME> lANITIME;
  std::int32_t nFROM_POS = 0;
  std::int32_t nTO_POS = 0;
  st37_INT64 stMONEY;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Byte("nFROM_POS", nFROM_POS);
    v.Byte("nTO_POS", nTO_POS);
    v.Money("stMONEY", stMONEY);
  }
};

struct R_37_JACKPOTOPEN : wire::Reply<R_37_JACKPOTOPEN, GAME_PK::R_37_JACKPOTOPEN> {
  WIRE_READER(R_37_JACKPOTOPEN)
  st37_INT64 stMONEY;
  std::string szMSG;
  std::int32_t nTO_POS = 0;
  std::vector<st37_TIME> lANITIME;
  template <class V>
  void fields(V& v) {
    v.Money("stMONEY", stMONEY);
    v.String("szMSG", szMSG);
    v.Byte("nTO_POS", nTO_POS);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
  }
};

struct S_37_REQ_AFKOFF : wire::Request<S_37_REQ_AFKOFF, GAME_PK::S_37_REQ_AFKOFF> {
  std::int32_t nONAUTO = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nONAUTO", nONAUTO);
  }
};

// Carries only the resulting state in one byte and names no user, unlike replies such as
// R_37_EXITBOOKING that begin with stUSER.
struct R_37_AFK : wire::Reply<R_37_AFK, GAME_PK::R_37_AFK> {
  WIRE_READER(R_37_AFK)
  std::int32_t nONOFF = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nONOFF", nONOFF);
  }
};
