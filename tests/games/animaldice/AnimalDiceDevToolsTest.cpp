// The table's developer tools on the dice table built with them: the auto-bet
// switch and its bets, the direct bets of the harness and the betting
// countdown, the chip harness, the bet sound loop, the pointer and canvas
// test and the do-nothing action.

#include <gtest/gtest.h>

#include <set>

#include "games/animaldice/ADBettingTimeCounter.h"
#include "games/animaldice/devtools/ADTestTools.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "shell/effects/Rotation.h"
#include "table/TableScene.h"
#include "tests/games/animaldice/ChipFixture.h"

namespace dicetest {
namespace {

// Every test calls ReadyWithTools first: Tool and WithButton look components up in the built
// scene, and they find the tools only once these are bound and the scene stands. After that the
// tests act on the tools directly and let time pass with Frames, where 60 frames make one second.
class DiceToolsTest : public ChipTest {
 protected:
  // The table with its tools, four players seated, the chip values sent when given.
  void ReadyWithTools(const std::vector<std::int64_t>& values = kValues) {
    // The room's maximum bet is set before the scene is built, so it is already there for whatever
    // reads it during the build or the first frames.
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nSERIAL = 0;
    ok->stMAX_BETMONEY = stINT64::FromInt64(kMaxBet);
    cGlobalInfos::SetIntoRoomInfo(ok);
    {
      platform::BuildScope scope;
      TableSceneParts parts = AnimalDiceWiring::Parts();
      // The tools must join the parts before Build, which takes the parts over by move.
      BindAnimalDiceDevTools(parts);
      TableScene::Build(std::move(parts));
    }
    MakeSound();
    Frames(2);
    Seat(Chairs(4, 0));
    // An empty list sends no button packet at all, which leaves the table without chip values.
    // Tests use this to tell bets that pass the tap checks from bets that skip them.
    if (!values.empty()) Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(values));
    // Seeded last, so the draws in a test's body start from the same state however many the
    // building and seating used up.
    platform::Random::InitState(7);
  }
  template <class T>
  static T* Tool() {
    // Null when the scene holds no such component; WithButton uses the result unchecked.
    auto found = platform::FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
  }
  // Gives the auto button its two images and spinning icon.
  template <class T>
  static T* WithButton() {
    T* tool = Tool<T>();
    platform::GameObject* o = tool->gameObject();
    tool->autoAImage = platform::GameObject::Create("A", o)->template AddComponent<platform::Image>();
    tool->autoRotateImage = platform::GameObject::Create("R", o)->template AddComponent<platform::Image>();
    tool->rotationScript = platform::GameObject::Create("Spin", o)->template AddComponent<Rotation>();
    // Starts as false, so a later true can only come from the click on the auto button.
    tool->rotationScript->isLoop = false;
    return tool;
  }
  // The board's places as plain ints, ready to compare with the nBETPOS of a request.
  static std::set<int> BoardPlaces() {
    std::set<int> places;
    for (const auto& d : Manager()->betPlaceSizeList) places.insert(static_cast<int>(d.betPlace));
    return places;
  }
};

TEST_F(DiceToolsTest, AutoBetTapsRandomPlacesWithTheFirstChipAtItsIntervalsAndShowsItsPictures) {
  ReadyWithTools();
  ADClientAuto* autoBet = WithButton<ADClientAuto>();
  autoBet->OnAutoButtonClick();
  EXPECT_TRUE(autoBet->bIsAuto);
  EXPECT_EQ(autoBet->autoAImage->sprite, autoBet->autoPrepSprite[2]);
  EXPECT_EQ(autoBet->autoRotateImage->sprite, autoBet->autoPrepSprite[3]);
  EXPECT_TRUE(autoBet->rotationScript->isLoop);

  // One second: each attempt waits 0.02–0.03 s and one frame more.
  Frames(60);
  // At 60 frames a second, waits of 0.02 s and 0.03 s both take two frames; with the extra frame
  // an attempt takes three, so about 20 bets fall into the second. The bounds of 16 and 30 leave
  // room for rounding on either side.
  const auto bets = BetRequests();
  EXPECT_GE(bets.size(), 16u);
  EXPECT_LE(bets.size(), 30u);
  std::set<int> places;
  for (const auto& b : bets) {
    EXPECT_EQ(b.nBTNIDX, static_cast<int>(eAD_BUTTONLIST::_BTN_BETTING_1));
    EXPECT_TRUE(BoardPlaces().count(b.nBETPOS)) << b.nBETPOS;
    places.insert(b.nBETPOS);
  }
  EXPECT_GT(places.size(), 3u) << "the places are picked at random";

  autoBet->OnAutoButtonClick();
  EXPECT_EQ(autoBet->autoAImage->sprite, autoBet->autoPrepSprite[0]);
  EXPECT_EQ(autoBet->autoRotateImage->sprite, autoBet->autoPrepSprite[1]);
  EXPECT_FALSE(autoBet->rotationScript->isLoop);
  Frames(10);
  // The ten frames before this let an attempt that was already waiting finish, so the count is
  // final if the routine has really stopped.
  const std::size_t afterOff = BetRequests().size();
  Frames(30);
  EXPECT_EQ(BetRequests().size(), afterOff) << "the routine ended at its next check";
}

TEST_F(DiceToolsTest, AutoBetTurnedOffDuringTheWaitStillSendsThePendingBetAndEnds) {
  ReadyWithTools();
  ADClientAuto* autoBet = WithButton<ADClientAuto>();
  autoBet->OnAutoButtonClick();
  Frames(2);  // the first frame's wait, then into the 0.02–0.03 s wait
  autoBet->OnAutoButtonClick();
  Frames(20);
  // Twenty frames would hold about six attempts. Exactly one bet shows that the switch is not read
  // again between the wait and the send, but is read before the next attempt.
  EXPECT_EQ(BetRequests().size(), 1u);
}

TEST_F(DiceToolsTest, AutoBetsGoThroughTheTapChecks) {
  ReadyWithTools({});  // no chip values yet: a tap sends nothing
  WithButton<ADClientAuto>()->OnAutoButtonClick();
  Frames(30);
  EXPECT_TRUE(BetRequests().empty());
}

TEST_F(DiceToolsTest, TheAutoButtonNeedsFourPictures) {
  ReadyWithTools();
  ADClientAuto* autoBet = WithButton<ADClientAuto>();
  // Switching on shows pictures 2 and 3, so a list of three lacks the last one and the click
  // throws.
  autoBet->autoPrepSprite.resize(3);
  EXPECT_THROW(autoBet->OnAutoButtonClick(), std::logic_error);
}

TEST_F(DiceToolsTest, HarnessAutoBetsSendDirectlyOnlyWhileTheCountdownShowsMoreThanOne) {
  struct Case {
    int countdown;
    bool sends;
  };
  // The values 2 and 1 lie on either side of the bound; 5 and 0 lie further out.
  for (const Case c : {Case{5, true}, Case{2, true}, Case{1, false}, Case{0, false}}) {
    SCOPED_TRACE(c.countdown);
    // The test framework sets up once per test, not per case, so the table is torn down and
    // rebuilt by hand to keep one case's countdown and routine out of the next.
    TearDown();
    SetUp();
    ReadyWithTools({});  // no chip values: the direct request skips the tap checks
    ADTest_2* harness = WithButton<ADTest_2>();
    // Equal bounds fix the random interval at 0.05 s, or three frames, so the 30 frames below hold
    // clearly more than three attempts.
    harness->minBettingInterval = harness->maxBettingInterval = 0.05f;
    ADBettingTimeCounter::Find()->SetNumber(c.countdown);
    // The counter is static and keeps its value over the cases, so only the difference counts.
    const std::int32_t before = ADTest_2::REGISTER_COUNT;
    const std::size_t sentBefore = BetRequests().size();
    harness->OnAutoButtonClick();
    Frames(30);
    harness->OnAutoButtonClick();
    auto bets = BetRequests();
    bets.erase(bets.begin(), bets.begin() + static_cast<std::ptrdiff_t>(sentBefore));
    // The counter rises even when the countdown forbids sending. This proves the routine was
    // running, so an empty list below means bets held back and not an idle harness.
    EXPECT_GT(ADTest_2::REGISTER_COUNT - before, 3);
    if (!c.sends) {
      EXPECT_TRUE(bets.empty());
      continue;
    }
    EXPECT_EQ(static_cast<std::int32_t>(bets.size()), ADTest_2::REGISTER_COUNT - before);
    for (const auto& b : bets) {
      EXPECT_EQ(b.nBTNIDX, static_cast<int>(eAD_BUTTONLIST::_BTN_BETTING_1));
      EXPECT_TRUE(BoardPlaces().count(b.nBETPOS)) << b.nBETPOS;
    }
  }
}

TEST_F(DiceToolsTest, ChipSettingSpawningAndFadingWithoutAServer) {
  ReadyWithTools({});
  ADTest_2* harness = Tool<ADTest_2>();
  harness->ChipSetting();
  EXPECT_EQ(Ante()->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_1), 1000);
  EXPECT_EQ(Ante()->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_4), 20000);
  EXPECT_FALSE(Ante()->bHasBeenSet) << "the values are not the room's";
  for (int kind = 22; kind <= 25; ++kind) EXPECT_TRUE(Spawner()->chipStoredTemplates.count(static_cast<eAD_BUTTONLIST>(kind)));

  // A second call meets the stored templates: logged, nothing changes.
  platform::Log::Clear();
  // A value ChipSetting would not write itself: had the second call set the chips again, 1000
  // would be back in place of 7.
  Ante()->SetValue(eAD_BUTTONLIST::_BTN_BETTING_1, 7);
  harness->ChipSetting();
  EXPECT_TRUE(platform::Log::Contains("already stored"));
  EXPECT_EQ(Ante()->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_1), 7);

  const eADBetPlace place = Manager()->betPlaceSizeList.front().betPlace;
  harness->OnBetting(animaldice::BoardId(place));
  harness->OnBettingForAuto(animaldice::BoardId(place));
  harness->OnBetting("no such board");
  // Both calls used the same place, so 2000 here would mean that OnBettingForAuto had added to the
  // own bet too.
  EXPECT_EQ(Manager()->myBettingMoney[place], 1000) << "only OnBetting adds to the own bet";
  Frames(60);
  // One chip for each of the two calls with a real board; the unknown board name adds none and
  // does not throw.
  ASSERT_EQ(Chips().size(), 2u);
  for (platform::Entity e : Chips()) {
    EXPECT_EQ(Tag(e).bettingPlace, place);
    EXPECT_EQ(Tag(e).chipKind, eAD_BUTTONLIST::_BTN_BETTING_1);
  }
  EXPECT_TRUE(BetRequests().empty()) << "the harness bets locally";

  harness->DisableBettingLabel();
  // The flag and the own bets change within the call, while the chips need the following frames to
  // fade.
  EXPECT_TRUE(Manager()->bDestroyingAllChipEntitiesWithAlpha);
  EXPECT_TRUE(Manager()->myBettingMoney.empty());
  Frames(48);  // 0.8 s
  EXPECT_FALSE(Manager()->bDestroyingAllChipEntitiesWithAlpha) << "cleared after 0.6 s";
  EXPECT_TRUE(Chips().empty()) << "the chips faded out and were removed";
}

