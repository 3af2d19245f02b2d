#pragma once
// The guild family on the main connection (lobby family 00, ids 400 to 467):
// its records, requests and replies, each listing its fields once in wire order
// (see wire/Message.h). st00_GUILD, st00_GDRANK and the ranking messages 437,
// 438 and 276 are lobby messages (wire/lobby/), which carry them too.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/RankingMessages.h"

#define WIRE_GUILD_PK(X) \
  X(S_00_REQ_GD, 400) \
  X(R_00_GD_ERR, 401) \
  X(R_00_GD_M_NOR, 402) \
  X(S_00_REQ_GD_M_NOR_AC, 403) \
  X(R_00_GD_MK_GOODSLIST, 404) \
  X(R_00_GD_JI, 405) \
  X(S_00_REQ_GD_MK_ICON, 406) \
  X(R_00_GD_MK_ICON, 407) \
  X(S_00_REQ_GD_MK_MAKE, 408) \
  X(R_00_GD_MK_RESULT, 409) \
  X(S_00_REQ_GD_MK_CHEK, 410) \
  X(R_00_GD_MK_CHEK, 411) \
  X(S_00_REQ_GD_JI_TAB, 412) \
  X(S_00_REQ_GD_JI_AC, 413) \
  X(R_00_GD_JI_RESULT, 414) \
  X(R_00_GD_M_POPUP, 415) \
  X(S_00_REQ_GD_M_POPUP_REF, 416) \
  X(R_00_GD_M_MEMBERLIST, 417) \
  X(S_00_REQ_GD_M_POPUP_AC, 418) \
  X(R_00_GD_M_DAYSCORE, 419) \
  X(S_00_REQ_GD_M_QUIT, 420) \
  X(R_00_GD_M_QUIT_RESULT, 421) \
  X(S_00_REQ_GD_M_GDBREAK, 422) \
  X(R_00_GD_M_GDBREAK_RESULT, 423) \
  X(S_00_REQ_GD_M_KICKOUT, 424) \
  X(R_00_GD_M_KICKOUT_RESULT, 425) \
  X(S_00_REQ_GD_M_MEMBER_MANAGEMENT, 426) \
  X(R_00_GD_M_MEMBER_MANAGEMENT, 427) \
  X(R_00_GD_M_JOIN_MANAGEMENT, 428) \
  X(S_00_REQ_GD_JM_LIMITLV, 429) \
  X(R_00_GD_JM_LIMITLVLIST, 430) \
  X(S_00_REQ_GD_JM_CHANGE_LIMITLV, 431) \
  X(S_00_REQ_GD_JM_CHANGE_NOTE, 432) \
  X(S_00_REQ_GD_JM_CONFIRM, 433) \
  X(R_00_GD_JM_CONFIRM_RESULT, 434) \
  X(S_00_REQ_GUILD_PAYMENT_STATE, 439) \
  X(R_00__GUILD_PAYMENT_STATE, 440) \
  X(S_00_REQ_GD_M_NOTICE_EDIT, 441) \
  X(R_00_GD_M_NOTICE, 442) \
  X(S_00_REQ_GD_MASTER_INVITE, 448) \
  X(R_00_GD_MASTER_INVITE_RESULT, 449) \
  X(S_00_REQ_GD_FIND, 460) \
  X(R_00_GD_DETAILINFO, 461) \
  X(S_00_REQ_GD_CHAT, 465) \
  X(R_00_GD_CHATLIST, 466) \
  X(R_00_GD_CHAT, 467)

WIRE_IDS(GUILD_PK, wire::Lobby, WIRE_GUILD_PK)

// A guild's summary; nRANK 0 = not ranked, nLV_LIMIT 0 = no limit.
struct st00_GDINFO : wire::RecordBase<st00_GDINFO> {
  st00_GUILD stGD;
  std::string szMASTERNICK;
  std::int32_t nRANK = 0;
  std::int32_t nLV_LIMIT = 0;
  std::int32_t nCUR_USER = 0;
  std::int32_t nMAXUSER = 0;
  std::string szNOTE;
  template <class V>
  void fields(V& v) {
    v.Record("stGD", stGD);
    v.String("szMASTERNICK", szMASTERNICK);
    v.Int32("nRANK", nRANK);
    v.Byte("nLV_LIMIT", nLV_LIMIT);
    v.Byte("nCUR_USER", nCUR_USER);
    v.Byte("nMAXUSER", nMAXUSER);
    v.String("szNOTE", szNOTE);
  }
};

