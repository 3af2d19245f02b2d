// The Capsa Banting table frame against a loopback room server: the room
// entry loads "Game41", every message number the table takes has its handler,
// the step messages reach the step list, and the clean-up between hands lets
// the messages queued behind it play afterwards.

#include <gtest/gtest.h>

#include <set>

#include "dispatch/PacketHandler.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingTimer.h"
#include "tests/games/banting/BantingTableFixture.h"

namespace {

using namespace bantingtest;
using Banting::E_GAMESTEP;

// An action on the "Card" channel that runs until its container is completed,
// standing for a registration still animating.
class LongCardAction : public Kelvane::IAction {
 public:
  explicit LongCardAction(bool* ended) : ended_(ended), tc_("CARDREG_CARD_UP", 30.0f, false) {}
  platform::Routine ActionRoutine() override {
    while (tc_->t < 1.0f) co_await platform::NextFrame{};
    *ended_ = true;
  }
  std::string Log() override { return "long card action"; }
  std::optional<std::string> ID() override { return std::string("Card"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(tc_); }

 private:
  bool* ended_;
  TimeContainer tc_;
};

using BantingFlowTest = BantingRoomTest;

TEST_F(BantingFlowTest, TheRoomEntryLoadsGame41WithEveryHandlerNumberAnswered) {
  Enter();
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Game41");
  EXPECT_EQ(Main()->currentSunIndex, -1);
  EXPECT_FALSE(Main()->bSunEffectPlayed);

  std::multiset<std::int32_t> numbers;
  for (PacketHandler* h : platform::FindObjectsOfType<PacketHandler>(true)) numbers.insert(h->GetNumber());
  std::vector<std::int32_t> wanted = {107, 108, 112, 115, 122};
#define BANTING_REPLY_ID_(T) wanted.push_back(T::kId);
  WIRE_BANTING_REPLIES(BANTING_REPLY_ID_)
#undef BANTING_REPLY_ID_
  for (std::int32_t id : wanted) EXPECT_GE(numbers.count(id), 1u) << "no handler takes " << id;
  // The table's own chair handler took the chair state: the seat parts are on.
  EXPECT_TRUE(Active(0) && Active(1) && Active(2) && Active(3));
}

TEST_F(BantingFlowTest, StepsReachTheStepList) {
  Enter(FourChairs(3, 3, 1, 5));
  // me (0) and ann (1) take part in the hand; bob (2) sits; cid (3) is parked.
  ASSERT_TRUE(Active(0) && Active(1) && Active(2));
  ASSERT_FALSE(Active(3));

  Deliver(R_ID_GAMESTEP::kId, Step(9, 1000));
  Drain();
  SettleOn("IS_DIVIDE");
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_DIVIDE);

  Seat(2)->bPlaying = false;
  Deliver(R_ID_GAMESTEP::kId, Step(2, 1000));
  Drain();
  SettleOn("IS_START_WAIT");
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_START_WAIT);
  for (int p : {0, 1, 2}) EXPECT_TRUE(Seat(p)->bPlaying) << p;
  EXPECT_FALSE(Seat(3)->bPlaying) << "a parked chair does not take part";

  // Step 6 runs the step time on every playing seat's ring.
  Deliver(R_ID_GAMESTEP::kId, Step(6, 8000));
  Drain();
  SettleOn("IS_CHOICE_CARD");
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_CHOICE_CARD);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("TIMER"), 3u);

  // Step 23 queues the pattern clear on the card channel: the card
  // animation still running is hurried to its end.
  bool hurried = false;
  Kelvane::ActionPlayer::Play(std::make_shared<LongCardAction>(&hurried));
  Frames(3);
  Deliver(R_ID_GAMESTEP::kId, Step(23, 1000));
  Drain();
  SettleOn("Card");
  EXPECT_TRUE(hurried);

  Main()->bSpReg = true;
  Deliver(R_ID_GAMESTEP::kId, Step(0, 0));
  Drain();
  SettleOn("Card");
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_STOP);
  EXPECT_FALSE(Main()->bSpReg);
}

