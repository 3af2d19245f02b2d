// The arranging screen: taps and drags in world coordinates against the
// cards' colliders, the line swap, the verdict marks and the special notice,
// auto play of the server's arrangement, the submission and closing.

#include <gtest/gtest.h>

#include "tests/games/darez/DarezFixture.h"

namespace {

using namespace dareztest;
using platform::Vector3;

class DarezArrangingTest : public DarezTest {
 protected:
  void SetUp() override {
    DarezTest::SetUp();
    BuildDarez();
  }
  static Vector3 SlotAt(int slot) { return DarezWiring::ScreenSlot(slot); }
  static std::pair<int, int> P(const stCARD& c) { return {c.nNO, c.nTYPE}; }
  static std::string Mark(int i) { return Screen()->OXRender[static_cast<std::size_t>(i)]->sprite; }
  static bool CompleteEnabled() { return Screen()->completeButton->bPointerEnable; }
};

TEST_F(DarezArrangingTest, TapsSelectCancelAndSwapTwoCards) {
  const auto hand = ValidHand();
  Deal(hand);
  ASSERT_TRUE(Screen()->isOpen);

  Tap(SlotAt(10));
  EXPECT_EQ(Screen()->selectedIdx, 10);
  Tap(SlotAt(10));
  EXPECT_EQ(Screen()->selectedIdx, -1) << "tapping the selected card again cancels";

  Tap(SlotAt(10));
  Tap(SlotAt(12));
  EXPECT_EQ(Screen()->selectedIdx, -1);
  EXPECT_EQ(Slots()[10], P(hand[12]));
  EXPECT_EQ(Slots()[12], P(hand[10]));
  Frames(15);  // the 0.15 s re-layout
  EXPECT_EQ(Screen()->_cards[10]->transform()->position(), SlotAt(10));
  EXPECT_EQ(Screen()->_cards[10]->render->sortingOrder, DarezMyCardMod::depth[10]);
}

TEST_F(DarezArrangingTest, DragsSwapOnASlotAndNowhereElse) {
  const auto hand = ValidHand();
  Deal(hand);

  // Onto another slot: the two cards trade places.
  Drag(SlotAt(0), SlotAt(5));
  Frames(15);
  EXPECT_EQ(Slots()[0], P(hand[5]));
  EXPECT_EQ(Slots()[5], P(hand[0]));
  EXPECT_EQ(Screen()->_cards[5]->transform()->position(), SlotAt(5));

  // Far from any slot: no swap, the card slides back.
  const auto before = Slots();
  Drag(SlotAt(12), SlotAt(12) + Vector3(0, -12, 0));
  Frames(15);
  EXPECT_EQ(Slots(), before);
  EXPECT_EQ(Screen()->_cards[12]->transform()->position(), SlotAt(12));

  // Out of the drag box: dropped without a swap, though the pointer comes
  // back and is released on another slot.
  MouseAt(SlotAt(4));
  Frames(1);
  platform::Input::QueueMouseDown(0);
  Frames(1);
  const Vector3 outside = SlotAt(4) + Vector3(60, 0, 0);
  for (int i = 1; i <= 10; ++i) {
    MouseAt(SlotAt(4) + (outside - SlotAt(4)) * (static_cast<float>(i) / 10));
    Frames(1);
  }
  EXPECT_FALSE(Screen()->_bgCards[4]->IsDragging()) << "the drag ends at the box's edge";
  for (int i = 1; i <= 10; ++i) {
    MouseAt(outside + (SlotAt(9) - outside) * (static_cast<float>(i) / 10));
    Frames(1);
  }
  platform::Input::QueueMouseUp(0);
  Frames(15);
  EXPECT_EQ(Slots(), before);
  EXPECT_EQ(Screen()->_cards[4]->transform()->position(), SlotAt(4));
  EXPECT_FALSE(Screen()->IsDraging);
}

TEST_F(DarezArrangingTest, ALongPressReleasedWithoutMovingDoesNothing) {
  Deal(ValidHand());
  MouseAt(SlotAt(3));
  Frames(1);
  platform::Input::QueueMouseDown(0);
  Frames(130);  // more than 2 s at 60 frames a second
  platform::Input::QueueMouseUp(0);
  Frames(1);
  EXPECT_EQ(Screen()->selectedIdx, -1);
}

TEST_F(DarezArrangingTest, VerdictsFollowTheOrderOfTheLines) {
  Deal(ValidHand());
  EXPECT_EQ(Mark(0), "O");
  EXPECT_EQ(Mark(1), "O");
  EXPECT_EQ(Mark(2), "O");
  EXPECT_TRUE(CompleteEnabled());
  EXPECT_FALSE(Screen()->WrongObj->activeSelf());
  EXPECT_FALSE(Screen()->ModJokboImage->gameObject()->activeSelf());
  // The pair of kings is tinted as line 1's hit cards; the kicker is not.
  EXPECT_EQ(Screen()->_cards[0]->render->color, Screen()->hitColor);
  EXPECT_EQ(Screen()->_cards[2]->render->color, platform::Color::white());

  // Lines 1 and 2 swapped: queens over kings is mis-set.
  Screen()->ChangeLineButton();
  Frames(15);
  EXPECT_EQ(Mark(2), "X") << "line 1";
  EXPECT_EQ(Mark(1), "X") << "line 2";
  EXPECT_EQ(Mark(0), "O") << "line 3";
  EXPECT_FALSE(CompleteEnabled());
  ASSERT_TRUE(Screen()->WrongObj->activeSelf());
  EXPECT_TRUE(Screen()->WrongObj->GetComponent<platform::Animation>()->IsPlaying("BingLung"));
  EXPECT_EQ(Plays("E_CLICK"), 1);
}

TEST_F(DarezArrangingTest, TheDragonIsAnnouncedOnceAndAllMarksShowO) {
  GameUtils::SetMySex(0);  // the voice follows the own player's sex
  Deal(DragonHand());
  EXPECT_EQ(Screen()->SJ, 1u);
  EXPECT_EQ(Mark(0), "O");
  EXPECT_EQ(Mark(2), "O");
  EXPECT_TRUE(CompleteEnabled()) << "the dragon completes whatever the order";
  ASSERT_TRUE(Screen()->ModJokboImage->gameObject()->activeSelf());
  EXPECT_EQ(Screen()->ModJokboImage->sprite, "F_JSP14");
  auto voices = [] {
    int n = 0;
    for (int variant = 0; variant < 3; ++variant) n += Plays(SoundKey::GetVoiceKey("DRAGONSTRAIGH", variant));
    return n;
  };
  EXPECT_EQ(voices(), 1);
  // A change that keeps the code plays no voice again.
  Tap(SlotAt(0));
  Tap(SlotAt(12));
  Frames(15);
  EXPECT_EQ(voices(), 1);
}

TEST_F(DarezArrangingTest, AFullHouseInLineTwoOfAMisSetHandShowsNoNotice) {
  // Line 1 a pair, line 2 a full house: out of order, so no code-2 notice.
  Deal({Card(13, 4), Card(13, 3), Card(9, 1), Card(7, 2), Card(4, 4),    //
        Card(12, 2), Card(12, 1), Card(12, 3), Card(6, 4), Card(6, 1),   //
        Card(11, 4), Card(5, 3), Card(2, 2)});
  EXPECT_FALSE(CompleteEnabled());
  EXPECT_FALSE(Screen()->ModJokboImage->gameObject()->activeSelf());
  EXPECT_EQ(Plays(SoundKey::GetVoiceKey("2LINE_FULLHOUSE")), 0);
}

TEST_F(DarezArrangingTest, ADoublePressSendsTheArrangementOnce) {
  const auto hand = ValidHand();
  Deal(hand);
  const Vector3 button = Screen()->completeButton->transform()->position();
  Tap(button);
  Tap(button);
  ASSERT_TRUE(WaitRequests(2));
  Frames(5);
  const auto infos = RequestsOf(S_36_CARDINFO::kId);
  const auto jokbos = RequestsOf(S_36_SETJOKBO::kId);
  ASSERT_EQ(infos.size(), 1u);
  ASSERT_EQ(jokbos.size(), 1u);
  const auto info = Read<S_36_CARDINFO>(infos[0]);
  EXPECT_EQ(info.nSTEP, 7);
  ASSERT_EQ(info.lCARD.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(P(info.lCARD[i].stINFO), P(hand[i])) << i;
    EXPECT_EQ(info.lCARD[i].nJOKBO, 1);
  }
  const auto jokbo = Read<S_36_SETJOKBO>(jokbos[0]);
  EXPECT_EQ(jokbo.nOVER, 0);
  ASSERT_EQ(jokbo.lCARDS.size(), 13u);
  EXPECT_EQ(P(jokbo.lCARDS[12].stINFO), P(hand[12]));
  EXPECT_FALSE(CompleteEnabled());

  // A refusal lets the player press again.
  Screen()->SubmitRefused();
  EXPECT_TRUE(CompleteEnabled());
}

TEST_F(DarezArrangingTest, AutoPlayArrangesTheServersProposalAndCompletes) {
  const auto hand = ValidHand();
  Deal(hand);
  // The server's proposal: lines 2 and 3 rearranged.
  std::vector<st36_BCARD> target;
  std::vector<stCARD> order = hand;
  std::swap(order[5], order[9]);
  std::swap(order[10], order[12]);
  for (const stCARD& c : order) {
    st36_BCARD b;
    b.stINFO = c;
    target.push_back(b);
  }
  ResourceContainer::Get<ResourceItemBase>("AutoRelease")->gameObject()->SetActive(true);
  Screen()->OnAuto(true);
  EXPECT_FALSE(Screen()->_bgCards[0]->isEnable) << "touch is off in auto play";
  Screen()->SetAutoSet(target);
  Screen()->OnAuto(true);
  Frames(150);  // two swaps at 0.5 s and the completion waits
  ASSERT_TRUE(WaitRequests(2));
  for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(Slots()[i], P(order[i])) << i;
  const auto info = Read<S_36_CARDINFO>(RequestsOf(S_36_CARDINFO::kId).at(0));
  EXPECT_EQ(P(info.lCARD[5].stINFO), P(order[5]));
  EXPECT_EQ(RequestsOf(S_36_SETJOKBO::kId).size(), 1u);

  // Tapping in auto play does nothing; the line swap only clicks.
  const auto before = Slots();
  Tap(SlotAt(0));
  Tap(SlotAt(1));
  Screen()->ChangeLineButton();
  Frames(15);
  EXPECT_EQ(Slots(), before);
}

TEST_F(DarezArrangingTest, CloseBringsTheCardsToTheOwnSeatAndHidesTheScreen) {
  Deal(ValidHand());
  auto* seat = DarezPlayerPos::At(0);
  ASSERT_NE(seat, nullptr);
  Screen()->Close(TimeContainer::Stack(4, 0.1f, "CLOSE"), TimeContainer::Stack(13, 0.2f, "SCALE"),
                  TimeContainer::Stack(13, 0.2f, "MOVE"));
  Frames(40);
  EXPECT_FALSE(Screen()->isOpen);
  EXPECT_FALSE(Screen()->gameObject()->activeSelf());
  for (int i = 0; i < 13; ++i) {
    DarezGameCard* card = Screen()->_cards[static_cast<std::size_t>(i)].get();
    EXPECT_EQ(card->transform()->position(), seat->GetCardPosition(i)) << i;
    EXPECT_EQ(card->render->sortingLayerName, "World");
  }
  EXPECT_EQ(Screen()->ChangeCanvas->sortingLayerName, "GameUI");
}

}  // namespace
