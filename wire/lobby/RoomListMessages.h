#pragma once
// The room list with its refresh and additions, entering a room, quick join,
// the make-room form and request, the recent room and invitations.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

// Why the make-room form refuses a password before S_00_REQ_CREATEROOM01 goes
// out, as the text key of its ticker line, or empty when it passes. An empty
// password makes an open room and always passes; a private room's password is
// exactly four digits, at an ante whose nLOCK allows one.
std::string_view CreateRoomPasswordRefusal(std::string_view szPWD, bool anteAllowsPassword);

// Ask for the room list of the current game's lobby.
struct S_00_REQ_ROOMLIST01 : wire::Request<S_00_REQ_ROOMLIST01, PK::S_00_REQ_ROOMLIST01> {
  template <class V>
  void fields(V&) {}
};

// The rooms of the lobby.
struct R_00_SHOW_ROOMLIST01 : wire::Reply<R_00_SHOW_ROOMLIST01, PK::R_00_SHOW_ROOMLIST01> {
  WIRE_READER(R_00_SHOW_ROOMLIST01)
  std::vector<st00_ROOM01> lROOMLIST;
  template <class V>
  void fields(V& v) {
    v.List("lROOMLIST", lROOMLIST);
  }
};

// Refresh the room list.
struct S_00_REQ_ROOMLISTREF01 : wire::Request<S_00_REQ_ROOMLISTREF01, PK::S_00_REQ_ROOMLISTREF01> {
  template <class V>
  void fields(V&) {}
};

// Rooms that replace the list shown.
struct R_00_REF_ROOMLIST01 : wire::Reply<R_00_REF_ROOMLIST01, PK::R_00_REF_ROOMLIST01> {
  WIRE_READER(R_00_REF_ROOMLIST01)
  std::vector<st00_ROOM01> lROOMLIST;
  template <class V>
  void fields(V& v) {
    v.List("lROOMLIST", lROOMLIST);
  }
};

// Enter a listed room; szPWD is empty for an open room.
struct S_00_REQ_ENTERROOM01 : wire::Request<S_00_REQ_ENTERROOM01, PK::S_00_REQ_ENTERROOM01> {
  std::int32_t nROOMNO = 0;
  std::string szPWD;
  template <class V>
  void fields(V& v) {
    v.Int32("nROOMNO", nROOMNO);
    v.String("szPWD", szPWD);
  }
};

// Join any room that fits the choice.
struct S_00_REQ_QUICKJOIN01 : wire::Request<S_00_REQ_QUICKJOIN01, PK::S_00_REQ_QUICKJOIN01> {
  std::int32_t nPLAYERCOUNT = 0;
  std::int32_t nANTEMONEY_H = 0;
  std::int32_t nANTEMONEY_L = 0;
  std::int32_t nOPTIONIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nPLAYERCOUNT", nPLAYERCOUNT);
    v.Int32("nANTEMONEY_H", nANTEMONEY_H);
    v.Int32("nANTEMONEY_L", nANTEMONEY_L);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
  }
};

// Make a room; szPWD empty for an open room, four digits for a private one.
struct S_00_REQ_CREATEROOM01 : wire::Request<S_00_REQ_CREATEROOM01, PK::S_00_REQ_CREATEROOM01> {
  std::int32_t nPLAYERCOUNT = 0;
  std::int32_t nANTEMONEY_H = 0;
  std::int32_t nANTEMONEY_L = 0;
  std::int32_t nOPTIONIDX = 0;
  std::string szPWD;
  template <class V>
  void fields(V& v) {
    v.Byte("nPLAYERCOUNT", nPLAYERCOUNT);
    v.Int32("nANTEMONEY_H", nANTEMONEY_H);
    v.Int32("nANTEMONEY_L", nANTEMONEY_L);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
    v.String("szPWD", szPWD);
  }
};

// Rooms to add to the list shown.
struct R_00_ADD_ROOMLIST01 : wire::Reply<R_00_ADD_ROOMLIST01, PK::R_00_ADD_ROOMLIST01> {
  WIRE_READER(R_00_ADD_ROOMLIST01)
  std::vector<st00_ROOM01> lROOMLIST;
  template <class V>
  void fields(V& v) {
    v.List("lROOMLIST", lROOMLIST);
  }
};