// One guild in a join-window list, with the row actions offered (110 to 113).
struct st00_GD_LIST_ITEM : wire::RecordBase<st00_GD_LIST_ITEM> {
  st00_GDINFO stINFO;
  std::vector<st00_BUTTON> lBTN;
  template <class V>
  void fields(V& v) {
    v.Record("stINFO", stINFO);
    v.List("lBTN", lBTN);
  }
};

// A user in the join-management lists.
struct st00_GDUSER : wire::RecordBase<st00_GDUSER> {
  st00_LOBBYUSER01 stUSER;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
  }
};

// One member of the player's guild: standing (EGuildMemberType), score, points, activity (EGuildMemberState).
struct st00_GDMEMBER : wire::RecordBase<st00_GDMEMBER> {
  std::int32_t nGDLV = 0;
  st00_GDUSER stUSER;
  st00_INT64 stGD_SCORE;
  st00_INT64 stPOINT;
  std::int32_t nSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nGDLV", nGDLV);
    v.Record("stUSER", stUSER);
    v.Money("stGD_SCORE", stGD_SCORE);
    v.Money("stPOINT", stPOINT);
    v.Byte("nSTATE", nSTATE);
  }
};

// An icon offered when a guild is made; nSTATE 1 = selectable.
struct st00_GDICON : wire::RecordBase<st00_GDICON> {
  std::int32_t nSTATE = 0;
  std::string szIDX;
  std::int32_t nORDER = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTATE", nSTATE);
    v.String("szIDX", szIDX);
    v.Byte("nORDER", nORDER);
  }
};

// A purchasable guild period: product id, days (bonus days included) and both prices.
struct st00_GUILDGOODS : wire::RecordBase<st00_GUILDGOODS> {
  std::string szITEMCODE;
  std::string szSPRITENAME;
  std::string szPERIOD;
  std::string szADDPERIOD;
  std::int32_t nEVENT = 0;
  st00_INT64 stSALECASH;
  st00_INT64 stSALEINAPP;
  template <class V>
  void fields(V& v) {
    v.String("szITEMCODE", szITEMCODE);
    v.String("szSPRITENAME", szSPRITENAME);
    v.String("szPERIOD", szPERIOD);
    v.String("szADDPERIOD", szADDPERIOD);
    v.Byte("nEVENT", nEVENT);
    v.Money("stSALECASH", stSALECASH);
    v.Money("stSALEINAPP", stSALEINAPP);
  }
};

// One chat line; szTIME begins with yyyyMMddHHmm, szCOLOR is six hex digits, nMSGTYPE a _enGUILDCHATTYPE.
struct st00_GUILD_CHAT : wire::RecordBase<st00_GUILD_CHAT> {
  std::string szTIME;
  std::string szNICK;
  std::string szMSG;
  std::string szCOLOR;
  std::int32_t nMSGTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTIME", szTIME);
    v.String("szNICK", szNICK);
    v.String("szMSG", szMSG);
    v.String("szCOLOR", szCOLOR);
    v.Byte("nMSGTYPE", nMSGTYPE);
  }
};

// Open the guild feature; answered by 402 (no guild) or 415.
struct S_00_REQ_GD : wire::Request<S_00_REQ_GD, GUILD_PK::S_00_REQ_GD> {
  template <class V>
  void fields(V&) {
  }
};

// A control of the first window (101 make, 102 join).
struct S_00_REQ_GD_M_NOR_AC : wire::Request<S_00_REQ_GD_M_NOR_AC, GUILD_PK::S_00_REQ_GD_M_NOR_AC> {
  std::int32_t nBTNIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNIDX", nBTNIDX);
  }
};

// The icons offered for a new guild; answered by 407.
struct S_00_REQ_GD_MK_ICON : wire::Request<S_00_REQ_GD_MK_ICON, GUILD_PK::S_00_REQ_GD_MK_ICON> {
  template <class V>
  void fields(V&) {
  }
};

