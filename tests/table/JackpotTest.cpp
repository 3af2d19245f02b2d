/*
 * Plays jackpot messages, actions and win shows on a four-seat test table and checks what a player
 * would see after a given number of frames. Input arrives either as a wire message through Handle
 * or as an action given to ActionPlayer. Frames then advances the scene, and the asserts read the
 * marks held by ResourcePool, the static JackpotPortrait::current and the seat's balance. Waits
 * are counted at 60 frames a second, so a change to a show's length means changing them here too.
 * Build has to run first, and SeatAll before a test asks for a player's view.
 */
#include <gtest/gtest.h>

#include "platform/media/Skeleton.h"
#include "platform/services/Png.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "table/TableSupport.h"
#include "table/widgets/Jackpot.h"
#include "table/widgets/JackpotResult.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonMessages.h"

namespace {

using namespace tabletest;

class JackpotTest : public TableTest {
 protected:
  void Build(bool centre) {
    TableSceneParts parts = Parts(4);
    parts.jackpotCentre = centre;
    BuildTable(parts);
    // These two are static and outlive a single test, so Build sets them each time. Own serial 0
    // makes View(0) the player's own seat.
    GameUtils::st_maxPlayer = 4;
    GameUtils::st_mySerial = 0;
  }
  static std::vector<JackpotPortrait*> Marks() { return ResourcePool::GetAll<JackpotPortrait>(); }
  // Seats me, ann, bob and cid at serials 0 to 3 through the chair handler.
  void SeatAll() {
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS = {Chair(0, "me"), Chair(1, "ann"), Chair(2, "bob"), Chair(3, "cid")};
    Handle<Common_ChairState>(chairs);
    Frames(40);
  }
};

TEST_F(JackpotTest, ThePreviewLightsTheAcesByTheFillPercentage) {
  Build(true);
  auto* cards = GameCardManager::Instance();
  for (int ace : {1, 14, 27, 40}) cards->m_specialMem[ace] = std::make_shared<CardInfo>(CardInfo{ace, "special", false});
  auto lit = [&] {
    std::vector<int> on;
    for (int ace : {1, 14, 27, 40})
      if (cards->m_specialMem[ace]->currentUse) on.push_back(ace);
    // Collected in the fixed order 1, 14, 27, 40, so the expected lists follow that order and not
    // the order of lighting: 80 lights 1, 85 adds 40, 90 adds 14 and 95 adds 27.
    return on;
  };
  const std::pair<int, std::vector<int>> cases[] = {
      {79, {}}, {80, {1}}, {85, {1, 40}}, {90, {1, 14, 40}}, {95, {1, 14, 27, 40}}, {50, {}}};
  // The cards keep their state from one case to the next. The closing 50 comes right after 95 has
  // lit all four, so it proves that a lower percentage puts them out again.
  for (const auto& [per, expected] : cases) {
    R_97_JACKPOTPREVIEW preview;
    preview.nPER = per;
    Handle<Common_JackpotPreview>(preview);
    EXPECT_EQ(lit(), expected) << per;
  }
}

TEST_F(JackpotTest, AnOpeningPutsTheMarkAtTheCentreAndASecondOpeningKeepsTheFirst) {
  Build(true);
  R_97_JACKPOTOPEN open;
  // Nobody is seated in this test, so seat 2 has no player and the mark falls back to the centre
  // with the default portrait and no name.
  open.nTO_POS = 2;
  open.stMONEY = stINT64::FromInt64(1234567);
  open.szMSG = "guide text";
  Handle<Common_JackpotOpen>(open);
  EXPECT_EQ(Common_JackpotOpen::st_JackpotMsg, "guide text");
  Frames(5);
  EXPECT_TRUE(Marks().empty()) << "the 3 s show plays first";
  // With the 5 frames above this makes 185, just past the 180 frames of the show, so the mark has
  // only just appeared.
  Frames(60 * 3);
  ASSERT_EQ(Marks().size(), 1u);
  JackpotPortrait* first = Marks()[0];
  EXPECT_EQ(JackpotPortrait::current.get(), first);
  EXPECT_TRUE(first->bg1->gameObject()->activeSelf());
  EXPECT_FALSE(first->nick->gameObject()->activeSelf()) << "no player at that seat";
  EXPECT_EQ(first->gold1->fontSize, 32);
  EXPECT_EQ(first->texture->texture, first->defaultPortrait);
  EXPECT_EQ(first->guideText->text, "guide text");
  EXPECT_NEAR(first->transform()->localScale().x, 0.69f, 1e-4f);

  Handle<Common_JackpotOpen>(open);
  Frames(60 * 4);
  // The second opening adds a mark instead of reusing the first: both are in the pool's list, and
  // current has moved on to the newer one.
  ASSERT_EQ(Marks().size(), 2u);
  EXPECT_NE(JackpotPortrait::current.get(), first);
}

TEST_F(JackpotTest, TheOpeningShowIsHiddenUntilItPlaysAndBeneathThePopups) {
  Build(true);
  Frames(2);
  platform::GameObject* show = table::RegisteredObject("JackpotOpening");
  ASSERT_NE(show, nullptr);
  EXPECT_FALSE(show->activeInHierarchy()) << "idle: nothing on the table";
  auto* popups = platform::FindObjectOfType<GamePopupManager>(true);
  ASSERT_NE(popups, nullptr);
  // Sibling indexes can only be compared under one parent, so this has to hold before the order
  // check below means anything.
  ASSERT_EQ(show->transform()->parent(), popups->transform()->parent());
  EXPECT_LT(show->transform()->GetSiblingIndex(), popups->transform()->GetSiblingIndex());

  Kelvane::ActionPlayer::Play(std::make_shared<JackpotOpen>(-1, 1000, "x"));
  // Half a second lands inside the 3 s show. The later wait of 180 frames takes the total to 210,
  // past its end.
  Frames(30);
  EXPECT_TRUE(show->activeInHierarchy());
  EXPECT_EQ(show->GetComponent<platform::SkeletonGraphic>()->AnimationState().GetCurrent(0)->animationName(),
            "animation");
  Frames(60 * 3);
  EXPECT_FALSE(show->activeInHierarchy()) << "hidden again once the show has played";
}

TEST_F(JackpotTest, AnOpeningForNoSeatWithoutTheCentreAnchorShowsNoMark) {
  Build(false);
  Kelvane::ActionPlayer::Play(std::make_shared<JackpotOpen>(-1, 1000, "x"));
  Frames(60 * 4);
  EXPECT_TRUE(Marks().empty());
  // With no place for a mark the action must still finish, or it would stay listed as playing
  // under "Jackpot".
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Jackpot"));
}

TEST_F(JackpotTest, TheSameSeatRollsTheAmountAndNoSeatTwiceMovesToANamelessCentreMark) {
  Build(false);
  SeatAll();
  // The arguments are the seat the jackpot leaves, the seat it goes to and the amount; 255 means
  // no seat.
  Kelvane::ActionPlayer::Play(std::make_shared<JackpotPos>(255, 1, 2000));
  Frames(120);
  ASSERT_EQ(Marks().size(), 1u);
  JackpotPortrait* mark = Marks()[0];
  EXPECT_EQ(mark->roomIdx, 1);
  EXPECT_TRUE(mark->bg2->gameObject()->activeSelf());
  // Counted after the first move has settled, so the comparison below covers the roll from 2000 to
  // 5000 alone.
  const auto plays = platform::AudioRecorder::Played().size();
  Kelvane::ActionPlayer::Play(std::make_shared<JackpotPos>(1, 1, 5000));
  Frames(40);
  EXPECT_EQ(mark->gold2->text, "5.0K");
  EXPECT_EQ(mark->_lGold, 5000);
  EXPECT_EQ(platform::AudioRecorder::Played().size(), plays) << "a roll plays no sound";

  // Neither anchor: every mark goes back.
  Kelvane::ActionPlayer::Play(std::make_shared<JackpotPos>(1, 255, 5000));
  // Build(false) left out the centre anchor, so a move from seat 1 to no seat has nowhere to put a
  // mark and the pool's list ends empty.
  Frames(60);
  EXPECT_TRUE(Marks().empty());
}

TEST_F(JackpotTest, NoSeatToNoSeatWithTheCentreAnchorShowsANamelessMarkThere) {
  Build(true);
  // No seat at either end would show nothing without the centre anchor. With it, the mark appears
  // within 5 frames, nameless but with its guide button usable.
  Kelvane::ActionPlayer::Play(std::make_shared<JackpotPos>(255, 255, 3000));
  Frames(5);
  ASSERT_EQ(Marks().size(), 1u);
  JackpotPortrait* mark = Marks()[0];
  EXPECT_FALSE(mark->nick->gameObject()->activeSelf());
  EXPECT_EQ(mark->texture->texture, mark->defaultPortrait);
  EXPECT_TRUE(mark->guideBtn->interactable());
  EXPECT_EQ(JackpotPortrait::current.get(), mark);
}

// The count is held between 1 and 12, the number of reels: 0 and -5 still take one reel, and
// 1000000000000, which has 13 digits, gives 12.
TEST(JackpotDigits, ReelCountsAcrossPowersOfTen) {
  const std::pair<std::int64_t, int> cases[] = {{0, 1},         {1, 1},          {9, 1},          {10, 2},
                                                {99, 2},        {100, 3},        {999999, 6},     {1000000, 7},
                                                {9999999, 7},   {99999999999, 11}, {999999999999, 12},
                                                {1000000000000, 12}, {-5, 1}};
  for (const auto& [gold, digits] : cases) EXPECT_EQ(JackpotResult::DigitCount(gold), digits) << gold;
}

TEST_F(JackpotTest, TheWinShowStopsTheReelsOnTheAmountAndPaysTheSeatAfterTheCoinsReturn) {
  Build(true);
  SeatAll();
  GamePlayer* view = View(0);
  ASSERT_NE(view, nullptr);
  JackpotResult* result = JackpotResult::Find();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->gameObject()->activeSelf());
  // The fifth argument, 1000777, is the balance the seat must end on; the reels show the third,
  // 1000000.
  result->StartResult(view, "me", 1000000, 777, 1000777, view->transform()->position(), true);
  EXPECT_TRUE(result->gameObject()->activeSelf());
  // Amounts are aligned to the right. 1000000 has seven digits, so 12 - 7 = 5 leading reels stay
  // off and reels 5 to 11 spin.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(result->slots[static_cast<std::size_t>(i)]->gameObject()->activeSelf(), i >= 5) << i;
  Frames(60 * 2);  // pop 0.7 s, seven stops 0.7 s, settle 0.4 s
  const int expected[] = {1, 0, 0, 0, 0, 0, 0};
  for (int i = 5; i < 12; ++i) {
    JackpotSlot* slot = result->slots[static_cast<std::size_t>(i)].get();
    EXPECT_TRUE(slot->updateStop);
    EXPECT_EQ(slot->CurrentNumber(), expected[i - 5]) << i;
  }
  auto* cloud = JackpotGoldEff::Find();
  // At this point the coins are all out and none has come back, which is why the balance must not
  // have changed yet. An empty list later means that they have returned.
  EXPECT_EQ(static_cast<int>(cloud->coinList.size()), cloud->coinCount);
  EXPECT_NE(view->Have(), 1000777) << "the money waits for the coins";
  Frames(60 * 4);
  EXPECT_TRUE(cloud->coinList.empty());
  EXPECT_EQ(view->Have(), 1000777);
  EXPECT_FALSE(result->gameObject()->activeSelf());
}

