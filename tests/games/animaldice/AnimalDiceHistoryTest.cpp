// The dice history: the bars and their highlights, the list capped at 100 and
// kept newest first, the current dice, the rows' result badges, and the
// recycling list building only the rows on screen.

#include <gtest/gtest.h>

#include "core/NumberUtil.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/RichText.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

using dicetest::AnimalDiceTest;

// Checks the dice history from its statistics up to the rows on screen. Round and RoundsWithCounts
// make records; the bar tests pass them straight to ADDiceBars::Of, while the table tests send
// them as R_42_HISTORY through the peer and read the popup's list, current dice, bars and rows.
// The popup's bars are compared with ADDiceBars::Of over the popup's own list, so both must follow
// the same rule. Rows are looked up only after a frame has passed since the message.
st42_HISTORY Round(std::int64_t index, int d1, int d2, int d3, std::int64_t result = 0) {
  st42_HISTORY h;
  h.stGAME_IDX = stINT64::FromInt64(index);
  h.nDICE1 = d1;
  h.nDICE2 = d2;
  h.nDICE3 = d3;
  h.stRESULTMONEY = stINT64::FromInt64(result);
  return h;
}

// Rounds whose dice give the counts of animals 1..6 (three dice a round).
std::vector<st42_HISTORY> RoundsWithCounts(std::array<int, 6> counts) {
  // The counts are laid out as one flat run of dice and cut into threes. {5, 5, 4, 4, 3, 0} gives
  // 21 dice and so 7 rounds, the first being 1, 1, 1 and the second 1, 1, 2.
  std::vector<int> dice;
  for (int a = 0; a < 6; ++a) dice.insert(dice.end(), static_cast<std::size_t>(counts[static_cast<std::size_t>(a)]), a + 1);
  std::vector<st42_HISTORY> out;
  // The test on i + 2 drops an incomplete last three and stays correct for an empty run, where
  // size() - 2 would wrap around. The counts must add up to a multiple of three for none to be
  // lost.
  for (std::size_t i = 0; i + 2 < dice.size(); i += 3)
    out.push_back(Round(static_cast<std::int64_t>(i), dice[i], dice[i + 1], dice[i + 2]));
  return out;
}