// Make the guild; answered by 409.
struct S_00_REQ_GD_MK_MAKE : wire::Request<S_00_REQ_GD_MK_MAKE, GUILD_PK::S_00_REQ_GD_MK_MAKE> {
  std::string szICON;
  std::string szGD_NAME;
  std::string szGD_CODE;
  template <class V>
  void fields(V& v) {
    v.String("szICON", szICON);
    v.String("szGD_NAME", szGD_NAME);
    v.String("szGD_CODE", szGD_CODE);
  }
};

// The make check; answered by 411. Nothing sends it.
struct S_00_REQ_GD_MK_CHEK : wire::Request<S_00_REQ_GD_MK_CHEK, GUILD_PK::S_00_REQ_GD_MK_CHEK> {
  template <class V>
  void fields(V&) {
  }
};

// A join-window tab (105 to 108); answered by 405.
struct S_00_REQ_GD_JI_TAB : wire::Request<S_00_REQ_GD_JI_TAB, GUILD_PK::S_00_REQ_GD_JI_TAB> {
  std::int32_t nTABIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTABIDX", nTABIDX);
  }
};

// A join-window action on a guild; nTABIDX 255 where the action has no tab. Answered by 414.
struct S_00_REQ_GD_JI_AC : wire::Request<S_00_REQ_GD_JI_AC, GUILD_PK::S_00_REQ_GD_JI_AC> {
  std::string szGD_CODE;
  std::int32_t nTABIDX = 0;
  std::int32_t nACT_BTN = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.Byte("nTABIDX", nTABIDX);
    v.Byte("nACT_BTN", nACT_BTN);
  }
};

// Refresh the main window; answered by 415.
struct S_00_REQ_GD_M_POPUP_REF : wire::Request<S_00_REQ_GD_M_POPUP_REF, GUILD_PK::S_00_REQ_GD_M_POPUP_REF> {
  std::string szGD_CODE;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
  }
};

// A main-window control: 116 join management (428), 119 daily score (419), 120 extend (404).
struct S_00_REQ_GD_M_POPUP_AC : wire::Request<S_00_REQ_GD_M_POPUP_AC, GUILD_PK::S_00_REQ_GD_M_POPUP_AC> {
  std::int32_t nBTNIDX = 0;
  std::string szGD_CODE;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNIDX", nBTNIDX);
    v.String("szGD_CODE", szGD_CODE);
  }
};

// Leave the guild; answered by 421.
struct S_00_REQ_GD_M_QUIT : wire::Request<S_00_REQ_GD_M_QUIT, GUILD_PK::S_00_REQ_GD_M_QUIT> {
  std::string szGD_CODE;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
  }
};

// Break the guild up; answered by 423.
struct S_00_REQ_GD_M_GDBREAK : wire::Request<S_00_REQ_GD_M_GDBREAK, GUILD_PK::S_00_REQ_GD_M_GDBREAK> {
  std::string szGD_CODE;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
  }
};

// Expel a member; answered by 425.
struct S_00_REQ_GD_M_KICKOUT : wire::Request<S_00_REQ_GD_M_KICKOUT, GUILD_PK::S_00_REQ_GD_M_KICKOUT> {
  std::string szGD_CODE;
  std::string szKICKOUT_NICK;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.String("szKICKOUT_NICK", szKICKOUT_NICK);
  }
};

// Member management for a period of days (yyyyMMdd); answered by 427.
struct S_00_REQ_GD_M_MEMBER_MANAGEMENT : wire::Request<S_00_REQ_GD_M_MEMBER_MANAGEMENT, GUILD_PK::S_00_REQ_GD_M_MEMBER_MANAGEMENT> {
  std::string szGD_CODE;
  std::string szSTART;
  std::string szEND;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.String("szSTART", szSTART);
    v.String("szEND", szEND);
  }
};

// The level-limit choices; answered by 430.
struct S_00_REQ_GD_JM_LIMITLV : wire::Request<S_00_REQ_GD_JM_LIMITLV, GUILD_PK::S_00_REQ_GD_JM_LIMITLV> {
  std::string szGD_CODE;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
  }
};