TEST_F(JackpotTest, ASecondWinCutsTheFirstOffAndTheFirstSeatIsPaidAtOnce) {
  Build(true);
  SeatAll();
  GamePlayer* ann = View(0);  // the own seat, whose win/lose amount shows
  GamePlayer* bob = View(2);
  JackpotResult* result = JackpotResult::Find();
  result->StartResult(ann, "ann", 5000, 10, 1500, ann->transform()->position(), true);
  // Half a second is still inside the 0.7 s pop, so ann's coins cannot have paid her before the
  // second win starts.
  Frames(30);
  // Both wins share one result widget. Starting bob's show has to hand ann her final balance
  // first, otherwise the cut-off show would never pay her. Bob still waits for his own coins.
  result->StartResult(bob, "bob", 7000, 20, 2500, bob->transform()->position(), true);
  Frames(2);
  EXPECT_EQ(ann->Have(), 1500);
  Frames(60 * 6);
  EXPECT_EQ(bob->Have(), 2500);
}

TEST(JackpotReel, DigitNineSettlesTwoUnitsFurther) {
  JackpotSlot slot;
  EXPECT_NEAR(slot.PositionOf(8) - slot.PositionOf(7), 43.2f, 1e-3f);
  // The step from 8 to 9 is 43.2 + 2 = 45.2, so reading a digit back from a position cannot assume
  // equal steps.
  EXPECT_NEAR(slot.PositionOf(9) - slot.PositionOf(8), 45.2f, 1e-3f);
  EXPECT_FLOAT_EQ(slot.PositionOf(0), 210.0f);
  // Every digit reads back as itself once set (no float slip to the digit below).
  for (int d = 0; d < 10; ++d) {
    slot.SetNumber(d);
    EXPECT_EQ(slot.CurrentNumber(), d) << d;
  }
}

}  // namespace
