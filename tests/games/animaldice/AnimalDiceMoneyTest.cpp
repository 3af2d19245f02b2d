// Money changes at the dice table against the loopback room peer: the bonus
// box amount (134) followed by the own payout (126), and a payout to another
// seat, whose money stays hidden.

#include <gtest/gtest.h>

#include "core/NumberUtil.h"
#include "games/animaldice/AnimalDiceMoney.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/widgets/GameBonusBox.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

using dicetest::AnimalDiceTest;

// Sends money messages to a table with four seated players and checks where the amounts appear.
// Payout builds the message for a given serial: serial 0 is the own player and leads to the info
// bar, the coins and the gift panel, while another serial may only start an effect at its seat.
// Stored amounts are read right after the message, labels only after enough frames for their
// counting.
R_ID_ADD_SUBMONEY Payout(int serial, std::int64_t have, std::int64_t gap, std::int64_t bonus) {
  R_ID_ADD_SUBMONEY pk;
  pk.stUSER.nSERIAL = serial;
  pk.stUSER.szID = "p" + std::to_string(serial);
  pk.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  pk.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(gap);
  pk.stSUBMONEY = stINT64::FromInt64(bonus);
  return pk;
}

// Coin objects that exist but are inactive in the hierarchy do not count, so the result is the
// number of coins in flight.
int ActiveCoins() {
  int n = 0;
  for (Coin* c : platform::FindObjectsOfType<Coin>(false)) n += c->gameObject()->activeInHierarchy() ? 1 : 0;
  return n;
}

TEST_F(AnimalDiceTest, BonusBoxAmountThenTheOwnPayout) {
  BuildDice(0);
  Seat(Chairs(4, 0));
  GameGoldBonusBox* box = GameGoldBonusBox::Find();
  GamePanelGiftQuest* panel = GamePanelGiftQuest::Find();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(panel, nullptr);
  if (platform::GameObject* shown = panel->main.get()) shown->SetActive(true);

  R_ID_SUBMONEY waiting;
  waiting.stSUBMONEY = stINT64::FromInt64(500);
  Send(COMMON_ID_PK::R_ID_SUBMONEY, waiting);
  Frames(20);
  EXPECT_TRUE(box->gameObject()->activeInHierarchy());
  EXPECT_EQ(box->lbGold->text, "500");
  EXPECT_EQ(panel->subGold->text, "500");

  // Taken before the payout, since the info bar must afterwards hold this amount as its previous
  // gold.
  const std::int64_t before = ADMyInfoTag::Find()->haveMoney();
  Send(COMMON_ID_PK::R_ID_ADD_SUBMONEY, Payout(0, 1500, 500, 500));
  ADMyInfoTag* info = ADMyInfoTag::Find();
  // The stored money is 1500 at once, while the label still counts towards it; its text is
  // therefore compared only after the frames below.
  EXPECT_EQ(info->haveMoney(), 1500);
  EXPECT_EQ(info->prevGold, before);
  EXPECT_EQ(info->gapMoney(), 500);
  EXPECT_EQ(TimeContainer::GetActiveContainerCount(ADMyInfoTag::kHaveList), 1);  // counting over 0.3 s
  // The wait gives up after 120 frames, so a result of 120 means that no coin appeared.
  const int coins = FramesUntil([] { return ActiveCoins() > 0; }, 120);
  EXPECT_LT(coins, 120) << "no coin flew to the own money";
  Frames(30);
  EXPECT_EQ(info->lbHave->text, NumberUtil::ToStringWithKMB(1500, false, 3, false, false));
  EXPECT_EQ(panel->subGold->text, "0");
  // The own seat view keeps showing no money.
  EXPECT_TRUE(Seat(0)->lbHave->text.empty());
}

TEST_F(AnimalDiceTest, APayoutToAnotherSeatOnlyPlaysTheGoldEffectThere) {
  BuildDice(0);
  Seat(Chairs(4, 0));
  GamePlayer* other = Seat(2);
  ASSERT_NE(other, nullptr);
  const std::int64_t had = other->Have();
  // The gap label is made visible first, so that finding it inactive afterwards is the work of the
  // payout.
  other->lbGab->gameObject()->SetActive(true);
  other->lbGab->SetAlpha(1);
  const std::int64_t own = ADMyInfoTag::Find()->haveMoney();

  // The message carries 99999 for seat 2. Neither the stored money of that seat nor the own money
  // may take anything from it.
  Send(COMMON_ID_PK::R_ID_ADD_SUBMONEY, Payout(2, 99999, 400, 400));
  EXPECT_EQ(other->Have(), had);
  EXPECT_EQ(other->lbHave->color.a, 0);
  EXPECT_FALSE(other->lbGab->gameObject()->activeSelf());
  EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), own);
  bool effect = false;
  for (SpineEffectItem* item : platform::FindObjectsOfType<SpineEffectItem>(false))
    effect = effect || item->gameObject()->activeInHierarchy();
  EXPECT_TRUE(effect);
  // Coins belong to the own payout; here the effect at the seat is all that plays.
  EXPECT_EQ(ActiveCoins(), 0);
}

}  // namespace
