/*
 * Gives each family-97 message one struct that hands its own type and its COMMON_PK id to
 * wire::Request or wire::Reply. The struct's fields() passes the members to a visitor with a label
 * and a wire kind, and that one list serves whichever visitor is handed in. The order of the calls
 * is the order on the wire, so moving, adding or dropping a call shifts what follows and both ends
 * must agree on it. The structs hold plain values that start at zero or empty. Beyond the list
 * bounds, checking a value is left to whoever uses it.
 */
#pragma once
// The room-common family 97, a numbered twin of family ID. Requests carry
// szGAMECODE right after nIDX (the client leaves it empty), replies carry it
// first (no handler reads it). The client uses the room-entry handshake, the
// four jackpot messages, R_97_CURRENTSUN, R_97_INTOROOMOK and S_97_REQ_AUTOSET;
// the other classes keep the family's layouts.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/CommonPk.h"
#include "wire/room/PlayerText.h"
#include "wire/room/RoomRecords.h"
#include "wire/room/TableBounds.h"

// ---------------------------------------------------------------------------
// Requests.

// The fields of S_ID_CONNECT_INFO; the handshake leaves szGAMECODE and
// stINFO.szPWD empty. szPWD carries the session key: the field dump shows "***".
struct S_97_CONNECT_INFO : wire::Request<S_97_CONNECT_INFO, COMMON_PK::S_97_CONNECT_INFO> {
  std::string szGAMECODE;
  std::string szID;
  std::string szPWD;
  std::int32_t nCHANNELNO = 0;
  // Held in 32 bits but visited as a Byte, so a value such as 300 cannot arrive whole. The same
  // limit holds for nLANG, nUSER_OPT, nUSER_PLAYCNT, nMAKE and nROOMMOVE.
  std::int32_t nOSTYPE = 0;
  std::int32_t nLANG = 0;
  std::string szVERSION;
  std::string szPROVIDEID;
  // Amounts of type stINT64 go through Money in this header, never through Record, although the
  // type is a struct.
  stINT64 stUSER_ANTE;
  std::int32_t nUSER_OPT = 0;
  std::int32_t nUSER_PLAYCNT = 0;
  std::int32_t nMAKE = 0;
  // Visited whatever nMAKE holds, because fields() has no branches; the record keeps its place in
  // the message even when it has nothing to say.
  stROOM_MAKE stINFO;
  std::int32_t nROOMMOVE = 0;
  std::int32_t nFROMCHANNEL = 0;
  template <class V>
  void fields(V& v) {
    // The call, not the member's type, picks the wire form: nCHANNELNO and nOSTYPE are both
    // int32_t, yet one goes through Int32 and the other through Byte.
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    // Nothing but the label sets this call apart from the other strings, so check that the dump
    // still masks the key before renaming it.
    v.String("szPWD", szPWD);
    v.Int32("nCHANNELNO", nCHANNELNO);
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
    // A full Int32 right after a Byte. Changing either kind alters the length of the message, not
    // just the range of the field.
    v.Int32("nFROMCHANNEL", nFROMCHANNEL);
  }
};

// Has no data of its own. S_97_PING, S_97_OUTTOSESSIONROOM, S_97_REQ_SENDTO_TIP and
// S_97_REQ_STANDUP have the same body, so the id is what tells them apart.
struct S_97_DISCONNECTED : wire::Request<S_97_DISCONNECTED, COMMON_PK::S_97_DISCONNECTED> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

// The sequence number and the empty game code: 6 bytes.
struct S_97_PING : wire::Request<S_97_PING, COMMON_PK::S_97_PING> {
  // The sequence number is not visited here, so a change to fields() cannot move it; the string
  // follows it.
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

// Its id, 970028, lies past 970024, so the twin's id cannot be worked out from the last two
// digits.
struct S_97_OUTTOSESSIONROOM : wire::Request<S_97_OUTTOSESSIONROOM, COMMON_PK::S_97_OUTTOSESSIONROOM> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

// Carries no amount and no recipient; the amount appears in R_97_SENDTO_TIP as stTIP.
struct S_97_REQ_SENDTO_TIP : wire::Request<S_97_REQ_SENDTO_TIP, COMMON_PK::S_97_REQ_SENDTO_TIP> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

// Names no seat, unlike S_97_REQ_SITDOWN, which sends nSERIAL.
struct S_97_REQ_STANDUP : wire::Request<S_97_REQ_STANDUP, COMMON_PK::S_97_REQ_STANDUP> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_97_REQ_USERINFO : wire::Request<S_97_REQ_USERINFO, COMMON_PK::S_97_REQ_USERINFO> {
  std::string szGAMECODE;
  std::string szID;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
  }
};

