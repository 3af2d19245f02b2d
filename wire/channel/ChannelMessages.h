/*
 * Declares the messages of the family as plain data, each class tied to one PK id and given a
 * fields method that shows its members to a visitor in layout order. Requests derive from
 * wire::Request with wire::Channel as the last argument; replies derive from wire::Reply and name
 * themselves to WIRE_READER. The visitor call, not the member's type, says how a number travels,
 * since Byte and Int32 fields are both int32 members. Plain numbers start at zero and strings and
 * lists start empty, and a field left unset is still visited. Records used by several messages
 * come from ChannelRecords.h, so a change to one reaches each message that holds it.
 */
#pragma once
// The channel family 99 on the room connection. Its requests carry no sequence
// number: a body is its fields alone. The client reads only
// R_99_CR_EXE_SENDMESSAGE_TEXT01 and sends none of the requests; the other
// classes keep the family's layouts.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/channel/ChannelRecords.h"
#include "wire/lobby/Pk.h"

// The visitor parameter is unnamed because there is no member to show it. The method is still
// declared, as in the family's other empty messages, so that generic code can call fields on this
// class too.
struct R_99_CR_CONNECTED : wire::Reply<R_99_CR_CONNECTED, PK::R_99_CR_CONNECTED> {
  WIRE_READER(R_99_CR_CONNECTED)
  template <class V>
  void fields(V&) {}
};

// szAUTHKEY is a credential: the field dump shows it as "***".
struct S_99_CR_REQ_AUTHCHANNEL01
    : wire::Request<S_99_CR_REQ_AUTHCHANNEL01, PK::S_99_CR_REQ_AUTHCHANNEL01, wire::Channel> {
  std::int32_t nCHANNELTYPE = 0;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  std::string szAUTHKEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nCHANNELTYPE", nCHANNELTYPE);
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
    // This is the same String call as for szIP, so a visitor can tell the key apart only by its
    // name or its place. The masking is therefore done outside this class, and a rename here has
    // to be checked against it.
    v.String("szAUTHKEY", szAUTHKEY);
  }
};

// With no fields, the arrival of this id is all the message can tell; it does not repeat the
// channel type or number from S_99_CR_REQ_AUTHCHANNEL01.
struct R_99_CR_SUCC_AUTHCHANNEL01 : wire::Reply<R_99_CR_SUCC_AUTHCHANNEL01, PK::R_99_CR_SUCC_AUTHCHANNEL01> {
  WIRE_READER(R_99_CR_SUCC_AUTHCHANNEL01)
  template <class V>
  void fields(V&) {}
};

// An empty body: the connection sends the id alone.
struct S_99_CR_REQ_PING01 : wire::Request<S_99_CR_REQ_PING01, PK::S_99_CR_REQ_PING01, wire::Channel> {
  template <class V>
  void fields(V&) {}
};

// Has no fields, like S_99_CR_REQ_PING01, so nothing in the body ties it to one particular ping.
struct R_99_CR_REC_PING01 : wire::Reply<R_99_CR_REC_PING01, PK::R_99_CR_REC_PING01> {
  WIRE_READER(R_99_CR_REC_PING01)
  template <class V>
  void fields(V&) {}
};

struct R_99_CR_EXE_DISCONNECTUSER01
    : wire::Reply<R_99_CR_EXE_DISCONNECTUSER01, PK::R_99_CR_EXE_DISCONNECTUSER01> {
  WIRE_READER(R_99_CR_EXE_DISCONNECTUSER01)
  std::string szTARGETID;
  std::int32_t nTARGETTYPE = 0;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  std::int32_t nROOMNO = 0;
  std::int32_t nMESSAGEFORM = 0;
  std::int32_t nTITLE = 0;
  std::int32_t nMESSAGE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.Byte("nTARGETTYPE", nTARGETTYPE);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    v.Int32("nROOMNO", nROOMNO);
    v.Byte("nMESSAGEFORM", nMESSAGEFORM);
    // nTITLE and nMESSAGE are numbers here, as in R_99_CR_EXE_SENDMESSAGE_IDX01, whereas
    // R_99_CR_EXE_SENDMESSAGE_TEXT01 carries its title and message as strings.
    v.Int32("nTITLE", nTITLE);
    v.Int32("nMESSAGE", nMESSAGE);
  }
};

