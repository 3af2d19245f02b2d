// The lobby's two mini-game buttons as the home view holds them: states and
// what leaves them, the counter they gate, results, result gold, language
// sprites and the open request of a tap.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Config.h"
#include "core/NumberUtil.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "lobby/main/ButtonManager.h"
#include "minigames/MiniGameButtons.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameWiring.h"
#include "minigames/highlow/HighLowGame.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestState.h"
#include "tests/wire/RecordingSender.h"

namespace {

using platform::Color;
using platform::GameObject;

// In these tests state 1 leaves a button pressable and 2 does not, while maintenance 1 adds the
// overlay. The two values are independent, so a button can be pressable and in maintenance at
// once.
st00_MINIGAME01 Entry(const char* code, int state, int maintenance) {
  st00_MINIGAME01 e;
  e.szGAMECODE = code;
  e.nBTNSTATE = state;
  e.nISMAINTENANCE = maintenance;
  return e;
}

// The record holds a 64-bit amount as a high and a low part, so the value is split with the same
// NumberUtil helper the program has for it.
st00_INT64 Money(std::int64_t v) {
  st00_INT64 m;
  const auto [hi, lo] = NumberUtil::MakeHL(v);
  m.nHI = hi;
  m.nLO = lo;
  return m;
}

class MiniGameButtonsTest : public testsupport::EngineTest {
 protected:
  // The order matters. Settings point to a temporary folder before anything is installed, the bar
  // is switched off before the manager is added, and the buttons are fetched after the bar is on
  // again. The manager would otherwise wake with an empty buttonSet, and GetButton would not find
  // the keys "HighLow" and "Snail".
  void SetUp() override {
    EngineTest::SetUp();
    Config::ResetForTests();
    settingsDir = testsupport::MakeTempFolder("mini-buttons");
    testsupport::ConfigureSettingsIn(settingsDir);
    MiniGameWiring::Install();
    GameObject* bar = GameObject::Create("Bar");
    bar->AddComponent<platform::RectTransform>();
    std::vector<ButtonManager::DataSet> set;
    for (const char* key : {"HighLow", "Snail"}) {
      GameObject* slot = GameObject::Create(key, bar);
      slot->AddComponent<platform::RectTransform>()->SetSizeDelta({120, 80});
      set.push_back({key, MiniGameWiring::BuildButton(key, slot)});
    }
    bar->SetActive(false);  // the manager builds its keys when first shown
    bar->AddComponent<ButtonManager>()->buttonSet = set;
    bar->SetActive(true);
    hl = HighLowButton::Instance();
    snail = SnailButton::Instance();
    // The hook stands in for the dice bowl and notes the speed. An empty bowl means that it was
    // not called, which a plain float could not tell from a speed of 0.
    MiniGameHandler::spinDiceBowl = [this](float f) { bowl = f; };
    Frames(1);
  }
  // The spin hook points into this fixture, so MiniGameHandler has to be reset before the fixture
  // goes away. The stake on HighLowMainPad is static too. The settings folder is deleted last,
  // once Config has been reset.
  void TearDown() override {
    MiniGameWiring::Uninstall();
    MiniGameHandler::ResetForTests();
    HighLowButton::ResetForTests();
    HighLowMainPad::Clear();
    EngineTest::TearDown();
    Config::ResetForTests();
    std::filesystem::remove_all(settingsDir);
  }
  std::filesystem::path settingsDir;
  // A missing object counts as not shown. Only the object's own switch is read, so a hidden parent
  // makes no difference here.
  static bool Shown(const platform::Ref<GameObject>& o) { return o && o->activeSelf(); }
  // Reads the red channel alone, which is enough for the grey tints used here, where 1.0 is white
  // and 0.5 the dimmed button.
  static float Grey(platform::Image* image) { return image->color.r; }
  // Returns the sprite of the unit digit, or an empty string when that digit is fully transparent.
  // A counter at 12 gives "mini_num_2"; the tens are not looked at.
  static std::string Digit(MinigameCounter* c) { return c->unit->color.a > 0 ? c->unit->sprite : ""; }

