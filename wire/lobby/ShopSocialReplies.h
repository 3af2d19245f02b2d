/*
 * Supplies two lists that a caller expands by passing in the name of a one-argument macro, which
 * the preprocessor then applies to each class name in turn. Nothing separates the expansions, so
 * the macro passed in has to bring its own semicolon or comma. The record list expands to nothing,
 * which lets a caller run both lists in the same way. The includes make the listed names complete
 * types, but a name is only looked up where a list is expanded, so a misspelt or removed class
 * fails to compile there and not here.
 */
#pragma once
// Every reply and record class of the shop, social, gift, safe-box, event,
// quest and success-reply messages, for code that runs over all of them (the
// round-trip tests and the readers' fuzz target):
//   #define RUN(Class) Check<Class>();
//   WIRE_SHOP_SOCIAL_REPLIES(RUN)
// Records nested here that the lobby records define are listed with those.

#include "wire/lobby/EventMessages.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/SafeBoxMessages.h"
#include "wire/lobby/ShopMessages.h"
#include "wire/lobby/SuccessMessages.h"

// With RUN defined as above, this becomes Check<R_00_SHOW_SHOP02>(); Check<R_00_SHOW_SHOP>(); and
// so on, in the order listed. The shop, safe-box and success runs follow the order of their
// headers, which makes a gap easy to spot. A new reply has to be added by hand: one left out still
// compiles and is silently skipped by code that walks the list. Requests, the S_ classes, do not
// belong here. Each line but the last ends in a backslash, so appending an entry means adding one
// to the present last line.
#define WIRE_SHOP_SOCIAL_REPLIES(X) \
  X(R_00_SHOW_SHOP02)               \
  X(R_00_SHOW_SHOP)                 \
  X(R_00_REF_SHOPTOOLTIP01)         \
  X(R_00_REF_GOODSLIST01)           \
  X(R_00_SHOW_INAPPGOODSLIST01)     \
  X(R_00_SHOW_SMSGOODSLIST01)       \
  X(R_00_DATA_IABKEY01)             \
  X(R_00_DATA_IABCONSUMEORDER01)    \
  X(R_00_LIMITED_GOODS_BANNER)      \
  X(R_00_LIMITED_GOODS)             \
  X(R_00_MPOINT_URL)                \
  X(R_00_SHOW_MYFEEBUY01)           \
  X(R_00_REF_MYFEEINFO01)           \
  X(R_00_SHOW_FRIENDFRAME01)        \
  X(R_00_REF_FRIENDLIST01)          \
  X(R_00_REF_ADDFRIEND01)           \
  X(R_00_REF_DELFRIEND01)           \
  X(R_00_REF_MESSAGELIST01)         \
  X(R_00_REF_ADDMESSAGELIST01)      \
  X(R_00_REF_DELMESSAGE01)          \
  X(R_00_REF_MESSAGECOUNT01)        \
  X(R_00_REF_BLOCKLIST01)           \
  X(R_00_REF_DELBLOCKFRIEND01)      \
  X(R_00_SHOW_USERINFO_FRAME02)     \
  X(R_00_REF_USERINFO_GAME02)       \
  X(R_00_SHOW_GIFTBOX02)            \
  X(R_00_REF_GIFTBOXCOUNT02)        \
  X(R_00_REF_GIFTBOX01)             \
  X(R_00_GIFTHISTORY01)             \
  X(R_00_REF_SENDGIFTFORM01)        \
  X(R_00_SHOW_SETSAFEPASS01)        \
  X(R_00_SHOW_INPUTSAFEPASS01)      \
  X(R_00_SHOW_SAFE01)               \
  X(R_00_REF_SAFESAFE01)            \
  X(R_00_REF_SAFEHISTORY01)         \
  X(R_00_ADD_SAFEHISTORY01)         \
  X(R_00_REF_SAFESTATE01)           \
  X(R_00_NOTICE_EVENT)              \
  X(R_00_NOTICE_LIST)               \
  X(R_00_NOTICE_NEWCOUNT)           \
  X(R_00_SHOW_WEBURL01)             \
  X(R_00_EVENTWEBVIEW01)            \
  X(R_00_EVENTWEBVIEWBTN01)         \
  X(R_00_SHOW_ATTENDINFO01)         \
  X(R_00_SHOW_MONEYREWARD01)        \
  X(R_00_DATA_MAINGUIDEINFO01)      \
  X(R_00_SHOW_APPREVIEW01)          \
  X(R_00_DATA_APPREVIEWURL01)       \
  X(R_00_SHOW_TUTORIALPOP01)        \
  X(R_00_REF_LUCYSTATE01)           \
  X(R_00_SHOW_LUCYSPEAKING01)       \
  X(R_00_NPCMSG01)                  \
  X(R_00_SHOW_QUESTFRAME01)         \
  X(R_00_REF_QUESTLIST01)           \
  X(R_00_REF_QUESTNOTICE01)         \
  X(R_00_SHOW_FREECHARGEFORM01)     \
  X(R_00_FAIL_FREECHARGE01)         \
  X(R_00_SHOW_FREEMONEYLINK01)      \
  X(R_00_SHOW_COUPONFORM01)         \
  X(R_00_SUCC_USERBLOCK01)          \
  X(R_00_SUCC_USERLIKE01)           \
  X(R_00_SUCC_SENDGIFT01)           \
  X(R_00_SUCC_SAFEINOUT01)          \
  X(R_00_SUCC_FBFRIENDREWARD01)     \
  X(R_00_SUCC_RECEIVEGIFT01)        \
  X(R_00_SUCC_SAVEINAPPLOG01)       \
  X(R_00_SUCC_FREECHARGE01)         \
  X(R_00_SUCC_SETNICKNAME01)        \
  X(R_00_SUCC_COUPONREWARD01)       \
  X(R_00_SUCC_QUESTREWARD01)        \
  X(R_00_SUCC_RECEIVEGIFT02)        \
  X(R_00_SUCC_LOGIN01)

// None of these messages defines a record of its own.
#define WIRE_SHOP_SOCIAL_RECORDS(X)