// The reply is called R_97_REQ_SENDLIKE, with REQ in its name as well; go by the S_ or R_ prefix
// to tell the direction.
struct S_97_REQ_SENDLIKE : wire::Request<S_97_REQ_SENDLIKE, COMMON_PK::S_97_REQ_SENDLIKE> {
  std::string szGAMECODE;
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szREQID", szREQID);
  }
};

// Never sent; a sender would fill szMSG through S_ID_REQ_CHAT::ChatText.
struct S_97_REQ_CHAT : wire::Request<S_97_REQ_CHAT, COMMON_PK::S_97_REQ_CHAT> {
  std::string szGAMECODE;
  std::string szREQID;
  // A plain string with no length limit or conversion in this struct, so the text has to be in its
  // final form before it is assigned.
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szREQID", szREQID);
    v.String("szMSG", szMSG);
  }
};

// Matches R_97_EMOSEND field for field, but the base and the id differ, so a layout change here
// does not carry over to the reply.
struct S_97_EMOSEND : wire::Request<S_97_EMOSEND, COMMON_PK::S_97_EMOSEND> {
  std::string szGAMECODE;
  std::string szID;
  std::int32_t nEINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    v.Byte("nEINDEX", nEINDEX);
  }
};

// Holds the receiver alone. R_97_EMO_TOSEND puts szFROMID before szTOID, so the two bodies cannot
// be read with one layout.
struct S_97_EMO_TOSEND : wire::Request<S_97_EMO_TOSEND, COMMON_PK::S_97_EMO_TOSEND> {
  std::string szGAMECODE;
  std::string szTOID;
  std::int32_t nEMOINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szTOID", szTOID);
    v.Byte("nEMOINDEX", nEMOINDEX);
  }
};

struct S_97_REQ_ADDFRIEND : wire::Request<S_97_REQ_ADDFRIEND, COMMON_PK::S_97_REQ_ADDFRIEND> {
  std::string szGAMECODE;
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szREQID", szREQID);
  }
};

// Same body as S_97_REQ_ADDFRIEND; a wrong id in the base would still compile and send a
// well-formed message with another meaning.
struct S_97_REQ_USERBLOCK : wire::Request<S_97_REQ_USERBLOCK, COMMON_PK::S_97_REQ_USERBLOCK> {
  std::string szGAMECODE;
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szREQID", szREQID);
  }
};

struct S_97_INTOROOM : wire::Request<S_97_INTOROOM, COMMON_PK::S_97_INTOROOM> {
  std::string szGAMECODE;
  // The default 0 goes out like a chosen index. Nothing marks the field as unset, so a sender has
  // to assign it.
  std::int32_t nSESSIONINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nSESSIONINDEX", nSESSIONINDEX);
  }
};

struct S_97_GAMESYNC : wire::Request<S_97_GAMESYNC, COMMON_PK::S_97_GAMESYNC> {
  std::string szGAMECODE;
  // One byte here and in R_97_GAMESTEP. Keep both at the same width so that a step number fits in
  // either direction.
  std::int32_t nSTEP = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nSTEP", nSTEP);
  }
};

// Sent by the animal-dice table's auto-play control with nAUTOSTATE 0.
struct S_97_REQ_AUTOSET : wire::Request<S_97_REQ_AUTOSET, COMMON_PK::S_97_REQ_AUTOSET> {
  std::string szGAMECODE;
  // The default equals the value the auto-play control sends, so changing it would alter the
  // message of a sender that leaves the field alone.
  std::int32_t nAUTOSTATE = 0;
  std::int32_t nAUTO_TYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nAUTOSTATE", nAUTOSTATE);
    // Sent even when nAUTOSTATE is 0, so the message always has both bytes.
    v.Byte("nAUTO_TYPE", nAUTO_TYPE);
  }
};

struct S_97_SETVOICE : wire::Request<S_97_SETVOICE, COMMON_PK::S_97_SETVOICE> {
  std::string szGAMECODE;
  std::int32_t nVOICE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nVOICE", nVOICE);
  }
};

