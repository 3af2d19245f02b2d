// The two jackpot wins of a Capsa Banting hand against a loopback room
// server: the system jackpot on the "Card" channel and the room jackpot
// beside every other channel, each played by the jackpot-win show and
// followed by the winner's amount rolling on from the last one.

#include <gtest/gtest.h>

#include "platform/media/Skeleton.h"
#include "tests/games/banting/BantingResultFixture.h"

namespace {

using namespace bantingresult;

R_41_SYSTEMJACKPOT SystemJackpot(int position, std::int64_t gold, std::int64_t total, std::int64_t have) {
  R_41_SYSTEMJACKPOT j;
  j.nSTEP = static_cast<int>(Banting::E_GAMESTEP::IS_RESULT_SYSTEMJACKPOT);
  j.nSTEPTIME = 3000;
  j.nISJACKPOT = 1;
  j.stUSER = User(SerialAt(position));
  j.stJACKPOTMONEY = stINT64::FromInt64(gold);
  j.stRESULTTOTAL = stINT64::FromInt64(total);
  j.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  j.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(total);
  return j;
}

R_ID_RESULTJACKPOT RoomJackpot(int serial, std::int64_t gold, std::int64_t total, std::int64_t have) {
  R_ID_RESULTJACKPOT j;
  j.nSTEP = static_cast<int>(Banting::E_GAMESTEP::IS_RESULT_JACKPOT);
  j.nTO_POS = serial;
  j.stJACKPOTMONEY = stINT64::FromInt64(gold);
  j.stRESULTTOTAL = stINT64::FromInt64(total);
  j.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  j.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(total);
  return j;
}

class BantingJackpotTest : public BantingResultTest {
 protected:
  bool Showing() { return Show() && Show()->gameObject()->activeInHierarchy(); }
  // Runs until the jackpot-win show has come and gone.
  void PlayShow() {
    ASSERT_GE(FramesUntil([&] { return Showing(); }, 120), 0);
    ASSERT_GE(FramesUntil([&] { return !Showing(); }, 60 * 30), 0);
  }
  // The amount a seat's money label shows (below 1000: plain digits).
  static int LabelValue(int position) {
    std::string t = Seat(position)->moneyText->text;
    std::erase_if(t, [](char ch) { return ch == '+' || ch == ','; });
    return t.empty() ? 0 : std::stoi(t);
  }
  static bool LabelShown(int position) {
    platform::Text* label = Seat(position)->moneyText.get();
    return label && label->gameObject()->activeInHierarchy();
  }
  // The result that leaves seat 2's amount at +500.
  void PlayResult() {
    Send(Result({Row(2, true, 2000, 500), Row(1, false, 900, -500)}, 1000));
    Seconds(2.0f);
    ASSERT_EQ(Seat(2)->resultMoney, 500);
  }
};

// After the result the system jackpot's show plays, the winner takes the
// money it carries, and the amount rolls on from +500 to the total in 0.5 s.
TEST_F(BantingJackpotTest, SystemJackpotRollsOnFromTheResult) {
  PlayResult();
  Send(SystemJackpot(2, 450, 950, 2450));
  PlayShow();
  EXPECT_EQ(ViewAt(2)->Have(), 2450);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Seconds(0.25f);
  EXPECT_GT(LabelValue(2), 600) << "halfway from +500, not from 0";
  EXPECT_LT(LabelValue(2), 950);
  Seconds(0.35f);
  EXPECT_EQ(Seat(2)->resultMoney, 950);
  EXPECT_EQ(LabelValue(2), 950);
  EXPECT_TRUE(LabelShown(2));
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
}

// The system jackpot shows and rolls the amount even where none was shown.
TEST_F(BantingJackpotTest, SystemJackpotShowsAHiddenAmount) {
  ASSERT_FALSE(LabelShown(3));
  Send(SystemJackpot(3, 4000, 4000, 5000));
  PlayShow();
  Seconds(0.6f);
  EXPECT_TRUE(LabelShown(3));
  EXPECT_EQ(Seat(3)->resultMoney, 4000);
}

// The room jackpot plays beside the "Card" channel: its show starts while a
// long result still plays, and the amount rolls on from the result's.
TEST_F(BantingJackpotTest, RoomJackpotPlaysBesideTheCardChannel) {
  Send(Result({Row(2, true, 2000, 500), Row(1, false, 900, -500)}, 20000));
  Seconds(2.0f);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Send(RoomJackpot(SerialAt(2), 450, 950, 2450));
  ASSERT_GE(FramesUntil([&] { return Showing(); }, 10), 0);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("ResultJackpot"));
  ASSERT_GE(FramesUntil([&] { return !Showing(); }, 60 * 30), 0);
  Seconds(0.25f);
  EXPECT_GT(LabelValue(2), 600) << "halfway from +500, not from 0";
  EXPECT_LT(LabelValue(2), 950);
  Seconds(0.35f);
  EXPECT_EQ(Seat(2)->resultMoney, 950);
  EXPECT_EQ(ViewAt(2)->Have(), 2450);
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
}

