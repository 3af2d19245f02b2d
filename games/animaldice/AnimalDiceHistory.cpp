/*
 * Keeps the table's past rounds in the scroll list's own cell data and derives the bars and the
 * current dice from them. ADHistory::Func reads the server message and hands it to Receive, which
 * appends the rounds, then trims, sorts, redraws and recounts through UpdateHistory; AddHistory
 * does the same for one new round. The list is meant to stand newest first, so its back is the
 * oldest round, and code that appends must sort afterwards. Without a popup in the scene the
 * message is read and dropped.
 */
#include "games/animaldice/AnimalDiceHistory.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "platform/engine/Chain.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/ui/UGUIUtil.h"

namespace {

constexpr int kAnimals = 6;

bool ValidDie(int die) { return die >= 1 && die <= kAnimals; }

}  // namespace

// ---- Bars -----------------------------------------------------------------------------

ADDiceBars ADDiceBars::Of(const std::vector<st42_HISTORY>& rounds) {
  // Worked example: rounds (5,5,1) and (5,2,1) give counts 2, 1, 0, 0, 3, 0. The divisor is 2, so
  // the fills are 1.0, 0.5, 0, 0, 1.0 (1.5 capped) and 0; the third highest count is 1, so animals
  // 5, 1 and 2 are highlighted.
  ADDiceBars bars;
  for (const st42_HISTORY& r : rounds)
    for (int die : {r.nDICE1, r.nDICE2, r.nDICE3})
      if (ValidDie(die)) ++bars.count[static_cast<std::size_t>(die - 1)];
  const std::size_t n = rounds.size();
  // The divisor counts rounds, not dice, so an animal shown twice in one round can push the share
  // above 1; the min below caps it. An empty list gives divisor 0 and empty bars.
  const double divisor = n >= static_cast<std::size_t>(ADHistoryPopup::HISTORY_ITEM_LIMIT)
                             ? ADHistoryPopup::HISTORY_ITEM_LIMIT
                             : static_cast<double>(n);
  for (int a = 0; a < kAnimals; ++a) {
    const auto i = static_cast<std::size_t>(a);
    bars.fill[i] = divisor > 0 ? static_cast<float>(std::min(bars.count[i] / divisor, 1.0)) : 0.0f;
  }
  // Highest count first; equal counts keep the lower animal first.
  std::array<int, kAnimals> order{0, 1, 2, 3, 4, 5};
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return bars.count[static_cast<std::size_t>(a)] > bars.count[static_cast<std::size_t>(b)];
  });
  // With fewer than three different animals in the list this is 0, and all six bars count as
  // highlighted.
  const int threshold = bars.count[static_cast<std::size_t>(order[2])];
  for (int k = 0; k < kAnimals; ++k) {
    const auto i = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
    bars.highlighted[i] = k < 3 || bars.count[i] >= threshold;
  }
  return bars;
}

// ---- ADHistoryItem --------------------------------------------------------------------

void ADHistoryItem::UpdateContent(const st42_HISTORY& item) {
  const int dice[3] = {item.nDICE1, item.nDICE2, item.nDICE3};
  for (std::size_t i = 0; i < 3; ++i) {
    platform::Image* picture = diceDisplays[i].get();
    // A negative die turns into a huge unsigned value and fails the range check, so the picture
    // keeps its former sprite. Here the die value is the index itself, unlike currentDiceSprites,
    // which starts at animal 1.
    const auto die = static_cast<std::size_t>(dice[i]);
    if (picture && die < diceSprites.size()) picture->sprite = diceSprites[die];
  }
  winMoney = item.stRESULTMONEY.ToInt64();
  platform::Text* label = winMoneyLabel.get();
  platform::Image* badge = winCrownDisplay.get();
  platform::Image* noResult = tieOrNoBetImage.get();
  // A row object is reused for other rounds, so whatever the zero branch below hides must be
  // switched on again first.
  if (label) {
    label->text = NumberUtil::ToStringWithKMB(winMoney, false, 3, false, true);
    label->gameObject()->SetActive(true);
  }
  if (badge) badge->gameObject()->SetActive(true);
  if (noResult) noResult->gameObject()->SetActive(false);
  const auto crown = [&](std::size_t i) {
    if (badge && i < winCrownSprites.size()) badge->sprite = winCrownSprites[i];
  };
  if (winMoney > 0) {
    if (label) label->color = platform::Color::green();
    crown(0);
  } else if (winMoney < 0) {
    // A red light enough to read on the history's dark rows.
    if (label) label->color = platform::Color(1, 0.42f, 0.42f, 1);
    crown(2);
  } else {
    if (label) {
      label->text.clear();
      label->gameObject()->SetActive(false);
    }
    if (badge) badge->gameObject()->SetActive(false);
    if (noResult) noResult->gameObject()->SetActive(true);
  }
}

