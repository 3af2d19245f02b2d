/*
 * Checks the two kinds of emoticon at the table: one shown at a player's seat, and one thrown from
 * one player to another. Both arrive as messages that carry an index, and the index decides
 * whether a pooled sprite or a pooled skeletal effect plays. The helpers send such a message
 * through its handler, and the tests then look into the pools for the live items. The last test
 * covers the picker panel and the page it keeps in the settings.
 */
#include <gtest/gtest.h>

#include "platform/media/Skeleton.h"
#include "platform/services/Device.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Selectable.h"
#include "shell/skeletal/SpineEffect.h"
#include "table/TableSupport.h"
#include "table/widgets/Emoticons.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using namespace tabletest;

class EmoticonTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // The thrower keeps static state between tests, so it is reset before the table is built and
    // again on the way out.
    GameActionEmoticon::ResetForTests();
    BuildTable(Parts(4));
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS = {Chair(0, "me"), Chair(1, "ann"), Chair(2, "bob"), Chair(3, "cid")};
    Handle<Common_ChairState>(chairs);
    Frames(40);
  }
  void TearDown() override {
    GameActionEmoticon::ResetForTests();
    TableTest::TearDown();
  }
  static void Seat(const std::string& nick, int index) {
    R_ID_EMOSEND e;
    e.szID = nick;
    e.nEINDEX = index;
    Handle<Common_Emoticon_Rut47>(e);
  }
  static void Throw(const std::string& from, const std::string& to, int index) {
    R_ID_EMO_TOSEND e;
    e.szFROMID = from;
    e.szTOID = to;
    e.nEMOINDEX = index;
    Handle<Common_ActionEmoticon>(e);
  }
  static std::vector<MyPlayerSpritePoolItem*> SeatSprites() { return ResourcePool::GetAll<MyPlayerSpritePoolItem>(); }
  // Seat and thrown effects share one pooled type, so the tag tells them apart: "emoticon" at a
  // seat, "AE" for a throw.
  static std::vector<SpineEffectItem*> Skeletal(const std::string& tag) {
    return ResourcePool::GetAll<SpineEffectItem>([&tag](SpineEffectItem* i) { return i->Tag() == tag; });
  }
};

TEST_F(EmoticonTest, SeatIndexesBelowTwelveAreSpritesAndANewOneReplacesTheOldAtOnce) {
  Seat("ann", 11);
  Frames(1);
  ASSERT_EQ(SeatSprites().size(), 1u);
  // A search from position 0 that returns 0 means the name starts with this prefix; the rest is
  // the animation frame.
  EXPECT_EQ(SeatSprites()[0]->render->sprite.rfind("emoticon11_", 0), 0u);
  EXPECT_EQ(SeatSprites()[0]->render->sortingOrder, 30);
  EXPECT_NEAR(SeatSprites()[0]->transform()->position().x, View(1)->transform()->position().x, 1e-4f);
  // 12 is the first skeletal index. The sprite must be gone a frame later, so replacing also works
  // across the two pools.
  Seat("ann", 12);
  Frames(1);
  EXPECT_TRUE(SeatSprites().empty());
  ASSERT_EQ(Skeletal("emoticon").size(), 1u);
  Seat("ann", 3);
  Frames(1);
  EXPECT_TRUE(Skeletal("emoticon").empty());
  ASSERT_EQ(SeatSprites().size(), 1u);
  // Six frames, three times, 0.1 s each.
  Frames(60 * 2);
  // 6 * 3 * 0.1 s is 1.8 s, so the sprite is gone after 2 s.
  EXPECT_TRUE(SeatSprites().empty());
}

