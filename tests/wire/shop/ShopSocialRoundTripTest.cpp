// The generated round trip over every reply and request of the shop, social,
// gift, safe-box, event, quest and success-reply messages.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>

#include "tests/support/WireRoundTrip.h"
#include "wire/lobby/ShopSocialReplies.h"

namespace {

#define SHOP_SOCIAL_ROUND_TRIP(Class)                             \
  {                                                               \
    SCOPED_TRACE(#Class);                                         \
    testsupport::ExpectWireRoundTrip<Class>();                    \
  }

TEST(ShopSocialMessages, EveryReplyRoundTrips) { WIRE_SHOP_SOCIAL_REPLIES(SHOP_SOCIAL_ROUND_TRIP) }

TEST(ShopSocialMessages, EveryRequestRoundTrips) { WIRE_SHOP_SOCIAL_REQUESTS(SHOP_SOCIAL_ROUND_TRIP) }

// Every id of the group has exactly one class in the reply list or among the
// requests, and every class carries the id its enumeration member names.
TEST(ShopSocialMessages, EveryIdHasItsClass) {
  std::set<std::string_view> classes;
#define SHOP_SOCIAL_CLASS(Class)                                      \
  classes.insert(#Class);                                             \
  EXPECT_EQ(wire::NameOf(Class::kPk), std::string_view(#Class)) << #Class;
  WIRE_SHOP_SOCIAL_REPLIES(SHOP_SOCIAL_CLASS)
  WIRE_SHOP_SOCIAL_REQUESTS(SHOP_SOCIAL_CLASS)
#undef SHOP_SOCIAL_CLASS

  std::set<std::string_view> ids;
#define SHOP_SOCIAL_ID(name, value) ids.insert(#name);
  WIRE_PK_SHOP_SOCIAL(SHOP_SOCIAL_ID)
#undef SHOP_SOCIAL_ID
  EXPECT_EQ(classes, ids);
  EXPECT_EQ(ids.size(), 19u + 21u + 10u + 13u + 22u + 15u + 32u);
}

}  // namespace
