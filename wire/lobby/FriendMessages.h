#pragma once
// The social side of the lobby on the main connection: the friend window and
// list, adding, removing and following friends, the mailbox, blocking and the
// block list, and a player's profile with the player's record per game.
// Players are addressed by nickname throughout.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

// The account kind shown on a profile.
enum class __ACCOUNTTYPE : std::int32_t { NORMAL = 0, FACEBOOK = 1 };

struct S_00_REQ_FRIENDFRAME01 : wire::Request<S_00_REQ_FRIENDFRAME01, PK::S_00_REQ_FRIENDFRAME01> {
  template <class V>
  void fields(V&) {}
};

// The friend window.
struct R_00_SHOW_FRIENDFRAME01 : wire::Reply<R_00_SHOW_FRIENDFRAME01, PK::R_00_SHOW_FRIENDFRAME01> {
  WIRE_READER(R_00_SHOW_FRIENDFRAME01)
  std::int32_t nBTN_ADDFBFRIENDS = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTN_ADDFBFRIENDS", nBTN_ADDFBFRIENDS);
  }
};

struct S_00_REQ_FRIENDLIST01 : wire::Request<S_00_REQ_FRIENDLIST01, PK::S_00_REQ_FRIENDLIST01> {
  template <class V>
  void fields(V&) {}
};

// The whole friend list.
struct R_00_REF_FRIENDLIST01 : wire::Reply<R_00_REF_FRIENDLIST01, PK::R_00_REF_FRIENDLIST01> {
  WIRE_READER(R_00_REF_FRIENDLIST01)
  std::vector<st00_FRIEND01> lFRIENDLIST;
  template <class V>
  void fields(V& v) {
    v.List("lFRIENDLIST", lFRIENDLIST);
  }
};

// Adds a player as a friend; also the answer to a friend invitation in the
// mailbox, whose message the type and index name (sent back as received).
struct S_00_REQ_ADDFRIEND01 : wire::Request<S_00_REQ_ADDFRIEND01, PK::S_00_REQ_ADDFRIEND01> {
  std::string szNICK;
  std::int32_t nUNBLOCK = 0;
  std::int32_t nMSG_TYPE = 0;
  std::int32_t nMSGIDX_H = 0;
  std::int32_t nMSGIDX_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nUNBLOCK", nUNBLOCK);
    v.Byte("nMSG_TYPE", nMSG_TYPE);
    v.Int32("nMSGIDX_H", nMSGIDX_H);
    v.Int32("nMSGIDX_L", nMSGIDX_L);
  }
};

// A friend was added.
struct R_00_REF_ADDFRIEND01 : wire::Reply<R_00_REF_ADDFRIEND01, PK::R_00_REF_ADDFRIEND01> {
  WIRE_READER(R_00_REF_ADDFRIEND01)
  st00_FRIEND01 stFRIEND;
  template <class V>
  void fields(V& v) {
    v.Record("stFRIEND", stFRIEND);
  }
};

struct S_00_REQ_DELFRIEND01 : wire::Request<S_00_REQ_DELFRIEND01, PK::S_00_REQ_DELFRIEND01> {
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// A friend was removed.
struct R_00_REF_DELFRIEND01 : wire::Reply<R_00_REF_DELFRIEND01, PK::R_00_REF_DELFRIEND01> {
  WIRE_READER(R_00_REF_DELFRIEND01)
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// Follows a friend into the game the friend is playing.
struct S_00_REQ_CHASEFRIEND01 : wire::Request<S_00_REQ_CHASEFRIEND01, PK::S_00_REQ_CHASEFRIEND01> {
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

struct S_00_REQ_MESSAGELIST01 : wire::Request<S_00_REQ_MESSAGELIST01, PK::S_00_REQ_MESSAGELIST01> {
  template <class V>
  void fields(V&) {}
};

// The whole mailbox.
struct R_00_REF_MESSAGELIST01 : wire::Reply<R_00_REF_MESSAGELIST01, PK::R_00_REF_MESSAGELIST01> {
  WIRE_READER(R_00_REF_MESSAGELIST01)
  std::int32_t nMAXCOUNT = 0;
  std::int32_t nCURRENTCOUNT = 0;
  std::vector<st00_MESSAGE01> lMESSAGELIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nMAXCOUNT", nMAXCOUNT);
    v.Byte("nCURRENTCOUNT", nCURRENTCOUNT);
    v.List("lMESSAGELIST", lMESSAGELIST);
  }
};

// New messages, appended to the mailbox.
struct R_00_REF_ADDMESSAGELIST01 : wire::Reply<R_00_REF_ADDMESSAGELIST01, PK::R_00_REF_ADDMESSAGELIST01> {
  WIRE_READER(R_00_REF_ADDMESSAGELIST01)
  std::vector<st00_MESSAGE01> lMESSAGELIST;
  template <class V>
  void fields(V& v) {
    v.List("lMESSAGELIST", lMESSAGELIST);
  }
};

// Deletes one message (by its index, as received) or, with nDELETEALL 1, all.
struct S_00_REQ_DELMESSAGE01 : wire::Request<S_00_REQ_DELMESSAGE01, PK::S_00_REQ_DELMESSAGE01> {
  std::int32_t nDELETEALL = 0;
  std::int32_t nMESSAGEIDX_H = 0;
  std::int32_t nMESSAGEIDX_L = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nDELETEALL", nDELETEALL);
    v.Int32("nMESSAGEIDX_H", nMESSAGEIDX_H);
    v.Int32("nMESSAGEIDX_L", nMESSAGEIDX_L);
  }
};

// Messages were deleted.
struct R_00_REF_DELMESSAGE01 : wire::Reply<R_00_REF_DELMESSAGE01, PK::R_00_REF_DELMESSAGE01> {
  WIRE_READER(R_00_REF_DELMESSAGE01)
  std::int32_t nDELETEALL = 0;
  std::int32_t nMESSAGEIDX_H = 0;
  std::int32_t nMESSAGEIDX_L = 0;
  std::int32_t nMAXCOUNT = 0;
  std::int32_t nCURRENTCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nDELETEALL", nDELETEALL);
    v.Int32("nMESSAGEIDX_H", nMESSAGEIDX_H);
    v.Int32("nMESSAGEIDX_L", nMESSAGEIDX_L);
    v.Byte("nMAXCOUNT", nMAXCOUNT);
    v.Byte("nCURRENTCOUNT", nCURRENTCOUNT);
  }
};