// Non-zero enables the lobby's rejoin button.
struct R_00_REF_RECENTROOM01 : wire::Reply<R_00_REF_RECENTROOM01, PK::R_00_REF_RECENTROOM01> {
  WIRE_READER(R_00_REF_RECENTROOM01)
  std::int32_t nBTN_RECENTROOM = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTN_RECENTROOM", nBTN_RECENTROOM);
  }
};

// Rejoin the room played last.
struct S_00_REQ_RECENTROOM01 : wire::Request<S_00_REQ_RECENTROOM01, PK::S_00_REQ_RECENTROOM01> {
  template <class V>
  void fields(V&) {}
};

// Ask for the make-room form with the room list's current choice.
struct S_00_REQ_MAKEROOMINFO01 : wire::Request<S_00_REQ_MAKEROOMINFO01, PK::S_00_REQ_MAKEROOMINFO01> {
  std::int32_t nPLAYERCOUNT = 0;
  std::int32_t nANTEMONEY_H = 0;
  std::int32_t nANTEMONEY_L = 0;
  std::int32_t nOPTIONIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nPLAYERCOUNT", nPLAYERCOUNT);
    v.Int32("nANTEMONEY_H", nANTEMONEY_H);
    v.Int32("nANTEMONEY_L", nANTEMONEY_L);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
  }
};

// The make-room form.
struct R_00_SHOW_MAKEROOMFORM01 : wire::Reply<R_00_SHOW_MAKEROOMFORM01, PK::R_00_SHOW_MAKEROOMFORM01> {
  WIRE_READER(R_00_SHOW_MAKEROOMFORM01)
  std::vector<st00_GPSPLAYER01> lPLAYERLIST;
  std::vector<st00_GPSANTE01> lANTELIST;
  std::vector<st00_GPSOPTION01> lOPTIONLIST;
  std::int32_t nUSEFILTER_PLAYER = 0;
  std::int32_t nUSEFILTER_ANTE = 0;
  std::int32_t nUSEFILTER_OPTION = 0;
  std::int32_t nLOCKONOFF = 0;
  template <class V>
  void fields(V& v) {
    v.List("lPLAYERLIST", lPLAYERLIST);
    v.List("lANTELIST", lANTELIST);
    v.List("lOPTIONLIST", lOPTIONLIST);
    v.Byte("nUSEFILTER_PLAYER", nUSEFILTER_PLAYER);
    v.Byte("nUSEFILTER_ANTE", nUSEFILTER_ANTE);
    v.Byte("nUSEFILTER_OPTION", nUSEFILTER_OPTION);
    v.Byte("nLOCKONOFF", nLOCKONOFF);
  }
};

// Another player invites the player to a room; nTYPE 0 normal, other private.
struct R_00_INVITEGAMEROOM : wire::Reply<R_00_INVITEGAMEROOM, PK::R_00_INVITEGAMEROOM> {
  WIRE_READER(R_00_INVITEGAMEROOM)
  std::string szGCODE;
  std::string szNICK;
  st00_PHOTO01 stPHOTO;
  st00_INT64 stGAMEMONEY;
  st00_USERLEVEL01 stUSERLEVEL;
  st00_GUILD stGD;
  st00_INT64 stANTE;
  std::int32_t nROOMNO = 0;
  std::int32_t nTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGCODE", szGCODE);
    v.String("szNICK", szNICK);
    v.Record("stPHOTO", stPHOTO);
    v.Money("stGAMEMONEY", stGAMEMONEY);
    v.Record("stUSERLEVEL", stUSERLEVEL);
    v.Record("stGD", stGD);
    v.Money("stANTE", stANTE);
    v.Int32("nROOMNO", nROOMNO);
    v.Byte("nTYPE", nTYPE);
  }
};

// Accept an invitation (nOKCANCEL 1).
struct S_00_ANS_INVITE : wire::Request<S_00_ANS_INVITE, PK::S_00_ANS_INVITE> {
  std::int32_t nOKCANCEL = 0;
  std::int32_t nROOMNO = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nOKCANCEL", nOKCANCEL);
    v.Int32("nROOMNO", nROOMNO);
  }
};
