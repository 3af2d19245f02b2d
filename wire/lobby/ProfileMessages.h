#pragma once
// The player's profile and assets, level-up, nickname prompt, photo review
// state, options, language change and the counters refresh.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"

// The review state of the player's uploaded photo.
enum class __PHOTOSTAT : std::int32_t { WAITUPLOAD = 0, INREVIEW = 1, REJECTED = 2 };

// Why the player's gold is asked for again (S_00_REQ_REFRESHASSET01).
enum class ERefreshType : std::int32_t { NONE = 0, Mini = 1, AdReward = 2, GradeReward = 3, SpGoodReward = 4 };

// Which counters the server is asked to send again (S_00_REQ_REFRESH).
enum class ERefreshType2 : std::int32_t {
  _REF_NONE = 0,
  _REF_GIFTBOXCOUNT = 1,
  _REF_MESSAGECOUNT = 2,
  _REF_GIFT_MSG_COUNT = 3,
  _REF_GUILD_CHAT = 4,
};

// The player's main profile, kept as the one record of it for the whole run.
struct R_00_REF_MAINMYINFO01 : wire::Reply<R_00_REF_MAINMYINFO01, PK::R_00_REF_MAINMYINFO01> {
  WIRE_READER(R_00_REF_MAINMYINFO01)
  std::string szID;
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::int32_t nACCOUNTTYPE = 0;
  std::string szFACEBOOKIDNO;
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nMYCASH_H = 0;
  std::int32_t nMYCASH_L = 0;
  std::string szUSERIP;
  st00_USERLEVEL01 stMYLEVEL;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Byte("nACCOUNTTYPE", nACCOUNTTYPE);
    v.String("szFACEBOOKIDNO", szFACEBOOKIDNO);
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Int32("nMYCASH_H", nMYCASH_H);
    v.Int32("nMYCASH_L", nMYCASH_L);
    v.String("szUSERIP", szUSERIP);
    v.Record("stMYLEVEL", stMYLEVEL);
  }
};

// A refresh of the main profile.
struct R_00_REF_MAINMYASSET01 : wire::Reply<R_00_REF_MAINMYASSET01, PK::R_00_REF_MAINMYASSET01> {
  WIRE_READER(R_00_REF_MAINMYASSET01)
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nMYCASH_H = 0;
  std::int32_t nMYCASH_L = 0;
  st00_USERLEVEL01 stMYLEVEL;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Int32("nMYCASH_H", nMYCASH_H);
    v.Int32("nMYCASH_L", nMYCASH_L);
    v.Record("stMYLEVEL", stMYLEVEL);
  }
  // Writes the refresh into the stored main profile: nickname, sex, the photo's
  // address, gold, cash and level; login id, account fields, the large-photo
  // flag and the VIP type stay.
  void ApplyTo(R_00_REF_MAINMYINFO01& profile) const {
    profile.szNICK = szNICK;
    profile.nSEX = nSEX;
    profile.stPHOTO.szPHOTO = stPHOTO.szPHOTO;
    profile.nMYMONEY_H = nMYMONEY_H;
    profile.nMYMONEY_L = nMYMONEY_L;
    profile.nMYCASH_H = nMYCASH_H;
    profile.nMYCASH_L = nMYCASH_L;
    profile.stMYLEVEL = stMYLEVEL;
  }
};

// Opens the nickname prompt with its guide text.
struct R_00_SHOW_NICKNAMESET01 : wire::Reply<R_00_SHOW_NICKNAMESET01, PK::R_00_SHOW_NICKNAMESET01> {
  WIRE_READER(R_00_SHOW_NICKNAMESET01)
  std::string szGUIDEMSG;
  template <class V>
  void fields(V& v) {
    v.String("szGUIDEMSG", szGUIDEMSG);
  }
};

