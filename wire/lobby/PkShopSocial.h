#pragma once
// Ids of the shop, store purchase, friend, mailbox, block, profile, gift, safe
// box, event, notice, web page, lobby guide, quest, free gold, coupon and
// success-reply messages of the lobby family.

// Shop and store purchases.
#define WIRE_PK_SHOP(X)                  \
  X(R_00_DATA_IABKEY01, 8)               \
  X(R_00_REF_SHOPTOOLTIP01, 20)          \
  X(R_00_SHOW_SHOP, 93)                  \
  X(S_00_REQ_GOODSLIST01, 94)            \
  X(R_00_REF_GOODSLIST01, 95)            \
  X(S_00_REQ_IABCONSUMEORDER01, 96)      \
  X(R_00_DATA_IABCONSUMEORDER01, 97)     \
  X(R_00_REF_MYFEEINFO01, 176)           \
  X(S_00_REQ_MYFEEBUYINFO01, 177)        \
  X(R_00_SHOW_MYFEEBUY01, 178)           \
  X(S_00_REQ_REFMYFEEINFO01, 179)        \
  X(S_00_REQ_INAPPGOODSLIST01, 185)      \
  X(R_00_SHOW_INAPPGOODSLIST01, 186)     \
  X(R_00_SHOW_SMSGOODSLIST01, 188)       \
  X(R_00_SHOW_SHOP02, 217)               \
  X(R_00_MPOINT_URL, 244)                \
  X(R_00_LIMITED_GOODS_BANNER, 280)      \
  X(S_00_REQ_LIMITED_INFO, 281)          \
  X(R_00_LIMITED_GOODS, 282)

// Friends, mailbox, blocking and profiles.
#define WIRE_PK_FRIEND(X)                \
  X(R_00_REF_MESSAGECOUNT01, 17)         \
  X(S_00_REQ_BLOCKUSER01, 37)            \
  X(S_00_REQ_ADDFRIEND01, 43)            \
  X(S_00_REQ_FRIENDFRAME01, 66)          \
  X(R_00_SHOW_FRIENDFRAME01, 67)         \
  X(S_00_REQ_FRIENDLIST01, 68)           \
  X(R_00_REF_FRIENDLIST01, 69)           \
  X(R_00_REF_ADDFRIEND01, 70)            \
  X(S_00_REQ_DELFRIEND01, 71)            \
  X(R_00_REF_DELFRIEND01, 72)            \
  X(S_00_REQ_CHASEFRIEND01, 73)          \
  X(S_00_REQ_MESSAGELIST01, 75)          \
  X(R_00_REF_MESSAGELIST01, 76)          \
  X(R_00_REF_ADDMESSAGELIST01, 77)       \
  X(S_00_REQ_DELMESSAGE01, 78)           \
  X(R_00_REF_DELMESSAGE01, 79)           \
  X(S_00_REQ_BLOCKLIST01, 83)            \
  X(R_00_REF_BLOCKLIST01, 84)            \
  X(R_00_REF_DELBLOCKFRIEND01, 86)       \
  X(R_00_REF_USERINFO_GAME02, 183)       \
  X(R_00_SHOW_USERINFO_FRAME02, 225)

// Gifts.
#define WIRE_PK_GIFT(X)                  \
  X(R_00_REF_SENDGIFTFORM01, 45)         \
  X(S_00_REQ_GIFTBOXINFO01, 59)          \
  X(S_00_REQ_RECEIVEGIFT01, 63)          \
  X(R_00_REF_GIFTBOX01, 65)              \
  X(S_00_REQ_GIFTHISTORY01, 213)         \
  X(R_00_GIFTHISTORY01, 214)             \
  X(R_00_REF_GIFTBOXCOUNT02, 443)        \
  X(S_00_REQ_GIFTBOXINFO02, 444)         \
  X(R_00_SHOW_GIFTBOX02, 445)            \
  X(S_00_REQ_RECEIVEGIFT02, 446)

// The safe box.
#define WIRE_PK_SAFEBOX(X)               \
  X(R_00_REF_SAFESTATE01, 18)            \
  X(S_00_REQ_SAFEOPENCHECK01, 48)        \
  X(R_00_SHOW_SETSAFEPASS01, 49)         \
  X(R_00_SHOW_INPUTSAFEPASS01, 50)       \
  X(S_00_REQ_SAFEOPEN01, 51)             \
  X(R_00_SHOW_SAFE01, 52)                \
  X(S_00_REQ_SAFEHISTORY01, 53)          \
  X(R_00_REF_SAFEHISTORY01, 54)          \
  X(S_00_REQ_SAFESAFE01, 55)             \
  X(R_00_REF_SAFESAFE01, 56)             \
  X(S_00_REQ_SAFEINOUT01, 57)            \
  X(S_00_REQ_SAFEHISTORYMORE01, 139)     \
  X(R_00_ADD_SAFEHISTORY01, 140)