// The id does not say everything: nONAUTO goes with it and is 0 unless the sender sets it.
struct S_97_REQ_AFKOFF : wire::Request<S_97_REQ_AFKOFF, COMMON_PK::S_97_REQ_AFKOFF> {
  std::string szGAMECODE;
  std::int32_t nONAUTO = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nONAUTO", nONAUTO);
  }
};

// Sends nSIT_NO as an Int32, the kind R_97_BUYININFO uses for it, so the number can come back
// unchanged.
struct S_97_REQ_BUYIN_INFO : wire::Request<S_97_REQ_BUYIN_INFO, COMMON_PK::S_97_REQ_BUYIN_INFO> {
  std::string szGAMECODE;
  std::int32_t nSIT_NO = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nSIT_NO", nSIT_NO);
  }
};

// The seat is a one-byte nSERIAL here, as in R_97_INTOROOMOK, not the Int32 nSIT_NO of the buy-in
// messages.
struct S_97_REQ_SITDOWN : wire::Request<S_97_REQ_SITDOWN, COMMON_PK::S_97_REQ_SITDOWN> {
  std::string szGAMECODE;
  std::int32_t nSERIAL = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nSERIAL", nSERIAL);
  }
};

// Carries one free string that nothing here parses or limits. Its id stands apart from the
// unbroken run that ends at 970057.
struct S_97_REQ_CHEAT : wire::Request<S_97_REQ_CHEAT, COMMON_PK::S_97_REQ_CHEAT> {
  std::string szGAMECODE;
  std::string szCHEATSTRING;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szCHEATSTRING", szCHEATSTRING);
  }
};

// ---------------------------------------------------------------------------
// Replies.

struct R_97_CONNECTED : wire::Reply<R_97_CONNECTED, COMMON_PK::R_97_CONNECTED> {
  // Repeats the struct's own name. When a reply is copied to make a new one, change this argument
  // together with the struct name, the first base argument and the id.
  WIRE_READER(R_97_CONNECTED)
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct R_97_CONNECT_OK : wire::Reply<R_97_CONNECT_OK, COMMON_PK::R_97_CONNECT_OK> {
  WIRE_READER(R_97_CONNECT_OK)
  std::string szGAMECODE;
  std::int32_t nCHLVL = 0;
  std::string szCHNNAME;
  template <class V>
  void fields(V& v) {
    // Has to be visited although no handler reads it: without this call, nCHLVL would be taken
    // from the bytes of the string.
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHLVL", nCHLVL);
    v.String("szCHNNAME", szCHNNAME);
  }
};

// Its body differs from that of R_97_CONNECT_OK after the first field, so the id must be known
// before either can be read.
struct R_97_CONNECT_ERROR : wire::Reply<R_97_CONNECT_ERROR, COMMON_PK::R_97_CONNECT_ERROR> {
  WIRE_READER(R_97_CONNECT_ERROR)
  std::string szGAMECODE;
  std::int32_t nTYPE = 0;
  std::string szERRMSG;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nTYPE", nTYPE);
    v.String("szERRMSG", szERRMSG);
    // Follows two strings of varying length and so has no fixed offset; it can be reached only by
    // visiting the fields in order.
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};

struct R_97_PING : wire::Reply<R_97_PING, COMMON_PK::R_97_PING> {
  WIRE_READER(R_97_PING)
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

// Close to R_97_GAMEMESSAGE but not a prefix of it: the third byte after szMSG is nREQ_GOSHOP here
// and nBUYIN there.
struct R_97_MESSAGE : wire::Reply<R_97_MESSAGE, COMMON_PK::R_97_MESSAGE> {
  WIRE_READER(R_97_MESSAGE)
  std::string szGAMECODE;
  std::string szMSG;
  std::int32_t nTYPE = 0;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nREQ_GOSHOP = 0;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szMSG", szMSG);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nDISCONNECT", nDISCONNECT);
    v.Byte("nREQ_GOSHOP", nREQ_GOSHOP);
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};

struct R_97_USERINFO : wire::Reply<R_97_USERINFO, COMMON_PK::R_97_USERINFO> {
  WIRE_READER(R_97_USERINFO)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  std::int32_t nSEX = 0;
  stLEVEL stLV;
  stPHOTO_INFO stPHOTO;
  stINT64 stMONEY;
  std::string szSTATUSMSG;
  std::int32_t nBLOCK = 0;
  std::int32_t nLIKE = 0;
  std::int32_t nADDFRIEND = 0;
  // A count in 32 bits, while nLIKE beside it is a single byte.
  std::int32_t nLIKECNT = 0;
  std::vector<stBUTTONSET> lBTN;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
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
    // The bound kRoomButtons goes in with the list, as it does for the button lists of
    // R_97_AUTOSET and R_97_BUTTONSET. Raise it for the three together.
    wire::ListAtMost(v, "lBTN", lBTN, kRoomButtons);
  }
  // Hands out the status message as a PlayerText, so code that shows it gets a type distinct from
  // the game's own strings.
  wire::PlayerText StatusText() const { return {szSTATUSMSG}; }
};

