// The generated round trip over every reply and request of the shop, social,
// gift, safe-box, event, quest and success-reply messages.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>

#include "tests/support/WireRoundTrip.h"
#include "wire/lobby/ShopSocialReplies.h"

#define SHOP_SOCIAL_REQUESTS(X)  \
  X(S_00_REQ_GOODSLIST01)        \
  X(S_00_REQ_INAPPGOODSLIST01)   \
  X(S_00_REQ_IABCONSUMEORDER01)  \
  X(S_00_REQ_LIMITED_INFO)       \
  X(S_00_REQ_MYFEEBUYINFO01)     \
  X(S_00_REQ_REFMYFEEINFO01)     \
  X(S_00_REQ_FRIENDFRAME01)      \
  X(S_00_REQ_FRIENDLIST01)       \
  X(S_00_REQ_ADDFRIEND01)        \
  X(S_00_REQ_DELFRIEND01)        \
  X(S_00_REQ_CHASEFRIEND01)      \
  X(S_00_REQ_MESSAGELIST01)      \
  X(S_00_REQ_DELMESSAGE01)       \
  X(S_00_REQ_BLOCKUSER01)        \
  X(S_00_REQ_BLOCKLIST01)        \
  X(S_00_REQ_GIFTBOXINFO02)      \
  X(S_00_REQ_RECEIVEGIFT02)      \
  X(S_00_REQ_GIFTBOXINFO01)      \
  X(S_00_REQ_RECEIVEGIFT01)      \
  X(S_00_REQ_GIFTHISTORY01)      \
  X(S_00_REQ_SAFEOPENCHECK01)    \
  X(S_00_REQ_SAFEOPEN01)         \
  X(S_00_REQ_SAFEINOUT01)        \
  X(S_00_REQ_SAFESAFE01)         \
  X(S_00_REQ_SAFEHISTORY01)      \
  X(S_00_REQ_SAFEHISTORYMORE01)  \
  X(S_00_REQ_NOTICE_TAB)         \
  X(S_00_REQ_NOTICEINFO01)       \
  X(S_00_REQ_EVENTWEBVIEW01)     \
  X(S_00_REQ_ATTENDINFO01)       \
  X(S_00_REQ_APPREVIEWREWARD01)  \
  X(S_00_REQ_APPREVIEWSKIP01)    \
  X(S_00_REQ_NPCMSG01)           \
  X(S_00_REQ_QUESTLIST01)        \
  X(S_00_REQ_QUESTTAB01)         \
  X(S_00_REQ_QUESTREWARD01)      \
  X(S_00_REQ_FREECHARGEFORM01)   \
  X(S_00_REQ_FREECHARGE01)       \
  X(S_00_REQ_FREEMONEYLINK01)    \
  X(S_00_REQ_COUPONFORM01)       \
  X(S_00_REQ_COUPONREWARD01)     \
  X(S_00_REQ_SETNICKNAME01)      \
  X(S_00_REQ_USERINFO01)         \
  X(S_00_REQ_SETSTATUSMSG01)     \
  X(S_00_REQ_USERLIKE01)         \
  X(S_00_REQ_SENDMESSAGE01)      \
  X(S_00_REQ_SENDBEGGING01)      \
  X(S_00_REQ_SENDGIFTFORM01)     \
  X(S_00_REQ_SENDGIFT01)         \
  X(S_00_REQ_SEARCHUSER01)       \
  X(S_00_REQ_UNBLOCKFRIEND01)    \
  X(S_00_REQ_SHOPINFO01)         \
  X(S_00_REQ_SAVEINAPPLOG01)     \
  X(S_00_REQ_SAVEGAMEPLAYSET01)  \
  X(S_00_REQ_TUTORIALREWARD01)   \
  X(S_00_REQ_SHAREAPPINFO01)     \
  X(S_00_REQ_SHAREAPPREWARD01)   \
  X(S_00_REQ_TUTORIALSTART01)    \
  X(S_00_REQ_TUTORIALPOP01)      \
  X(S_00_REQ_SMSGOODSLIST01)

namespace {

#define SHOP_SOCIAL_ROUND_TRIP(Class)                             \
  {                                                               \
    SCOPED_TRACE(#Class);                                         \
    testsupport::ExpectWireRoundTrip<Class>();                    \
  }

TEST(ShopSocialMessages, EveryReplyRoundTrips) { WIRE_SHOP_SOCIAL_REPLIES(SHOP_SOCIAL_ROUND_TRIP) }

TEST(ShopSocialMessages, EveryRequestRoundTrips) { SHOP_SOCIAL_REQUESTS(SHOP_SOCIAL_ROUND_TRIP) }

// Every id of the group has exactly one class in the reply list or among the
// requests, and every class carries the id its enumeration member names.
TEST(ShopSocialMessages, EveryIdHasItsClass) {
  std::set<std::string_view> classes;
#define SHOP_SOCIAL_CLASS(Class)                                      \
  classes.insert(#Class);                                             \
  EXPECT_EQ(wire::NameOf(Class::kPk), std::string_view(#Class)) << #Class;
  WIRE_SHOP_SOCIAL_REPLIES(SHOP_SOCIAL_CLASS)
  SHOP_SOCIAL_REQUESTS(SHOP_SOCIAL_CLASS)
#undef SHOP_SOCIAL_CLASS

  std::set<std::string_view> ids;
#define SHOP_SOCIAL_ID(name, value) ids.insert(#name);
  WIRE_PK_SHOP_SOCIAL(SHOP_SOCIAL_ID)
#undef SHOP_SOCIAL_ID
  EXPECT_EQ(classes, ids);
  EXPECT_EQ(ids.size(), 19u + 21u + 10u + 13u + 22u + 15u + 32u);
}

}  // namespace
