// The game flow by steps: the step messages of a hand reach the bound
// methods once each as the sweep passes them, the sweep starts over after
// the last step, the rounds' bets go into the pot over the step's time, and
// the end of a hand clears the table. The community cards play only after a
// dealer message of the same table scene.

#include <gtest/gtest.h>

#include "games/holdem/HoldemDeal.h"
#include "games/holdem/HoldemMyCard.h"
#include "shell/tween/CC.h"
#include "shell/text/StringTables.h"
#include "platform/ui/RichText.h"
#include "tests/games/holdem/HoldemFlowFixture.h"

namespace {

using namespace holdemtest;

// An action that plays for a long time unless it is fast-forwarded.
class LongAction : public Kelvane::IAction {
 public:
  TimeContainer wait{"HOLDEM_TEST_LONG", 60.0f, false};
  platform::Routine ActionRoutine() override {
    if (auto* host = Kelvane::ActionPlayer::Instance()) co_await CC::Wait(host, wait);
  }
  std::string Log() override { return "long"; }
  std::optional<std::string> ID() override { return std::string("Long"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(wait); }
};

class HoldemStepTest : public HoldemFlowTest {
 protected:
  void SetUp() override {
    HoldemFlowTest::SetUp();
    BuildHoldem(14);
    Send(Room(9, {2, 5}));
    SettleSeats();
  }
  // Two face-down cards at a seat's anchor, as the deal leaves them.
  static void DealBacks(int position) {
    HoldemPos* place = Anchor(position);
    for (int k = 0; k < 2; ++k) {
      HoldemCard* c = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
      c->roomIdx = position;
      c->transform()->SetPosition(HoldemWiring::DealerAt());
      place->currentCard.emplace_back(c);
    }
    place->isPut = false;
  }
  void StartLong() {
    Kelvane::ActionPlayer::Play(std::make_shared<LongAction>());
    Frames(3);
    ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Long"));
  }
};

TEST_F(HoldemStepTest, PassedStepsRunOnceAndTheSweepRestartsAfterTheLastStep) {
  DealBacks(2);
  SendStep(14);
  Frames(3);
  EXPECT_FALSE(Anchor(2)->isPut) << "the first betting round has not begun";

  // Step 16 passes 15: the deal's end lays every seat's cards down, once.
  SendStep(16);
  Frames(3);
  EXPECT_TRUE(Anchor(2)->isPut);
  EXPECT_NEAR(Anchor(2)->currentCard[0]->transform()->position().x, Anchor(2)->cards[0]->position().x, 1e-3f);
  Anchor(2)->isPut = false;
  SendStep(16);
  SendStep(25);
  Frames(3);
  EXPECT_FALSE(Anchor(2)->isPut) << "step-over 15 ran again without a new hand";

  // The game end clears the board; a new hand after it passes step 2 again,
  // which fast-forwards whatever still plays.
  Board()->cardCount = 3;
  ComCardOpen::comCards.insert(5);
  SendStep(75);
  EXPECT_EQ(Board()->cardCount, 0);
  EXPECT_TRUE(ComCardOpen::comCards.empty());
  StartLong();
  SendStep(3);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Long")) << "the restarted sweep runs GameStart";

  // Within a hand, step 2 lies behind: nothing is fast-forwarded.
  StartLong();
  SendStep(6);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Long"));
  // Step 0 is bound as a step-over and the sweep never reaches it.
  SendStep(0);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Long"));
}

TEST_F(HoldemStepTest, EachRoundsEndMovesTheBetsIntoThePotOverTheStepTime) {
  for (int step : {6, 19, 29, 39, 49, 55}) {
    SCOPED_TRACE(step);
    Money()->Bet(2, EGameButton::_BTN_CALL, 100, 100, TimeContainer(0.05f));
    Money()->Bet(5, EGameButton::_BTN_CALL, 100, 100, TimeContainer(0.05f));
    Frames(10);
    ASSERT_NE(HoldemBettingManager::MarkerAt(2), nullptr);
    SendStep(step, 1500);
    Frames(30);  // half a second of 1.5
    EXPECT_NE(HoldemBettingManager::MarkerAt(2), nullptr) << "still on its way";
    SettleMain();
    EXPECT_EQ(HoldemBettingManager::MarkerAt(2), nullptr);
    ASSERT_NE(HoldemBettingManager::PotMarker(), nullptr);
  }
  EXPECT_EQ(HoldemBettingManager::PotMarker()->lGold, 1200);
}

TEST_F(HoldemStepTest, TheLastAnimationReturnsEveryPooledPartAndClearsEveryImplementer) {
  DealBacks(2);
  Money()->Bet(5, EGameButton::_BTN_RAISE, 300, 300, TimeContainer(0.05f));
  ResourcePool::Pop<HoldemJokboItem>(EJokbo::_TRIPLE)->roomIdx = 5;
  Marks(5)->Fold();
  Holdem_RESULTINFO::bIsLoseSoundPlayed = true;
  Frames(10);
  SendStep(74);
  Frames(40);
  EXPECT_TRUE(ResourcePool::GetAll<HoldemCard>().empty());
  EXPECT_TRUE(ResourcePool::GetAll<HoldemBetItem>().empty());
  EXPECT_TRUE(ResourcePool::GetAll<HoldemJokboItem>().empty());
  EXPECT_TRUE(Anchor(2)->currentCard.empty());
  EXPECT_FALSE(Marks(5)->bFold);
  EXPECT_FALSE(Holdem_RESULTINFO::bIsLoseSoundPlayed);
}

// The community cards play only once this table scene has seen a dealer:
// a second table of the same run applies the gate anew.
TEST_F(HoldemStepTest, TheCommunityCardGateAppliesAtEveryTableOfTheRun) {
  R_38_COMCARDOPEN flop;
  for (auto [n, s] : {std::pair{2, 1}, {9, 3}, {13, 4}}) {
    st38_COMCARD c;
    c.stCARD = Card(n, s);
    flop.lCARDS.push_back(c);
  }
  R_ID_CURRENTSUN sun;
  sun.stUSER = User(2, Nick(2));
  for (int table = 0; table < 2; ++table) {
    SCOPED_TRACE(table);
    if (table == 1) {
      // The next table: its scene is loaded anew in the same process, as a
      // new room entry does.
      HoldemWiring::Install();
      platform::SceneManager::LoadScene(TableScene::SceneName("38"));
      FramesUntil([] {
        auto* scene = platform::SceneManager::GetActiveScene();
        return scene && scene->name() == "Game38" && Board();
      }, 60);
      ASSERT_NE(Board(), nullptr);
      Frames(2);
      Send(Room(9, {2, 5}));
      SettleSeats();
    }
    Send(flop);
    Frames(60);
    EXPECT_TRUE(ResourcePool::GetAll<HoldemCard>([](HoldemCard* c) { return c->roomIdx == HoldemCard::kBoard; }).empty())
        << "no dealer seen at this table yet";
    Send(sun);
    EXPECT_TRUE(Marks(2)->isDealer);
    Send(flop);
    SettleMain();
    EXPECT_EQ(ResourcePool::GetAll<HoldemCard>([](HoldemCard* c) { return c->roomIdx == HoldemCard::kBoard; }).size(), 3u);
    SendStep(75);
  }
}

}  // namespace

namespace {

using namespace holdemtest;

class HoldemStepPartsTest : public HoldemFlowTest {};

TEST_F(HoldemStepPartsTest, TheRoomLabelsShowTheAnteAndTheRoomType) {
  for (int rule : {1, 0}) {
    SCOPED_TRACE(rule);
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nRULE1 = rule;
    ok->stMIN_BETMONEY = stINT64::FromInt64(1000);
    cGlobalInfos::SetIntoRoomInfo(ok);
    platform::GameObject* go = nullptr;
    HoldemBoardEntyInitializer* labels = nullptr;
    {
      platform::BuildScope scope;
      go = platform::GameObject::Create("Labels");
      labels = go->AddComponent<HoldemBoardEntyInitializer>();
      labels->entyLabel = platform::GameObject::Create("Enty", go)->AddComponent<platform::Text>();
      labels->optionLabel = platform::GameObject::Create("Option", go)->AddComponent<platform::Text>();
      labels->roomInfoLabel = platform::GameObject::Create("Info", go)->AddComponent<platform::Text>();
      labels->option1string = "NORMAL";
    }
    Frames(1);
    const std::string type = STM::Get("INDO_HOLDEM_GAMETYPE");
    EXPECT_EQ(labels->entyLabel->text, "1.0K") << "the short text, not rounded down";
    EXPECT_EQ(labels->optionLabel->text, rule == 1 ? "NORMAL" : type);
    EXPECT_EQ(labels->roomInfoLabel->text, STM::Get("T_ANTI") + " 1K" + (rule == 1 ? "" : " / " + type));
    platform::Destroy(go);
    Frames(1);
  }
}

TEST_F(HoldemStepPartsTest, TheSerialRunnerFastForwardsTheRunningRoutineAndRunsTheNextAfterIt) {
  BuildHoldem(14);
  std::vector<std::string> log;
  auto routine = [&log](std::string name, std::string list) -> platform::Routine {
    TimeContainer wait(list, 10.0f, false);
    log.push_back(name + " start");
    while (wait->t < 1) {
      wait->t += platform::Time::deltaTime() / wait->time;
      co_await platform::NextFrame{};
    }
    log.push_back(name + " end");
  };
  HoldemCoroutine::Play(routine("first", "HOLDEM_TEST_FIRST"), "HOLDEM_TEST_FIRST");
  Frames(5);
  ASSERT_EQ(log, (std::vector<std::string>{"first start"}));
  HoldemCoroutine::Play(routine("second", "HOLDEM_TEST_SECOND"), "HOLDEM_TEST_SECOND");
  Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"first start", "first end", "second start"}))
      << "the first's timed step ended at once; the second waits for it";
}

}  // namespace