struct S_99_CR_REQ_PASSMESSAGE01
    : wire::Request<S_99_CR_REQ_PASSMESSAGE01, PK::S_99_CR_REQ_PASSMESSAGE01, wire::Channel> {
  std::int32_t nMSGTYPE = 0;
  std::string szTARGETID;
  std::int32_t nMESSAGEFORM = 0;
  std::string szTITLE;
  std::string szMESSAGE;
  std::string szJACKPOT_ID;
  std::string szJACKPOT_NICK;
  std::string szJACKPOT_PHOTO;
  // The _H and _L members travel as separate Int32 fields, not as a Money record. Both halves of a
  // pair have to be set, since one left alone stays zero.
  std::int32_t nJACKPOT_GMONEY_H = 0;
  std::int32_t nJACKPOT_GMONEY_L = 0;
  std::int32_t nJACKPOT_JMONEY_H = 0;
  std::int32_t nJACKPOT_JMONEY_L = 0;
  std::int32_t nJACKPOT_ANTE_H = 0;
  std::int32_t nJACKPOT_ANTE_L = 0;
  std::int32_t nJACKPOT_ROOMNO = 0;
  template <class V>
  void fields(V& v) {
    // nMSGTYPE is an Int32 while nMESSAGEFORM, two calls further on, is a Byte. Exchanging the two
    // kinds would still compile, because both members are int32, but it would change the layout.
    v.Int32("nMSGTYPE", nMSGTYPE);
    v.String("szTARGETID", szTARGETID);
    v.Byte("nMESSAGEFORM", nMESSAGEFORM);
    v.String("szTITLE", szTITLE);
    v.String("szMESSAGE", szMESSAGE);
    v.String("szJACKPOT_ID", szJACKPOT_ID);
    v.String("szJACKPOT_NICK", szJACKPOT_NICK);
    v.String("szJACKPOT_PHOTO", szJACKPOT_PHOTO);
    v.Int32("nJACKPOT_GMONEY_H", nJACKPOT_GMONEY_H);
    v.Int32("nJACKPOT_GMONEY_L", nJACKPOT_GMONEY_L);
    v.Int32("nJACKPOT_JMONEY_H", nJACKPOT_JMONEY_H);
    v.Int32("nJACKPOT_JMONEY_L", nJACKPOT_JMONEY_L);
    v.Int32("nJACKPOT_ANTE_H", nJACKPOT_ANTE_H);
    v.Int32("nJACKPOT_ANTE_L", nJACKPOT_ANTE_L);
    v.Int32("nJACKPOT_ROOMNO", nJACKPOT_ROOMNO);
  }
};

// Close to R_99_CR_EXE_SENDMESSAGE_TEXT01 but not interchangeable with it: title and message are
// Int32 numbers here, and the body ends at nCR_MSGTYPE, where the text form goes on with two
// jackpot strings.
struct R_99_CR_EXE_SENDMESSAGE_IDX01
    : wire::Reply<R_99_CR_EXE_SENDMESSAGE_IDX01, PK::R_99_CR_EXE_SENDMESSAGE_IDX01> {
  WIRE_READER(R_99_CR_EXE_SENDMESSAGE_IDX01)
  std::int32_t nCR_TARGETTYPE = 0;
  std::string szCR_TARGETID;
  std::string szCR_GAMECODE;
  std::int32_t nCR_CHANNELLEVEL = 0;
  std::int32_t nCR_CHNO = 0;
  std::int32_t nCR_ROOMNO = 0;
  std::int32_t nCR_MESSAGEFORM = 0;
  std::int32_t nSKIP = 0;
  std::int32_t nCR_TITLE = 0;
  std::int32_t nCR_MESSAGE = 0;
  std::int32_t nOKBTNACTION = 0;
  std::string szNEXTSCENE;
  std::string szOPENURL;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nCLOSESEC = 0;
  std::int32_t nCR_MSGTYPE = 0;
  template <class V>
  void fields(V& v) {
    // The names passed here carry a CR_ part that the text form lacks. A visitor that goes by name
    // sees nCR_ROOMNO in this class and nROOMNO in the other.
    v.Byte("nCR_TARGETTYPE", nCR_TARGETTYPE);
    v.String("szCR_TARGETID", szCR_TARGETID);
    v.String("szCR_GAMECODE", szCR_GAMECODE);
    v.Byte("nCR_CHANNELLEVEL", nCR_CHANNELLEVEL);
    v.Int32("nCR_CHNO", nCR_CHNO);
    v.Int32("nCR_ROOMNO", nCR_ROOMNO);
    v.Byte("nCR_MESSAGEFORM", nCR_MESSAGEFORM);
    v.Byte("nSKIP", nSKIP);
    v.Int32("nCR_TITLE", nCR_TITLE);
    v.Int32("nCR_MESSAGE", nCR_MESSAGE);
    v.Byte("nOKBTNACTION", nOKBTNACTION);
    v.String("szNEXTSCENE", szNEXTSCENE);
    v.String("szOPENURL", szOPENURL);
    v.Byte("nDISCONNECT", nDISCONNECT);
    v.Byte("nCLOSESEC", nCLOSESEC);
    v.Int32("nCR_MSGTYPE", nCR_MSGTYPE);
  }
};

