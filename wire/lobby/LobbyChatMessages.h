#pragma once
// The lobby chat, emoticons, the chat lock and the crowd of players present.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

// A chat line as it goes out and as it is shown: every "[" and "<" becomes "("
// and every "]" and ">" becomes ")", so no line carries markup.
std::string LobbyChatText(std::string_view line);
// True for a line that is empty or holds only spaces, tabs and line breaks;
// such a line is not sent.
bool IsBlankChatLine(std::string_view line);

// The players present in the lobby.
struct R_00_REF_LOBBYUSERLIST01 : wire::Reply<R_00_REF_LOBBYUSERLIST01, PK::R_00_REF_LOBBYUSERLIST01> {
  WIRE_READER(R_00_REF_LOBBYUSERLIST01)
  std::vector<st00_LOBBYUSER01> lUSERLIST;
  template <class V>
  void fields(V& v) {
    v.List("lUSERLIST", lUSERLIST);
  }
};

// A player arrived in the lobby.
struct R_00_REF_LOBBYUSERIN01 : wire::Reply<R_00_REF_LOBBYUSERIN01, PK::R_00_REF_LOBBYUSERIN01> {
  WIRE_READER(R_00_REF_LOBBYUSERIN01)
  st00_LOBBYUSER01 stUSER;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
  }
};

// A player left the lobby.
struct R_00_REF_LOBBYUSEROUT01 : wire::Reply<R_00_REF_LOBBYUSEROUT01, PK::R_00_REF_LOBBYUSEROUT01> {
  WIRE_READER(R_00_REF_LOBBYUSEROUT01)
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// Show an emoticon to the lobby.
struct S_00_REQ_LOBBYEMOTICON01 : wire::Request<S_00_REQ_LOBBYEMOTICON01, PK::S_00_REQ_LOBBYEMOTICON01> {
  std::int32_t nEMOTICONIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nEMOTICONIDX", nEMOTICONIDX);
  }
};

// A player shows an emoticon.
struct R_00_SHOW_LOBBYEMOTICON01 : wire::Reply<R_00_SHOW_LOBBYEMOTICON01, PK::R_00_SHOW_LOBBYEMOTICON01> {
  WIRE_READER(R_00_SHOW_LOBBYEMOTICON01)
  std::string szNICK;
  std::int32_t nEMOTICONIDX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nEMOTICONIDX", nEMOTICONIDX);
  }
};

// A chat line, its text made by LobbyChatText.
struct S_00_REQ_LOBBYCHAT01 : wire::Request<S_00_REQ_LOBBYCHAT01, PK::S_00_REQ_LOBBYCHAT01> {
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.String("szMESSAGE", szMESSAGE);
  }
};

// A chat line for the lobby; nCHATTYPE 2 is a system line.
struct R_00_REF_LOBBYCHAT01 : wire::Reply<R_00_REF_LOBBYCHAT01, PK::R_00_REF_LOBBYCHAT01> {
  WIRE_READER(R_00_REF_LOBBYCHAT01)
  std::int32_t nCHATTYPE = 0;
  std::string szNICK;
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.Byte("nCHATTYPE", nCHATTYPE);
    v.String("szNICK", szNICK);
    v.String("szMESSAGE", szMESSAGE);
  }
};

// The chat lock's state; read and not used.
struct R_00_REF_LOBBYCHATLOCK : wire::Reply<R_00_REF_LOBBYCHATLOCK, PK::R_00_REF_LOBBYCHATLOCK> {
  WIRE_READER(R_00_REF_LOBBYCHATLOCK)
  std::int32_t nBTN_LOCK = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTN_LOCK", nBTN_LOCK);
  }
};

// A player shows an emoticon, the player as a record.
struct R_00_SHOW_LOBBYEMOTICON02 : wire::Reply<R_00_SHOW_LOBBYEMOTICON02, PK::R_00_SHOW_LOBBYEMOTICON02> {
  WIRE_READER(R_00_SHOW_LOBBYEMOTICON02)
  st00_LOBBYUSER01 stUSER;
  std::int32_t nEMOTICONIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nEMOTICONIDX", nEMOTICONIDX);
  }
};

// A chat line for the lobby, the sender as a record.
struct R_00_REF_LOBBYCHAT02 : wire::Reply<R_00_REF_LOBBYCHAT02, PK::R_00_REF_LOBBYCHAT02> {
  WIRE_READER(R_00_REF_LOBBYCHAT02)
  st00_LOBBYUSER01 stUSER;
  std::int32_t nCHATTYPE = 0;
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nCHATTYPE", nCHATTYPE);
    v.String("szMESSAGE", szMESSAGE);
  }
};