// No handler; the gift counter arrives in the newer form.
struct R_00_REF_GIFTBOXCOUNT01 : wire::Reply<R_00_REF_GIFTBOXCOUNT01, PK::R_00_REF_GIFTBOXCOUNT01> {
  WIRE_READER(R_00_REF_GIFTBOXCOUNT01)
  std::int32_t nGIFTCOUNT = 0;
  std::int32_t nBTNSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nGIFTCOUNT", nGIFTCOUNT);
    v.Byte("nBTNSTATE", nBTNSTATE);
  }
};

// The "Event" button's new-badge count and state.
struct R_00_REF_OPTIONNEWCOUNT01 : wire::Reply<R_00_REF_OPTIONNEWCOUNT01, PK::R_00_REF_OPTIONNEWCOUNT01> {
  WIRE_READER(R_00_REF_OPTIONNEWCOUNT01)
  std::int32_t nNEWCNT = 0;
  std::int32_t nBTNSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nNEWCNT", nNEWCNT);
    v.Byte("nBTNSTATE", nBTNSTATE);
  }
};

// Remaining play time in seconds.
struct R_00_REF_REMAINPLAYTIME01 : wire::Reply<R_00_REF_REMAINPLAYTIME01, PK::R_00_REF_REMAINPLAYTIME01> {
  WIRE_READER(R_00_REF_REMAINPLAYTIME01)
  std::int32_t nREMAINTIMESEC = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nREMAINTIMESEC", nREMAINTIMESEC);
  }
};

// No code path sends it.
struct S_00_REQ_LUCYSTATECHANGE01 : wire::Request<S_00_REQ_LUCYSTATECHANGE01, PK::S_00_REQ_LUCYSTATECHANGE01> {
  template <class V>
  void fields(V&) {}
};

// An older profile frame; no handler.
struct R_00_SHOW_USERINFO_FRAME01 : wire::Reply<R_00_SHOW_USERINFO_FRAME01, PK::R_00_SHOW_USERINFO_FRAME01> {
  WIRE_READER(R_00_SHOW_USERINFO_FRAME01)
  std::int32_t nISME = 0;
  std::int32_t nISBLOCKEDUSER = 0;
  std::string szNICK;
  std::int32_t nSEX = 0;
  st00_PHOTO01 stPHOTO;
  std::int32_t nGAMEMONEY_H = 0;
  std::int32_t nGAMEMONEY_L = 0;
  std::int32_t nCASH_H = 0;
  std::int32_t nCASH_L = 0;
  std::int32_t nLIKECOUNT = 0;
  std::string szSTATUSMSG;
  st00_USERLEVEL01 stUSERLEVEL;
  std::int32_t nBTN_GIFT = 0;
  std::int32_t nISLIKED = 0;
  std::int32_t nISFRIEND = 0;
  std::int32_t nHIDECASH = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISME", nISME);
    v.Byte("nISBLOCKEDUSER", nISBLOCKEDUSER);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Record("stPHOTO", stPHOTO);
    v.Int32("nGAMEMONEY_H", nGAMEMONEY_H);
    v.Int32("nGAMEMONEY_L", nGAMEMONEY_L);
    v.Int32("nCASH_H", nCASH_H);
    v.Int32("nCASH_L", nCASH_L);
    v.Int32("nLIKECOUNT", nLIKECOUNT);
    v.String("szSTATUSMSG", szSTATUSMSG);
    v.Record("stUSERLEVEL", stUSERLEVEL);
    v.Byte("nBTN_GIFT", nBTN_GIFT);
    v.Byte("nISLIKED", nISLIKED);
    v.Byte("nISFRIEND", nISFRIEND);
    v.Byte("nHIDECASH", nHIDECASH);
  }
};

// The fuller play-record form; a message with this id is read in the newer
// form instead, so nothing builds this class.
struct R_00_REF_USERINFO_GAME01 : wire::Reply<R_00_REF_USERINFO_GAME01, PK::R_00_REF_USERINFO_GAME01> {
  WIRE_READER(R_00_REF_USERINFO_GAME01)
  std::vector<st00_GAMERECORD01> lRECORDSETLIST;
  template <class V>
  void fields(V& v) {
    v.List("lRECORDSETLIST", lRECORDSETLIST);
  }
};