struct R_97_REQ_SENDLIKE : wire::Reply<R_97_REQ_SENDLIKE, COMMON_PK::R_97_REQ_SENDLIKE> {
  WIRE_READER(R_97_REQ_SENDLIKE)
  std::string szGAMECODE;
  std::int32_t nISSUCCESS = 0;
  std::string szRESULTMSG;
  // Visited whatever nISSUCCESS says, so a failed request still has this string in its place,
  // possibly empty.
  std::string szSUCCESSID;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szRESULTMSG", szRESULTMSG);
    v.String("szSUCCESSID", szSUCCESSID);
  }
};

struct R_97_CHAT : wire::Reply<R_97_CHAT, COMMON_PK::R_97_CHAT> {
  WIRE_READER(R_97_CHAT)
  std::string szGAMECODE;
  std::string szMSGID;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szMSGID", szMSGID);
    v.String("szMSG", szMSG);
  }
  // szMSGID identifies the sender, not the message, and is wrapped as player text just like the
  // message itself.
  wire::PlayerText SenderText() const { return {szMSGID}; }
  wire::PlayerText MessageText() const { return {szMSG}; }
};

struct R_97_CHATSTATE : wire::Reply<R_97_CHATSTATE, COMMON_PK::R_97_CHATSTATE> {
  WIRE_READER(R_97_CHATSTATE)
  std::string szGAMECODE;
  std::string szMSG;
  std::int32_t nBLOCK = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szMSG", szMSG);
    v.Byte("nBLOCK", nBLOCK);
  }
};

struct R_97_EMOSEND : wire::Reply<R_97_EMOSEND, COMMON_PK::R_97_EMOSEND> {
  WIRE_READER(R_97_EMOSEND)
  std::string szGAMECODE;
  std::string szID;
  std::int32_t nEINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szID", szID);
    v.Byte("nEINDEX", nEINDEX);
  }
};

struct R_97_EMO_TOSEND : wire::Reply<R_97_EMO_TOSEND, COMMON_PK::R_97_EMO_TOSEND> {
  WIRE_READER(R_97_EMO_TOSEND)
  std::string szGAMECODE;
  std::string szFROMID;
  std::string szTOID;
  // Labelled nEMOINDEX here and in S_97_EMO_TOSEND, but nEINDEX in the EMOSEND pair; a search for
  // one misses the other.
  std::int32_t nEMOINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szFROMID", szFROMID);
    v.String("szTOID", szTOID);
    v.Byte("nEMOINDEX", nEMOINDEX);
  }
};

// Can report several players at once, up to the bound kRoomPlayers, whereas R_97_LEVELGAGE carries
// exactly one user and one level.
struct R_97_LEVELUP : wire::Reply<R_97_LEVELUP, COMMON_PK::R_97_LEVELUP> {
  WIRE_READER(R_97_LEVELUP)
  std::string szGAMECODE;
  std::vector<stLEVELUP> lUSERS;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    wire::ListAtMost(v, "lUSERS", lUSERS, kRoomPlayers);
  }
};

// A new session key; the field dump shows it as "***".
struct R_97_SESSIONID : wire::Reply<R_97_SESSIONID, COMMON_PK::R_97_SESSIONID> {
  WIRE_READER(R_97_SESSIONID)
  std::string szGAMECODE;
  std::string szSESSIONID;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    // Visited as an ordinary string. Code that logs the member directly, not through the dump,
    // would write out the real key.
    v.String("szSESSIONID", szSESSIONID);
  }
};

struct R_97_LEVELGAGE : wire::Reply<R_97_LEVELGAGE, COMMON_PK::R_97_LEVELGAGE> {
  WIRE_READER(R_97_LEVELGAGE)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  stLEVEL stLV;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
    v.Record("stLV", stLV);
  }
};