TEST_F(EmoticonTest, WireIndexesMapToSpriteThenSkeletalThrowsAndAThrowWithoutSenderStartsAtTheDealer) {
  auto* thrower = GameActionEmoticon::Find();
  const int sprites = static_cast<int>(thrower->spriteList.size());
  // Throw indexes count from 1: index 1 plays throw0, and the first index past the sprite list is
  // the first skeletal throw.
  Throw("ann", "bob", 1);
  Frames(1);
  ASSERT_EQ(ResourcePool::GetAll<SpritePoolItem>().size(), 1u);
  EXPECT_EQ(ResourcePool::GetAll<SpritePoolItem>()[0]->render->sprite, "throw0_start_0");
  Throw("nobody", "bob", sprites + 1);
  Frames(1);
  auto throws = Skeletal("AE");
  ASSERT_EQ(throws.size(), 1u);
  // One frame after the start the effect has hardly moved, hence the wide tolerance around the
  // dealer.
  EXPECT_NEAR(throws[0]->transform()->position().y, table::RegisteredObject("NPC")->transform()->position().y, 0.5f);
  EXPECT_EQ(throws[0]->spine->skeletonDataAsset->name(), "ThrowMove");
}

TEST_F(EmoticonTest, ThrowsDrawInStartOrderAndTheCounterRestartsOnceAllEnded) {
  Throw("ann", "bob", 1);
  Frames(6);
  auto* thrower = GameActionEmoticon::Find();
  Throw("ann", "cid", 2);
  Frames(1);
  auto items = ResourcePool::GetAll<SpritePoolItem>();
  ASSERT_EQ(items.size(), 2u);
  // The pool's order is not relied on, so each item is recognised by its sprite name.
  for (SpritePoolItem* item : items) {
    const bool second = item->render->sprite.rfind("throw1_", 0) == 0;
    EXPECT_EQ(item->render->sortingOrder, second ? 31 : 30) << item->render->sprite;
  }
  Frames(60 * 6);
  EXPECT_TRUE(ResourcePool::GetAll<SpritePoolItem>().empty());
  // The count has started over by now: the first sprite throw drew at 30, and a skeletal one that
  // comes first draws at 31.
  Throw("ann", "bob", static_cast<int>(thrower->spriteList.size()) + 1);
  Frames(1);
  ASSERT_EQ(Skeletal("AE").size(), 1u);
  EXPECT_EQ(Skeletal("AE")[0]->meshRender->sortingOrder, 31);
}

TEST_F(EmoticonTest, OnlyAThrowAtTheOwnPlayerWithTheSettingOnVibrates) {
  // The list of vibrations grows over the whole run, so only the difference from here counts.
  const auto before = platform::Device::vibrations().size();
  Config::setInt(CONFIGIDX::VIBRATE, 1);
  Throw("ann", "bob", 1);
  Frames(60 * 6);
  EXPECT_EQ(platform::Device::vibrations().size(), before);
  Throw("ann", "me", 1);
  Frames(60 * 6);
  EXPECT_EQ(platform::Device::vibrations().size(), before + 1);
  Config::setInt(CONFIGIDX::VIBRATE, 0);
  Throw("ann", "me", 1);
  Frames(60 * 6);
  EXPECT_EQ(platform::Device::vibrations().size(), before + 1);
}

TEST_F(EmoticonTest, ThePickerReopensThePageStoredInTheSettings) {
  auto* picker = GameEmoticon::Instance();
  ASSERT_NE(picker, nullptr);
  // Stored before the panel is shown, because the page is picked up when it becomes active.
  Config::setInt(CONFIGIDX::USER_EMOTICON_TAB, 1);
  platform::GameObject* panel = picker->transform()->parent()->gameObject();
  panel->SetActive(true);
  EXPECT_TRUE(picker->gameObject()->activeInHierarchy());
  EXPECT_TRUE(picker->emoticon2->activeSelf());
  EXPECT_FALSE(picker->emoticon1->activeSelf());
  EXPECT_TRUE(picker->tab1->interactable());
  picker->SetTab(0);
  panel->SetActive(false);
  EXPECT_EQ(Config::getInt(CONFIGIDX::USER_EMOTICON_TAB), 0);
}

}  // namespace