struct R_99_CR_SET_CHANNELSERVICE01
    : wire::Reply<R_99_CR_SET_CHANNELSERVICE01, PK::R_99_CR_SET_CHANNELSERVICE01> {
  WIRE_READER(R_99_CR_SET_CHANNELSERVICE01)
  std::int32_t nTARGETTYPE = 0;
  std::int32_t nSERVICE = 0;
  std::string szGAMECODE;
  std::int32_t nCHLV = 0;
  std::int32_t nCHANNELNO = 0;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.Byte("nTARGETTYPE", nTARGETTYPE);
    // Two Bytes stand side by side here, so swapping this call with the one before it would keep
    // the same sequence of kinds and only exchange the values.
    v.Byte("nSERVICE", nSERVICE);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHLV", nCHLV);
    v.Int32("nCHANNELNO", nCHANNELNO);
    v.String("szMSG", szMSG);
  }
};

struct S_99_CR_REQ_ROOMLIST01
    : wire::Request<S_99_CR_REQ_ROOMLIST01, PK::S_99_CR_REQ_ROOMLIST01, wire::Channel> {
  std::string szTARGETID;
  std::int32_t nLANG = 0;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nCLIENTCODE = 0;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    // nLANG, nPLATFORMCODE and nCLIENTCODE travel as three Bytes in this order, as they also do in
    // S_99_CR_REQ_ENTERROOM01, S_99_CR_REQ_CREATEROOM01 and S_99_CR_REQ_DISCONNECTUSER01.
    v.Byte("nLANG", nLANG);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
  }
};

struct R_99_CR_REC_ROOMLIST01 : wire::Reply<R_99_CR_REC_ROOMLIST01, PK::R_99_CR_REC_ROOMLIST01> {
  WIRE_READER(R_99_CR_REC_ROOMLIST01)
  std::string szTARGETID;
  // The same element record serves R_99_CR_REC_ADDROOMLIST01 and S_99_CR_REQ_UPDATEROOM01, so a
  // change to st99_CR_ROOM01 alters the layout of all three messages.
  std::vector<st99_CR_ROOM01> lROOMLIST;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.List("lROOMLIST", lROOMLIST);
  }
};

