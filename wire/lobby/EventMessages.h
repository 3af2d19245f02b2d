#pragma once
// What the lobby shows beside the games, on the main connection: the event
// and notice window with its banners, web pages the server asks to open, the
// attendance gauge, the login reward, the first-login guide, the app-review
// prompt, the tutorial popup and the lobby hostess.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"
#include "wire/lobby/ShopSocialAmounts.h"

// What one utterance of the hostess is, and which voice clip it plays.
enum class __SPEAKTYPE : std::int32_t { SOUND = 0, TEXT = 1 };
enum class __LUCYVOICE : std::int32_t { NONE = 0, GREETING_1 = 1 };

// Opens the event window on a tab or switches its tab: 1 notices, 2 events,
// 0 any other tab.
struct S_00_REQ_NOTICE_TAB : wire::Request<S_00_REQ_NOTICE_TAB, PK::S_00_REQ_NOTICE_TAB> {
  std::int32_t nTAB = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nTAB", nTAB);
  }
};

// The event tab.
struct R_00_NOTICE_EVENT : wire::Reply<R_00_NOTICE_EVENT, PK::R_00_NOTICE_EVENT> {
  WIRE_READER(R_00_NOTICE_EVENT)
  std::int32_t nEVENTBTN = 0;
  std::int32_t nNOITCEBTN = 0;
  std::int32_t nEVENT_NEWCNT = 0;
  std::int32_t nNOTICE_NEWCNT = 0;
  std::vector<st00_NOTICE_ITEM> lEVENT;
  template <class V>
  void fields(V& v) {
    v.Int32("nEVENTBTN", nEVENTBTN);
    v.Int32("nNOITCEBTN", nNOITCEBTN);
    v.Int32("nEVENT_NEWCNT", nEVENT_NEWCNT);
    v.Int32("nNOTICE_NEWCNT", nNOTICE_NEWCNT);
    v.List("lEVENT", lEVENT);
  }
};

// The notice tab: the event tab's layout with the notice banners.
struct R_00_NOTICE_LIST : wire::Reply<R_00_NOTICE_LIST, PK::R_00_NOTICE_LIST> {
  WIRE_READER(R_00_NOTICE_LIST)
  std::int32_t nEVENTBTN = 0;
  std::int32_t nNOITCEBTN = 0;
  std::int32_t nEVENT_NEWCNT = 0;
  std::int32_t nNOTICE_NEWCNT = 0;
  std::vector<st00_NOTICE_ITEM> lNOTICE;
  template <class V>
  void fields(V& v) {
    v.Int32("nEVENTBTN", nEVENTBTN);
    v.Int32("nNOITCEBTN", nNOITCEBTN);
    v.Int32("nEVENT_NEWCNT", nEVENT_NEWCNT);
    v.Int32("nNOTICE_NEWCNT", nNOTICE_NEWCNT);
    v.List("lNOTICE", lNOTICE);
  }
};

// New-item counts of the event window.
struct R_00_NOTICE_NEWCOUNT : wire::Reply<R_00_NOTICE_NEWCOUNT, PK::R_00_NOTICE_NEWCOUNT> {
  WIRE_READER(R_00_NOTICE_NEWCOUNT)
  std::int32_t nEVENT_NEWCNT = 0;
  std::int32_t nNOTICE_NEWCNT = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nEVENT_NEWCNT", nEVENT_NEWCNT);
    v.Int32("nNOTICE_NEWCNT", nNOTICE_NEWCNT);
  }
};

struct S_00_REQ_NOTICEINFO01 : wire::Request<S_00_REQ_NOTICEINFO01, PK::S_00_REQ_NOTICEINFO01> {
  template <class V>
  void fields(V&) {}
};

// Web pages to open; the client opens the first only.
struct R_00_SHOW_WEBURL01 : wire::Reply<R_00_SHOW_WEBURL01, PK::R_00_SHOW_WEBURL01> {
  WIRE_READER(R_00_SHOW_WEBURL01)
  std::vector<st00_WEBOPENDATA01> lOPENURLLIST;
  template <class V>
  void fields(V& v) {
    v.List("lOPENURLLIST", lOPENURLLIST);
  }
};

struct S_00_REQ_EVENTWEBVIEW01 : wire::Request<S_00_REQ_EVENTWEBVIEW01, PK::S_00_REQ_EVENTWEBVIEW01> {
  template <class V>
  void fields(V&) {}
};