TEST_F(BantingFlowTest, StepZeroCompletesTheRunningAnimationClearsThenPlaysTheQueuedMessages) {
  Enter(FourChairs(3, 3, 1, 1));
  bool registrationEnded = false;
  Kelvane::ActionPlayer::Play(std::make_shared<LongCardAction>(&registrationEnded));
  Frames(3);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  for (int p : {0, 1}) Seat(p)->bPlaying = false;

  // Step 0, then step 2 and step 9 behind it in one write.
  std::vector<std::uint8_t> bytes = Frame(Step(0, 0));
  for (auto part : {Frame(Step(2, 1000)), Frame(Step(9, 1000))}) bytes.insert(bytes.end(), part.begin(), part.end());
  const std::size_t queued = SubGameSocket::m_ReadByteBuffer().Count();
  peer.SendBytes(bytes);
  ASSERT_TRUE(peer.WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() >= queued + 3; }));

  // The registration is hurried to its end before the clean-up runs; the two
  // queued steps wait for it.
  bool stopSeen = false;
  for (int i = 0; i < 120 && !stopSeen; ++i) {
    Frames(1);
    if (Main()->step == E_GAMESTEP::IS_STOP) {
      stopSeen = true;
      EXPECT_FALSE(Seat(0)->bPlaying) << "the start wait played before the clean-up";
    }
  }
  ASSERT_TRUE(stopSeen);
  Frames(2);
  EXPECT_TRUE(registrationEnded);
  SettleOn("IS_DIVIDE");
  SettleOn("IS_START_WAIT");
  Frames(5);
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_DIVIDE) << "both queued steps played after the clean-up";
  EXPECT_TRUE(Seat(0)->bPlaying);
  EXPECT_TRUE(Seat(1)->bPlaying);
}

// The same behind a real registration: its cards are on the board when the
// clean-up takes them back, and the queued steps play on the cleared table.
TEST_F(BantingFlowTest, StepZeroBehindARegistrationTakesItsCardsBackBeforeTheQueuedSteps) {
  Enter(FourChairs(3, 3, 1, 1));
  ShortTimes(400);
  DealFour();
  ASSERT_EQ(Seat(1)->cardList.size(), 13u);
  for (int p : {0, 1}) Seat(p)->bPlaying = false;

  std::vector<std::uint8_t> bytes = Frame(AnnRegisters(GameCardUtils::Make(5, 4)));
  for (auto part : {Frame(Step(0, 0)), Frame(Step(2, 1000)), Frame(Step(9, 1000))})
    bytes.insert(bytes.end(), part.begin(), part.end());
  const std::size_t queued = SubGameSocket::m_ReadByteBuffer().Count();
  peer.SendBytes(bytes);
  ASSERT_TRUE(peer.WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() >= queued + 4; }));

  bool registered = false;
  bool stopSeen = false;
  for (int i = 0; i < 240 && !stopSeen; ++i) {
    Frames(1);
    registered |= Seat(1)->cardList.size() == 12u;
    stopSeen = Main()->step == E_GAMESTEP::IS_STOP;
  }
  ASSERT_TRUE(stopSeen);
  EXPECT_TRUE(registered) << "the registration played before the clean-up";
  SettleOn("IS_START_WAIT");
  SettleOn("IS_DIVIDE");
  Frames(5);
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_DIVIDE);
  EXPECT_TRUE(Seat(0)->bPlaying && Seat(1)->bPlaying);
  EXPECT_TRUE(ResourcePool::GetAll<BantingCard>().empty()) << "every card went back to the pool";
  EXPECT_TRUE(Seat(1)->cardList.empty());
}

TEST_F(BantingFlowTest, TheFirstValueOfATimingKeyHoldsAndAMissingKeyReadsAsTheLoggedFallback) {
  Enter();
  stTIME first;
  first.nINDEX = static_cast<int>(Banting::E_TIME::CARD_MOVE);
  first.nTIME = 400;
  stTIME second = first;
  second.nTIME = 900;
  Main()->AddTime(first);
  Main()->AddTime(second);
  EXPECT_FLOAT_EQ(Main()->GetTime(Banting::E_TIME::CARD_MOVE), 0.4f);
  platform::Log::Clear();
  EXPECT_FLOAT_EQ(Main()->GetTime(Banting::E_TIME::RESULT_ROLLUP), 0.5f);
  EXPECT_TRUE(Logged("banting"));
}

}  // namespace
