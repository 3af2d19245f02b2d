// Betting at the dice table against the loopback room peer: the chip buttons
// of 420215, taps that send bet requests (and the taps that do not), the
// repeat button, and the bet broadcast for the own player and for others.

#include <gtest/gtest.h>

#include <limits>

#include "core/NumberUtil.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "platform/engine/Log.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "tests/games/animaldice/ChipFixture.h"

namespace {

using dicetest::ChipTest;
using P = eADBetPlace;

platform::Button* BarButton(int position) { return ADChipBettingManager::Find()->bettingChipButtons[position].get(); }
bool HighlightShown(int position) { return ADChipBettingManager::Find()->chipButtonHighlights[position]->activeSelf(); }
int ActiveAllIn() {
  int n = 0;
  for (auto* item : platform::FindObjectsOfType<ADAllInSpineEffectItem>(false))
    n += item->gameObject()->activeInHierarchy() ? 1 : 0;
  return n;
}

TEST_F(ChipTest, FirstButtonListSetsTheValuesLaterOnesOnlyTheStates) {
  Ready({});
  // A list without four amounts names no chip values; the next one does.
  Send(ANIMALDICE_PK::R_42_BETBTN, Buttons({100, 200, 1000}));
  EXPECT_FALSE(Ante()->bHasBeenSet);
  EXPECT_EQ(Ante()->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_1), -1);
  Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(dicetest::kValues));
  ASSERT_TRUE(Ante()->bHasBeenSet);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Ante()->ValueOf(static_cast<eAD_BUTTONLIST>(22 + k)), dicetest::kValues[k]);
  // The table chips show the pictures of their values, the buttons theirs.
  EXPECT_EQ(Ante()->smallChipSprites[2], "ad_chip_1000");
  EXPECT_EQ(BarButton(3)->image()->sprite, "ad_chip_button_2000");
  ASSERT_EQ(Spawner()->chipStoredTemplates.size(), 4u);
  EXPECT_EQ(Spawner()->chipStoredTemplates[eAD_BUTTONLIST::_BTN_BETTING_4].Get<platform::EntitySprite>()->sprite,
            "ad_chip_2000");

  // Other amounts later change no value and no picture, only the states.
  Send(ANIMALDICE_PK::R_42_BETBTN, Buttons({500, 5000, 10000, 20000, 50000}, {1, 2, 1, 1, 1}));
  EXPECT_EQ(Ante()->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_2), 200);
  EXPECT_EQ(Ante()->smallChipSprites[0], "ad_chip_100");
  EXPECT_EQ(BarButton(0)->image()->sprite, "ad_chip_button_100");
  EXPECT_FALSE(BarButton(1)->interactable());
  EXPECT_FLOAT_EQ(BarButton(1)->image()->color.a, 0.8f);
  EXPECT_TRUE(BarButton(2)->interactable());
  EXPECT_FLOAT_EQ(BarButton(2)->image()->color.a, 1.0f);
}

TEST_F(ChipTest, SelectionMovesTheHighlightAndADisabledSelectionShowsNone) {
  Ready();
  Frames(2);  // the first chip is selected 0.01 s after the start
  EXPECT_EQ(Manager()->currentButtonIndex, eAD_BUTTONLIST::_BTN_BETTING_1);
  EXPECT_TRUE(HighlightShown(0));

  BarButton(2)->Press();
  EXPECT_EQ(Manager()->currentButtonIndex, eAD_BUTTONLIST::_BTN_BETTING_3);
  for (int p = 0; p < 5; ++p) EXPECT_EQ(HighlightShown(p), p == 2) << p;
  EXPECT_FLOAT_EQ(BarButton(2)->transform()->localScale().x, 1.2f);
  EXPECT_FLOAT_EQ(BarButton(0)->transform()->localScale().x, 1.0f);

  Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(dicetest::kValues, {1, 1, 2, 1, 1}));
  for (int p = 0; p < 5; ++p) EXPECT_FALSE(HighlightShown(p)) << p;
  EXPECT_EQ(Manager()->currentButtonIndex, eAD_BUTTONLIST::_BTN_BETTING_3);
  EXPECT_FLOAT_EQ(BarButton(2)->transform()->localScale().x, 1.0f);

  // Enabled again with nothing shown: the selection lights up once more.
  Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(dicetest::kValues));
  EXPECT_TRUE(HighlightShown(2));
}