TEST_F(DiceToolsTest, TheSoundLoopPlaysOtherPlayersChipSoundsThroughTheSoundWindow) {
  ReadyWithTools();
  EffectSources(4);
  ADTest_2* harness = Tool<ADTest_2>();
  // Drops the sounds recorded during setup, so the counts below belong to the loop alone.
  platform::AudioRecorder::Clear();
  harness->StartSoundPlayRoutine(true);
  EXPECT_TRUE(Manager()->bIsBettingTime);
  Frames(30);
  const int played = Started("e_chip1");
  EXPECT_GE(played, 1);
  EXPECT_GT(Manager()->soundSkipCount, 0) << "the window skips part of a burst";
  harness->StartSoundPlayRoutine(false);
  EXPECT_FALSE(Manager()->bIsBettingTime);
  Frames(30);
  EXPECT_EQ(Started("e_chip1"), played);

  harness->StartSoundForcefully();
  // Counted without a frame in between: the sound starts within the call, and does so although the
  // loop is off.
  EXPECT_EQ(Started("e_chip3"), 1);
}

TEST_F(DiceToolsTest, PointerAndCanvasTest) {
  ReadyWithTools();
  ADTest_1* test = Tool<ADTest_1>();
  test->tempImage = platform::GameObject::Create("Img", test->gameObject())->AddComponent<platform::Image>();
  test->tempCanvas = platform::GameObject::Create("Cv", test->gameObject())->AddComponent<platform::Canvas>();
  platform::PointerEventData event;

  struct Step {
    const char* what;
    bool down, exited;
    platform::Color color;
  };
  // The steps run in order on one object. The second press is needed because the release before it
  // would leave the exit without effect.
  const Step steps[] = {
      {"down", true, false, platform::Color::red()},
      {"up", false, false, platform::Color::blue()},
      {"down", true, false, platform::Color::red()},
      {"exit", false, true, platform::Color::blue()},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const std::string what = s.what;
    if (what == "down") test->OnPointerDown(event);
    if (what == "up") test->OnPointerUp(event);
    if (what == "exit") test->OnPointerExit(event);
    EXPECT_EQ(test->tempDownBool, s.down);
    EXPECT_EQ(test->tempExitBool, s.exited);
    EXPECT_EQ(test->tempImage->color, s.color);
  }
  // An exit while not pressed changes no colour.
  test->tempImage->color = platform::Color::red();
  // The last step left the image blue and not pressed. Painting it red first makes a wrongly
  // applied blue visible.
  test->OnPointerExit(event);
  EXPECT_EQ(test->tempImage->color, platform::Color::red());

  test->TestCanvasChange();
  EXPECT_TRUE(test->tempCanvas->overrideSorting);
  EXPECT_EQ(test->tempCanvas->sortingLayerName, "WorldForward");

  GamePlayer* first = Seat(0);
  ASSERT_NE(first, nullptr);
  test->TestCanvasChange2();
  EXPECT_EQ(test->tempCanvas->sortingOrder, 6055);
  // TestCanvasChange2 also reaches beyond its own canvas: it makes all graphics under the player
  // at seat 0 fully transparent.
  for (platform::Graphic* g : first->gameObject()->GetComponentsInChildren<platform::Graphic>(true))
    EXPECT_EQ(g->color.a, 0.0f) << g->gameObject()->name();
}

TEST_F(DiceToolsTest, TheTestActionCountsItselfAndEndsAtOnce) {
  const std::int32_t before = ADTestBettingAction::REGISTER_COUNT;
  ADTestBettingAction a, b;
  // Each action takes the shared count as its number and then raises it. From a count of 0, a
  // holds 0, b holds 1 and the log text ends in 2.
  EXPECT_EQ(a.tempVariable, before);
  EXPECT_EQ(b.tempVariable, before + 1);
  EXPECT_EQ(b.Log(), "[R_09_ADBettingAction]" + std::to_string(before + 2));
  EXPECT_FALSE(a.ID());
  EXPECT_FALSE(a.CancelID());
  auto* host = platform::GameObject::Create("Host")->AddComponent<ADTestDisableComponent>();
  platform::Coroutine co = host->StartCoroutine(a.ActionRoutine());
  // No frame runs after the start, so the routine must finish within StartCoroutine itself.
  EXPECT_FALSE(co.running()) << "ends at once";
  EXPECT_EQ(a.testInt, 2);
  EXPECT_THROW(a.GetAllTimeContainerList(), std::logic_error);
}

}  // namespace
}  // namespace dicetest