struct S_99_CR_REQ_ENTERROOM01
    : wire::Request<S_99_CR_REQ_ENTERROOM01, PK::S_99_CR_REQ_ENTERROOM01, wire::Channel> {
  std::string szTARGETID;
  std::string szTARGETNICK;
  std::int32_t nLANG = 0;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nCLIENTCODE = 0;
  std::int32_t nENTERTYPE = 0;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  std::int32_t nROOMNO = 0;
  st99_INT64 stTARGETMONEY;
  st99_INT64 stANTE;
  std::string szPWD;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nPLAYERCNT = 0;
  std::int32_t nBUYINPER = 0;
  std::int32_t nANTEQUICK = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.String("szTARGETNICK", szTARGETNICK);
    v.Byte("nLANG", nLANG);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
    v.Byte("nENTERTYPE", nENTERTYPE);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    v.Int32("nROOMNO", nROOMNO);
    // stTARGETMONEY goes before stANTE here, while S_99_CR_REQ_CREATEROOM01 puts its ante first.
    // Both members are st99_INT64, so a swapped pair would compile and show up only as wrong
    // amounts.
    v.Money("stTARGETMONEY", stTARGETMONEY);
    v.Money("stANTE", stANTE);
    v.String("szPWD", szPWD);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nPLAYERCNT", nPLAYERCNT);
    v.Byte("nBUYINPER", nBUYINPER);
    v.Byte("nANTEQUICK", nANTEQUICK);
  }
};

struct S_99_CR_REQ_CREATEROOM01
    : wire::Request<S_99_CR_REQ_CREATEROOM01, PK::S_99_CR_REQ_CREATEROOM01, wire::Channel> {
  std::string szTARGETID;
  std::string szTARGETNICK;
  std::int32_t nLANG = 0;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nCLIENTCODE = 0;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  st99_INT64 stANTEMONEY;
  st99_INT64 stTARGETMONEY;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nPLAYERCNT = 0;
  std::string szPWD;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.String("szTARGETNICK", szTARGETNICK);
    v.Byte("nLANG", nLANG);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    v.Money("stANTEMONEY", stANTEMONEY);
    v.Money("stTARGETMONEY", stTARGETMONEY);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nPLAYERCNT", nPLAYERCNT);
    // szPWD closes this body, while S_99_CR_REQ_ENTERROOM01 and the _UNITED create and enter
    // requests place it just before nOPTIONIDX. A field list copied from one of those would put it
    // in the wrong place.
    v.String("szPWD", szPWD);
  }
};

struct R_99_CR_REC_RECON_CHANNEL01
    : wire::Reply<R_99_CR_REC_RECON_CHANNEL01, PK::R_99_CR_REC_RECON_CHANNEL01> {
  WIRE_READER(R_99_CR_REC_RECON_CHANNEL01)
  std::string szTARGETID;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  std::int32_t nISCREATE = 0;
  st99_INT64 stANTE;
  std::string szPWD;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nPLAYERCNT = 0;
  std::int32_t nROOMNO = 0;
  std::string szGAMECODE;
  // The nUS_ and stUS_ members are a second set of ante, option and player count beside stANTE,
  // nOPTIONIDX and nPLAYERCNT. The two sets are independent: setting one leaves the other as it
  // was.
  st99_INT64 stUS_ANTE;
  std::int32_t nUS_OPTIONIDX = 0;
  std::int32_t nUS_PLAYERCNT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
    v.Byte("nISCREATE", nISCREATE);
    v.Money("stANTE", stANTE);
    v.String("szPWD", szPWD);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nPLAYERCNT", nPLAYERCNT);
    v.Int32("nROOMNO", nROOMNO);
    v.String("szGAMECODE", szGAMECODE);
    v.Money("stUS_ANTE", stUS_ANTE);
    v.Int32("nUS_OPTIONIDX", nUS_OPTIONIDX);
    // An Int32, although nPLAYERCNT above is a Byte. R_99_CR_DATA_MOVECHANNEL01 has the same
    // difference, so making the two calls alike would change the layout.
    v.Int32("nUS_PLAYERCNT", nUS_PLAYERCNT);
  }
};

struct S_99_CR_REQ_UPDATEROOM01
    : wire::Request<S_99_CR_REQ_UPDATEROOM01, PK::S_99_CR_REQ_UPDATEROOM01, wire::Channel> {
  std::int32_t nUPDATETYPE = 0;
  std::vector<st99_CR_ROOM01> lROOMLIST;
  template <class V>
  void fields(V& v) {
    // One nUPDATETYPE covers the whole list, so rooms that need different types have to go in
    // separate messages.
    v.Byte("nUPDATETYPE", nUPDATETYPE);
    v.List("lROOMLIST", lROOMLIST);
  }
};

