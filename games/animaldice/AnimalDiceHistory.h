#pragma once
// The history panel of the animal dice table: a recycling list of the last
// rounds (newest first, at most 100), six bars of how often each animal came
// up in the listed rounds with the three most frequent highlighted, and the
// three pictures of the last round's dice. The server sends the history once
// (420202); the result sequence adds each new round.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "dispatch/PacketHandler.h"
#include "games/animaldice/AnimalDiceMessages.h"
#include "shell/list/ReuseScroller.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The six bars as the listed rounds give them (index = animal - 1).
struct ADDiceBars {
  std::array<float, 6> fill{};         // count / rounds (100 once the list is full), at most 1
  std::array<bool, 6> highlighted{};   // among the three most frequent, ties with the third included
  std::array<int, 6> count{};
  static ADDiceBars Of(const std::vector<st42_HISTORY>& rounds);
};

class ADHistoryListController : public ReuseScroller::BaseController<st42_HISTORY> {};

// One row: the three dice and the round's own result.
class ADHistoryItem : public ReuseScroller::BaseCell<st42_HISTORY> {
 public:
  std::array<platform::Ref<platform::Image>, 3> diceDisplays;
  platform::Ref<platform::Image> winCrownDisplay;
  std::vector<std::string> winCrownSprites;  // 0 a win, 2 a loss
  platform::Ref<platform::Text> winMoneyLabel;
  platform::Ref<platform::Image> tieOrNoBetImage;
  std::vector<std::string> diceSprites;  // by die value
  int winType = 0;
  std::int64_t winMoney = 0;
  void UpdateContent(const st42_HISTORY& item) override;
};

class ADHistoryPopup : public ResourceItemBase {
 public:
  static constexpr int HISTORY_ITEM_LIMIT = 100;
  // The current dice shown when no history has arrived.
  static constexpr int kDefaultDie = static_cast<int>(AnimalDice::eAD_DICE::_DICE5_DAK);

  platform::Ref<ADHistoryListController> historyScroll;
  std::array<std::string, 2> dicePercentBarSprites;  // ordinary, highlighted
  std::array<platform::Ref<platform::Image>, 6> dicePercentBars;
  std::array<std::string, 6> currentDiceSprites;
  std::array<platform::Ref<platform::Image>, 3> currentDice;
  std::vector<int> currentDiceValues;
  std::map<int, int> diceCount;
  bool bIsOpened = false;
  bool bHasHistoryReceived = false;
  std::int64_t testCount = 0;
  std::int32_t currentGameIndex = -1;

  static ADHistoryPopup* Find();

  void Start() override;

  const std::vector<st42_HISTORY>& List() const;
  void AddHistoryWithoutUpdate(std::int32_t gameIndex, int dice1, int dice2, int dice3, std::int64_t winMoney);
  void UpdateHistory();
  void AddHistory(std::int32_t gameIndex, int dice1, int dice2, int dice3, std::int64_t winMoney);
  void ModifyMoneySprite(std::int32_t gameIndex, std::int64_t winMoney);
  void ReorderScroll();
  void DeleteExceedData();
  void ChangeCurrentDie(int currentDieIndex, int die, bool bEnableAlpha);
  void SetCurrentGameIndex(std::int32_t gameIndex) { currentGameIndex = gameIndex; }
  void SetCurrentDiceValues(int dice1, int dice2, int dice3);
  void ResetCurrentDiceValue() { currentDiceValues.clear(); }
  void SetPercentage();
  void OnPanelOpen();
  // The history message: the list, the latest game index and the current dice.
  void Receive(const R_42_HISTORY& pk);
  // Designer tools: iterationCount random rounds numbered from testCount,
  // the list kept at 3 entries; removing the last or the given entry.
  void TestAddHistoryList(int dice1, int dice2, int dice3, int iterationCount);
  void TestRemoveHistory();
  void TestRemoveHistory(int index);

 private:
  std::vector<st42_HISTORY>& Data();
  void Redraw(bool reset);
};

// 420202: the table's history.
class ADHistory : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_HISTORY); }
  void Func() override;
};

// 420203: a bet list the table does not show; read and dropped so that the
// number has a handler.
class ADBetList : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_BETLIST); }
  void Func() override;
};

// Bet statistics per place; its table stays empty, and the result sequence
// reads how many previous-dice icons it animates.
class ADHistoryManager : public ResourceItemBase {
 public:
  std::map<int, int> statistics;
  int previousHistoryDiceCount = 3;
  void IncrementHistoryWhenBet(const std::vector<int>& bettings);
};
