/*
 * Feeds profile replies to the room handler on a four-seat table and checks the user card that
 * opens from them. Each profile is written to a message body and read back by the handler, so the
 * card shows what came through the wire format. The tests then press the card's buttons, send a
 * second profile or reopen the card to see which state changes and which is kept. The last test
 * leaves the card and covers the tip button, the level-up burst and the pooled tip items.
 */
#include <gtest/gtest.h>

#include "platform/services/Png.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "core/NumberUtil.h"
#include "shell/text/StringTables.h"
#include "table/widgets/GameUserInfo.h"
#include "table/widgets/TableWidgetsWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace tabletest;

// Returns a complete profile in which the parts the card shows are filled, except the status
// message. Tests change single fields of it to reach an edge case.
R_ID_USERINFO Profile(const std::string& nick) {
  R_ID_USERINFO u;
  u.stUSER.szID = nick;
  u.stMONEY = stINT64::FromInt64(1234567);
  u.nLIKECNT = 4321;
  u.stLV.nLEVEL = 7;
  u.stLV.stMIN_POINT = stINT64::FromInt64(100);
  // The level gauge measures the points within the level's own range: (150 - 100) / (300 - 100) =
  // 0.25.
  u.stLV.stPOINT = stINT64::FromInt64(150);
  u.stLV.stMAX_POINT = stINT64::FromInt64(300);
  u.stGDINFO.szGD_NAME = "Lions";
  u.stGDINFO.szICON_IDX = "3";
  stBUTTONSET friendButton, blockButton;
  friendButton.nINDEX = 8;
  friendButton.nSTATE = 1;
  blockButton.nINDEX = 9;
  blockButton.nSTATE = 2;
  u.lBTN = {friendButton, blockButton};
  return u;
}

class UserInfoTest : public TableTest {
 protected:
  // The wiring is installed after the base SetUp, which resets the table links, and before the
  // scene is built.
  void SetUp() override {
    TableTest::SetUp();
    TableWidgetsWiring::Install();
    BuildTable(Parts(4));
  }
  // Runs the real handler on the encoded profile and returns the card that is open afterwards,
  // which is null if none opened.
  static GameUserInfo* Show(const R_ID_USERINFO& u) {
    Handle<Common_UserInfo>(u);
    return GameUserInfo::Open();
  }
};

TEST_F(UserInfoTest, AProfileFillsTheCardAndTheServerDecidesTheButtons) {
  GameUserInfo* info = Show(Profile("ann"));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->lbNick->text, "ann");
  EXPECT_EQ(info->lbGold->text, "1,234,567");
  EXPECT_EQ(info->lbLike->text, "4,321");
  EXPECT_EQ(info->lbLv->text, "7");
  // The profile carries no status message, so the card falls back to a text from the string table.
  EXPECT_EQ(info->lbStatusMsg->text, STM::Get("M_NO_STATUS_MESSAGE"));
  EXPECT_NEAR(info->lbProgress->fillAmount(), 0.25f, 1e-5f);
  // The guild icon arrives as text and the sprite number is one lower: "3" selects icon_2.
  EXPECT_EQ(info->guildName->text, "<size=14><sprite name=icon_2></size>Lions");
  // The reply's button list decides this: index 8 with state 1 leaves add friend usable, index 9
  // with state 2 disables block.
  EXPECT_TRUE(info->addFriend->interactable());
  EXPECT_FALSE(info->block->interactable());
  EXPECT_EQ(info->blockIcon->color.a, info->disabledBtnIconAlpha);
  EXPECT_FALSE(info->btnApply->gameObject()->activeSelf());
  for (const auto& b : info->actionEmoticonButtonList) EXPECT_TRUE(b->interactable());

  // Like dims the icon at once; the button stays as it was.
  info->OnLike();
  Frames(10);
  EXPECT_EQ(info->likeIcon->color.a, info->disabledBtnIconAlpha);
  EXPECT_TRUE(info->like->interactable());
  // Add friend and block exclude each other.
  info->OnFriendAdd();
  EXPECT_FALSE(info->addFriend->interactable());
  EXPECT_TRUE(info->block->interactable());
  info->OnBlock();
  EXPECT_TRUE(info->addFriend->interactable());
  EXPECT_FALSE(info->block->interactable());
}