struct TapCase {
  const char* name;
  bool values;          // the chip values arrived
  std::int64_t money;   // the own money "MyInfo" shows
  std::int64_t total;   // the own booked total of the round
  int buttonState;      // the selected button's state
  const char* board;    // the tapped board's id
  bool sent;
  bool sign;
};

TEST_F(ChipTest, TapChecks) {
  const TapCase cases[] = {
      {"a bet", true, 1000, 0, 1, "_BET_ANIMAL_GE_MUL_12", true, false},
      {"money equal to the smallest chip, fourth button", true, 100, 0, 1, "_BET_ANIMAL_GE_MUL_12", true, false},
      {"before any values", false, 1000, 0, 1, "_BET_ANIMAL_GE_MUL_12", false, true},
      {"at the maximum bet", true, 1000, dicetest::kMaxBet, 1, "_BET_ANIMAL_GE_MUL_12", false, false},
      {"money below the smallest chip", true, 99, 0, 1, "_BET_ANIMAL_GE_MUL_12", false, true},
      {"the selected button off", true, 1000, 0, 2, "_BET_ANIMAL_GE_MUL_12", false, false},
      {"an unregistered board", true, 1000, 0, 1, "_BET_ANIMAL_GE_MUL_99", false, false},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ready(c.values ? dicetest::kValues : std::vector<std::int64_t>{});
    Frames(2);
    Manager()->currentGameIndex = 77;
    Manager()->OnChipSelecting(eAD_BUTTONLIST::_BTN_BETTING_4);
    if (c.buttonState != 1) Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(dicetest::kValues, {1, 1, 1, c.buttonState, 1}));
    ADMyInfoTag::Find()->SetHave(c.money);
    Manager()->myTotalBettingMoney = c.total;
    const std::size_t before = BetRequests().size();

    Manager()->OnBetting(c.board);
    Frames(3);
    const auto sent = BetRequests();
    ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0));
    if (c.sent) {
      EXPECT_EQ(sent.back().nBETPOS, 12);
      EXPECT_EQ(sent.back().nBTNIDX, 25);
      EXPECT_EQ(sent.back().stGAME_IDX.ToInt64(), 77);
    }
    EXPECT_EQ(Manager()->bettingForbiddenEffect->forbiddenSprite->color.a > 0, c.sign);
    // A tap moves nothing: no chip, no total.
    EXPECT_TRUE(Chips().empty());
    EXPECT_EQ(Manager()->myTotalBettingMoney, c.total);
    TearDown();
    SetUp();
  }
}

TEST_F(ChipTest, BoardButtonsBetOnlyWhileOnAndTheOverlayRefusesDuringBetting) {
  Ready();
  Frames(2);
  ADBettingBoardTag* board = Manager()->GetBetBoard(P::_BET_ANIMAL_HO_SAE);
  board->bettingButton->Press();  // the boards start off
  EXPECT_TRUE(BetRequests().empty());
  Manager()->SetEnableBettingBoards(true);
  EXPECT_FALSE(Manager()->forbiddenButton->gameObject()->activeSelf());
  board->bettingButton->Press();
  auto sent = BetRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nBETPOS, 46);
  EXPECT_EQ(sent[0].nBTNIDX, 22);

  Manager()->SetEnableBettingBoards(false);
  platform::Image* sign = Manager()->bettingForbiddenEffect->forbiddenSprite.get();
  ADGameStepHandle::STEP = 15;
  Manager()->forbiddenButton->Press();
  Frames(3);
  EXPECT_EQ(sign->color.a, 0);
  ADGameStepHandle::STEP = 9;
  Manager()->forbiddenButton->Press();
  Frames(3);
  EXPECT_GT(sign->color.a, 0);
  Frames(120);  // shaken, shown a second, faded out, back where it stood
  EXPECT_EQ(sign->color.a, 0);
  EXPECT_EQ(sign->transform()->position(), Manager()->bettingForbiddenEffect->originVector);
}

TEST_F(ChipTest, RepeatAsksForLastRoundsBetsAndWaitsForTheNextStates) {
  Ready();
  BarButton(4)->Press();
  const auto sent = BetRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nBETPOS, 70);
  EXPECT_EQ(sent[0].nBTNIDX, 26);
  EXPECT_FALSE(BarButton(4)->interactable());
  EXPECT_FLOAT_EQ(BarButton(4)->image()->color.a, 0.8f);
  Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(dicetest::kValues));
  EXPECT_TRUE(BarButton(4)->interactable());
}

