/*
 * Drives the time bonus box and the gold bonus box the way the room does: a test builds a message,
 * passes it to its handler through Handle, advances the table with Frames, and reads the widgets'
 * state. Sixty frames make one second, so the frame counts below are waits in seconds. The
 * exception is the countdown text, which is tested as a plain function without a table.
 */
#include <gtest/gtest.h>

#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "table/Common_SendPk.h"
#include "shell/coins/CoinEffManager.h"
#include "table/widgets/GameBonusBox.h"
#include "table/widgets/TableWidgetsWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace tabletest;

// Builds a time box message; the amount is fixed at 2500. Type 2 is the kind whose animation the
// countdown test expects to be "silver_start".
R_ID_TIMEBONUS_BOX Box(int enable, int ready, int timeState, int sec, int type = 2) {
  R_ID_TIMEBONUS_BOX b;
  b.nENABLE = enable;
  b.nBOXTYPE = type;
  b.nREADY_OPEN = ready;
  b.nTIMESTATE = timeState;
  b.nSEC = sec;
  b.stSUBMONEY = stINT64::FromInt64(2500);
  return b;
}

// The widgets are looked up only after BuildTable has made the table. A fatal assertion in SetUp
// keeps the test body from running, so the tests use both pointers without checking them.
class BonusBoxTest : public RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    TableWidgetsWiring::Install();
    BuildTable(Parts(4));
    timeBox = GameTimeBonusBox::Find();
    goldBox = GameGoldBonusBox::Find();
    ASSERT_NE(timeBox, nullptr);
    ASSERT_NE(goldBox, nullptr);
  }
  GameTimeBonusBox* timeBox = nullptr;
  GameGoldBonusBox* goldBox = nullptr;
};

TEST(BonusBoxText, CountdownTextIsWholeMinutesAndTwoDigitSeconds) {
  // Minutes are not padded and do not roll over into hours: 600 gives "10 : 00", while 125 is 2 *
  // 60 + 5 and gives "2 : 05".
  const std::pair<int, const char*> cases[] = {{125, "2 : 05"}, {59, "0 : 59"}, {0, "0 : 00"}, {600, "10 : 00"}, {61, "1 : 01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameTimeBonusBox::CountdownText(seconds), text) << seconds;
}

TEST_F(BonusBoxTest, ACountingBoxShowsTheNextSecondAtOnceAndHidesTheTimerWhenItRunsOut) {
  Handle<Common_TimeBonusBox>(Box(1, 0, 1, 125));
  EXPECT_TRUE(timeBox->bIsUpperFlagSet);
  EXPECT_FALSE(timeBox->bIsThisUpperOrDisabled);
  // 125 s would read "2 : 05"; the first second is taken off as the message is handled.
  EXPECT_EQ(timeBox->timerText->text, "2 : 04");
  EXPECT_TRUE(timeBox->timer->activeSelf());
  EXPECT_TRUE(timeBox->box->gameObject()->activeSelf());
  EXPECT_FALSE(timeBox->receiveButton->activeSelf());
  EXPECT_EQ(timeBox->current, 2);
  Frames(2);
  EXPECT_EQ(timeBox->box->AnimationState().GetCurrent(0)->animationName(), "silver_start");
  // 120 s take the text from "2 : 04" to "0 : 04". The six seconds after that outlast the four
  // that remain, so the timer is hidden.
  Frames(60 * 120);
  EXPECT_EQ(timeBox->timerText->text, "0 : 04");
  EXPECT_TRUE(timeBox->timer->activeSelf());
  Frames(60 * 6);
  EXPECT_FALSE(timeBox->timer->activeSelf());
}

TEST_F(BonusBoxTest, ANewCountdownReplacesTheRunningOneAndAStoppedStateFreezesTheText) {
  Handle<Common_TimeBonusBox>(Box(1, 0, 1, 125));
  Frames(30);
  Handle<Common_TimeBonusBox>(Box(1, 0, 1, 10));
  // The second countdown shows 9 at once, and 190 frames hold three full seconds, which leaves 6.
  Frames(60 * 3 + 10);
  EXPECT_EQ(timeBox->timerText->text, "0 : 06") << "only the second countdown runs";
  // Time state 0 shows the 40 s as sent, without taking off the first second, and the timer stays
  // visible.
  Handle<Common_TimeBonusBox>(Box(1, 0, 0, 40));
  EXPECT_EQ(timeBox->timerText->text, "0 : 40");
  Frames(60 * 3);
  EXPECT_EQ(timeBox->timerText->text, "0 : 40");
  EXPECT_TRUE(timeBox->timer->activeSelf());
  // A countdown from 0 hides the timer at once.
  Handle<Common_TimeBonusBox>(Box(1, 0, 1, 0));
  EXPECT_FALSE(timeBox->timer->activeSelf());
}

TEST_F(BonusBoxTest, TheFirstMessageDecidesWhetherTheTableOffersTheBox) {
  Handle<Common_TimeBonusBox>(Box(0, 0, 1, 100));
  EXPECT_TRUE(timeBox->bIsThisUpperOrDisabled);
  EXPECT_FALSE(timeBox->box->gameObject()->activeSelf());
  EXPECT_FALSE(timeBox->timer->activeSelf());
  // The message carried type 2, yet for a disabled box current reads 1.
  EXPECT_EQ(timeBox->current, 1);
  // Enabled and ready this time: the button appears, and 100 s stays at "1 : 40" although the time
  // state is 1.
  Handle<Common_TimeBonusBox>(Box(1, 1, 1, 100));
  EXPECT_TRUE(timeBox->bIsThisUpperOrDisabled) << "later messages keep the mark";
  EXPECT_TRUE(timeBox->receiveButton->activeSelf());
  EXPECT_EQ(timeBox->timerText->text, "1 : 40") << "a ready box starts no countdown";
  Frames(120);
  EXPECT_EQ(timeBox->timerText->text, "1 : 40");
}

TEST_F(BonusBoxTest, ReceivingHidesTheButtonAndTheTimerAndSendsOneRequest) {
  Handle<Common_TimeBonusBox>(Box(1, 1, 1, 0));
  timeBox->receiveButton->GetComponent<platform::Button>()->Press();
  EXPECT_FALSE(timeBox->receiveButton->activeSelf());
  EXPECT_FALSE(timeBox->timer->activeSelf());
  // A known second request follows the press. Waiting for two and finding exactly two leaves one
  // for the button, and the first id shows which it was.
  Common_SendPk::Req_ID_REQ_SENDTO_TIP();
  ASSERT_TRUE(WaitRequests(2));
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_RECEIVETIMEBOX));
}

