#pragma once
// The home view's game list and crowd levels, the entry into a game's lobby
// with its content check, the lobby's own data and play set, the crowd level
// per ante, the recommended-ante offer and the exit to the home view.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"
#include "wire/lobby/ProfileMessages.h"

// The tag bits of a home-view game button.
enum class E_GAMEBTNFLAG : std::int32_t { HOT = 1, NEW = 2, MAINTENANCE = 4, COMINGSOON = 8 };

// The tag bits of a game-list entry: HOT when nISHOT is 1, NEW when nISNEW is
// non-zero, MAINTENANCE and COMINGSOON when theirs are 1.
std::int32_t GameButtonFlags(const st00_GAMELISTDATA01& entry);
// The tag a game button shows: "new" when its bits are exactly NEW, "hot" when
// exactly HOT, none otherwise and none on a disabled button (nBTNSTATE 2).
std::string_view GameButtonTag(const st00_GAMELISTDATA01& entry);

// The home view's game buttons, in button order.
struct R_00_REF_MAINGAMELIST01 : wire::Reply<R_00_REF_MAINGAMELIST01, PK::R_00_REF_MAINGAMELIST01> {
  WIRE_READER(R_00_REF_MAINGAMELIST01)
  std::vector<st00_GAMELISTDATA01> lGAMELIST;
  template <class V>
  void fields(V& v) {
    v.List("lGAMELIST", lGAMELIST);
  }
};

// The content a game needs; only the first bundle is used.
struct R_00_CHECK_ASSETBUNDLE01 : wire::Reply<R_00_CHECK_ASSETBUNDLE01, PK::R_00_CHECK_ASSETBUNDLE01> {
  WIRE_READER(R_00_CHECK_ASSETBUNDLE01)
  std::string szGAMECODE;
  std::vector<st00_ASSETBUNDLE01> lBUNDLELIST;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.List("lBUNDLELIST", lBUNDLELIST);
  }
  // The bundle to download: the first entry, or none when the list is empty
  // (nothing to download).
  const st00_ASSETBUNDLE01* FirstBundle() const { return lBUNDLELIST.empty() ? nullptr : &lBUNDLELIST.front(); }
};

// Enter a game's lobby.
struct S_00_REQ_ENTERGAME01 : wire::Request<S_00_REQ_ENTERGAME01, PK::S_00_REQ_ENTERGAME01> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

// The game's bundle is present.
struct S_00_REQ_BUNDLECHECKDONE01 : wire::Request<S_00_REQ_BUNDLECHECKDONE01, PK::S_00_REQ_BUNDLECHECKDONE01> {
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
  }
};

// The lobby entered; szGAMECODE becomes the current game code.
struct R_00_REF_LOBBYINFO01 : wire::Reply<R_00_REF_LOBBYINFO01, PK::R_00_REF_LOBBYINFO01> {
  WIRE_READER(R_00_REF_LOBBYINFO01)
  std::string szGAMECODE;
  std::string szCHANNELNAME;
  std::int32_t nCHANNELLEVEL = 0;
  std::int32_t nBTN_SHOP = 0;
  std::int32_t nBTN_FREECHARGE = 0;
  std::int32_t nSHOW_TUTORIALMSG = 0;
  std::string szTUTORIALMSG;
  template <class V>
  void fields(V& v) {
    v.String("szGAMECODE", szGAMECODE);
    v.String("szCHANNELNAME", szCHANNELNAME);
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
    v.Byte("nBTN_SHOP", nBTN_SHOP);
    v.Byte("nBTN_FREECHARGE", nBTN_FREECHARGE);
    v.Byte("nSHOW_TUTORIALMSG", nSHOW_TUTORIALMSG);
    v.String("szTUTORIALMSG", szTUTORIALMSG);
  }
};

// The player's own data in the lobby.
struct R_00_REF_LOBBYMYINFO01 : wire::Reply<R_00_REF_LOBBYMYINFO01, PK::R_00_REF_LOBBYMYINFO01> {
  WIRE_READER(R_00_REF_LOBBYMYINFO01)
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nCASH_H = 0;
  std::int32_t nCASH_L = 0;
  st00_USERLEVEL01 stMYLEVEL;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Int32("nCASH_H", nCASH_H);
    v.Int32("nCASH_L", nCASH_L);
    v.Record("stMYLEVEL", stMYLEVEL);
  }
  // Copies nickname, sex, photo, gold and level into the stored main profile.
  void ApplyTo(R_00_REF_MAINMYINFO01& profile) const {
    profile.szNICK = szNICK;
    profile.nSEX = nSEX;
    profile.stPHOTO = stPHOTO;
    profile.nMYMONEY_H = nMYMONEY_H;
    profile.nMYMONEY_L = nMYMONEY_L;
    profile.stMYLEVEL = stMYLEVEL;
  }
};