struct S_99_CR_REQ_UPDATECHANNELSTAT01
    : wire::Request<S_99_CR_REQ_UPDATECHANNELSTAT01, PK::S_99_CR_REQ_UPDATECHANNELSTAT01, wire::Channel> {
  std::int32_t nCURUSER = 0;
  template <class V>
  void fields(V& v) {
    // This number is the whole body. No channel number or game code goes with it, so the message
    // itself does not say which channel it counts for.
    v.Int32("nCURUSER", nCURUSER);
  }
};

struct R_99_CR_REF_UNIFIEDROOMNO01
    : wire::Reply<R_99_CR_REF_UNIFIEDROOMNO01, PK::R_99_CR_REF_UNIFIEDROOMNO01> {
  WIRE_READER(R_99_CR_REF_UNIFIEDROOMNO01)
  std::int32_t nCHANNELROOMNO = 0;
  std::int32_t nUNIFIEDROOMNO = 0;
  template <class V>
  void fields(V& v) {
    // Both room numbers are Int32, so only the order of these two calls keeps them apart in the
    // body: the channel's number first, the unified one second.
    v.Int32("nCHANNELROOMNO", nCHANNELROOMNO);
    v.Int32("nUNIFIEDROOMNO", nUNIFIEDROOMNO);
  }
};

// A server text for the game scene, the one message of the family the client
// reads: nMESSAGEFORM 1 a ticker line, 2 a jackpot ticker line with
// szJACKPOT_PHOTO, 0 a popup titled szTITLE; nCLOSESEC the ticker seconds;
// nDISCONNECT 1 ends the room connection; nOKBTNACTION 1 makes the popup's
// button load szNEXTSCENE.
struct R_99_CR_EXE_SENDMESSAGE_TEXT01
    : wire::Reply<R_99_CR_EXE_SENDMESSAGE_TEXT01, PK::R_99_CR_EXE_SENDMESSAGE_TEXT01> {
  WIRE_READER(R_99_CR_EXE_SENDMESSAGE_TEXT01)
  std::int32_t nTARGETTYPE = 0;
  std::string szTARGETID;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  std::int32_t nCHNO = 0;
  std::int32_t nROOMNO = 0;
  std::int32_t nMESSAGEFORM = 0;
  std::int32_t nSKIP = 0;
  std::string szTITLE;
  std::string szMESSAGE;
  std::int32_t nOKBTNACTION = 0;
  std::string szNEXTSCENE;
  std::string szOPENURL;
  std::int32_t nDISCONNECT = 0;
  std::int32_t nCLOSESEC = 0;
  std::int32_t nMSGTYPE = 0;
  std::string szJACKPOT_PHOTO;
  std::string szJACKPOT_MESSAGE;
  template <class V>
  void fields(V& v) {
    v.Byte("nTARGETTYPE", nTARGETTYPE);
    v.String("szTARGETID", szTARGETID);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    v.Int32("nCHNO", nCHNO);
    v.Int32("nROOMNO", nROOMNO);
    // With nMESSAGEFORM 1 and nCLOSESEC 5 the text is a ticker line for five seconds; with
    // nMESSAGEFORM 0 it is a popup, and szTITLE and nOKBTNACTION come into play. The form changes
    // only how the fields are used, not which of them are visited.
    v.Byte("nMESSAGEFORM", nMESSAGEFORM);
    v.Byte("nSKIP", nSKIP);
    v.String("szTITLE", szTITLE);
    v.String("szMESSAGE", szMESSAGE);
    v.Byte("nOKBTNACTION", nOKBTNACTION);
    v.String("szNEXTSCENE", szNEXTSCENE);
    v.String("szOPENURL", szOPENURL);
    // A field of its own beside nOKBTNACTION, so one message can both end the room connection and
    // give the popup's button a scene to load.
    v.Byte("nDISCONNECT", nDISCONNECT);
    v.Byte("nCLOSESEC", nCLOSESEC);
    v.Int32("nMSGTYPE", nMSGTYPE);
    // Both jackpot strings come after nMSGTYPE and are visited for each form, not just for form 2,
    // so a plain ticker or popup has them in its layout as well.
    v.String("szJACKPOT_PHOTO", szJACKPOT_PHOTO);
    v.String("szJACKPOT_MESSAGE", szJACKPOT_MESSAGE);
  }
};