// The mailbox badge and the friend button's state.
struct R_00_REF_MESSAGECOUNT01 : wire::Reply<R_00_REF_MESSAGECOUNT01, PK::R_00_REF_MESSAGECOUNT01> {
  WIRE_READER(R_00_REF_MESSAGECOUNT01)
  std::int32_t nMESSAGECOUNT = 0;
  std::int32_t nBTNSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nMESSAGECOUNT", nMESSAGECOUNT);
    v.Byte("nBTNSTATE", nBTNSTATE);
  }
};

// Blocks a player.
struct S_00_REQ_BLOCKUSER01 : wire::Request<S_00_REQ_BLOCKUSER01, PK::S_00_REQ_BLOCKUSER01> {
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

struct S_00_REQ_BLOCKLIST01 : wire::Request<S_00_REQ_BLOCKLIST01, PK::S_00_REQ_BLOCKLIST01> {
  template <class V>
  void fields(V&) {}
};

// The whole block list.
struct R_00_REF_BLOCKLIST01 : wire::Reply<R_00_REF_BLOCKLIST01, PK::R_00_REF_BLOCKLIST01> {
  WIRE_READER(R_00_REF_BLOCKLIST01)
  std::vector<st00_BLOCKFRIEND01> lBLOCKLIST;
  template <class V>
  void fields(V& v) {
    v.List("lBLOCKLIST", lBLOCKLIST);
  }
};

// A player was unblocked.
struct R_00_REF_DELBLOCKFRIEND01 : wire::Reply<R_00_REF_DELBLOCKFRIEND01, PK::R_00_REF_DELBLOCKFRIEND01> {
  WIRE_READER(R_00_REF_DELBLOCKFRIEND01)
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// A player's profile.
struct R_00_SHOW_USERINFO_FRAME02 : wire::Reply<R_00_SHOW_USERINFO_FRAME02, PK::R_00_SHOW_USERINFO_FRAME02> {
  WIRE_READER(R_00_SHOW_USERINFO_FRAME02)
  std::int32_t nISME = 0;
  std::int32_t nISBLOCKEDUSER = 0;
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  st00_INT64 stGAMEMONEY;
  std::int32_t nLIKECOUNT = 0;
  std::string szSTATUSMSG;
  st00_USERLEVEL01 stUSERLEVEL;
  std::int32_t nBTN_PHOTOCHANGE = 0;
  std::int32_t nBTN_GIFTHISTORY = 0;
  std::int32_t nBTN_ADDFRIEND = 0;
  std::int32_t nBTN_MESSAGE = 0;
  std::int32_t nBTN_BEGGING = 0;
  std::int32_t nBTN_GIFT = 0;
  std::int32_t nISLIKED = 0;
  std::int32_t nISFRIEND = 0;
  std::int32_t nISCONFIRM = 0;
  std::int32_t nACCOUNTTYPE = 0;
  st00_GUILD stGD;
  st00_BUTTON stJOIN;
  st00_BUTTON stCONFIRM;
  template <class V>
  void fields(V& v) {
    v.Byte("nISME", nISME);
    v.Byte("nISBLOCKEDUSER", nISBLOCKEDUSER);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Money("stGAMEMONEY", stGAMEMONEY);
    v.Int32("nLIKECOUNT", nLIKECOUNT);
    v.String("szSTATUSMSG", szSTATUSMSG);
    v.Record("stUSERLEVEL", stUSERLEVEL);
    v.Byte("nBTN_PHOTOCHANGE", nBTN_PHOTOCHANGE);
    v.Byte("nBTN_GIFTHISTORY", nBTN_GIFTHISTORY);
    v.Byte("nBTN_ADDFRIEND", nBTN_ADDFRIEND);
    v.Byte("nBTN_MESSAGE", nBTN_MESSAGE);
    v.Byte("nBTN_BEGGING", nBTN_BEGGING);
    v.Byte("nBTN_GIFT", nBTN_GIFT);
    v.Byte("nISLIKED", nISLIKED);
    v.Byte("nISFRIEND", nISFRIEND);
    v.Byte("nISCONFIRM", nISCONFIRM);
    v.Byte("nACCOUNTTYPE", nACCOUNTTYPE);
    v.Record("stGD", stGD);
    v.Record("stJOIN", stJOIN);
    v.Record("stCONFIRM", stCONFIRM);
  }
};

// The profile's record per game. Message 33 is read with this layout too.
struct R_00_REF_USERINFO_GAME02 : wire::Reply<R_00_REF_USERINFO_GAME02, PK::R_00_REF_USERINFO_GAME02> {
  WIRE_READER(R_00_REF_USERINFO_GAME02)
  std::vector<st00_GAMERECORD02> lRECORDSETLIST;
  template <class V>
  void fields(V& v) {
    v.List("lRECORDSETLIST", lRECORDSETLIST);
  }
};
