#pragma once
// The main server's confirmations of a player's action (log-in, nickname, safe
// box, gifts, blocking, likes, free gold, quests, coupons, purchase log) and
// the player's requests of nickname, status text, profiles, likes, messages,
// begging and gold gifts, search, unblocking, shop, purchase log, play
// settings, tutorial and app sharing.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/Pk.h"
#include "wire/lobby/ShopSocialAmounts.h"

// ---------------------------------------------------------------------------
// Success replies.

// The player was blocked.
struct R_00_SUCC_USERBLOCK01 : wire::Reply<R_00_SUCC_USERBLOCK01, PK::R_00_SUCC_USERBLOCK01> {
  WIRE_READER(R_00_SUCC_USERBLOCK01)
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// The player was liked; nLIKECOUNT is the new count.
struct R_00_SUCC_USERLIKE01 : wire::Reply<R_00_SUCC_USERLIKE01, PK::R_00_SUCC_USERLIKE01> {
  WIRE_READER(R_00_SUCC_USERLIKE01)
  std::string szNICK;
  std::int32_t nLIKECOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Int32("nLIKECOUNT", nLIKECOUNT);
  }
};

// Gold was sent: the sender's balance after it, sendings used and allowed, fee.
struct R_00_SUCC_SENDGIFT01 : wire::Reply<R_00_SUCC_SENDGIFT01, PK::R_00_SUCC_SENDGIFT01> {
  WIRE_READER(R_00_SUCC_SENDGIFT01)
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nCURRENTCOUNT = 0;
  std::int32_t nMAXCOUNT = 0;
  std::int32_t nFEE = 0;
  WIRE_AMOUNT(MYMONEY)
  template <class V>
  void fields(V& v) {
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Byte("nCURRENTCOUNT", nCURRENTCOUNT);
    v.Byte("nMAXCOUNT", nMAXCOUNT);
    v.Int32("nFEE", nFEE);
  }
};

// A safe-box move was made: the new balances and the moves left.
struct R_00_SUCC_SAFEINOUT01 : wire::Reply<R_00_SUCC_SAFEINOUT01, PK::R_00_SUCC_SAFEINOUT01> {
  WIRE_READER(R_00_SUCC_SAFEINOUT01)
  std::int32_t nSAFEMONEY_H = 0;
  std::int32_t nSAFEMONEY_L = 0;
  std::int32_t nMYMONEY_H = 0;
  std::int32_t nMYMONEY_L = 0;
  std::int32_t nREMAINCOUNT = 0;
  WIRE_AMOUNT(SAFEMONEY)
  WIRE_AMOUNT(MYMONEY)
  template <class V>
  void fields(V& v) {
    v.Int32("nSAFEMONEY_H", nSAFEMONEY_H);
    v.Int32("nSAFEMONEY_L", nSAFEMONEY_L);
    v.Int32("nMYMONEY_H", nMYMONEY_H);
    v.Int32("nMYMONEY_L", nMYMONEY_L);
    v.Int32("nREMAINCOUNT", nREMAINCOUNT);
  }
};

// The social-network friend reward state.
struct R_00_SUCC_FBFRIENDREWARD01 : wire::Reply<R_00_SUCC_FBFRIENDREWARD01, PK::R_00_SUCC_FBFRIENDREWARD01> {
  WIRE_READER(R_00_SUCC_FBFRIENDREWARD01)
  st00_FBFRIENDREWARD01 stREWARDDATA;
  template <class V>
  void fields(V& v) {
    v.Record("stREWARDDATA", stREWARDDATA);
  }
};

// A gift of the older gift box was accepted (its index as received).
struct R_00_SUCC_RECEIVEGIFT01 : wire::Reply<R_00_SUCC_RECEIVEGIFT01, PK::R_00_SUCC_RECEIVEGIFT01> {
  WIRE_READER(R_00_SUCC_RECEIVEGIFT01)
  std::int32_t nDELETEALL = 0;
  std::int32_t nGIFTIDX_H = 0;
  std::int32_t nGIFTIDX_L = 0;
  std::int32_t nBEFOREMONEY_H = 0;
  std::int32_t nBEFOREMONEY_L = 0;
  std::int32_t nAFTERMONEY_H = 0;
  std::int32_t nAFTERMONEY_L = 0;
  WIRE_AMOUNT(BEFOREMONEY)
  WIRE_AMOUNT(AFTERMONEY)
  template <class V>
  void fields(V& v) {
    v.Byte("nDELETEALL", nDELETEALL);
    v.Int32("nGIFTIDX_H", nGIFTIDX_H);
    v.Int32("nGIFTIDX_L", nGIFTIDX_L);
    v.Int32("nBEFOREMONEY_H", nBEFOREMONEY_H);
    v.Int32("nBEFOREMONEY_L", nBEFOREMONEY_L);
    v.Int32("nAFTERMONEY_H", nAFTERMONEY_H);
    v.Int32("nAFTERMONEY_L", nAFTERMONEY_L);
  }
};