// Has the same two fields in the same order as R_99_CR_REC_ROOMLIST01, so only the id tells them
// apart. Nothing in the body says whether the rooms extend a list already held or replace it.
struct R_99_CR_REC_ADDROOMLIST01 : wire::Reply<R_99_CR_REC_ADDROOMLIST01, PK::R_99_CR_REC_ADDROOMLIST01> {
  WIRE_READER(R_99_CR_REC_ADDROOMLIST01)
  std::string szTARGETID;
  std::vector<st99_CR_ROOM01> lROOMLIST;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.List("lROOMLIST", lROOMLIST);
  }
};

struct S_99_CR_REQ_DISCONNECTUSER01
    : wire::Request<S_99_CR_REQ_DISCONNECTUSER01, PK::S_99_CR_REQ_DISCONNECTUSER01, wire::Channel> {
  std::string szID;
  std::int32_t nLANG = 0;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nCLIENTCODE = 0;
  template <class V>
  void fields(V& v) {
    // The user is given by szID alone, with no channel or room number.
    // R_99_CR_EXE_DISCONNECTUSER01 is the wider message, with a room number and a title and
    // message to go with it.
    v.String("szID", szID);
    v.Byte("nLANG", nLANG);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
  }
};

struct S_99_CR_REQ_CHANGECHANNEL01
    : wire::Request<S_99_CR_REQ_CHANGECHANNEL01, PK::S_99_CR_REQ_CHANGECHANNEL01, wire::Channel> {
  std::string szID;
  std::int32_t nFROMCHNO = 0;
  std::int32_t nCURROOMNO = 0;
  std::int32_t nUSERMONEY_H = 0;
  std::int32_t nUSERMONEY_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.Int32("nFROMCHNO", nFROMCHNO);
    v.Int32("nCURROOMNO", nCURROOMNO);
    // The money goes as two Int32 calls, _H then _L, where S_99_CR_REQ_ENTERROOM01 makes one Money
    // call. A caller sets both halves itself.
    v.Int32("nUSERMONEY_H", nUSERMONEY_H);
    v.Int32("nUSERMONEY_L", nUSERMONEY_L);
  }
};

struct R_99_CR_DATA_MOVECHANNEL01 : wire::Reply<R_99_CR_DATA_MOVECHANNEL01, PK::R_99_CR_DATA_MOVECHANNEL01> {
  WIRE_READER(R_99_CR_DATA_MOVECHANNEL01)
  std::string szID;
  std::int32_t nFROMCHNO = 0;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  std::int32_t nISCREATE = 0;
  // Overlaps with R_99_CR_REC_RECON_CHANNEL01, but both antes are loose _H and _L halves here,
  // nFROMCHNO is added, and there is no szPWD or szGAMECODE. Values have to be carried between the
  // two classes field by field.
  std::int32_t nANTE_H = 0;
  std::int32_t nANTE_L = 0;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nPLAYERCNT = 0;
  std::int32_t nROOMNO = 0;
  std::int32_t nUS_ANTE_H = 0;
  std::int32_t nUS_ANTE_L = 0;
  std::int32_t nUS_OPTIONIDX = 0;
  std::int32_t nUS_PLAYERCNT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.Int32("nFROMCHNO", nFROMCHNO);
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
    v.Byte("nISCREATE", nISCREATE);
    v.Int32("nANTE_H", nANTE_H);
    v.Int32("nANTE_L", nANTE_L);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nPLAYERCNT", nPLAYERCNT);
    v.Int32("nROOMNO", nROOMNO);
    v.Int32("nUS_ANTE_H", nUS_ANTE_H);
    v.Int32("nUS_ANTE_L", nUS_ANTE_L);
    v.Int32("nUS_OPTIONIDX", nUS_OPTIONIDX);
    v.Int32("nUS_PLAYERCNT", nUS_PLAYERCNT);
  }
};