// The into-room record of family 97: no smallest or largest bet.
struct R_97_INTOROOMOK : wire::Reply<R_97_INTOROOMOK, COMMON_PK::R_97_INTOROOMOK> {
  WIRE_READER(R_97_INTOROOMOK)
  std::string szGAMECODE;
  // nROOMIDX and nNO are the two Int32 fields; the other counts, the serial and the rules are
  // single bytes.
  std::int32_t nROOMIDX = 0;
  std::int32_t nNO = 0;
  std::int32_t nMAXUSER = 0;
  std::int32_t nCURCNT = 0;
  std::int32_t nSERIAL = 0;
  // Five separate bytes rather than a list, so there is no count on the wire and the five places
  // are fixed.
  std::int32_t nRULE1 = 0;
  std::int32_t nRULE2 = 0;
  std::int32_t nRULE3 = 0;
  std::int32_t nRULE4 = 0;
  std::int32_t nRULE5 = 0;
  stINT64 stMIN_LIMIT;
  stINT64 stMAX_LIMIT;
  stINT64 stANTE;
  std::int32_t nCURVIEWPEOPLE = 0;
  std::int32_t nMAXVIEWPEOPLE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nROOMIDX", nROOMIDX);
    v.Int32("nNO", nNO);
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
    // The current count comes before the maximum here, the reverse of nMAXUSER and nCURCNT above.
    // Both pairs are bytes, so a swap would parse without an error and show up only as wrong
    // numbers.
    v.Byte("nCURVIEWPEOPLE", nCURVIEWPEOPLE);
    v.Byte("nMAXVIEWPEOPLE", nMAXVIEWPEOPLE);
  }
};

struct R_97_OTHERPLAYERLEFT : wire::Reply<R_97_OTHERPLAYERLEFT, COMMON_PK::R_97_OTHERPLAYERLEFT> {
  WIRE_READER(R_97_OTHERPLAYERLEFT)
  std::string szGAMECODE;
  stUSER_BASE stOUT;
  stUSER_BASE stHOST;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    // stOUT and stHOST have the same type, so exchanging these two calls would go unnoticed by the
    // compiler and swap the two users.
    v.Record("stOUT", stOUT);
    v.Record("stHOST", stHOST);
  }
};

struct R_97_EXIT : wire::Reply<R_97_EXIT, COMMON_PK::R_97_EXIT> {
  WIRE_READER(R_97_EXIT)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
    v.String("szIP", szIP);
    // A port can be as high as 65535, which a Byte could not hold.
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
  }
};

struct R_97_EXITBOOKING : wire::Reply<R_97_EXITBOOKING, COMMON_PK::R_97_EXITBOOKING> {
  WIRE_READER(R_97_EXITBOOKING)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  std::int32_t nEXIT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
    v.Byte("nEXIT", nEXIT);
  }
};

// Carries a list of chairs under the bound kRoomChairs, while R_97_CHAIRMOD describes one change
// with a chair before and a chair after.
struct R_97_CHAIRSTATE : wire::Reply<R_97_CHAIRSTATE, COMMON_PK::R_97_CHAIRSTATE> {
  WIRE_READER(R_97_CHAIRSTATE)
  std::string szGAMECODE;
  std::vector<stCHAIR> lCHAIRS;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    wire::ListAtMost(v, "lCHAIRS", lCHAIRS, kRoomChairs);
  }
};

struct R_97_CHAIRMOD : wire::Reply<R_97_CHAIRMOD, COMMON_PK::R_97_CHAIRMOD> {
  WIRE_READER(R_97_CHAIRMOD)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  std::int32_t nNEXTSTATE = 0;
  stCHAIR stFROM;
  stCHAIR stTO;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
    // An Int32, although the step and flag fields of neighbouring messages are bytes.
    v.Int32("nNEXTSTATE", nNEXTSTATE);
    v.Record("stFROM", stFROM);
    v.Record("stTO", stTO);
  }
};

struct R_97_SENDTO_TIP : wire::Reply<R_97_SENDTO_TIP, COMMON_PK::R_97_SENDTO_TIP> {
  WIRE_READER(R_97_SENDTO_TIP)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  stUSERMONEY stHAVEMONEY;
  stINT64 stTIP;
  std::string szTIP_MSG;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
    // stUSERMONEY is a record with its own layout, so it goes through Record, while the single
    // amount stTIP goes through Money.
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Money("stTIP", stTIP);
    v.String("szTIP_MSG", szTIP_MSG);
  }
};