// Change the level limit (126 + the chosen position, as an int32); no reply.
struct S_00_REQ_GD_JM_CHANGE_LIMITLV : wire::Request<S_00_REQ_GD_JM_CHANGE_LIMITLV, GUILD_PK::S_00_REQ_GD_JM_CHANGE_LIMITLV> {
  std::string szGD_CODE;
  std::int32_t nLVIDX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.Int32("nLVIDX", nLVIDX);
  }
};

// Change the join note; no reply.
struct S_00_REQ_GD_JM_CHANGE_NOTE : wire::Request<S_00_REQ_GD_JM_CHANGE_NOTE, GUILD_PK::S_00_REQ_GD_JM_CHANGE_NOTE> {
  std::string szGD_CODE;
  std::string szNOTE;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.String("szNOTE", szNOTE);
  }
};

// Answer an applicant or withdraw an invitation (136, 137, 138); answered by 434.
struct S_00_REQ_GD_JM_CONFIRM : wire::Request<S_00_REQ_GD_JM_CONFIRM, GUILD_PK::S_00_REQ_GD_JM_CONFIRM> {
  std::string szGD_CODE;
  std::string szNICK;
  std::int32_t nBTNIDX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.String("szNICK", szNICK);
    v.Byte("nBTNIDX", nBTNIDX);
  }
};

// The payment step (EGuildPaymentState); answered by 440.
struct S_00_REQ_GUILD_PAYMENT_STATE : wire::Request<S_00_REQ_GUILD_PAYMENT_STATE, GUILD_PK::S_00_REQ_GUILD_PAYMENT_STATE> {
  std::int32_t nTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTYPE", nTYPE);
  }
};

// Edit the introduction, in three pieces counted by an int16; answered by 442.
struct S_00_REQ_GD_M_NOTICE_EDIT : wire::Request<S_00_REQ_GD_M_NOTICE_EDIT, GUILD_PK::S_00_REQ_GD_M_NOTICE_EDIT> {
  std::string szGD_CODE;
  std::vector<std::string> lNOTICE;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.List16("lNOTICE", lNOTICE);
  }
};

// Invite a user to the master's guild; answered by 449.
struct S_00_REQ_GD_MASTER_INVITE : wire::Request<S_00_REQ_GD_MASTER_INVITE, GUILD_PK::S_00_REQ_GD_MASTER_INVITE> {
  std::string szINVITE_NICK;
  template <class V>
  void fields(V& v) {
    v.String("szINVITE_NICK", szINVITE_NICK);
  }
};

// Find a guild by its code; answered by 461.
struct S_00_REQ_GD_FIND : wire::Request<S_00_REQ_GD_FIND, GUILD_PK::S_00_REQ_GD_FIND> {
  std::string szGD_CODE;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
  }
};

// A chat line; the server sends it back as 467.
struct S_00_REQ_GD_CHAT : wire::Request<S_00_REQ_GD_CHAT, GUILD_PK::S_00_REQ_GD_CHAT> {
  std::string szGD_CODE;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.String("szMSG", szMSG);
  }
};

// A refused guild request; nCLOSEPOPUP 1 also closes the main window.
struct R_00_GD_ERR : wire::Reply<R_00_GD_ERR, GUILD_PK::R_00_GD_ERR> {
  WIRE_READER(R_00_GD_ERR)
  std::string szMSG;
  std::int32_t nCLOSEPOPUP = 0;
  template <class V>
  void fields(V& v) {
    v.String("szMSG", szMSG);
    v.Byte("nCLOSEPOPUP", nCLOSEPOPUP);
  }
};

// The first window for a player without a guild: its controls 101 to 103.
struct R_00_GD_M_NOR : wire::Reply<R_00_GD_M_NOR, GUILD_PK::R_00_GD_M_NOR> {
  WIRE_READER(R_00_GD_M_NOR)
  std::vector<st00_BUTTON> lBTN;
  template <class V>
  void fields(V& v) {
    v.List("lBTN", lBTN);
  }
};