// The store purchase was logged.
struct R_00_SUCC_SAVEINAPPLOG01 : wire::Reply<R_00_SUCC_SAVEINAPPLOG01, PK::R_00_SUCC_SAVEINAPPLOG01> {
  WIRE_READER(R_00_SUCC_SAVEINAPPLOG01)
  template <class V>
  void fields(V&) {}
};

// Free gold was paid: the gold before and after, turns left, waiting time.
struct R_00_SUCC_FREECHARGE01 : wire::Reply<R_00_SUCC_FREECHARGE01, PK::R_00_SUCC_FREECHARGE01> {
  WIRE_READER(R_00_SUCC_FREECHARGE01)
  std::int32_t nBEFOREMONEY_H = 0;
  std::int32_t nBEFOREMONEY_L = 0;
  std::int32_t nAFTERMONEY_H = 0;
  std::int32_t nAFTERMONEY_L = 0;
  std::int32_t nREMAINCOUNT = 0;
  std::int32_t nREMAINTIME = 0;
  WIRE_AMOUNT(BEFOREMONEY)
  WIRE_AMOUNT(AFTERMONEY)
  template <class V>
  void fields(V& v) {
    v.Int32("nBEFOREMONEY_H", nBEFOREMONEY_H);
    v.Int32("nBEFOREMONEY_L", nBEFOREMONEY_L);
    v.Int32("nAFTERMONEY_H", nAFTERMONEY_H);
    v.Int32("nAFTERMONEY_L", nAFTERMONEY_L);
    v.Byte("nREMAINCOUNT", nREMAINCOUNT);
    v.Int32("nREMAINTIME", nREMAINTIME);
  }
};

// The nickname was set.
struct R_00_SUCC_SETNICKNAME01 : wire::Reply<R_00_SUCC_SETNICKNAME01, PK::R_00_SUCC_SETNICKNAME01> {
  WIRE_READER(R_00_SUCC_SETNICKNAME01)
  std::int32_t nSEX = 0;
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.Byte("nSEX", nSEX);
    v.String("szNICK", szNICK);
  }
};

// The coupon was accepted.
struct R_00_SUCC_COUPONREWARD01 : wire::Reply<R_00_SUCC_COUPONREWARD01, PK::R_00_SUCC_COUPONREWARD01> {
  WIRE_READER(R_00_SUCC_COUPONREWARD01)
  template <class V>
  void fields(V&) {}
};

// A quest reward was paid: the updated tabs, the claimed quest, the gold
// before and after.
struct R_00_SUCC_QUESTREWARD01 : wire::Reply<R_00_SUCC_QUESTREWARD01, PK::R_00_SUCC_QUESTREWARD01> {
  WIRE_READER(R_00_SUCC_QUESTREWARD01)
  std::vector<st00_QUESTTAB01> lTABLIST;
  st00_QUEST01 stREWARDQUEST;
  std::int32_t nBEFOREMONEY_H = 0;
  std::int32_t nBEFOREMONEY_L = 0;
  std::int32_t nAFTERMONEY_H = 0;
  std::int32_t nAFTERMONEY_L = 0;
  WIRE_AMOUNT(BEFOREMONEY)
  WIRE_AMOUNT(AFTERMONEY)
  template <class V>
  void fields(V& v) {
    v.List("lTABLIST", lTABLIST);
    v.Record("stREWARDQUEST", stREWARDQUEST);
    v.Int32("nBEFOREMONEY_H", nBEFOREMONEY_H);
    v.Int32("nBEFOREMONEY_L", nBEFOREMONEY_L);
    v.Int32("nAFTERMONEY_H", nAFTERMONEY_H);
    v.Int32("nAFTERMONEY_L", nAFTERMONEY_L);
  }
};