// PlanGameMessage takes R_ID_GAMEMESSAGE, not this class, so its rules do not apply to this
// message by themselves.
struct R_97_GAMEMESSAGE : wire::Reply<R_97_GAMEMESSAGE, COMMON_PK::R_97_GAMEMESSAGE> {
  WIRE_READER(R_97_GAMEMESSAGE)
  std::string szGAMECODE;
  std::string szMSG;
  std::int32_t nTYPE = 0;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nBUYIN = 0;
  // Spelled nREQ_GOSHAP here and nREQ_GOSHOP in R_97_MESSAGE; the label passed to the visitor
  // follows the member in each.
  std::int32_t nREQ_GOSHAP = 0;
  std::int32_t nCLOSESEC = 0;
  std::int32_t nQUEST = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szMSG", szMSG);
    v.Byte("nTYPE", nTYPE);
    v.Byte("nDISCONNECT", nDISCONNECT);
    v.Byte("nBUYIN", nBUYIN);
    v.Byte("nREQ_GOSHAP", nREQ_GOSHAP);
    v.Byte("nCLOSESEC", nCLOSESEC);
    v.Int32("nQUEST", nQUEST);
  }
};

struct R_97_GAMESTEP : wire::Reply<R_97_GAMESTEP, COMMON_PK::R_97_GAMESTEP> {
  WIRE_READER(R_97_GAMESTEP)
  std::string szGAMECODE;
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;
  std::int32_t nSTART_END = 0;
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nSTEP", nSTEP);
    // Four bytes wide between two single bytes, so a long time fits, but the fields around it must
    // not be widened to match.
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Byte("nSTART_END", nSTART_END);
    v.Record("stUSER", stUSER);
  }
};

struct R_97_AUTOSET : wire::Reply<R_97_AUTOSET, COMMON_PK::R_97_AUTOSET> {
  WIRE_READER(R_97_AUTOSET)
  std::string szGAMECODE;
  std::int32_t nISAUTO = 0;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nISAUTO", nISAUTO);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// nPER switches the special card images on; szMSG and nISPLAYING are not read.
struct R_97_JACKPOTPREVIEW : wire::Reply<R_97_JACKPOTPREVIEW, COMMON_PK::R_97_JACKPOTPREVIEW> {
  WIRE_READER(R_97_JACKPOTPREVIEW)
  std::string szGAMECODE;
  std::string szMSG;
  std::int32_t nPER = 0;
  std::int32_t nISPLAYING = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    // Not read by a handler, yet it must be visited because nPER comes after it and could not be
    // found otherwise.
    v.String("szMSG", szMSG);
    v.Byte("nPER", nPER);
    v.Byte("nISPLAYING", nISPLAYING);
  }
};

// The jackpot moves between seat serials; a position above 19 is no seat.
struct R_97_JACKPOTPOS : wire::Reply<R_97_JACKPOTPOS, COMMON_PK::R_97_JACKPOTPOS> {
  WIRE_READER(R_97_JACKPOTPOS)
  std::string szGAMECODE;
  std::int32_t nFROM_POS = 0;
  std::int32_t nTO_POS = 0;
  stINT64 stMONEY;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nFROM_POS", nFROM_POS);
    v.Byte("nTO_POS", nTO_POS);
    v.Money("stMONEY", stMONEY);
  }
  // Both ends count: 0 and 19 are seats, -1 and 20 are not. Test nFROM_POS and nTO_POS separately,
  // since either one may be no seat.
  static constexpr bool IsSeat(std::int32_t pos) { return pos >= 0 && pos <= 19; }
};

struct R_97_JACKPOTOPEN : wire::Reply<R_97_JACKPOTOPEN, COMMON_PK::R_97_JACKPOTOPEN> {
  WIRE_READER(R_97_JACKPOTOPEN)
  std::string szGAMECODE;
  stINT64 stMONEY;
  std::string szMSG;
  std::int32_t nTO_POS = 0;
  std::int32_t nISPLAYING = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    // The amount comes first here, whereas R_97_JACKPOTPOS puts it after the positions.
    v.Money("stMONEY", stMONEY);
    v.String("szMSG", szMSG);
    v.Byte("nTO_POS", nTO_POS);
    v.Byte("nISPLAYING", nISPLAYING);
  }
};

