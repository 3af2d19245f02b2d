/*
 * Tests how a game step packet reaches the methods bound to it, how actions replace one another,
 * and which packet numbers a table scene answers. For steps, a record is fed to the handler and
 * Func() is called by hand; a recording step list notes which methods ran and with what. Actions
 * are followed through a log they write themselves, because cancelling one only shows once its
 * routine has run again. The scene test compares the dispatcher's whole table of handlers.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/Camera.h"

#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace tabletest;
using platform::GameObject;

R_ID_GAMESTEP Step(int step, int ms = 0, const std::string& user = "") {
  R_ID_GAMESTEP r;
  r.nSTEP = step;
  r.nSTEPTIME = ms;
  r.stUSER.szID = user;
  return r;
}

class StepDispatchTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    BuildTable(Parts(4));
    handler = HandlerOf<GameStepHandler>();
    steps = platform::FindObjectOfType<RecordingSteps>(true);
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(steps, nullptr);
  }
  // The record has to be fed first, as Func() takes no argument and works on what the handler
  // holds.
  void Send(int step, int ms = 0) {
    Feed(Step(step, ms));
    handler->Func();
  }
  GameStepHandler* handler = nullptr;
  RecordingSteps* steps = nullptr;
};

TEST_F(StepDispatchTest, StepOverRunsTheSlotsStrictlyBetweenTheLastReachedAndTheNewStep) {
  struct Case {
    int step;
    std::vector<int> slots;
    int reachedAfter;
  };
  // 0, 5, 5, 8, 0, 2 and then a step lower than the last reached.
  const std::vector<Case> cases = {
      {0, {}, 0}, {5, {1, 2, 3, 4}, 4}, {5, {}, 4}, {8, {5, 6, 7}, 7}, {0, {}, 0}, {2, {1}, 1},
      {8, {2, 3, 4, 5, 6, 7}, 7}, {6, {1, 2, 3, 4, 5}, 5}, {1, {}, 0}, {1, {}, 0},
  };
  // Each case starts from where the last one left the handler, so their order matters. Afterwards
  // the reached index is step - 1, but not below 0. Step 5 after 0 runs slots 1 to 4, and step 8
  // then runs 5 to 7. Step 6 after reaching 7 lies behind, so counting restarts and slots 1 to 5
  // run.
  for (const Case& c : cases) {
    steps->overs.clear();
    Send(c.step);
    EXPECT_EQ(steps->overs, c.slots) << "step " << c.step;
    EXPECT_EQ(handler->m_excutedIdx, c.reachedAfter) << "step " << c.step;
    EXPECT_EQ(GameStepHandler::CurrentStep(), c.step);
  }
}

TEST_F(StepDispatchTest, StepMethodRunsAtOnceAndTheStepActionWhenThePlayerStartsIt) {
  Send(2, 2500);
  // The packet's 2500 ms arrive as 2.5 seconds. The step method has run before Send() returns,
  // while the action waits for the next frame.
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"step 2.500000"}));
  Frames(1);
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"step 2.500000", "action 2.500000"}));
}

TEST_F(StepDispatchTest, StepPacketGetsTheWholeRecordAndUnboundStepsStillSetTheCurrentStep) {
  Feed(Step(3, 0, "dealer"));
  handler->Func();
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"packet dealer"}));
  Send(40);
  EXPECT_EQ(GameStepHandler::CurrentStep(), 40);
  // Step 40 has nothing bound, so the list still holds just the earlier packet call.
  EXPECT_EQ(steps->calls.size(), 1u);
}

// A list binding one step twice, or a step-over slot out of range.
class TwiceSteps : public StepListOf<TwiceSteps> {
 public:
  int variant = 0;
  void Bind(Table& t) override {
    if (variant == 0) {
      t.Step(1, &TwiceSteps::S);
      t.Step(1, &TwiceSteps::S);
    } else if (variant == 1) {
      // Different names do not keep the two actions apart; binding the same step number twice is
      // the error.
      t.StepAction(1, "a", {}, &TwiceSteps::S);
      t.StepAction(1, "b", {}, &TwiceSteps::S);
    } else {
      t.StepOver(999, &TwiceSteps::O);
    }
  }
  void S(float) {}
  void O() {}
};

TEST_F(StepDispatchTest, BindingErrorsRaiseWhenTheHandlerWakes) {
  for (int variant = 0; variant < 3; ++variant) {
    GameObject* go = GameObject::Create("Handler");
    // The object is switched off before components are added, so that Awake does not run by
    // itself. That leaves time to set variant and lets the explicit call below catch the
    // exception.
    go->SetActive(false);
    go->AddComponent<TwiceSteps>()->variant = variant;
    auto* h = go->AddComponent<GameStepHandler>();
    EXPECT_THROW(h->Awake(), std::logic_error) << "variant " << variant;
  }
  GameObject* bare = GameObject::Create("NoList");
  bare->SetActive(false);
  // A handler with no step list on its object must throw as well.
  EXPECT_THROW(bare->AddComponent<GameStepHandler>()->Awake(), std::logic_error);
}

TEST_F(StepDispatchTest, IntoRoomOkKeepsTheRecordBlocksTheSceneAndReloadsTheTable) {
  R_ID_INTOROOMOK ok;
  ok.nSERIAL = 3;
  ok.stANTE = stINT64::FromInt64(500);
  Handle<IntoRoomOkPacket>(ok);
  ASSERT_TRUE(cGlobalInfos::GetIntoRoomInfo_ID());
  EXPECT_EQ(cGlobalInfos::GetIntoRoomInfo_ID()->stANTE.ToInt64(), 500);
  // The dispatcher stays paused once the reload is asked for, so later packets are not dispatched
  // to the old table.
  EXPECT_TRUE(PacketManager::Instance()->_bBlockSocket);
  EXPECT_EQ(loads, (std::vector<std::string>{"Game36"}));
}

// Actions and their channels: a new action whose id plays, or whose cancel
// list names a playing id, first completes the playing one's containers.
class TimedAction : public Kelvane::IAction {
 public:
  TimedAction(std::string id, std::vector<std::string> cancel, float seconds, std::vector<std::string>* log)
      : id_(std::move(id)), cancel_(std::move(cancel)), tc_(id_, seconds, false), log_(log) {}
  platform::Routine ActionRoutine() override {
    log_->push_back("start " + id_);
    // The loop ends when t reaches 1, by elapsed time or because the container was completed from
    // outside. At 10 s each frame adds about 1/600, so within this test's few frames only the
    // outside way can end it.
    while (tc_->t < 1) {
      tc_->t += platform::Time::deltaTime() / tc_->time;
      co_await platform::NextFrame{};
    }
    log_->push_back("end " + id_ + (tc_->m_cancel ? " cancelled" : ""));
    tc_.Complete();
  }
  std::string Log() override { return id_; }
  std::optional<std::string> ID() override { return id_; }
  std::optional<std::vector<std::string>> CancelID() override { return cancel_; }
  // Through this list the player gets at the container it must complete when another action
  // replaces this one.
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(tc_); }

 private:
  // Must stay declared before tc_, which is built from id_; members are initialised in the order
  // of declaration.
  std::string id_;
  std::vector<std::string> cancel_;
  TimeContainer tc_;
  std::vector<std::string>* log_;
};

TEST_F(StepDispatchTest, ANewActionCompletesThePlayingActionItReplaces) {
  struct Case {
    std::string secondId;
    std::vector<std::string> secondCancels;
    bool cancelsFirst;
  };
  const std::vector<Case> cases = {
      {"Card", {}, true},           // same id
      {"Result", {"Card"}, true},   // its cancel list names the playing id
      {"Jackpot", {"Mission"}, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    Kelvane::ActionPlayer::Play(std::make_shared<TimedAction>("Card", std::vector<std::string>{}, 10.0f, &log));
    // The first action has to be running before the second is played, or there would be nothing to
    // replace.
    Frames(2);
    Kelvane::ActionPlayer::Play(std::make_shared<TimedAction>(c.secondId, c.secondCancels, 10.0f, &log));
    Frames(4);
    const bool firstCancelled = std::find(log.begin(), log.end(), "end Card cancelled") != log.end();
    EXPECT_EQ(firstCancelled, c.cancelsFirst) << c.secondId;
    EXPECT_EQ(std::find(log.begin(), log.end(), "start " + c.secondId) != log.end(), true) << c.secondId;
    // Both actions hold a pointer to log, which ends with this loop pass. They are cleared and
    // given frames to finish while it still exists, and the next case starts with nothing playing.
    Kelvane::ActionPlayer::AllClear();
    Frames(3);
  }
}

}  // namespace

namespace {

// Claims number 107, one of the numbers the scene must answer, so that the type found under 107
// tells whose handler was kept.
class GameChairState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 107; }
  void Func() override {}
};

class TableSceneTest : public tabletest::TableTest {};

TEST_F(TableSceneTest, TheSceneAnswersEveryRoomCommonNumberAndTheGamesOwnHandlersWin) {
  TableSceneParts parts = Parts(4);
  parts.gameHandlers = [](platform::GameObject* o) { o->AddComponent<GameChairState>(); };
  BuildTable(parts);
  PacketManager* manager = PacketManager::Instance();
  ASSERT_NE(manager, nullptr);
  std::set<std::int32_t> numbers;
  for (const auto& [number, handler] : manager->packetListDic) numbers.insert(number);
  // Comparing whole sets fails on a number too many as well as on one that is absent, so a new
  // common handler has to be added here too.
  EXPECT_EQ(numbers, (std::set<std::int32_t>{5, 7, 8, 10, 15, 21, 23, 24, 102, 103, 105, 106, 107, 108, 110, 111, 112,
                                             114, 115, 117, 125, 126, 128, 129, 134, 135, 137, 138, 141, 970401,
                                             990018}));
  EXPECT_NE(dynamic_cast<GameChairState*>(manager->packetListDic.at(107).get()), nullptr);
  // Drawn on the table's sorting layers.
  for (const char* layer : {"World", "WorldForward", "GameUI"}) EXPECT_TRUE(platform::SortingLayer::Exists(layer));
}

}  // namespace
