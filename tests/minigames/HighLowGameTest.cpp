// The high-low game's shared state: a final result reaches the histories
// before its own subscribers, the gold shows on a pad only when one exists,
// and the round's amounts clear together.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/highlow/HighLowGame.h"

namespace {

TEST(HighLowGame, AResultIsAnnouncedToTheHistoriesFirstAndTheGoldToAPadOnlyWhenThereIsOne) {
  HighLowGame::ResetForTests();
  std::vector<std::string> order;
  HighLowGame::onDiceResultEnd.Add([&](const R_00_DS_RESULT_DICE& r) { order.push_back("end " + std::to_string(r.nSCORE)); });
  HighLowGame::onHistoryAdd.Add([&](const R_00_DS_RESULT_DICE& r) { order.push_back("history " + std::to_string(r.nSCORE)); });
  R_00_DS_RESULT_DICE result;
  result.nSCORE = 11;
  HighLowGame::AnnounceResult(result);
  HighLowGame::Enqueue(result);
  EXPECT_EQ(order, (std::vector<std::string>{"history 11", "end 11", "history 11"}));

  HighLowGame::MyGold(500);  // no pad: stored only
  EXPECT_EQ(HighLowGame::myGold, 500);
  std::vector<std::int64_t> shown;
  HighLowGame::padGoldLabel = [&](std::int64_t g) { shown.push_back(g); };
  HighLowGame::MyGold(12'345'678'901);
  EXPECT_EQ(HighLowGame::myGold, 12'345'678'901);
  EXPECT_EQ(shown, std::vector<std::int64_t>{12'345'678'901});

  HighLowMainPad::betMoney = 3000;
  HighLowMainPad::currentBet = 2000;
  HighLowMainPad::Clear();
  EXPECT_EQ(HighLowMainPad::betMoney, 0);
  EXPECT_EQ(HighLowMainPad::currentBet, 0);
  HighLowGame::ResetForTests();
}

}  // namespace