// Ask for the review state of the player's profile photo.
struct S_00_REQ_PHOTOSTATE01 : wire::Request<S_00_REQ_PHOTOSTATE01, PK::S_00_REQ_PHOTOSTATE01> {
  template <class V>
  void fields(V&) {}
};

// The photo's review state (__PHOTOSTAT).
struct R_00_REF_PHOTOSTATE01 : wire::Reply<R_00_REF_PHOTOSTATE01, PK::R_00_REF_PHOTOSTATE01> {
  WIRE_READER(R_00_REF_PHOTOSTATE01)
  std::string szPHOTO;
  std::int32_t nCURRENTSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szPHOTO", szPHOTO);
    v.Byte("nCURRENTSTATE", nCURRENTSTATE);
  }
};

// Ask to open the options.
struct S_00_REQ_OPTIONINFO01 : wire::Request<S_00_REQ_OPTIONINFO01, PK::S_00_REQ_OPTIONINFO01> {
  template <class V>
  void fields(V&) {}
};

// Opens the options; the popup reads none of the fields.
struct R_00_SHOW_OPTION01 : wire::Reply<R_00_SHOW_OPTION01, PK::R_00_SHOW_OPTION01> {
  WIRE_READER(R_00_SHOW_OPTION01)
  std::int32_t nNEWNOTICE = 0;
  std::int32_t nNEWOTHERGAMES = 0;
  std::int32_t nNEWVERSION = 0;
  std::int32_t nRECEIVEMESSAGE = 0;
  std::int32_t nRECEIVEINVITE = 0;
  std::int32_t nRECEIVEPUSH = 0;
  std::string szMARKETURL;
  template <class V>
  void fields(V& v) {
    v.Byte("nNEWNOTICE", nNEWNOTICE);
    v.Byte("nNEWOTHERGAMES", nNEWOTHERGAMES);
    v.Byte("nNEWVERSION", nNEWVERSION);
    v.Byte("nRECEIVEMESSAGE", nRECEIVEMESSAGE);
    v.Byte("nRECEIVEINVITE", nRECEIVEINVITE);
    v.Byte("nRECEIVEPUSH", nRECEIVEPUSH);
    v.String("szMARKETURL", szMARKETURL);
  }
};

// Ask for the player's current gold and cash; nTYPE is an ERefreshType.
struct S_00_REQ_REFRESHASSET01 : wire::Request<S_00_REQ_REFRESHASSET01, PK::S_00_REQ_REFRESHASSET01> {
  std::int32_t nTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTYPE", nTYPE);
  }
};

// The player's gold and cash.
struct R_00_REF_REFRESHASSET01 : wire::Reply<R_00_REF_REFRESHASSET01, PK::R_00_REF_REFRESHASSET01> {
  WIRE_READER(R_00_REF_REFRESHASSET01)
  std::int32_t nGAMEMONEY_H = 0;
  std::int32_t nGAMEMONEY_L = 0;
  std::int32_t nCASH_H = 0;
  std::int32_t nCASH_L = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nGAMEMONEY_H", nGAMEMONEY_H);
    v.Int32("nGAMEMONEY_L", nGAMEMONEY_L);
    v.Int32("nCASH_H", nCASH_H);
    v.Int32("nCASH_L", nCASH_L);
  }
  // Writes the gold into the stored main profile.
  void ApplyTo(R_00_REF_MAINMYINFO01& profile) const {
    profile.nMYMONEY_H = nGAMEMONEY_H;
    profile.nMYMONEY_L = nGAMEMONEY_L;
  }
};