// The guild goods: nTYPE (EGuildMakePopup) names the window.
struct R_00_GD_MK_GOODSLIST : wire::Reply<R_00_GD_MK_GOODSLIST, GUILD_PK::R_00_GD_MK_GOODSLIST> {
  WIRE_READER(R_00_GD_MK_GOODSLIST)
  std::int32_t nTYPE = 0;
  std::vector<st00_GUILDGOODS> lITEM;
  st00_BUTTON stPAYMENT;
  std::int32_t nLIMIT_LV = 0;
  std::string szCASHURL;
  std::string szINAPPURL;
  std::int32_t nHIDECASH = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTYPE", nTYPE);
    v.List("lITEM", lITEM);
    v.Record("stPAYMENT", stPAYMENT);
    v.Byte("nLIMIT_LV", nLIMIT_LV);
    v.String("szCASHURL", szCASHURL);
    v.String("szINAPPURL", szINAPPURL);
    v.Byte("nHIDECASH", nHIDECASH);
  }
};

// The join window: its tabs (state 2 the current one) and the guilds listed.
struct R_00_GD_JI : wire::Reply<R_00_GD_JI, GUILD_PK::R_00_GD_JI> {
  WIRE_READER(R_00_GD_JI)
  std::vector<st00_BUTTON> lTABBTN;
  std::vector<st00_GD_LIST_ITEM> lLIST;
  template <class V>
  void fields(V& v) {
    v.List("lTABBTN", lTABBTN);
    v.List("lLIST", lLIST);
  }
};

// The icons offered for a new guild.
struct R_00_GD_MK_ICON : wire::Reply<R_00_GD_MK_ICON, GUILD_PK::R_00_GD_MK_ICON> {
  WIRE_READER(R_00_GD_MK_ICON)
  std::vector<st00_GDICON> lLIST;
  template <class V>
  void fields(V& v) {
    v.List("lLIST", lLIST);
  }
};

// The make result; 3 = made, with the end of the paid period as yyyyMMdd.
struct R_00_GD_MK_RESULT : wire::Reply<R_00_GD_MK_RESULT, GUILD_PK::R_00_GD_MK_RESULT> {
  WIRE_READER(R_00_GD_MK_RESULT)
  std::int32_t nRESULT = 0;
  std::string szMSG;
  std::string szEND_DATE;
  template <class V>
  void fields(V& v) {
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
    v.String("szEND_DATE", szEND_DATE);
  }
};

// The make check; read and not used.
struct R_00_GD_MK_CHEK : wire::Reply<R_00_GD_MK_CHEK, GUILD_PK::R_00_GD_MK_CHEK> {
  WIRE_READER(R_00_GD_MK_CHEK)
  std::int32_t nRESULT = 0;
  std::string szMSG;
  std::int32_t nCLOSEPOPUP = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
    v.Byte("nCLOSEPOPUP", nCLOSEPOPUP);
  }
};

// The result of a join-window action; 11 = join request sent.
struct R_00_GD_JI_RESULT : wire::Reply<R_00_GD_JI_RESULT, GUILD_PK::R_00_GD_JI_RESULT> {
  WIRE_READER(R_00_GD_JI_RESULT)
  std::int32_t nTABIDX = 0;
  std::int32_t nACT_BTN = 0;
  std::int32_t nRESULT = 0;
  std::string szMSG;
  std::int32_t nCLOSEPOPUP = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTABIDX", nTABIDX);
    v.Byte("nACT_BTN", nACT_BTN);
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
    v.Byte("nCLOSEPOPUP", nCLOSEPOPUP);
  }
};

// The main window: its controls, the guild, the end of the paid period and the guild's score.
struct R_00_GD_M_POPUP : wire::Reply<R_00_GD_M_POPUP, GUILD_PK::R_00_GD_M_POPUP> {
  WIRE_READER(R_00_GD_M_POPUP)
  std::int32_t nTYPE = 0;
  std::int32_t nREFRESH = 0;
  std::vector<st00_BUTTON> lBTN;
  st00_GDINFO stINFO;
  std::string szEND_DATE;
  st00_INT64 stSCORE;
  template <class V>
  void fields(V& v) {
    v.Byte("nTYPE", nTYPE);
    v.Byte("nREFRESH", nREFRESH);
    v.List("lBTN", lBTN);
    v.Record("stINFO", stINFO);
    v.String("szEND_DATE", szEND_DATE);
    v.Money("stSCORE", stSCORE);
  }
};