// A gift of the gold and point gift box was accepted; stAFTER is the gold or
// the points after it.
struct R_00_SUCC_RECEIVEGIFT02 : wire::Reply<R_00_SUCC_RECEIVEGIFT02, PK::R_00_SUCC_RECEIVEGIFT02> {
  WIRE_READER(R_00_SUCC_RECEIVEGIFT02)
  std::string szTYPE;
  std::int32_t nDELETEALL = 0;
  st00_INT64 stGIFTIDX;
  st00_INT64 stBEFORE;
  st00_INT64 stAFTER;
  template <class V>
  void fields(V& v) {
    v.String("szTYPE", szTYPE);
    v.Byte("nDELETEALL", nDELETEALL);
    v.Money("stGIFTIDX", stGIFTIDX);
    v.Money("stBEFORE", stBEFORE);
    v.Money("stAFTER", stAFTER);
  }
};

// The log-in was accepted.
struct R_00_SUCC_LOGIN01 : wire::Reply<R_00_SUCC_LOGIN01, PK::R_00_SUCC_LOGIN01> {
  WIRE_READER(R_00_SUCC_LOGIN01)
  template <class V>
  void fields(V&) {}
};

// ---------------------------------------------------------------------------
// Requests.

// Sets the nickname; nSEX 0 male, 1 female.
struct S_00_REQ_SETNICKNAME01 : wire::Request<S_00_REQ_SETNICKNAME01, PK::S_00_REQ_SETNICKNAME01> {
  std::int32_t nSEX = 0;
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.Byte("nSEX", nSEX);
    v.String("szNICK", szNICK);
  }
};

// Asks for a player's profile.
struct S_00_REQ_USERINFO01 : wire::Request<S_00_REQ_USERINFO01, PK::S_00_REQ_USERINFO01> {
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// Saves the player's status text and sex.
struct S_00_REQ_SETSTATUSMSG01 : wire::Request<S_00_REQ_SETSTATUSMSG01, PK::S_00_REQ_SETSTATUSMSG01> {
  std::string szSTATUSMSG;
  std::int32_t nSEX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szSTATUSMSG", szSTATUSMSG);
    v.Byte("nSEX", nSEX);
  }
};

// Likes a player.
struct S_00_REQ_USERLIKE01 : wire::Request<S_00_REQ_USERLIKE01, PK::S_00_REQ_USERLIKE01> {
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// Sends a message; nUNBLOCK 1 lifts the sender's block on the recipient.
struct S_00_REQ_SENDMESSAGE01 : wire::Request<S_00_REQ_SENDMESSAGE01, PK::S_00_REQ_SENDMESSAGE01> {
  std::string szNICK;
  std::string szMESSAGE;
  std::int32_t nUNBLOCK = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.String("szMESSAGE", szMESSAGE);
    v.Byte("nUNBLOCK", nUNBLOCK);
  }
};

// Begs a player for gold.
struct S_00_REQ_SENDBEGGING01 : wire::Request<S_00_REQ_SENDBEGGING01, PK::S_00_REQ_SENDBEGGING01> {
  std::string szNICK;
  std::int32_t nUNBLOCK = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Byte("nUNBLOCK", nUNBLOCK);
  }
};

// Asks for the gold-send form.
struct S_00_REQ_SENDGIFTFORM01 : wire::Request<S_00_REQ_SENDGIFTFORM01, PK::S_00_REQ_SENDGIFTFORM01> {
  template <class V>
  void fields(V&) {}
};

// Sends gold to a player.
struct S_00_REQ_SENDGIFT01 : wire::Request<S_00_REQ_SENDGIFT01, PK::S_00_REQ_SENDGIFT01> {
  std::string szNICK;
  std::int32_t nGAMEMONEY_H = 0;
  std::int32_t nGAMEMONEY_L = 0;
  WIRE_AMOUNT(GAMEMONEY)
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.Int32("nGAMEMONEY_H", nGAMEMONEY_H);
    v.Int32("nGAMEMONEY_L", nGAMEMONEY_L);
  }
};

// Looks a player up by nickname.
struct S_00_REQ_SEARCHUSER01 : wire::Request<S_00_REQ_SEARCHUSER01, PK::S_00_REQ_SEARCHUSER01> {
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// Unblocks a player.
struct S_00_REQ_UNBLOCKFRIEND01 : wire::Request<S_00_REQ_UNBLOCKFRIEND01, PK::S_00_REQ_UNBLOCKFRIEND01> {
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
  }
};