struct R_99_CR_EXE_DELMOVECHANNELINFO01
    : wire::Reply<R_99_CR_EXE_DELMOVECHANNELINFO01, PK::R_99_CR_EXE_DELMOVECHANNELINFO01> {
  WIRE_READER(R_99_CR_EXE_DELMOVECHANNELINFO01)
  std::string szID;
  template <class V>
  void fields(V& v) {
    // The id is the whole body, so the message cannot single out one of several moves of the same
    // user.
    v.String("szID", szID);
  }
};

// The name has no 01 at the end, unlike R_99_CR_EXE_DELMOVECHANNELINFO01, and the PK id is spelled
// the same way. Code that pairs the two by swapping prefixes would not find a match.
struct S_99_CR_REQ_DELMOVECHANNELINFO
    : wire::Request<S_99_CR_REQ_DELMOVECHANNELINFO, PK::S_99_CR_REQ_DELMOVECHANNELINFO, wire::Channel> {
  std::string szID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
  }
};

struct S_99_CR_REQ_ANTECCUDATA01
    : wire::Request<S_99_CR_REQ_ANTECCUDATA01, PK::S_99_CR_REQ_ANTECCUDATA01, wire::Channel> {
  std::string szTARGETID;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  std::int32_t nPLAYERCOUNT = 0;
  std::int32_t nOPTIONIDX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    // A Byte followed by an Int32, the same closing pair as in S_99_CR_REQ_ANTECCUDATA_UNITED.
    v.Byte("nPLAYERCOUNT", nPLAYERCOUNT);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
  }
};

struct R_99_CR_REF_ANTECCUDATA01 : wire::Reply<R_99_CR_REF_ANTECCUDATA01, PK::R_99_CR_REF_ANTECCUDATA01> {
  WIRE_READER(R_99_CR_REF_ANTECCUDATA01)
  std::string szTARGETID;
  // Outside this list the reply holds only szTARGETID. It does not repeat the game code, level,
  // player count or option as fields of its own, so a reader that depends on them may have to
  // remember what was asked.
  std::vector<st99_CR_ANTECCU01> lANTECCULIST;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.List("lANTECCULIST", lANTECCULIST);
  }
};

struct S_99_CR_REQ_CHLVCCUDATA01
    : wire::Request<S_99_CR_REQ_CHLVCCUDATA01, PK::S_99_CR_REQ_CHLVCCUDATA01, wire::Channel> {
  std::string szTARGETID;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.String("szGAMECODE", szGAMECODE);
    // The body stops here: these are the first three fields of S_99_CR_REQ_ANTECCUDATA01, without
    // its player count and option.
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
  }
};

struct R_99_CR_REF_CHLVCCUDATA01 : wire::Reply<R_99_CR_REF_CHLVCCUDATA01, PK::R_99_CR_REF_CHLVCCUDATA01> {
  WIRE_READER(R_99_CR_REF_CHLVCCUDATA01)
  std::string szTARGETID;
  // The element type differs from that of R_99_CR_REF_ANTECCUDATA01, so code for one list does not
  // fit the other, although both replies are a target id followed by a list.
  std::vector<st99_CR_CHLVCCU01> lCHLVCCULIST;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.List("lCHLVCCULIST", lCHLVCCULIST);
  }
};

struct R_99_CR_RECOMMEND_ANTE01 : wire::Reply<R_99_CR_RECOMMEND_ANTE01, PK::R_99_CR_RECOMMEND_ANTE01> {
  WIRE_READER(R_99_CR_RECOMMEND_ANTE01)
  std::string szTARGETID;
  std::string szGAMECODE;
  std::int32_t nCHANNELLEVEL = 0;
  std::int32_t nCHNO = 0;
  std::int32_t nROOMNO = 0;
  std::int32_t nMSGTYPE = 0;
  st99_INT64 stANTE;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nPLAYERCNT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTARGETID", szTARGETID);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    v.Int32("nCHNO", nCHNO);
    v.Int32("nROOMNO", nROOMNO);
    v.Int32("nMSGTYPE", nMSGTYPE);
    v.Money("stANTE", stANTE);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    // An Int32 here, whereas the enter and create requests and R_99_CR_REC_RECON_CHANNEL01 send
    // nPLAYERCNT as a Byte. Go by this call, since the member is an int32 in each of them and
    // gives no hint.
    v.Int32("nPLAYERCNT", nPLAYERCNT);
  }
};