TEST_F(UserInfoTest, TheOwnProfileCannotBeAThrowTargetAndOddGuildsAndLevelsStaySafe) {
  // This is the nickname the fixture stores as the own profile, and it is what turns the throw
  // buttons off below.
  R_ID_USERINFO u = Profile("me");
  u.stGDINFO.szICON_IDX = "x";
  u.stGDINFO.szGD_NAME = "<b>bold</b>";
  // Equal bounds leave a range of zero to divide by. The gauge must then show full.
  u.stLV.stMAX_POINT = u.stLV.stMIN_POINT;
  GameUserInfo* info = Show(u);
  for (const auto& b : info->actionEmoticonButtonList) EXPECT_FALSE(b->interactable());
  EXPECT_EQ(info->lbProgress->fillAmount(), 1.0f);
  EXPECT_EQ(info->guildName->text.find("<b>"), std::string::npos) << "a guild name carries no markup";
  EXPECT_EQ(GameUserInfo::GetLevelGagePer(5, 10, 10), 1.0f);

  u.stGDINFO.szGD_NAME.clear();
  // Init is called on the open card directly, so this also covers refilling a card that showed a
  // guild before.
  info->Init(u);
  EXPECT_EQ(info->guildBack->sprite, info->noGuildBackSprite);
}

TEST_F(UserInfoTest, ASecondProfileRefreshesTheOpenCardAndKeepsItsPhoto) {
  GameUserInfo* info = Show(Profile("ann"));
  auto picture = std::make_shared<platform::Texture>(4, 4);
  info->SetupProfile(picture);
  R_ID_USERINFO second = Profile("ann");
  second.szSTATUSMSG = "hello";
  // The same pointer means that the open card was refilled. A second card would have no photo and
  // would raise the popup count to 2.
  EXPECT_EQ(Show(second), info);
  EXPECT_EQ(info->lbStatusMsg->text, "hello");
  EXPECT_EQ(info->photo->texture, picture);
  EXPECT_EQ(GamePopupManager::OpenCount(), 1);
}

TEST_F(UserInfoTest, TheGridTabIsRemembered) {
  GameUserInfo* info = Show(Profile("ann"));
  info->OnTab2(true);
  EXPECT_EQ(platform::Prefs::GetInt("ACTIONEMOTICON_TAB", 0), 1);
  // Closing the card and running frames makes the next Show open it afresh, so the tab can only
  // come from the stored setting.
  GamePopupManager::CloseAll();
  Frames(2);
  info = Show(Profile("ann"));
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->tabC2->activeSelf());
  EXPECT_FALSE(info->tabC1->activeSelf());
}

TEST_F(UserInfoTest, TheTipButtonHidesWhenNotUsableAndTheLevelUpBurstLeavesAfterFourSeconds) {
  auto* tip = platform::FindObjectOfType<GameTip>();
  ASSERT_NE(tip, nullptr);
  tip->SetUse(false);
  EXPECT_FALSE(tip->tipButton->gameObject()->activeSelf());
  tip->SetUse(true);
  EXPECT_TRUE(tip->tipButton->interactable());
  EXPECT_FALSE(tip->tipButton->gameObject()->activeSelf());

  TableLinks::ShowLevelUp(stLEVELUP{}, {3, 4, 0});
  ASSERT_EQ(ResourcePool::GetAll<LevelUpItem>().size(), 1u);
  // At 60 frames a second this is three seconds, with the burst still shown. The 70 frames below
  // bring the total to 250, just past four seconds.
  Frames(60 * 3);
  EXPECT_EQ(ResourcePool::GetAll<LevelUpItem>().size(), 1u);
  Frames(70);
  EXPECT_TRUE(ResourcePool::GetAll<LevelUpItem>().empty());

  platform::GameObject* item = TableLinks::PopTipItem(15000);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetComponent<GameTipItem>()->text->text, NumberUtil::ToStringWithKMB(15000, false, 3, true, false));
  TableLinks::ReturnTipItem(item);
  // A returned item need not leave the list of items in use at once, so the check waits 40 frames.
  Frames(40);
  EXPECT_TRUE(ResourcePool::GetAll<GameTipItem>().empty());
}

}  // namespace