// The guild's members.
struct R_00_GD_M_MEMBERLIST : wire::Reply<R_00_GD_M_MEMBERLIST, GUILD_PK::R_00_GD_M_MEMBERLIST> {
  WIRE_READER(R_00_GD_M_MEMBERLIST)
  std::vector<st00_GDMEMBER> lLIST;
  template <class V>
  void fields(V& v) {
    v.List("lLIST", lLIST);
  }
};

// The daily score: four labelled values and the daily maximum.
struct R_00_GD_M_DAYSCORE : wire::Reply<R_00_GD_M_DAYSCORE, GUILD_PK::R_00_GD_M_DAYSCORE> {
  WIRE_READER(R_00_GD_M_DAYSCORE)
  st00_TEXT_VAL stLOGIN;
  st00_TEXT_VAL st2UNDER;
  st00_TEXT_VAL st2OVER;
  st00_TEXT_VAL stTODAY;
  std::int32_t nMAX = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stLOGIN", stLOGIN);
    v.Record("st2UNDER", st2UNDER);
    v.Record("st2OVER", st2OVER);
    v.Record("stTODAY", stTODAY);
    v.Int32("nMAX", nMAX);
  }
};

// The leave result; 32 = left.
struct R_00_GD_M_QUIT_RESULT : wire::Reply<R_00_GD_M_QUIT_RESULT, GUILD_PK::R_00_GD_M_QUIT_RESULT> {
  WIRE_READER(R_00_GD_M_QUIT_RESULT)
  std::int32_t nRESULT = 0;
  std::string szMSG;
  std::int32_t nCLOSEPOPUP = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
    v.Byte("nCLOSEPOPUP", nCLOSEPOPUP);
  }
};

// The break-up result; 34 = broken up.
struct R_00_GD_M_GDBREAK_RESULT : wire::Reply<R_00_GD_M_GDBREAK_RESULT, GUILD_PK::R_00_GD_M_GDBREAK_RESULT> {
  WIRE_READER(R_00_GD_M_GDBREAK_RESULT)
  std::int32_t nRESULT = 0;
  std::string szMSG;
  std::int32_t nCLOSEPOPUP = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
    v.Byte("nCLOSEPOPUP", nCLOSEPOPUP);
  }
};

// The expel result.
struct R_00_GD_M_KICKOUT_RESULT : wire::Reply<R_00_GD_M_KICKOUT_RESULT, GUILD_PK::R_00_GD_M_KICKOUT_RESULT> {
  WIRE_READER(R_00_GD_M_KICKOUT_RESULT)
  std::int32_t nRESULT = 0;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
  }
};

// Member management: the members' scores over a period.
struct R_00_GD_M_MEMBER_MANAGEMENT : wire::Reply<R_00_GD_M_MEMBER_MANAGEMENT, GUILD_PK::R_00_GD_M_MEMBER_MANAGEMENT> {
  WIRE_READER(R_00_GD_M_MEMBER_MANAGEMENT)
  std::vector<st00_GDMEMBER> lLIST;
  std::string szSTART;
  std::string szEND;
  std::int32_t nKICKPOINT = 0;
  template <class V>
  void fields(V& v) {
    v.List("lLIST", lLIST);
    v.String("szSTART", szSTART);
    v.String("szEND", szEND);
    v.Int32("nKICKPOINT", nKICKPOINT);
  }
};