// The third highest count sets the limit, and every animal reaching it is lit. In {5, 5, 4, 4, 3,
// 0} the limit is 4, so four bars light up instead of three.
TEST(AnimalDiceBars, HighlightTheThreeMostFrequentWithTies) {
  struct Case {
    const char* what;
    std::array<int, 6> counts;
    std::array<bool, 6> highlighted;
  };
  const Case cases[] = {
      {"a tie with the third", {5, 5, 4, 4, 3, 0}, {true, true, true, true, false, false}},
      {"the lower animal first among equals", {0, 3, 3, 0, 3, 0}, {false, true, true, false, true, false}},
      {"three clear leaders", {1, 6, 2, 4, 5, 0}, {false, true, false, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rounds = RoundsWithCounts(c.counts);
    const ADDiceBars bars = ADDiceBars::Of(rounds);
    EXPECT_EQ(bars.count, c.counts);
    EXPECT_EQ(bars.highlighted, c.highlighted);
    // The bar is the count divided by the number of rounds, not of dice: 5 in 7 rounds fills about
    // 0.71. An animal can come up three times in a round, hence the cap at 1.
    for (std::size_t a = 0; a < 6; ++a)
      EXPECT_FLOAT_EQ(bars.fill[a], std::min(1.0f, static_cast<float>(c.counts[a]) / static_cast<float>(rounds.size())));
  }
}

TEST(AnimalDiceBars, ThreeEqualDiceCountThreeAndTheBarStopsAtFull) {
  // Animal 4 sits at index 3. Its three dice in one round would give 3.0 without the cap.
  const ADDiceBars one = ADDiceBars::Of({Round(1, 4, 4, 4)});
  EXPECT_EQ(one.count[3], 3);
  EXPECT_FLOAT_EQ(one.fill[3], 1.0f);
  // A full list divides by 100 whatever its length.
  std::vector<st42_HISTORY> full(100, Round(1, 2, 3, 3));
  const ADDiceBars bars = ADDiceBars::Of(full);
  EXPECT_FLOAT_EQ(bars.fill[1], 1.0f);
  EXPECT_FLOAT_EQ(bars.fill[2], 1.0f);
  // With 50 rounds the divisor is 50: animal 2 comes up 50 times and still fills the bar, where
  // dividing by 100 would give 0.5.
  full.resize(50);
  EXPECT_FLOAT_EQ(ADDiceBars::Of(full).fill[1], 1.0f);
  EXPECT_FLOAT_EQ(ADDiceBars::Of(std::vector<st42_HISTORY>(100, Round(1, 5, 1, 2))).fill[4], 1.0f);
  std::vector<st42_HISTORY> mixed(100, Round(1, 1, 2, 3));
  // Forty of the hundred rounds now hold a single 6, so animal 6 fills 40 / 100 = 0.4.
  for (int i = 0; i < 40; ++i) mixed[static_cast<std::size_t>(i)] = Round(i, 6, 2, 3);
  EXPECT_FLOAT_EQ(ADDiceBars::Of(mixed).fill[5], 0.4f);
}

TEST_F(AnimalDiceTest, HistoryKeepsTheMessagesFirstHundredNewestFirst) {
  BuildDice(0);
  R_42_HISTORY pk;
  // The dice stay within 1 to 6 and the results cycle through -1, 0 and 1. Rounds are sent in
  // rising order, the reverse of the order the list keeps.
  for (int i = 1; i <= 120; ++i) pk.lHISTORYS.push_back(Round(i, 1 + i % 6, 1 + (i + 1) % 6, 1 + (i + 2) % 6, i % 3 - 1));
  Send(ANIMALDICE_PK::R_42_HISTORY, pk);
  ADHistoryPopup* history = History();
  ASSERT_EQ(history->List().size(), 100u);
  // Rounds 101 to 120 are not listed, yet the current index below is 120: it comes from the whole
  // message, not from the capped list.
  EXPECT_EQ(history->List().front().stGAME_IDX.ToInt64(), 100);
  EXPECT_EQ(history->List().back().stGAME_IDX.ToInt64(), 1);
  EXPECT_EQ(history->currentGameIndex, 120);
  EXPECT_TRUE(history->bHasHistoryReceived);
  // The current dice are those of the latest round of the message.
  const st42_HISTORY& latest = pk.lHISTORYS.back();
  // Dice count from 1 and sprites from 0. Round 120 has the dice 1, 2 and 3, so the sprites at 0
  // and 2 are expected here.
  EXPECT_EQ(history->currentDice[0]->sprite, history->currentDiceSprites[static_cast<std::size_t>(latest.nDICE1 - 1)]);
  EXPECT_EQ(history->currentDice[2]->sprite, history->currentDiceSprites[static_cast<std::size_t>(latest.nDICE3 - 1)]);
  EXPECT_FLOAT_EQ(history->currentDice[1]->color.a, 1.0f);

  // A new round pushes out the oldest; the bars still divide by 100.
  history->AddHistory(121, 6, 6, 6, 50);
  ASSERT_EQ(history->List().size(), 100u);
  EXPECT_EQ(history->List().front().stGAME_IDX.ToInt64(), 121);
  EXPECT_EQ(history->List().back().stGAME_IDX.ToInt64(), 2);
  // Rounds 2 to 100 hold 50 sixes and the new round adds three, so the bar of animal 6 stands at
  // 53 / 100 = 0.53.
  const ADDiceBars bars = ADDiceBars::Of(history->List());
  EXPECT_FLOAT_EQ(history->dicePercentBars[5]->fillAmount(), bars.fill[5]);
  EXPECT_FLOAT_EQ(bars.fill[5], static_cast<float>(bars.count[5]) / 100.0f);
  for (std::size_t a = 0; a < 6; ++a)
    EXPECT_EQ(history->dicePercentBars[a]->sprite, history->dicePercentBarSprites[bars.highlighted[a] ? 1 : 0]);

  // The call changes the stored result of the listed round as well, which is what is read back
  // here.
  history->ModifyMoneySprite(121, -70);
  EXPECT_EQ(history->List().front().stRESULTMONEY.ToInt64(), -70);
  history->ModifyMoneySprite(5000, 1);  // not listed: nothing changes
  EXPECT_EQ(history->List().front().stRESULTMONEY.ToInt64(), -70);
}

TEST_F(AnimalDiceTest, GameIndexesAboveThirtyOneBitsAreCutBeforeTheyAreCompared) {
  BuildDice(0);
  R_42_HISTORY pk;
  // 4294967305 keeps only its low 32 bits, 9. It stands first in the message, yet it is the
  // current round and the front of the list, because 9 is compared with 8.
  pk.lHISTORYS = {Round(4294967296LL + 9, 1, 2, 3), Round(8, 4, 5, 6)};
  Send(ANIMALDICE_PK::R_42_HISTORY, pk);
  ADHistoryPopup* history = History();
  EXPECT_EQ(history->currentGameIndex, 9);
  ASSERT_EQ(history->List().size(), 2u);
  EXPECT_EQ(history->List().front().stGAME_IDX.ToInt64(), 9);
  EXPECT_EQ(history->currentDice[0]->sprite, history->currentDiceSprites[0]);
}

TEST_F(AnimalDiceTest, AnEmptyHistoryShowsTheDefaultDiceAndNoBars) {
  struct Case {
    const char* what;
    bool send;
  };
  for (const Case& c : {Case{"an empty history message", true}, Case{"no history within half a second", false}}) {
    SCOPED_TRACE(c.what);
    // The second case needs a table that has received no history, so the fixture is taken down and
    // set up again by hand.
    if (!c.send) {
      TearDown();
      SetUp();
    }
    BuildDice(0);
    if (c.send) Send(ANIMALDICE_PK::R_42_HISTORY, R_42_HISTORY{});
    // At sixty frames a second, 31 frames lie just past the half second after which the defaults
    // appear without a message.
    Frames(31);
    ADHistoryPopup* history = History();
    EXPECT_TRUE(history->List().empty());
    // An empty message sets the index to 0, while -1 remains when none has arrived; the dice and
    // bars look the same in both cases.
    EXPECT_EQ(history->currentGameIndex, c.send ? 0 : -1);
    for (auto& die : history->currentDice) {
      EXPECT_EQ(die->sprite, history->currentDiceSprites[4]);
      EXPECT_FLOAT_EQ(die->color.a, 1.0f);
    }
    for (auto& bar : history->dicePercentBars) {
      EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
      EXPECT_EQ(bar->sprite, history->dicePercentBarSprites[0]);
    }
  }
}

TEST_F(AnimalDiceTest, RowsShowTheResultAndOnlyVisibleRowsAreBuilt) {
  BuildDice(0);
  R_42_HISTORY pk;
  // The newest round comes first on screen, so round 100 with 2500 is row 0, round 99 with -1200
  // is row 1, and round 98 without a result is row 2.
  for (int i = 1; i <= 100; ++i) pk.lHISTORYS.push_back(Round(i, 1, 2, 3, i == 100 ? 2500 : i == 99 ? -1200 : 0));
  Send(ANIMALDICE_PK::R_42_HISTORY, pk);
  Frames(1);
  std::vector<ADHistoryItem*> rows;
  for (ADHistoryItem* item : platform::FindObjectsOfType<ADHistoryItem>(false)) rows.push_back(item);
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), 20u);  // a window of rows, not one per round
  // The rows are compared by position below, so they are put in the order of their data index
  // instead of the order in which the search found them.
  std::sort(rows.begin(), rows.end(), [](ADHistoryItem* a, ADHistoryItem* b) { return a->dataIndex < b->dataIndex; });
  struct Want {
    std::int64_t money;
    std::string text;
    bool badge, noResult;
    std::string crown;
  };
  const Want wants[] = {
      {2500, NumberUtil::ToStringWithKMB(2500, false, 3, false, true), true, false, "ad_crown_win"},
      {-1200, NumberUtil::ToStringWithKMB(-1200, false, 3, false, true), true, false, "ad_crown_lose"},
      {0, "", false, true, ""},
  };
  for (std::size_t i = 0; i < std::size(wants); ++i) {
    SCOPED_TRACE(i);
    ADHistoryItem* row = rows[i];
    EXPECT_EQ(row->winMoney, wants[i].money);
    EXPECT_EQ(row->winMoneyLabel->text, wants[i].text);
    EXPECT_EQ(row->winCrownDisplay->gameObject()->activeSelf(), wants[i].badge);
    EXPECT_EQ(row->tieOrNoBetImage->gameObject()->activeSelf(), wants[i].noResult);
    // Rows without a result hide the crown, so its sprite is compared only where the badge shows.
    if (wants[i].badge) {
      EXPECT_EQ(row->winCrownDisplay->sprite, wants[i].crown);
    }
    EXPECT_EQ(row->diceDisplays[1]->sprite, "ad_dice_2");
  }
  EXPECT_EQ(rows[0]->winMoneyLabel->color, platform::Color::green());
  EXPECT_EQ(rows[1]->winMoneyLabel->color, platform::Color(1, 0.42f, 0.42f, 1));
}

// The panel's tab opens it over the table and closes it past the right edge.
TEST_F(AnimalDiceTest, TheHistoryTabOpensAndClosesThePanel) {
  BuildDice(0);
  ADHistoryPopup* panel = History();
  ASSERT_NE(panel, nullptr);
  platform::Transform* found = panel->transform()->Find("HistoryTab");
  ASSERT_NE(found, nullptr);
  auto* tab = found->gameObject()->GetComponent<platform::Button>();
  ASSERT_NE(tab, nullptr);
  auto* rect = panel->GetComponent<platform::RectTransform>();
  EXPECT_FALSE(panel->bIsOpened);
  EXPECT_GT(rect->anchoredPosition().x, 0) << "closed: past the right edge";
  // No frame passes between the press and the checks: the flag and the position must both change
  // within the press itself.
  tab->Press();
  EXPECT_TRUE(panel->bIsOpened);
  EXPECT_LT(rect->anchoredPosition().x, 0) << "open: on the table";
  tab->Press();
  EXPECT_FALSE(panel->bIsOpened);
  EXPECT_GT(rect->anchoredPosition().x, 0);
}

}  // namespace