// The lobby's play set: seat counts, antes and options to pick a table by.
struct R_00_REF_GAMEPLAYSET01 : wire::Reply<R_00_REF_GAMEPLAYSET01, PK::R_00_REF_GAMEPLAYSET01> {
  WIRE_READER(R_00_REF_GAMEPLAYSET01)
  std::vector<st00_GPSPLAYER01> lPLAYERLIST;
  std::vector<st00_GPSANTE01> lANTELIST;
  std::vector<st00_GPSOPTION01> lOPTIONLIST;
  std::int32_t nUSEFILTER_PLAYER = 0;
  std::int32_t nUSEFILTER_ANTE = 0;
  std::int32_t nUSEFILTER_OPTION = 0;
  template <class V>
  void fields(V& v) {
    v.List("lPLAYERLIST", lPLAYERLIST);
    v.List("lANTELIST", lANTELIST);
    v.List("lOPTIONLIST", lOPTIONLIST);
    v.Byte("nUSEFILTER_PLAYER", nUSEFILTER_PLAYER);
    v.Byte("nUSEFILTER_ANTE", nUSEFILTER_ANTE);
    v.Byte("nUSEFILTER_OPTION", nUSEFILTER_OPTION);
  }
};

// Move to another channel level; nothing calls its senders.
struct S_00_REQ_CHANGECHANNEL01 : wire::Request<S_00_REQ_CHANGECHANNEL01, PK::S_00_REQ_CHANGECHANNEL01> {
  std::int32_t nCHANNELLEVEL = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCHANNELLEVEL", nCHANNELLEVEL);
  }
};

// No handler is registered for it.
struct R_00_SHOW_ANTENOTICE01 : wire::Reply<R_00_SHOW_ANTENOTICE01, PK::R_00_SHOW_ANTENOTICE01> {
  WIRE_READER(R_00_SHOW_ANTENOTICE01)
  std::string szMESSAGE;
  std::int32_t nREQPACKET = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMESSAGE", szMESSAGE);
    v.Byte("nREQPACKET", nREQPACKET);
  }
};

// Leave the game's lobby for the home view.
struct S_00_REQ_EXITLOBBY01 : wire::Request<S_00_REQ_EXITLOBBY01, PK::S_00_REQ_EXITLOBBY01> {
  template <class V>
  void fields(V&) {}
};

// Channel levels; read and not used.
struct R_00_REF_CHANNELLEVEL01 : wire::Reply<R_00_REF_CHANNELLEVEL01, PK::R_00_REF_CHANNELLEVEL01> {
  WIRE_READER(R_00_REF_CHANNELLEVEL01)
  std::vector<st00_CHANNELLEVEL01> lCHLVLIST;
  template <class V>
  void fields(V& v) {
    v.List("lCHLVLIST", lCHLVLIST);
  }
};

// Crowd level per ante, in the order of the lobby's ante buttons.
struct R_00_REF_ANTECCUDATA01 : wire::Reply<R_00_REF_ANTECCUDATA01, PK::R_00_REF_ANTECCUDATA01> {
  WIRE_READER(R_00_REF_ANTECCUDATA01)
  std::vector<st00_ANTECCU01> lANTECCULIST;
  template <class V>
  void fields(V& v) {
    v.List("lANTECCULIST", lANTECCULIST);
  }
};

// Ask for the crowd level per ante of the current seat count and option.
struct S_00_REQ_ANTECCUINFO01 : wire::Request<S_00_REQ_ANTECCUINFO01, PK::S_00_REQ_ANTECCUINFO01> {
  std::int32_t nPLAYERCOUNT = 0;
  std::int32_t nOPTIONIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nPLAYERCOUNT", nPLAYERCOUNT);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
  }
};

// Crowd level per channel level; read and not used.
struct R_00_REF_CHLVCCUINFO01 : wire::Reply<R_00_REF_CHLVCCUINFO01, PK::R_00_REF_CHLVCCUINFO01> {
  WIRE_READER(R_00_REF_CHLVCCUINFO01)
  std::vector<st00_CHLVCCU01> lCHLVCCULIST;
  template <class V>
  void fields(V& v) {
    v.List("lCHLVCCULIST", lCHLVCCULIST);
  }
};

// Crowd level per game.
struct R_00_REF_GAMECCUDATA01 : wire::Reply<R_00_REF_GAMECCUDATA01, PK::R_00_REF_GAMECCUDATA01> {
  WIRE_READER(R_00_REF_GAMECCUDATA01)
  std::vector<st00_GAMECCU01> lGAMECCULIST;
  template <class V>
  void fields(V& v) {
    v.List("lGAMECCULIST", lGAMECCULIST);
  }
};

// No code path sends it.
struct S_00_REQ_GAMELIST01 : wire::Request<S_00_REQ_GAMELIST01, PK::S_00_REQ_GAMELIST01> {
  template <class V>
  void fields(V&) {}
};

// An offer of a table at a recommended ante.
struct R_00_RECOMMOND_ANTE : wire::Reply<R_00_RECOMMOND_ANTE, PK::R_00_RECOMMOND_ANTE> {
  WIRE_READER(R_00_RECOMMOND_ANTE)
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
  }
  // szMSG with each backslash-n pair and each "<br>" turned into a line break.
  std::string DisplayText() const;
};

// Accept the recommended-ante offer.
struct S_00_REQ_JOIN_RECOMMOND_ANTE : wire::Request<S_00_REQ_JOIN_RECOMMOND_ANTE, PK::S_00_REQ_JOIN_RECOMMOND_ANTE> {
  template <class V>
  void fields(V&) {}
};