struct S_99_CR_REQ_ANTECCUDATA_UNITED
    : wire::Request<S_99_CR_REQ_ANTECCUDATA_UNITED, PK::S_99_CR_REQ_ANTECCUDATA_UNITED, wire::Channel> {
  // Stands where S_99_CR_REQ_ANTECCUDATA01 has szTARGETID, szGAMECODE and nCHANNELLEVEL. It is
  // visited as one Record, so st99_REQUSER01 sets the order inside it, and the four _UNITED
  // requests share that order.
  st99_REQUSER01 stUSER;
  std::int32_t nPLAYERCOUNT = 0;
  std::int32_t nOPTIONIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nPLAYERCOUNT", nPLAYERCOUNT);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
  }
};

struct S_99_CR_REQ_ROOMLIST_UNITED
    : wire::Request<S_99_CR_REQ_ROOMLIST_UNITED, PK::S_99_CR_REQ_ROOMLIST_UNITED, wire::Channel> {
  st99_REQUSER01 stUSER;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nCLIENTCODE = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    // These two Bytes directly follow the user record. S_99_CR_REQ_ROOMLIST01 has nLANG in front
    // of them, which this class does not declare.
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
  }
};

struct S_99_CR_REQ_CREATEROOM_UNITED
    : wire::Request<S_99_CR_REQ_CREATEROOM_UNITED, PK::S_99_CR_REQ_CREATEROOM_UNITED, wire::Channel> {
  st99_REQUSER01 stUSER;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nCLIENTCODE = 0;
  st99_INT64 stANTE;
  std::string szPWD;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nPLAYERCNT = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
    // The one amount in this request; S_99_CR_REQ_CREATEROOM01 sends stTARGETMONEY as well as its
    // ante.
    v.Money("stANTE", stANTE);
    v.String("szPWD", szPWD);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.Byte("nPLAYERCNT", nPLAYERCNT);
  }
};

struct S_99_CR_REQ_ENTERROOM_UNITED
    : wire::Request<S_99_CR_REQ_ENTERROOM_UNITED, PK::S_99_CR_REQ_ENTERROOM_UNITED, wire::Channel> {
  st99_REQUSER01 stUSER;
  std::int32_t nPLATFORMCODE = 0;
  std::int32_t nCLIENTCODE = 0;
  std::int32_t nENTERTYPE = 0;
  std::int32_t nROOMNO = 0;
  st99_INT64 stANTE;
  std::string szPWD;
  std::int32_t nOPTIONIDX = 0;
  std::int32_t nPLAYERCNT = 0;
  std::int32_t nBUYINPER = 0;
  std::int32_t nANTEQUICK = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nPLATFORMCODE", nPLATFORMCODE);
    v.Byte("nCLIENTCODE", nCLIENTCODE);
    v.Byte("nENTERTYPE", nENTERTYPE);
    // nROOMNO comes straight after nENTERTYPE, while in S_99_CR_REQ_ENTERROOM01 the game code and
    // channel level stand between them.
    v.Int32("nROOMNO", nROOMNO);
    v.Money("stANTE", stANTE);
    v.String("szPWD", szPWD);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    // From szPWD to the end the calls match those of S_99_CR_REQ_ENTERROOM01, three Bytes last, so
    // a change to the tail of one should be weighed for the other.
    v.Byte("nPLAYERCNT", nPLAYERCNT);
    v.Byte("nBUYINPER", nBUYINPER);
    v.Byte("nANTEQUICK", nANTEQUICK);
  }
};

// An empty body: the connection sends the id alone.
struct S_99_CR_DICONNECTED : wire::Request<S_99_CR_DICONNECTED, PK::S_99_CR_DICONNECTED, wire::Channel> {
  // The id is PK::S_99_CR_DICONNECTED, spelled like the class, so a rename of the enumerator has
  // to be carried into the base class argument above or the build breaks.
  template <class V>
  void fields(V&) {}
};