// Join management: applicants and invited users with their limits.
struct R_00_GD_M_JOIN_MANAGEMENT : wire::Reply<R_00_GD_M_JOIN_MANAGEMENT, GUILD_PK::R_00_GD_M_JOIN_MANAGEMENT> {
  WIRE_READER(R_00_GD_M_JOIN_MANAGEMENT)
  st00_BUTTON stLVCHANGE_BTN;
  std::vector<st00_GDUSER> lREQLIST;
  st00_BUTTON stREQOK_BTN;
  st00_BUTTON stREQCANCEL_BTN;
  std::int32_t nRMAXCNT = 0;
  std::vector<st00_GDUSER> lINVITELIST;
  st00_BUTTON stINVCANCEL_BTN;
  std::int32_t nIMAXCNT = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stLVCHANGE_BTN", stLVCHANGE_BTN);
    v.List("lREQLIST", lREQLIST);
    v.Record("stREQOK_BTN", stREQOK_BTN);
    v.Record("stREQCANCEL_BTN", stREQCANCEL_BTN);
    v.Int32("nRMAXCNT", nRMAXCNT);
    v.List("lINVITELIST", lINVITELIST);
    v.Record("stINVCANCEL_BTN", stINVCANCEL_BTN);
    v.Int32("nIMAXCNT", nIMAXCNT);
  }
};

// The level-limit choices 126 to 135, the level in szTEXT.
struct R_00_GD_JM_LIMITLVLIST : wire::Reply<R_00_GD_JM_LIMITLVLIST, GUILD_PK::R_00_GD_JM_LIMITLVLIST> {
  WIRE_READER(R_00_GD_JM_LIMITLVLIST)
  std::vector<st00_BUTTON> lLVBTN;
  template <class V>
  void fields(V& v) {
    v.List("lLVBTN", lLVBTN);
  }
};

// The result of answering an applicant.
struct R_00_GD_JM_CONFIRM_RESULT : wire::Reply<R_00_GD_JM_CONFIRM_RESULT, GUILD_PK::R_00_GD_JM_CONFIRM_RESULT> {
  WIRE_READER(R_00_GD_JM_CONFIRM_RESULT)
  std::int32_t nRESULT = 0;
  std::string szMSG;
  std::int32_t nCLOSEPOPUP = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
    v.Byte("nCLOSEPOPUP", nCLOSEPOPUP);
  }
};

// The payment-state answer; its arrival lets the purchase go on.
struct R_00__GUILD_PAYMENT_STATE : wire::Reply<R_00__GUILD_PAYMENT_STATE, GUILD_PK::R_00__GUILD_PAYMENT_STATE> {
  WIRE_READER(R_00__GUILD_PAYMENT_STATE)
  std::int32_t nTYPE = 0;
  std::int32_t nRESULT = 0;
  std::string szMSG;
  std::int32_t nCLOSEPOPUP = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTYPE", nTYPE);
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
    v.Byte("nCLOSEPOPUP", nCLOSEPOPUP);
  }
};

// The introduction, in pieces counted by an int16, joined in order.
struct R_00_GD_M_NOTICE : wire::Reply<R_00_GD_M_NOTICE, GUILD_PK::R_00_GD_M_NOTICE> {
  WIRE_READER(R_00_GD_M_NOTICE)
  std::int32_t nEDIT = 0;
  std::string szGD_CODE;
  std::vector<std::string> lNOTICE;
  template <class V>
  void fields(V& v) {
    v.Byte("nEDIT", nEDIT);
    v.String("szGD_CODE", szGD_CODE);
    v.List16("lNOTICE", lNOTICE);
  }
};

// The invite result.
struct R_00_GD_MASTER_INVITE_RESULT : wire::Reply<R_00_GD_MASTER_INVITE_RESULT, GUILD_PK::R_00_GD_MASTER_INVITE_RESULT> {
  WIRE_READER(R_00_GD_MASTER_INVITE_RESULT)
  std::int32_t nRESULT = 0;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.Int32("nRESULT", nRESULT);
    v.String("szMSG", szMSG);
  }
};

// A guild found by its code.
struct R_00_GD_DETAILINFO : wire::Reply<R_00_GD_DETAILINFO, GUILD_PK::R_00_GD_DETAILINFO> {
  WIRE_READER(R_00_GD_DETAILINFO)
  st00_GD_LIST_ITEM stGDINFO;
  template <class V>
  void fields(V& v) {
    v.Record("stGDINFO", stGDINFO);
  }
};