// The options as the player left them.
struct S_00_REQ_OPTIONCHANGE01 : wire::Request<S_00_REQ_OPTIONCHANGE01, PK::S_00_REQ_OPTIONCHANGE01> {
  std::int32_t nRECEIVEMESSAGE = 0;
  std::int32_t nRECEIVEINVITE = 0;
  std::int32_t nRECEIVEPUSH = 0;
  std::string szPUSHDEVICEID;
  template <class V>
  void fields(V& v) {
    v.Byte("nRECEIVEMESSAGE", nRECEIVEMESSAGE);
    v.Byte("nRECEIVEINVITE", nRECEIVEINVITE);
    v.Byte("nRECEIVEPUSH", nRECEIVEPUSH);
    v.String("szPUSHDEVICEID", szPUSHDEVICEID);
  }
};

// The options again; read and not used.
struct R_00_REF_OPTION01 : wire::Reply<R_00_REF_OPTION01, PK::R_00_REF_OPTION01> {
  WIRE_READER(R_00_REF_OPTION01)
  std::int32_t nNEWNOTICE = 0;
  std::int32_t nNEWOTHERGAMES = 0;
  std::int32_t nNEWVERSION = 0;
  std::int32_t nRECEIVEMESSAGE = 0;
  std::int32_t nRECEIVEINVITE = 0;
  std::int32_t nRECEIVEPUSH = 0;
  std::string szMARKETURL;
  template <class V>
  void fields(V& v) {
    v.Byte("nNEWNOTICE", nNEWNOTICE);
    v.Byte("nNEWOTHERGAMES", nNEWOTHERGAMES);
    v.Byte("nNEWVERSION", nNEWVERSION);
    v.Byte("nRECEIVEMESSAGE", nRECEIVEMESSAGE);
    v.Byte("nRECEIVEINVITE", nRECEIVEINVITE);
    v.Byte("nRECEIVEPUSH", nRECEIVEPUSH);
    v.String("szMARKETURL", szMARKETURL);
  }
};

// A changed friend entry; no handler.
struct R_00_REF_MODFRIEND01 : wire::Reply<R_00_REF_MODFRIEND01, PK::R_00_REF_MODFRIEND01> {
  WIRE_READER(R_00_REF_MODFRIEND01)
  st00_FRIEND01 stFRIEND;
  template <class V>
  void fields(V& v) {
    v.Record("stFRIEND", stFRIEND);
  }
};

// The language setting (0 English, 1 the local language).
struct S_00_REQ_CHANGELANG : wire::Request<S_00_REQ_CHANGELANG, PK::S_00_REQ_CHANGELANG> {
  std::int32_t nLANGCODE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nLANGCODE", nLANGCODE);
  }
};

// The language the server now uses.
struct R_00_REF_CHANGELANG : wire::Reply<R_00_REF_CHANGELANG, PK::R_00_REF_CHANGELANG> {
  WIRE_READER(R_00_REF_CHANGELANG)
  std::int32_t nLANGCODE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nLANGCODE", nLANGCODE);
  }
};

// The player reached a new level.
struct R_00_LEVELUP : wire::Reply<R_00_LEVELUP, PK::R_00_LEVELUP> {
  WIRE_READER(R_00_LEVELUP)
  std::string szNICK;
  st00_PHOTO01 stPHOTO;
  st00_USERLEVEL01 stMYLEVEL;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Record("stPHOTO", stPHOTO);
    v.Record("stMYLEVEL", stMYLEVEL);
  }
  // Writes the new level into the stored main profile.
  void ApplyTo(R_00_REF_MAINMYINFO01& profile) const { profile.stMYLEVEL = stMYLEVEL; }
};

// Ask the server to send counters again (ERefreshType2).
struct S_00_REQ_REFRESH : wire::Request<S_00_REQ_REFRESH, PK::S_00_REQ_REFRESH> {
  std::int32_t nREFRESHTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nREFRESHTYPE", nREFRESHTYPE);
  }
};
