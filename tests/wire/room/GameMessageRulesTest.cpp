/*
 * Checks how a game message is turned into a plan and what the popup's OK button then does.
 * PlanGameMessage reads the message's numbers and settles what to show, for how long and whether
 * to disconnect; GameMessageOkAction takes that plan plus a flag. Both are tested by return value
 * alone, without any screen.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "wire/room/CommonIdMessages.h"
#include "wire/room/GameMessageRules.h"

namespace {

using Show = wire::GameMessagePlan::Show;

R_ID_GAMEMESSAGE Message(std::int32_t type, std::int32_t quest, std::int32_t closeSec,
                         std::int32_t disconnect = 0, std::int32_t goShop = 0) {
  R_ID_GAMEMESSAGE m;
  m.szMSG = "text";
  m.nTYPE = type;
  m.nQUEST = quest;
  m.nCLOSESEC = closeSec;
  m.nDISCONNECT = disconnect;
  m.nREQ_GOSHAP = goShop;
  return m;
}

TEST(GameMessageRules, TypeQuestAndSecondsDecideWhatIsShown) {
  struct Case {
    std::int32_t type, quest, closeSec;
    Show show;
    // For types 1 and 3 the quest picks the line: 0 plain, 1, 10 and 11 quest, the others tried
    // show nothing. A close time of 0 becomes 2 seconds. Popups ignore the quest and report 0
    // seconds.
    std::int32_t seconds;
  } cases[] = {
      {1, 0, 4, Show::TickerLine, 4},       {3, 0, 0, Show::TickerLine, 2},
      {1, 1, 7, Show::QuestTickerLine, 7},  {3, 10, 0, Show::QuestTickerLine, 2},
      {1, 11, 3, Show::QuestTickerLine, 3}, {1, 2, 3, Show::Nothing, 0},
      {3, -1, 3, Show::Nothing, 0},         {5, 0, 3, Show::Nothing, 0},
      {0, 0, 3, Show::NoticePopup, 0},      {2, 1, 0, Show::NoticePopup, 0},
      {4, 0, 0, Show::NoticePopup, 0},      {255, 7, 9, Show::NoticePopup, 0},
  };
  for (const Case& c : cases) {
    const wire::GameMessagePlan plan = wire::PlanGameMessage(Message(c.type, c.quest, c.closeSec));
    EXPECT_EQ(plan.show, c.show) << "type " << c.type << " quest " << c.quest;
    EXPECT_EQ(plan.tickerSeconds, c.seconds) << "type " << c.type << " quest " << c.quest;
    EXPECT_FALSE(plan.disconnect);
  }
}

TEST(GameMessageRules, DisconnectFollowsWhateverIsShown) {
  for (const std::int32_t type : {0, 1, 5}) {
    // Only the value 1 asks for a disconnect, not any nonzero number. Type 5 shows nothing and
    // still disconnects, so callers cannot stop at Show::Nothing.
    EXPECT_TRUE(wire::PlanGameMessage(Message(type, 0, 0, 1)).disconnect) << type;
    EXPECT_FALSE(wire::PlanGameMessage(Message(type, 0, 0, 2)).disconnect) << type;
  }
  EXPECT_TRUE(wire::PlanGameMessage(Message(1, 99, 0, 1)).disconnect);
}

TEST(GameMessageRules, ShopRequestOnlyChangesThePopupsOk) {
  const wire::GameMessagePlan shop = wire::PlanGameMessage(Message(0, 0, 0, 0, 1));
  EXPECT_TRUE(shop.okGoesToShop);
  // The flag decides how the shop is reached: true leaves the room, false loads the lobby.
  EXPECT_EQ(wire::GameMessageOkAction(shop, true), wire::GameMessageOk::BookShopAndLeaveRoom);
  EXPECT_EQ(wire::GameMessageOkAction(shop, false), wire::GameMessageOk::BookShopAndLoadLobby);

  const wire::GameMessagePlan plain = wire::PlanGameMessage(Message(0, 0, 0, 0, 2));
  EXPECT_EQ(wire::GameMessageOkAction(plain, true), wire::GameMessageOk::Close);
  EXPECT_FALSE(wire::PlanGameMessage(Message(1, 0, 0, 0, 1)).okGoesToShop);  // a ticker line has no OK
  EXPECT_EQ(wire::kNoticeTitleKey, "INDO_COMMON_NOTICE");
}

}  // namespace