// The event web page.
struct R_00_EVENTWEBVIEW01 : wire::Reply<R_00_EVENTWEBVIEW01, PK::R_00_EVENTWEBVIEW01> {
  WIRE_READER(R_00_EVENTWEBVIEW01)
  std::string szLINK_URL;
  template <class V>
  void fields(V& v) {
    v.String("szLINK_URL", szLINK_URL);
  }
};

// The event page button.
struct R_00_EVENTWEBVIEWBTN01 : wire::Reply<R_00_EVENTWEBVIEWBTN01, PK::R_00_EVENTWEBVIEWBTN01> {
  WIRE_READER(R_00_EVENTWEBVIEWBTN01)
  std::int32_t nBTNSTATE = 0;
  std::int32_t nISEVENT = 0;
  std::string szNAME_LC;
  std::string szNAME_EN;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNSTATE", nBTNSTATE);
    v.Byte("nISEVENT", nISEVENT);
    v.String("szNAME_LC", szNAME_LC);
    v.String("szNAME_EN", szNAME_EN);
  }
};

struct S_00_REQ_ATTENDINFO01 : wire::Request<S_00_REQ_ATTENDINFO01, PK::S_00_REQ_ATTENDINFO01> {
  template <class V>
  void fields(V&) {}
};

// The attendance gauge.
struct R_00_SHOW_ATTENDINFO01 : wire::Reply<R_00_SHOW_ATTENDINFO01, PK::R_00_SHOW_ATTENDINFO01> {
  WIRE_READER(R_00_SHOW_ATTENDINFO01)
  std::int32_t nINFOTYPE = 0;
  std::vector<st00_PLAYGAGE01> lGAGELIST;
  std::int32_t nATTENDDAYS = 0;
  std::string szGUIDEMSG;
  template <class V>
  void fields(V& v) {
    v.Byte("nINFOTYPE", nINFOTYPE);
    v.List("lGAGELIST", lGAGELIST);
    v.Byte("nATTENDDAYS", nATTENDDAYS);
    v.String("szGUIDEMSG", szGUIDEMSG);
  }
};

// A reward paid at login, with the gold before and after it.
struct R_00_SHOW_MONEYREWARD01 : wire::Reply<R_00_SHOW_MONEYREWARD01, PK::R_00_SHOW_MONEYREWARD01> {
  WIRE_READER(R_00_SHOW_MONEYREWARD01)
  std::string szTITLE;
  std::string szMESSAGE;
  std::int32_t nDELAYSEC = 0;
  std::int32_t nBEFORE_H = 0;
  std::int32_t nBEFORE_L = 0;
  std::int32_t nAFTER_H = 0;
  std::int32_t nAFTER_L = 0;
  WIRE_AMOUNT(BEFORE)
  WIRE_AMOUNT(AFTER)
  template <class V>
  void fields(V& v) {
    v.String("szTITLE", szTITLE);
    v.String("szMESSAGE", szMESSAGE);
    v.Int32("nDELAYSEC", nDELAYSEC);
    v.Int32("nBEFORE_H", nBEFORE_H);
    v.Int32("nBEFORE_L", nBEFORE_L);
    v.Int32("nAFTER_H", nAFTER_H);
    v.Int32("nAFTER_L", nAFTER_L);
  }
};

// What the lobby's first-login guide needs.
struct R_00_DATA_MAINGUIDEINFO01 : wire::Reply<R_00_DATA_MAINGUIDEINFO01, PK::R_00_DATA_MAINGUIDEINFO01> {
  WIRE_READER(R_00_DATA_MAINGUIDEINFO01)
  std::int32_t nISFIRSTLOGIN = 0;
  std::int32_t nISDAYFIRSTLOGIN = 0;
  std::int32_t nSAFEUSELEVEL = 0;
  std::int32_t nUNLOCKEDSAFE = 0;
  std::int32_t nSAFEMONEY_H = 0;
  std::int32_t nSAFEMONEY_L = 0;
  std::int32_t nINPHOTOREVIEW = 0;
  std::int32_t nBUYMYFEE = 0;
  std::int32_t nQUESTREWARDCNT = 0;
  WIRE_AMOUNT(SAFEMONEY)
  template <class V>
  void fields(V& v) {
    v.Byte("nISFIRSTLOGIN", nISFIRSTLOGIN);
    v.Byte("nISDAYFIRSTLOGIN", nISDAYFIRSTLOGIN);
    v.Byte("nSAFEUSELEVEL", nSAFEUSELEVEL);
    v.Byte("nUNLOCKEDSAFE", nUNLOCKEDSAFE);
    v.Int32("nSAFEMONEY_H", nSAFEMONEY_H);
    v.Int32("nSAFEMONEY_L", nSAFEMONEY_L);
    v.Byte("nINPHOTOREVIEW", nINPHOTOREVIEW);
    v.Byte("nBUYMYFEE", nBUYMYFEE);
    v.Int32("nQUESTREWARDCNT", nQUESTREWARDCNT);
  }
};