// Events, notices, web pages, attendance, guides, reviews, the hostess.
#define WIRE_PK_EVENT(X)                 \
  X(R_00_REF_LUCYSTATE01, 22)            \
  X(R_00_SHOW_LUCYSPEAKING01, 24)        \
  X(S_00_REQ_ATTENDINFO01, 26)           \
  X(R_00_SHOW_ATTENDINFO01, 27)          \
  X(R_00_SHOW_WEBURL01, 28)              \
  X(S_00_REQ_NOTICEINFO01, 89)           \
  X(R_00_SHOW_MONEYREWARD01, 150)        \
  X(R_00_SHOW_APPREVIEW01, 155)          \
  X(S_00_REQ_APPREVIEWREWARD01, 156)     \
  X(R_00_DATA_APPREVIEWURL01, 157)       \
  X(S_00_REQ_APPREVIEWSKIP01, 160)       \
  X(R_00_SHOW_TUTORIALPOP01, 166)        \
  X(R_00_DATA_MAINGUIDEINFO01, 180)      \
  X(R_00_EVENTWEBVIEWBTN01, 207)         \
  X(S_00_REQ_EVENTWEBVIEW01, 208)        \
  X(R_00_EVENTWEBVIEW01, 209)            \
  X(S_00_REQ_NPCMSG01, 210)              \
  X(R_00_NPCMSG01, 211)                  \
  X(S_00_REQ_NOTICE_TAB, 224)            \
  X(R_00_NOTICE_NEWCOUNT, 233)           \
  X(R_00_NOTICE_EVENT, 235)              \
  X(R_00_NOTICE_LIST, 236)

// Quests, free gold and coupons.
#define WIRE_PK_QUEST(X)                 \
  X(S_00_REQ_FREECHARGEFORM01, 104)      \
  X(R_00_SHOW_FREECHARGEFORM01, 105)     \
  X(S_00_REQ_FREECHARGE01, 106)          \
  X(S_00_REQ_COUPONFORM01, 147)          \
  X(R_00_SHOW_COUPONFORM01, 148)         \
  X(S_00_REQ_COUPONREWARD01, 149)        \
  X(R_00_FAIL_FREECHARGE01, 164)         \
  X(R_00_SHOW_FREEMONEYLINK01, 181)      \
  X(S_00_REQ_FREEMONEYLINK01, 182)       \
  X(R_00_REF_QUESTNOTICE01, 190)         \
  X(S_00_REQ_QUESTLIST01, 191)           \
  X(R_00_SHOW_QUESTFRAME01, 192)         \
  X(S_00_REQ_QUESTTAB01, 193)            \
  X(R_00_REF_QUESTLIST01, 194)           \
  X(S_00_REQ_QUESTREWARD01, 195)

// Success replies and the player's requests of profile, social, shop, purchase
// log, play settings, tutorial and sharing.
#define WIRE_PK_SUCCESS(X)               \
  X(S_00_REQ_SETNICKNAME01, 15)          \
  X(S_00_REQ_USERINFO01, 31)             \
  X(S_00_REQ_SETSTATUSMSG01, 36)         \
  X(R_00_SUCC_USERBLOCK01, 38)           \
  X(S_00_REQ_USERLIKE01, 39)             \
  X(R_00_SUCC_USERLIKE01, 40)            \
  X(S_00_REQ_SENDMESSAGE01, 41)          \
  X(S_00_REQ_SENDBEGGING01, 42)          \
  X(S_00_REQ_SENDGIFTFORM01, 44)         \
  X(S_00_REQ_SENDGIFT01, 46)             \
  X(R_00_SUCC_SENDGIFT01, 47)            \
  X(R_00_SUCC_SAFEINOUT01, 58)           \
  X(R_00_SUCC_FBFRIENDREWARD01, 62)      \
  X(R_00_SUCC_RECEIVEGIFT01, 64)         \
  X(S_00_REQ_SEARCHUSER01, 74)           \
  X(S_00_REQ_UNBLOCKFRIEND01, 85)        \
  X(S_00_REQ_SHOPINFO01, 92)             \
  X(S_00_REQ_SAVEINAPPLOG01, 98)         \
  X(R_00_SUCC_SAVEINAPPLOG01, 99)        \
  X(R_00_SUCC_FREECHARGE01, 107)         \
  X(S_00_REQ_SAVEGAMEPLAYSET01, 114)     \
  X(S_00_REQ_TUTORIALREWARD01, 133)      \
  X(R_00_SUCC_SETNICKNAME01, 137)        \
  X(S_00_REQ_SHAREAPPINFO01, 152)        \
  X(S_00_REQ_SHAREAPPREWARD01, 154)      \
  X(R_00_SUCC_COUPONREWARD01, 159)       \
  X(S_00_REQ_TUTORIALSTART01, 163)       \
  X(S_00_REQ_TUTORIALPOP01, 165)         \
  X(S_00_REQ_SMSGOODSLIST01, 187)        \
  X(R_00_SUCC_QUESTREWARD01, 196)        \
  X(R_00_SUCC_RECEIVEGIFT02, 447)        \
  X(R_00_SUCC_LOGIN01, 502)

#define WIRE_PK_SHOP_SOCIAL(X) \
  WIRE_PK_SHOP(X)              \
  WIRE_PK_FRIEND(X)            \
  WIRE_PK_GIFT(X)              \
  WIRE_PK_SAFEBOX(X)           \
  WIRE_PK_EVENT(X)             \
  WIRE_PK_QUEST(X)             \
  WIRE_PK_SUCCESS(X)