// A page of the chat history; page 1 begins the conversation anew.
struct R_00_GD_CHATLIST : wire::Reply<R_00_GD_CHATLIST, GUILD_PK::R_00_GD_CHATLIST> {
  WIRE_READER(R_00_GD_CHATLIST)
  std::int32_t nCUR_PAGE = 0;
  std::int32_t nMAX_PAGE = 0;
  std::string szGD_CODE;
  std::vector<st00_GUILD_CHAT> lCHATLIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nCUR_PAGE", nCUR_PAGE);
    v.Byte("nMAX_PAGE", nMAX_PAGE);
    v.String("szGD_CODE", szGD_CODE);
    v.List("lCHATLIST", lCHATLIST);
  }
};

// A new chat line of any member, the player's own included.
struct R_00_GD_CHAT : wire::Reply<R_00_GD_CHAT, GUILD_PK::R_00_GD_CHAT> {
  WIRE_READER(R_00_GD_CHAT)
  std::string szGD_CODE;
  st00_GUILD_CHAT stCHAT;
  template <class V>
  void fields(V& v) {
    v.String("szGD_CODE", szGD_CODE);
    v.Record("stCHAT", stCHAT);
  }
};

#define WIRE_GUILD_REPLIES(X) \
  X(R_00_GD_ERR) \
  X(R_00_GD_M_NOR) \
  X(R_00_GD_MK_GOODSLIST) \
  X(R_00_GD_JI) \
  X(R_00_GD_MK_ICON) \
  X(R_00_GD_MK_RESULT) \
  X(R_00_GD_MK_CHEK) \
  X(R_00_GD_JI_RESULT) \
  X(R_00_GD_M_POPUP) \
  X(R_00_GD_M_MEMBERLIST) \
  X(R_00_GD_M_DAYSCORE) \
  X(R_00_GD_M_QUIT_RESULT) \
  X(R_00_GD_M_GDBREAK_RESULT) \
  X(R_00_GD_M_KICKOUT_RESULT) \
  X(R_00_GD_M_MEMBER_MANAGEMENT) \
  X(R_00_GD_M_JOIN_MANAGEMENT) \
  X(R_00_GD_JM_LIMITLVLIST) \
  X(R_00_GD_JM_CONFIRM_RESULT) \
  X(R_00__GUILD_PAYMENT_STATE) \
  X(R_00_GD_M_NOTICE) \
  X(R_00_GD_MASTER_INVITE_RESULT) \
  X(R_00_GD_DETAILINFO) \
  X(R_00_GD_CHATLIST) \
  X(R_00_GD_CHAT)
#define WIRE_GUILD_RECORDS(X) \
  X(st00_GDINFO) \
  X(st00_GD_LIST_ITEM) \
  X(st00_GDUSER) \
  X(st00_GDMEMBER) \
  X(st00_GDICON) \
  X(st00_GUILDGOODS) \
  X(st00_GUILD_CHAT)
#define WIRE_GUILD_REQUESTS(X) \
  X(S_00_REQ_GD) \
  X(S_00_REQ_GD_M_NOR_AC) \
  X(S_00_REQ_GD_MK_ICON) \
  X(S_00_REQ_GD_MK_MAKE) \
  X(S_00_REQ_GD_MK_CHEK) \
  X(S_00_REQ_GD_JI_TAB) \
  X(S_00_REQ_GD_JI_AC) \
  X(S_00_REQ_GD_M_POPUP_REF) \
  X(S_00_REQ_GD_M_POPUP_AC) \
  X(S_00_REQ_GD_M_QUIT) \
  X(S_00_REQ_GD_M_GDBREAK) \
  X(S_00_REQ_GD_M_KICKOUT) \
  X(S_00_REQ_GD_M_MEMBER_MANAGEMENT) \
  X(S_00_REQ_GD_JM_LIMITLV) \
  X(S_00_REQ_GD_JM_CHANGE_LIMITLV) \
  X(S_00_REQ_GD_JM_CHANGE_NOTE) \
  X(S_00_REQ_GD_JM_CONFIRM) \
  X(S_00_REQ_GUILD_PAYMENT_STATE) \
  X(S_00_REQ_GD_M_NOTICE_EDIT) \
  X(S_00_REQ_GD_MASTER_INVITE) \
  X(S_00_REQ_GD_FIND) \
  X(S_00_REQ_GD_CHAT)