TEST_F(ChipTest, OwnOneChipBetFliesFromItsButtonAndShowsTheMoneyAsSent) {
  Ready();
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_GE_MUL, 24, 1000, 5000, -1000)}));
  const auto chips = Chips();
  ASSERT_EQ(chips.size(), 1u);
  const ADChipTag& chip = Tag(chips[0]);
  EXPECT_EQ(chip.chipKind, eAD_BUTTONLIST::_BTN_BETTING_3);
  EXPECT_EQ(chip.srcPos, BarButton(2)->transform()->position());
  EXPECT_EQ(chip.bettingPlace, P::_BET_ANIMAL_GE_MUL);
  EXPECT_EQ(chip.winUserIndex, -1);
  ADBettingBoardTag* board = Manager()->GetBetBoard(P::_BET_ANIMAL_GE_MUL);
  EXPECT_EQ(board->myBettingTotalText->text, NumberUtil::ToStringWithKMB(1000, false, 3, false, false));
  EXPECT_TRUE(board->myBetTotalTextObject->activeSelf());
  EXPECT_EQ(Manager()->myTotalBettingMoney, 1000);
  // The record's money is the money after the bet: it is not taken off again.
  EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 5000);
  EXPECT_EQ(ADMyInfoTag::Find()->gapMoney(), -1000);
  EXPECT_TRUE(Manager()->bIsBettingTime);

  // A second bet on the place adds to its label.
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_GE_MUL, 22, 100, 4900)}));
  EXPECT_EQ(board->myBettingTotalText->text, NumberUtil::ToStringWithKMB(1100, false, 3, false, false));
  EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 4900);
}

TEST_F(ChipTest, OwnRepeatedRoundFliesFromTheRepeatButtonWithTheLastRecordsMoney) {
  Ready();
  EffectSources(4);
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_GE, 26, 1000, 9000, -1000),
                                           BetOf(0, P::_BET_ANIMAL_HO, 26, 2000, 7000, -3000),
                                           BetOf(0, P::_BET_ANIMAL_GE_HO, 26, 1500, 5500, -4500)}));
  // 1,000 + 2,000 + (1,000 + 200 × 2 + 100) = 6 chips, all from the repeat button.
  const auto chips = Chips();
  ASSERT_EQ(chips.size(), 6u);
  for (auto e : chips) EXPECT_EQ(Tag(e).srcPos, BarButton(4)->transform()->position());
  EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 5500);
  EXPECT_EQ(ADMyInfoTag::Find()->gapMoney(), -4500);
  EXPECT_EQ(Manager()->myTotalBettingMoney, 4500);
  EXPECT_EQ(Manager()->myBettingMoney[P::_BET_ANIMAL_HO], 2000);
  EXPECT_EQ(Started("e_chip3", "Eff1"), 1);  // six chips
}

// A list that starts with a chip button and goes on with the fifth slot: the
// money shown is the last record's, the money after every bet of the list.
TEST_F(ChipTest, OwnMixedListShowsTheMoneyAfterItsLastRecord) {
  Ready();
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, static_cast<P>(45), 23, 200, 370819, -19561),
                                           BetOf(0, static_cast<P>(46), 26, 100000, 270819, 19255)}));
  EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 270819);
  EXPECT_EQ(ADMyInfoTag::Find()->gapMoney(), 19255);
  EXPECT_EQ(Manager()->myTotalBettingMoney, 100200);
}