TEST_F(BonusBoxTest, ASecondPayoutEndsTheFirstOnesWaitsAndTheBoxClosesAfterTheLast) {
  GameUtils::st_maxPlayer = 4;
  GameUtils::st_mySerial = 0;
  // The waits are fixed here because the frame counts below depend on them: 1 s before the coins,
  // then 0.5 s before the box closes.
  goldBox->addsubmoneyTime = 1.0f;
  goldBox->waitBoxTime = 0.5f;
  auto* coins = platform::FindObjectOfType<CoinEffManager>();
  ASSERT_NE(coins, nullptr);
  R_ID_ADD_SUBMONEY pay;
  pay.stUSER.szID = "me";
  pay.stSUBMONEY = stINT64::FromInt64(3000);
  Handle<Common_AddSubMoney>(pay);
  EXPECT_TRUE(goldBox->isOpen);
  EXPECT_EQ(goldBox->takeGiftCount, 1);
  // Six frames are 0.1 s, well inside the 1 s wait.
  Frames(6);
  EXPECT_EQ(coins->transform()->childCount(), 0) << "the first payout still waits its 1 s";
  pay.stSUBMONEY = stINT64::FromInt64(5000);
  Handle<Common_AddSubMoney>(pay);
  Frames(3);
  EXPECT_GT(coins->transform()->childCount(), 0) << "the first payout's coins fly at once";
  // The count is 1 and not 2: the first payout is no longer counted once the second has taken
  // over.
  EXPECT_EQ(goldBox->takeGiftCount, 1);
  // Now 63 frames after the second payout: past its 1 s wait but short of 1.5 s, so the box is
  // open and shows 5000 as "5.0K". Sixty more frames pass 1.5 s, and the box closes with its text
  // emptied.
  Frames(60);
  EXPECT_TRUE(goldBox->isOpen) << "open until the second payout's last wait";
  EXPECT_EQ(goldBox->lbGold->text, "5.0K");
  Frames(60);
  EXPECT_EQ(goldBox->takeGiftCount, 0);
  EXPECT_FALSE(goldBox->isOpen);
  EXPECT_EQ(goldBox->lbGold->text, "");
}

TEST_F(BonusBoxTest, AZeroBalanceOpensTheGoldBoxAndFadesTheAmountOut) {
  // Both start opaque, so an alpha of 0 at the end can only come from the fade.
  goldBox->lbGold->SetAlpha(1);
  goldBox->goldBg->SetAlpha(1);
  Handle<Common_SubMoney>(R_ID_SUBMONEY{});
  Frames(20);
  EXPECT_TRUE(goldBox->isOpen);
  EXPECT_TRUE(goldBox->spineBox->gameObject()->activeSelf());
  EXPECT_EQ(goldBox->spineBox->AnimationState().GetCurrent(0)->animationName(), "gold_open");
  EXPECT_EQ(goldBox->lbGold->color.a, 0.0f);
  EXPECT_EQ(goldBox->goldBg->color.a, 0.0f);
}

TEST_F(BonusBoxTest, OpeningAndPayingOutOfTheTimeBoxHidesItAtATableWithoutTheBox) {
  timeBox->OpenBox();
  EXPECT_FALSE(timeBox->isOpen) << "no box kind known yet";
  Handle<Common_TimeBonusBox>(Box(0, 0, 1, 100));
  // Sets the box kind by hand, since the opening sequence is to run at a table whose message
  // disabled the box.
  timeBox->SetCurrentValue(3);
  timeBox->OpenBoxAndMoveCoin({10, 10, 0});
  EXPECT_TRUE(timeBox->bMiddleOfOpening);
  EXPECT_TRUE(timeBox->box->gameObject()->activeSelf());
  // A box message during the sequence keeps the box shown and marks the interruption.
  Handle<Common_TimeBonusBox>(Box(0, 0, 1, 100));
  EXPECT_TRUE(timeBox->bHasBeenInterrupted);
  EXPECT_TRUE(timeBox->box->gameObject()->activeSelf());
  // Five seconds let the sequence finish. Both flags are then cleared, and the box is hidden again
  // because this table does not offer it.
  Frames(60 * 5);
  EXPECT_FALSE(timeBox->bMiddleOfOpening);
  EXPECT_FALSE(timeBox->bHasBeenInterrupted);
  EXPECT_FALSE(timeBox->box->gameObject()->activeSelf());
}

}  // namespace