// fields() does not branch on nISJACKPOT, so the position and the amounts are in the message
// whether or not the flag is set.
struct R_97_RESULTJACKPOT : wire::Reply<R_97_RESULTJACKPOT, COMMON_PK::R_97_RESULTJACKPOT> {
  WIRE_READER(R_97_RESULTJACKPOT)
  std::string szGAMECODE;
  std::int32_t nISJACKPOT = 0;
  std::int32_t nTO_POS = 0;
  stINT64 stJACKPOTMONEY;
  stINT64 stRESULTTOTAL;
  stUSERMONEY stHAVEMONEY;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nISJACKPOT", nISJACKPOT);
    v.Byte("nTO_POS", nTO_POS);
    v.Money("stJACKPOTMONEY", stJACKPOTMONEY);
    v.Money("stRESULTTOTAL", stRESULTTOTAL);
    v.Record("stHAVEMONEY", stHAVEMONEY);
  }
};

struct R_97_CHECKOK : wire::Reply<R_97_CHECKOK, COMMON_PK::R_97_CHECKOK> {
  WIRE_READER(R_97_CHECKOK)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
  }
};

struct R_97_BUTTONSET : wire::Reply<R_97_BUTTONSET, COMMON_PK::R_97_BUTTONSET> {
  WIRE_READER(R_97_BUTTONSET)
  std::string szGAMECODE;
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// Same body as R_97_CHECKOK: the user record is the whole content, and the id gives it its
// meaning.
struct R_97_CURRENTSUN : wire::Reply<R_97_CURRENTSUN, COMMON_PK::R_97_CURRENTSUN> {
  WIRE_READER(R_97_CURRENTSUN)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
  }
};

struct R_97_AFK : wire::Reply<R_97_AFK, COMMON_PK::R_97_AFK> {
  WIRE_READER(R_97_AFK)
  std::string szGAMECODE;
  std::int32_t nONOFF = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nONOFF", nONOFF);
  }
};

// The three amounts share one type, so their order is all that separates them. Nothing here checks
// that stMIN_BUYIN is not above stMAX_BUYIN.
struct R_97_BUYININFO : wire::Reply<R_97_BUYININFO, COMMON_PK::R_97_BUYININFO> {
  WIRE_READER(R_97_BUYININFO)
  std::string szGAMECODE;
  std::int32_t nSIT_NO = 0;
  stINT64 stMONEY;
  stINT64 stMIN_BUYIN;
  stINT64 stMAX_BUYIN;
  std::int32_t nBUYIN_PER = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nSIT_NO", nSIT_NO);
    v.Money("stMONEY", stMONEY);
    v.Money("stMIN_BUYIN", stMIN_BUYIN);
    v.Money("stMAX_BUYIN", stMAX_BUYIN);
    v.Int32("nBUYIN_PER", nBUYIN_PER);
  }
};

// Built like R_97_EXITBOOKING, a user record and one byte, but with its own label and id.
struct R_97_STANDUPBOOKING : wire::Reply<R_97_STANDUPBOOKING, COMMON_PK::R_97_STANDUPBOOKING> {
  WIRE_READER(R_97_STANDUPBOOKING)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  std::int32_t nSTANDUP = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
    v.Byte("nSTANDUP", nSTANDUP);
  }
};

// Has no nCLOSESEC, unlike R_97_SITERR, so the two error replies cannot share a layout.
struct R_97_STANDUPERR : wire::Reply<R_97_STANDUPERR, COMMON_PK::R_97_STANDUPERR> {
  WIRE_READER(R_97_STANDUPERR)
  std::string szGAMECODE;
  std::string szERRMSG;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szERRMSG", szERRMSG);
  }
};

struct R_97_GIVEUP : wire::Reply<R_97_GIVEUP, COMMON_PK::R_97_GIVEUP> {
  WIRE_READER(R_97_GIVEUP)
  std::string szGAMECODE;
  stUSER_BASE stUSER;
  stINT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.Record("stUSER", stUSER);
    // The amount follows the user record, so the record's layout must be right for it to be read
    // correctly.
    v.Money("stBETMONEY", stBETMONEY);
  }
};

struct R_97_SITERR : wire::Reply<R_97_SITERR, COMMON_PK::R_97_SITERR> {
  WIRE_READER(R_97_SITERR)
  std::string szGAMECODE;
  std::string szERRMSG;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szERRMSG", szERRMSG);
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};