TEST_F(ChipTest, OthersBetsHideTheirMoneyAndShowTheAllInOncePerRound) {
  Ready();
  Manager()->SetEnableBettingBoards(true);
  GamePlayer* other = Seat(2);
  ASSERT_NE(other, nullptr);
  const platform::Vector3 seatAt = other->transform()->position();
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(2, P::_BET_ANIMAL_SAE, 23, 200, 5000)}));
  ASSERT_EQ(Chips().size(), 1u);
  EXPECT_EQ(Tag(Chips()[0]).srcPos, seatAt);
  EXPECT_EQ(other->Have(), 5000);
  EXPECT_EQ(other->lbHave->color.a, 0);
  EXPECT_EQ(Manager()->myTotalBettingMoney, 0);
  EXPECT_EQ(ActiveAllIn(), 0);
  // Two bets leaving 150: the money as sent covers a chip, so no all-in
  // (taking the bets off it again would have made one).
  Send(ANIMALDICE_PK::R_42_BET,
       Broadcast({BetOf(2, P::_BET_ANIMAL_GE, 24, 1000, 1150), BetOf(2, P::_BET_ANIMAL_HO, 24, 1000, 150)}));
  EXPECT_EQ(other->Have(), 150);
  EXPECT_EQ(ActiveAllIn(), 0);

  // Money left below the smallest chip: the all-in effect at that seat, once.
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(2, P::_BET_ANIMAL_SAE, 25, 2000, 50)}));
  EXPECT_EQ(ActiveAllIn(), 1);
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(2, P::_BET_ANIMAL_GE, 22, 50, 0)}));
  EXPECT_EQ(ActiveAllIn(), 1);
  // Another player's all-in leaves the own boards on.
  EXPECT_TRUE(Manager()->GetBetBoard(P::_BET_ANIMAL_SAE)->bettingButton->interactable());

  Main()->ClearAll();
  Frames(2);
  EXPECT_EQ(ActiveAllIn(), 0);
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(2, P::_BET_ANIMAL_SAE, 25, 2000, 50)}));
  EXPECT_EQ(ActiveAllIn(), 1);
}

TEST_F(ChipTest, OwnAllInAndTheMaximumBetSwitchTheBoardsOff) {
  for (bool allIn : {true, false}) {
    SCOPED_TRACE(allIn ? "all in" : "maximum");
    Ready();
    Manager()->SetEnableBettingBoards(true);
    ADBettingBoardTag* board = Manager()->GetBetBoard(P::_BET_ANIMAL_DAK);
    ASSERT_TRUE(board->bettingButton->interactable());
    const std::int64_t amount = allIn ? 2000 : dicetest::kMaxBet;
    Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_DAK, 25, amount, allIn ? 40 : 100000)}));
    EXPECT_FALSE(board->bettingButton->interactable());
    EXPECT_TRUE(Manager()->forbiddenButton->gameObject()->activeSelf());
    TearDown();
    SetUp();
  }
}

// A bet of 10^11 (and the largest amount a body can carry) split into chips
// would be millions of entities: a place shows its largest chips up to its
// limit, says so in a warning naming the message, and its label the whole amount.
TEST_F(ChipTest, AHugeBetShowsAtMostAPlacesChipsLargestFirst) {
  Ready();
  platform::Log::Clear();
  constexpr std::int64_t kHuge = 100000000000;
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(2, P::_BET_ANIMAL_SAE, 25, kHuge, 5000)}));
  auto chips = Chips();
  ASSERT_EQ(chips.size(), static_cast<std::size_t>(ADChipSpawner::kMaxChipsOnPlace));
  for (auto e : chips) EXPECT_EQ(Tag(e).chipKind, eAD_BUTTONLIST::_BTN_BETTING_4);
  EXPECT_TRUE(platform::Log::Contains("animal dice: R_42_BET")) << "a warning names the message";
  // The place is full: more bets on it add no chip, other places still take theirs.
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_SAE, 22, 100, 4900),
                                           BetOf(0, P::_BET_ANIMAL_GE, 22, 100, 4800)}));
  EXPECT_EQ(Chips().size(), chips.size() + 1);
  const std::int64_t kMost = std::numeric_limits<std::int32_t>::max() * std::int64_t{100000000} + 99999999;
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_HO, 22, kMost, 0), BetOf(0, P::_BET_ANIMAL_HO, 22, kMost, 0)}));
  EXPECT_EQ(Chips().size(), chips.size() + 1 + ADChipSpawner::kMaxChipsOnPlace);
  EXPECT_EQ(Manager()->myBettingMoney[P::_BET_ANIMAL_HO], 2 * kMost);
}

TEST_F(ChipTest, BroadcastIgnoredBeforeTheSeatsOrWithNegativeMoney) {
  Ready();
  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(2, P::_BET_ANIMAL_SAE, 23, 200, -1)}));
  EXPECT_TRUE(Chips().empty());
  // A record on a place without a board shows no chip and keeps the rest.
  Send(ANIMALDICE_PK::R_42_BET,
       Broadcast({BetOf(2, static_cast<P>(11), 23, 200, 800), BetOf(2, P::_BET_ANIMAL_SAE, 23, 200, 600)}));
  EXPECT_EQ(Chips().size(), 1u);
  EXPECT_EQ(Seat(2)->Have(), 600);
}

}  // namespace