// The app-review prompt.
struct R_00_SHOW_APPREVIEW01 : wire::Reply<R_00_SHOW_APPREVIEW01, PK::R_00_SHOW_APPREVIEW01> {
  WIRE_READER(R_00_SHOW_APPREVIEW01)
  std::string szGUIDEMSG;
  template <class V>
  void fields(V& v) {
    v.String("szGUIDEMSG", szGUIDEMSG);
  }
};

// The player agrees to review the app.
struct S_00_REQ_APPREVIEWREWARD01 : wire::Request<S_00_REQ_APPREVIEWREWARD01, PK::S_00_REQ_APPREVIEWREWARD01> {
  template <class V>
  void fields(V&) {}
};

// Where to review the app.
struct R_00_DATA_APPREVIEWURL01 : wire::Reply<R_00_DATA_APPREVIEWURL01, PK::R_00_DATA_APPREVIEWURL01> {
  WIRE_READER(R_00_DATA_APPREVIEWURL01)
  std::string szREVIEWURL;
  template <class V>
  void fields(V& v) {
    v.String("szREVIEWURL", szREVIEWURL);
  }
};

// The player postpones the review.
struct S_00_REQ_APPREVIEWSKIP01 : wire::Request<S_00_REQ_APPREVIEWSKIP01, PK::S_00_REQ_APPREVIEWSKIP01> {
  template <class V>
  void fields(V&) {}
};

// The tutorial popup.
struct R_00_SHOW_TUTORIALPOP01 : wire::Reply<R_00_SHOW_TUTORIALPOP01, PK::R_00_SHOW_TUTORIALPOP01> {
  WIRE_READER(R_00_SHOW_TUTORIALPOP01)
  std::string szTITLE;
  std::string szMESSAGE;
  template <class V>
  void fields(V& v) {
    v.String("szTITLE", szTITLE);
    v.String("szMESSAGE", szMESSAGE);
  }
};

// Whether the hostess speaks.
struct R_00_REF_LUCYSTATE01 : wire::Reply<R_00_REF_LUCYSTATE01, PK::R_00_REF_LUCYSTATE01> {
  WIRE_READER(R_00_REF_LUCYSTATE01)
  std::int32_t nSPEAKOFF = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSPEAKOFF", nSPEAKOFF);
  }
};

// One utterance of the hostess.
struct R_00_SHOW_LUCYSPEAKING01 : wire::Reply<R_00_SHOW_LUCYSPEAKING01, PK::R_00_SHOW_LUCYSPEAKING01> {
  WIRE_READER(R_00_SHOW_LUCYSPEAKING01)
  std::int32_t nSPEAKTYPE = 0;
  std::string szTEXT;
  std::int32_t nSOUNDIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSPEAKTYPE", nSPEAKTYPE);
    v.String("szTEXT", szTEXT);
    v.Byte("nSOUNDIDX", nSOUNDIDX);
  }
};

// Asks for a line of the lobby girl.
struct S_00_REQ_NPCMSG01 : wire::Request<S_00_REQ_NPCMSG01, PK::S_00_REQ_NPCMSG01> {
  template <class V>
  void fields(V&) {}
};

// The lobby girl's line.
struct R_00_NPCMSG01 : wire::Reply<R_00_NPCMSG01, PK::R_00_NPCMSG01> {
  WIRE_READER(R_00_NPCMSG01)
  std::string szNOTICE;
  template <class V>
  void fields(V& v) {
    v.String("szNOTICE", szNOTICE);
  }
};