// A room jackpot for a seat whose amount is hidden shows the jackpot and
// leaves the amount hidden.
TEST_F(BantingJackpotTest, RoomJackpotLeavesAHiddenAmountHidden) {
  ASSERT_FALSE(LabelShown(3));
  Send(RoomJackpot(SerialAt(3), 4000, 4000, 5000));
  PlayShow();
  Seconds(0.6f);
  EXPECT_FALSE(LabelShown(3));
  EXPECT_EQ(Seat(3)->resultMoney, 0);
  EXPECT_EQ(ViewAt(3)->Have(), 5000);
}

// A jackpot winner the table does not seat is skipped with a log.
TEST_F(BantingJackpotTest, WinnerOfNoSeatIsSkippedWithALog) {
  Send(SystemJackpot(0, 100, 100, 100));  // a valid message first, to compare
  PlayShow();
  platform::Log::Clear();
  R_41_SYSTEMJACKPOT nobody = SystemJackpot(0, 100, 100, 100);
  nobody.stUSER.nSERIAL = 255;
  Send(nobody);
  Send(RoomJackpot(9, 100, 100, 100));
  Seconds(0.5f);
  EXPECT_FALSE(Showing());
  EXPECT_TRUE(platform::Log::Contains("serial 255"));
  EXPECT_TRUE(platform::Log::Contains("serial 9"));
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("ResultJackpot"));
}

// The winner of the result and of the system jackpot leaves before the next
// hand: the step that clears the table (the start wait 2, and 0) clears what
// the hand left on the vacated seat too: the amount, the win effect and the
// card counter.
TEST_F(BantingJackpotTest, TheNextHandsCleanUpClearsAVacatedSeat) {
  PlayResult();
  Send(SystemJackpot(2, 450, 950, 2450));
  PlayShow();
  Seconds(0.6f);
  R_ID_CHAIRMOD leave;
  leave.stFROM = Chair(SerialAt(2), "p" + std::to_string(SerialAt(2)));
  leave.stTO = Chair(255, "");
  Send(leave);
  // The view slides away over 1 s, forgets its player and goes back to the pool.
  ASSERT_GE(FramesUntil([] { return GamePlayer::Shown(2) == nullptr; }, 180), 0);
  for (const int step : {2, 0}) {
    SCOPED_TRACE("step " + std::to_string(step));
    // What the hand left on the seat: its amount, the win effect, the counter.
    if (step == 0) Seat(2)->RollMoneyText(950, TimeContainer(0.1f));
    Seat(2)->PlayWinEff();
    Seat(2)->cardScore->SetScore(13);
    Seconds(0.3f);
    ASSERT_TRUE(LabelShown(2));
    Send(Step(step, 1000));
    Seconds(0.5f);
    EXPECT_FALSE(LabelShown(2));
    EXPECT_EQ(Seat(2)->resultMoney, 0);
    EXPECT_FALSE(Seat(2)->winSpine->gameObject()->activeSelf());
    EXPECT_FALSE(Seat(2)->cardScore->gameObject()->activeSelf());
  }
}
}  // namespace