// Asks for the shop frame.
struct S_00_REQ_SHOPINFO01 : wire::Request<S_00_REQ_SHOPINFO01, PK::S_00_REQ_SHOPINFO01> {
  template <class V>
  void fields(V&) {}
};

// Reports one store purchase (nPLATFORM a __PLATFORMCODE); the receipt keys
// go out empty from the phone.
struct S_00_REQ_SAVEINAPPLOG01 : wire::Request<S_00_REQ_SAVEINAPPLOG01, PK::S_00_REQ_SAVEINAPPLOG01> {
  std::int32_t nPLATFORM = 0;
  std::string szORDERID;
  std::string szPACKAGENAME;
  std::string szPRODUCTID;
  std::string szAND_PRODUCTTOKEN;
  std::string szIOS_RECEIPTKEY1;
  std::string szIOS_RECEIPTKEY2;
  template <class V>
  void fields(V& v) {
    v.Byte("nPLATFORM", nPLATFORM);
    v.String("szORDERID", szORDERID);
    v.String("szPACKAGENAME", szPACKAGENAME);
    v.String("szPRODUCTID", szPRODUCTID);
    v.String("szAND_PRODUCTTOKEN", szAND_PRODUCTTOKEN);
    v.String("szIOS_RECEIPTKEY1", szIOS_RECEIPTKEY1);
    v.String("szIOS_RECEIPTKEY2", szIOS_RECEIPTKEY2);
  }
};

// Saves a game's play settings.
struct S_00_REQ_SAVEGAMEPLAYSET01 : wire::Request<S_00_REQ_SAVEGAMEPLAYSET01, PK::S_00_REQ_SAVEGAMEPLAYSET01> {
  std::int32_t nPLAYERCOUNT = 0;
  std::int32_t nANTEMONEY_H = 0;
  std::int32_t nANTEMONEY_L = 0;
  std::int32_t nOPTIONIDX = 0;
  WIRE_AMOUNT(ANTEMONEY)
  template <class V>
  void fields(V& v) {
    v.Byte("nPLAYERCOUNT", nPLAYERCOUNT);
    v.Int32("nANTEMONEY_H", nANTEMONEY_H);
    v.Int32("nANTEMONEY_L", nANTEMONEY_L);
    v.Int32("nOPTIONIDX", nOPTIONIDX);
  }
};

// Asks for the tutorial reward.
struct S_00_REQ_TUTORIALREWARD01 : wire::Request<S_00_REQ_TUTORIALREWARD01, PK::S_00_REQ_TUTORIALREWARD01> {
  std::int32_t nISFINISHED = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISFINISHED", nISFINISHED);
  }
};

struct S_00_REQ_SHAREAPPINFO01 : wire::Request<S_00_REQ_SHAREAPPINFO01, PK::S_00_REQ_SHAREAPPINFO01> {
  template <class V>
  void fields(V&) {}
};

struct S_00_REQ_SHAREAPPREWARD01 : wire::Request<S_00_REQ_SHAREAPPREWARD01, PK::S_00_REQ_SHAREAPPREWARD01> {
  std::string szSHARECODE;
  std::string szFACEBOOKIDNO;
  template <class V>
  void fields(V& v) {
    v.String("szSHARECODE", szSHARECODE);
    v.String("szFACEBOOKIDNO", szFACEBOOKIDNO);
  }
};

// The tutorial starts.
struct S_00_REQ_TUTORIALSTART01 : wire::Request<S_00_REQ_TUTORIALSTART01, PK::S_00_REQ_TUTORIALSTART01> {
  template <class V>
  void fields(V&) {}
};

// Asks for the tutorial popup.
struct S_00_REQ_TUTORIALPOP01 : wire::Request<S_00_REQ_TUTORIALPOP01, PK::S_00_REQ_TUTORIALPOP01> {
  template <class V>
  void fields(V&) {}
};

// Asks for the goods sold by text message.
struct S_00_REQ_SMSGOODSLIST01 : wire::Request<S_00_REQ_SMSGOODSLIST01, PK::S_00_REQ_SMSGOODSLIST01> {
  template <class V>
  void fields(V&) {}
};