  HighLowButton* hl = nullptr;
  SnailButton* snail = nullptr;
  std::optional<float> bowl;
};

// The four cases pair each state with maintenance off and on. They run on the same two buttons, so
// a case also has to undo what the one before it left.
TEST_F(MiniGameButtonsTest, ListEntriesSetStateAndMaintenance) {
  struct Case {
    int btnState;
    int maintenance;
    bool interactable;
    bool overlay;
  } cases[] = {{1, 0, true, false}, {2, 0, false, false}, {1, 1, true, true}, {2, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.btnState << "/" << c.maintenance);
    MiniGameHandler::initHighLowButton(Entry("51", c.btnState, c.maintenance));
    MiniGameHandler::initSnailButton(Entry("52", c.btnState, c.maintenance));
    for (const char* key : {"HighLow", "Snail"})
      EXPECT_EQ(ButtonManager::Instance()->GetButton(key)->interactable(), c.interactable) << key;
    EXPECT_EQ(hl->GetIsMaintenance(), c.overlay);
    EXPECT_EQ(Shown(hl->maintenance), c.overlay);
    // The tint follows maintenance alone. In the case {2, 0} the button cannot be pressed, yet its
    // image colour stays at 1.0.
    EXPECT_EQ(Grey(hl->mainBtnImage.get()), c.overlay ? 0.5f : 1.0f);
    EXPECT_EQ(snail->GetButtonType(), c.overlay ? SnailButton::ButtonType::Maintenance : SnailButton::ButtonType::Normal);
    EXPECT_EQ(Shown(snail->maintenance), c.overlay);
    // In maintenance a second message leaves the counter empty.
    hl->SetCounter(12);
    snail->SetTimer(12);
    EXPECT_EQ(Digit(hl->counter.get()), c.overlay ? "" : "mini_num_2");
    EXPECT_EQ(Digit(snail->counter.get()), c.overlay ? "" : "mini_num_2");
  }
}

// Walks both buttons into rest and out of it along the two ways that exist here: a second message,
// and a tap. Rest also drops the stored round info and empties the counters.
TEST_F(MiniGameButtonsTest, LostConnectionRestsBothAndASecondOrTapLeavesRest) {
  MiniGameHandler::initHighLowButton(Entry("51", 1, 0));
  MiniGameHandler::initSnailButton(Entry("52", 1, 0));
  hl->SetCounter(20);
  snail->SetTimer(20);
  MainProcessLinks::RestMiniGameButtons();
  EXPECT_TRUE(hl->GetIsRest());
  EXPECT_EQ(snail->GetButtonType(), SnailButton::ButtonType::Rest);
  EXPECT_TRUE(Shown(hl->rest));
  EXPECT_TRUE(Shown(snail->rest));
  EXPECT_FALSE(hl->_miniInfo);
  EXPECT_FALSE(snail->_info);
  EXPECT_EQ(Digit(hl->counter.get()), "");
  // Resting: no local counting, and the snail's result is ignored.
  hl->counter->_number = 20;
  Frames(90);
  EXPECT_EQ(Digit(hl->counter.get()), "");
  snail->Result(R_00_SR_RACE_INFO{});
  EXPECT_FALSE(snail->isResult);

  // A second message leaves rest: the snail turns white at once, the high-low
  // button stays grey until its next round start.
  hl->SetCounter(9);
  // From here the buttons part: both leave rest with their digit shown, but only the snail's image
  // is white.
  snail->SetTimer(9);
  EXPECT_FALSE(hl->GetIsRest());
  EXPECT_EQ(snail->GetButtonType(), SnailButton::ButtonType::Normal);
  EXPECT_FALSE(Shown(hl->rest));
  EXPECT_EQ(Digit(hl->counter.get()), "mini_num_9");
  EXPECT_EQ(Grey(hl->mainBtnImage.get()), 0.5f);
  EXPECT_EQ(Grey(snail->mainBtnImage.get()), 1.0f);
  hl->SetStart();
  // The return to white is a fade, so the tint is read some frames after SetStart and not at once.
  Frames(20);
  EXPECT_EQ(Grey(hl->mainBtnImage.get()), 1.0f);

  // A tap while resting leaves rest and asks for the game.
  MainProcessLinks::RestMiniGameButtons();
  // Recording begins after rest has been set, so the two messages counted below come from the two
  // taps. They are sent in the order of the presses: "51", then "52".
  wiretest::RecordingSender main(Link::Main);
  ButtonManager::Instance()->GetButton("HighLow")->Press();
  ButtonManager::Instance()->GetButton("Snail")->Press();
  EXPECT_FALSE(hl->GetIsRest());
  EXPECT_EQ(snail->GetButtonType(), SnailButton::ButtonType::Normal);
  ASSERT_EQ(main.sent.size(), 2u);
  EXPECT_EQ(main.sent[0].id, 602);
  // After the sequence number: the game code.
  EXPECT_EQ(std::vector<std::uint8_t>(main.sent[0].body.begin() + 4, main.sent[0].body.end()),
            (std::vector<std::uint8_t>{2, 0, '5', '1'}));
  EXPECT_EQ(std::vector<std::uint8_t>(main.sent[1].body.begin() + 4, main.sent[1].body.end()),
            (std::vector<std::uint8_t>{2, 0, '5', '2'}));
}

// A lock is milder in tint than rest or maintenance, 0.7 against 0.5, but while it holds, seconds
// and results are thrown away and not kept for later.
TEST_F(MiniGameButtonsTest, LockStopsCountingResultsAndRoundStarts) {
  hl->SetLock(true);
  EXPECT_EQ(Grey(hl->mainBtnImage.get()), 0.7f);
  hl->SetCounter(15);
  EXPECT_EQ(Digit(hl->counter.get()), "");
  hl->SetResult(R_00_DS_RESULT_DICE{});
  EXPECT_FALSE(hl->_resultInfo);
  // Unlocking brings the white image back by itself, whereas after rest the high-low button has to
  // wait for a round start.
  hl->SetLock(false);
  EXPECT_EQ(Grey(hl->mainBtnImage.get()), 1.0f);
}

// The snail is tried first because bowl is never emptied in between: once the high-low zero has
// set it, a spin caused by the snail could no longer be noticed.
TEST_F(MiniGameButtonsTest, ZeroSpinsTheBowlAtDoubleSpeedOnlyOnTheHighLowButton) {
  snail->SetTimer(0);
  EXPECT_FALSE(bowl);
  hl->SetCounter(1);
  EXPECT_FALSE(bowl);
  hl->SetCounter(0);
  ASSERT_TRUE(bowl);
  EXPECT_EQ(*bowl, 2.0f);
}

TEST_F(MiniGameButtonsTest, HighLowResultWaitsForTheDiceThenShowsFacesAndScore) {
  bool rolling = true;
  // The button asks this hook whether the dice are still rolling. It refers to a local variable,
  // so it may not be called after the test has returned.
  HighLowButton::diceRolling = [&rolling] { return rolling; };
  R_00_DS_RESULT_DICE rec;
  // Three different faces show that each image gets its own die in the order sent, and their sum,
  // 6 + 4 + 1, matches the score of 11.
  rec.nDICE1 = 6;
  rec.nDICE2 = 4;
  rec.nDICE3 = 1;
  rec.nSCORE = 11;
  hl->SetResult(rec);
  // However long the dice roll, the button just stays grey: the result show counts its time from
  // the moment the hook says false.
  Frames(120);
  EXPECT_EQ(Grey(hl->mainBtnImage.get()), 0.5f);
  EXPECT_FALSE(Shown(hl->resultObj));
  rolling = false;
  Frames(60);  // 1.3 s of the start show is not over yet
  EXPECT_FALSE(Shown(hl->resultObj));
  Frames(60);
  EXPECT_TRUE(Shown(hl->resultObj));
  EXPECT_EQ(hl->diceImageList[0]->sprite, "mini_dice_6");
  EXPECT_EQ(hl->diceImageList[1]->sprite, "mini_dice_4");
  EXPECT_EQ(hl->diceImageList[2]->sprite, "mini_dice_1");
  Frames(30);
  EXPECT_TRUE(Shown(hl->resultCover));
  EXPECT_EQ(hl->resultLabel->text, "11");
  EXPECT_EQ(hl->resultLabel->color, hl->highColor);
  // The dice must end at their normal size, whatever scaling the show puts them through.
  EXPECT_EQ(hl->diceImageList[0]->transform()->localScale().x, 1.0f);
  // Only the score changes while the dice still add up to 11, so the low colour proves that the
  // label goes by nSCORE and not by a sum of the faces.
  rec.nSCORE = 10;
  hl->SetResult(rec);
  Frames(150);
  EXPECT_EQ(hl->resultLabel->color, hl->lowColor);
}

// The result show plays "start" over the button, then "effect" as the dice
// show; each clip is seen while it plays.
TEST_F(MiniGameButtonsTest, HighLowResultPlaysItsStartAndEffectClips) {
  ASSERT_TRUE(hl->startAni && hl->effectAni) << "the button builds both clips";
  HighLowButton::diceRolling = [] { return false; };
  // Gives the clip's name only while it can be seen and is still running. A hidden object, an
  // empty track 0 and a finished clip all read as an empty string.
  auto playing = [](platform::SkeletonGraphic* clip) {
    auto e = clip->AnimationState().GetCurrent(0);
    return clip->gameObject()->activeInHierarchy() && e && !e->IsComplete() ? e->animationName() : std::string();
  };
  EXPECT_FALSE(hl->startAni->gameObject()->activeSelf());
  EXPECT_FALSE(hl->effectAni->gameObject()->activeSelf());
  const double start = platform::Time::time();
  hl->SetResult(R_00_DS_RESULT_DICE{});
  // The last argument caps the wait at 300 frames, so a clip that never starts makes the checks
  // below fail instead of hanging the test.
  FramesUntil([&] { return playing(hl->startAni.get()) == "start"; }, 300);
  EXPECT_NEAR(platform::Time::time() - start, 0.2, 0.05) << "after the grey fade";
  EXPECT_EQ(playing(hl->effectAni.get()), "");
  FramesUntil([&] { return playing(hl->effectAni.get()) == "effect"; }, 300);
  // The effect clip begins kStartWait seconds after the start clip, which itself began after the
  // 0.2 s fade, so both spans add up.
  EXPECT_NEAR(platform::Time::time() - start, 0.2 + HighLowButton::kStartWait, 0.05);
  EXPECT_TRUE(Shown(hl->resultObj)) << "with the dice";
  FramesUntil([&] { return !hl->effectAni->gameObject()->activeSelf(); }, 300);
  EXPECT_FALSE(hl->startAni->gameObject()->activeSelf());
  EXPECT_FALSE(hl->effectAni->gameObject()->activeSelf()) << "hidden once played";
}

TEST_F(MiniGameButtonsTest, SnailResultWaitsByRacePastSeconds) {
  struct Case {
    float resultTime;
    int past;
    float waitResult;
    float first;
    float loading;
  } cases[] = {
      {1.6f, 1, 3, 0.6f, 3},  // the race just began: wait until the 0 has faded
      {1.6f, 3, 3, 0, 1.6f},  // inside the loading span: the rest of it
      {1.6f, 10, 3, 0, 0},    // past it: the winner at once
      {1.6f, 0, 0, 1.6f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.past);
    // The results follow from r (result time), p (seconds past) and w (wait). The first wait is r
    // - p, but never below 0: 1.6 - 1 = 0.6. Loading is the full w while p is below r, otherwise
    // what is left of r + w - p: 1.6 + 3 - 3 = 1.6, and for p = 10 it would be negative, so 0.
    const SnailResultWaits w = SnailResultTiming(c.resultTime, c.past, c.waitResult);
    EXPECT_NEAR(w.first, c.first, 1e-5);
    EXPECT_NEAR(w.loading, c.loading, 1e-5);
  }
}

TEST_F(MiniGameButtonsTest, SnailResultHoldsTheCountdownUntilTheNextRound) {
  snail->SetTimer(8);
  R_00_SR_RACE_INFO rec;
  rec.nRACE_PAST_SEC = 10;
  rec.nWINNER = 4;
  snail->Result(rec);
  EXPECT_TRUE(snail->isResult);
  // While a result is held the new second is dropped, so the digit stays at 8. Without this the
  // countdown would run on underneath the result.
  snail->SetTimer(3);
  EXPECT_EQ(Digit(snail->counter.get()), "mini_num_8");
  // The wait can also end at its cap of 300 frames, so the tint is checked again right after it.
  FramesUntil([this] { return Grey(snail->mainBtnImage.get()) == 1.0f; }, 300);
  EXPECT_EQ(Grey(snail->mainBtnImage.get()), 1.0f);  // white again once the winner clip ended
  snail->isResult = false;  // as the next round's start does
  snail->SetTimer(3);
  // The image has been white for a while by now, yet only clearing isResult lets seconds through
  // again. The stored number is read here, not the digit.
  EXPECT_EQ(snail->counter->_number, 3);
}

// The button greys as the race data arrives, plays "loading" from r − p
// seconds on, then the winner's clip, and turns white when it has ended.
TEST_F(MiniGameButtonsTest, SnailResultPlaysLoadingThenTheWinnersClip) {
  ASSERT_TRUE(snail->ani);
  snail->counter->resultTime = 1.6f;
  snail->waitResultTime = 3;
  R_00_SR_RACE_INFO rec;
  rec.nRACE_PAST_SEC = 1;
  rec.nWINNER = 4;
  const double start = platform::Time::time();
  snail->Result(rec);
  // The snail's clips run on track 1, unlike those of the high-low button, which are read from
  // track 0.
  auto clip = [this] {
    auto e = snail->ani->AnimationState().GetCurrent(1);
    return e ? e->animationName() : std::string();
  };
  // Waits for the named clip and returns the seconds since the race data came in. The clock only
  // moves forward, so clips have to be asked for in the order they play.
  auto at = [&](const std::string& name) {
    FramesUntil([&] { return clip() == name; }, 600);
    return platform::Time::time() - start;
  };
  EXPECT_NEAR(at("loading"), 0.6, 0.05);
  EXPECT_TRUE(snail->ani->gameObject()->activeInHierarchy()) << "the clip is seen";
  EXPECT_LT(Grey(snail->mainBtnImage.get()), 0.6f);
  EXPECT_NEAR(at("result_blue"), 3.6, 0.05);
  FramesUntil([this] { return Grey(snail->mainBtnImage.get()) == 1.0f; }, 600);
  // After the winner's clip begins at 3.6 s, the clip and the turn back to white take another 1.7
  // s, so the image is white at about 5.3 s.
  EXPECT_NEAR(platform::Time::time() - start, 3.6 + 1.5 + 0.2, 0.1);
  EXPECT_FALSE(snail->ani->gameObject()->activeSelf());
}

// The two games differ. High-low takes the stake off a win: 19,600 - 10,000 gives "+9,600", and
// 5,000 - 5,000 gives "0" without a sign but still in the gold font. The snail shows a win as
// sent. Value 3 shows nothing in high-low and "0" for the snail, even with 900 in the message.
TEST_F(MiniGameButtonsTest, ResultGoldByWinLoseValue) {
  struct Case {
    const char* game;
    int winLose;
    std::int64_t money;
    std::int64_t stake;
    const char* text;  // nullptr: nothing shown
    bool plus;
  } cases[] = {
      {"hl", 1, 19600, 10000, "+9,600", true}, {"hl", 2, 1500, 0, "-1,500", false},
      {"hl", 3, 1500, 0, nullptr, true},       {"hl", 1, 5000, 5000, "0", true},
      {"snail", 1, 3000, 0, "+3,000", true},   {"snail", 2, 1500, 0, "-1,500", false},
      {"snail", 3, 900, 0, "0", true},         {"snail", 4, 900, 0, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " " << c.winLose);
    platform::Text* label = nullptr;
    if (std::string(c.game) == "hl") {
      HighLowMainPad::betMoney = c.stake;
      R_00_DS_RESULT_MONEY rec;
      rec.nWINLOSE = c.winLose;
      rec.stRESULTMONEY = Money(c.money);
      label = hl->l_resultGold.get();
      // The label is shared by all cases of a game and may still hold the last text after fading
      // out, so a case that shows nothing needs it emptied first.
      label->text = "";
      // The high-low routine is a coroutine that has to be started on the button, while the
      // snail's is called directly and shows its text without the second's wait.
      hl->StartCoroutine(hl->ResultGoldRoutine(rec));
      Frames(30);
      EXPECT_EQ(label->text, "") << "the high-low gold waits a second";
      Frames(40);
    } else {
      R_00_SR_RESULT_MONEY rec;
      rec.nWINLOSE = c.winLose;
      rec.stRESULTMONEY = Money(c.money);
      label = snail->l_resultGold.get();
      label->text = "";
      snail->ResultGoldRoutine(rec);
      Frames(30);
    }
    EXPECT_EQ(label->text, c.text ? c.text : "");
    if (c.text) {
      EXPECT_EQ(label->font, c.plus ? "Gold" : "Red");
    }
    Frames(400);  // held 4 s, then gone up and away
    if (c.text) {
      // The label ends transparent and 50 above its base. Cases without a text skip this, since
      // nothing was moved for them.
      EXPECT_EQ(label->color.a, 0.0f);
      EXPECT_EQ(label->transform()->localPosition().y, 50.0f);
    }
  }
}

// A code of 0 or 1 decides the language itself, and -1 falls back to the configured one. So {1, 0}
// gives the "eng" sprites although 1 is configured, and {1, -1} gives "ind". The disabled sprite
// has to change along with the normal one.
TEST_F(MiniGameButtonsTest, SnailLanguageSprites) {
  struct Case {
    int configured;
    int code;
    const char* image;
    const char* disabled;
  } cases[] = {{0, 1, "btn_Snail_ind", "btn_Snail_ind_off"},
               {0, -1, "btn_Snail_eng", "btn_Snail_eng_off"},
               {1, -1, "btn_Snail_ind", "btn_Snail_ind_off"},
               {1, 0, "btn_Snail_eng", "btn_Snail_eng_off"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.configured << "/" << c.code);
    // The setting is written before the call, as the code -1 makes the call read it.
    Config::setInt(CONFIGIDX::LANGUAGE, c.configured);
    LoginHandlerLinks::SetSnailLanguage(c.code);
    EXPECT_EQ(snail->mainBtnImage->sprite, c.image);
    EXPECT_EQ(snail->button->spriteState.disabledSprite, c.disabled);
  }
}

}  // namespace