// ---- ADHistoryPopup -------------------------------------------------------------------

ADHistoryPopup* ADHistoryPopup::Find() {
  // Get throws when no popup is registered; callers get null instead and must check for it.
  try {
    return ResourceContainer::Get<ADHistoryPopup>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

void ADHistoryPopup::Start() {
  ResourceItemBase::Start();
  for (int a = 1; a <= kAnimals; ++a) diceCount[a] = 0;
  for (auto& bar : dicePercentBars)
    if (platform::Image* b = bar.get()) b->SetFillAmount(0);
  if (ADHistoryListController* list = historyScroll.get()) list->SetCellDataCapacity(HISTORY_ITEM_LIMIT);
  // The default dice wait half a second so that a history arriving in that time wins. The callback
  // holds a Ref and tests it, as the popup may be gone by then.
  platform::StartChain(this).Wait(0.5f).Call([ref = platform::Ref<ADHistoryPopup>(this)] {
    ADHistoryPopup* self = ref.get();
    if (!self || self->bHasHistoryReceived) return;
    for (int i = 0; i < 3; ++i) self->ChangeCurrentDie(i, kDefaultDie, true);
  });
}

// Writers need a list and get an exception without one, while List gives readers an empty one.
std::vector<st42_HISTORY>& ADHistoryPopup::Data() {
  ADHistoryListController* list = historyScroll.get();
  if (!list) throw std::logic_error("ADHistoryPopup: no history list");
  return list->MutableCellData();
}

const std::vector<st42_HISTORY>& ADHistoryPopup::List() const {
  static const std::vector<st42_HISTORY> none;
  const ADHistoryListController* list = historyScroll.get();
  return list ? list->CellData() : none;
}

void ADHistoryPopup::Redraw(bool reset) {
  if (ADHistoryListController* list = historyScroll.get()) list->ReloadData(reset);
}

// Appends at the back whatever the index, without sorting, redrawing or recounting; the caller
// does that once after its last round.
void ADHistoryPopup::AddHistoryWithoutUpdate(std::int32_t gameIndex, int dice1, int dice2, int dice3,
                                             std::int64_t winMoney) {
  st42_HISTORY h;
  h.stGAME_IDX = stINT64::FromInt64(gameIndex);
  h.nDICE1 = dice1;
  h.nDICE2 = dice2;
  h.nDICE3 = dice3;
  h.stRESULTMONEY = stINT64::FromInt64(winMoney);
  Data().push_back(h);
}

void ADHistoryPopup::UpdateHistory() {
  auto& data = Data();
  for (int removed = 0; static_cast<int>(data.size()) > HISTORY_ITEM_LIMIT && removed < 200; ++removed)
    data.pop_back();
  ReorderScroll();
  Redraw(false);
  SetPercentage();
}

void ADHistoryPopup::AddHistory(std::int32_t gameIndex, int dice1, int dice2, int dice3, std::int64_t winMoney) {
  auto& data = Data();
  // Makes room before the append: 100 rounds become 99, then 100 again. Popping after the append
  // but before the sort would remove the new round.
  if (static_cast<int>(data.size()) >= HISTORY_ITEM_LIMIT) data.pop_back();
  AddHistoryWithoutUpdate(gameIndex, dice1, dice2, dice3, winMoney);
  ReorderScroll();
  Redraw(false);
  SetPercentage();
}

void ADHistoryPopup::TestAddHistoryList(int, int, int, int iterationCount) {
  auto& data = Data();
  for (int i = 0; i < iterationCount; ++i) {
    AddHistoryWithoutUpdate(static_cast<std::int32_t>(testCount++), platform::Random::Range(1, 7),
                            platform::Random::Range(1, 7), platform::Random::Range(1, 7), 0);
    // Sorting before the cut drops the lowest numbers: from an empty list and testCount 0, five
    // iterations leave rounds 4, 3 and 2.
    ReorderScroll();
    while (data.size() > 3) data.pop_back();
  }
  UpdateHistory();
}

void ADHistoryPopup::TestRemoveHistory() {
  auto& data = Data();
  if (!data.empty()) data.pop_back();
  UpdateHistory();
}

// The index is a row position, not a game index; one out of range removes nothing.
void ADHistoryPopup::TestRemoveHistory(int index) {
  auto& data = Data();
  if (index >= 0 && index < static_cast<int>(data.size())) data.erase(data.begin() + index);
  UpdateHistory();
}

// Changes the first round with this index, or none. The bars depend on dice alone, so they need no
// recount.
void ADHistoryPopup::ModifyMoneySprite(std::int32_t gameIndex, std::int64_t winMoney) {
  for (st42_HISTORY& h : Data())
    if (AnimalDice::GameIndex32(h.stGAME_IDX) == gameIndex) {
      h.stRESULTMONEY = stINT64::FromInt64(winMoney);
      break;
    }
  Redraw(false);
}

void ADHistoryPopup::ReorderScroll() {
  auto& data = Data();
  std::stable_sort(data.begin(), data.end(), [](const st42_HISTORY& a, const st42_HISTORY& b) {
    return a.stGAME_IDX.ToInt64() > b.stGAME_IDX.ToInt64();
  });
}

void ADHistoryPopup::DeleteExceedData() {
  auto& data = Data();
  if (data.size() >= 2) data.pop_back();
}

void ADHistoryPopup::ChangeCurrentDie(int currentDieIndex, int die, bool bEnableAlpha) {
  if (currentDieIndex < 0 || currentDieIndex >= 3 || !ValidDie(die)) return;
  platform::Image* picture = currentDice[static_cast<std::size_t>(currentDieIndex)].get();
  if (!picture) return;
  picture->sprite = currentDiceSprites[static_cast<std::size_t>(die - 1)];
  if (bEnableAlpha && picture->color.a != 1.0f) UGUIUtil::SetAlpha(picture, 1.0f, true);
}

void ADHistoryPopup::SetCurrentDiceValues(int dice1, int dice2, int dice3) {
  // Appends, so values pile up until ResetCurrentDiceValue is called.
  currentDiceValues.insert(currentDiceValues.end(), {dice1, dice2, dice3});
}

void ADHistoryPopup::SetPercentage() {
  const ADDiceBars bars = ADDiceBars::Of(List());
  for (std::size_t i = 0; i < dicePercentBars.size(); ++i) {
    platform::Image* bar = dicePercentBars[i].get();
    if (!bar) continue;
    bar->SetFillAmount(bars.fill[i]);
    bar->sprite = dicePercentBarSprites[bars.highlighted[i] ? 1 : 0];
  }
}

void ADHistoryPopup::OnPanelOpen() {
  // One method serves both directions: each call flips the state, and the resetting reload runs on
  // closing.
  const bool closing = bIsOpened;
  bIsOpened = !bIsOpened;
  if (closing) Redraw(true);
}

void ADHistoryPopup::Receive(const R_42_HISTORY& pk) {
  // Set first, so that the delayed call in Start leaves the received dice alone.
  bHasHistoryReceived = true;
  std::int32_t latest = 0;
  auto& data = Data();
  for (const st42_HISTORY& h : pk.lHISTORYS) {
    const std::int32_t index = AnimalDice::GameIndex32(h.stGAME_IDX);
    // Taken before the limit check, so rounds the list has no room for still count. An empty
    // message leaves it at 0.
    if (index > latest) latest = index;
    // A round past the limit would be appended and removed again at once:
    // the list keeps the message's first 100 rounds.
    if (static_cast<int>(data.size()) >= HISTORY_ITEM_LIMIT) continue;
    AddHistoryWithoutUpdate(index, h.nDICE1, h.nDICE2, h.nDICE3, h.stRESULTMONEY.ToInt64());
  }
  // With no rounds the list and the bars stay as they are.
  if (!pk.lHISTORYS.empty()) UpdateHistory();
  currentGameIndex = latest;
  ReorderScroll();
  if (pk.lHISTORYS.empty()) {
    for (int i = 0; i < 3; ++i) ChangeCurrentDie(i, kDefaultDie, true);
    return;
  }
  // Searches the message rather than the list, because the latest round may not have been added.
  for (const st42_HISTORY& h : pk.lHISTORYS)
    if (AnimalDice::GameIndex32(h.stGAME_IDX) == latest) {
      ChangeCurrentDie(0, h.nDICE1, true);
      ChangeCurrentDie(1, h.nDICE2, true);
      ChangeCurrentDie(2, h.nDICE3, true);
      break;
    }
}

// ---- Handlers ---------------------------------------------------------------------------

void ADHistory::Func() {
  const auto pk = wire::TryRead<R_42_HISTORY>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  if (ADHistoryPopup* popup = ADHistoryPopup::Find()) popup->Receive(*pk);
}

void ADBetList::Func() { (void)wire::TryRead<R_42_BETLIST>(SubGameSocket::m_bytebuffer); }

void ADHistoryManager::IncrementHistoryWhenBet(const std::vector<int>& bettings) {
  for (int place : bettings)
    if (auto it = statistics.find(place); it != statistics.end()) ++it->second;
}
