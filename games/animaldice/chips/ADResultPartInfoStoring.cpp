#include "games/animaldice/chips/ADResultPartInfoStoring.h"

#include <algorithm>
#include <stdexcept>

#include "core/ResourceContainer.h"
#include "games/animaldice/ADChipBetting.h"

ADResultPartInfoStoring* ADResultPartInfoStoring::Find() {
  try {
    return ResourceContainer::Get<ADResultPartInfoStoring>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

void ADResultPartInfoStoring::SetWinBetPlace(const std::vector<std::int32_t>& winBetPlaceList) {
  for (std::int32_t p : winBetPlaceList) winBetPlace.push_back(static_cast<eADBetPlace>(p));
  InitWinningDic();
}

void ADResultPartInfoStoring::InitWinningDic() {
  for (eADBetPlace place : winBetPlace) {
    auto& seats = winningUsersChips[place];
    for (int k = 0; k < kSeatEntries; ++k) seats.try_emplace(k, 0);
  }
}

void ADResultPartInfoStoring::SetWinningDic(eADBetPlace place, int userIndex, std::int64_t winMoney) {
  auto [seats, made] = winningUsersChips.try_emplace(place);
  if (made)
    for (int k = 0; k < kSeatEntries; ++k) seats->second.try_emplace(k, 0);
  seats->second[userIndex] = winMoney;
}

std::pair<int, bool> ADResultPartInfoStoring::TestMinusFromChipToWinInfo(eADBetPlace betPlace,
                                                                         eAD_BUTTONLIST bettingChip) {
  if (ADChipBettingManager::CheckIsEmpty(winningUsersChips, betPlace)) return {kNoWinner, false};
  auto& seats = winningUsersChips.find(betPlace)->second;
  ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  const std::int64_t value = ante ? ante->ValueOf(bettingChip) : -1;
  // A chip without a known value covers nothing (and would add money back).
  if (value <= 0) return {kNoWinner, false};
  const int entries = static_cast<int>(seats.size());
  for (int k = 0; k < entries; ++k) {
    auto money = seats.find(k);
    if (money == seats.end() || money->second == 0) continue;
    if (money->second >= value) {
      money->second -= value;
      return {k, true};
    }
  }
  return {kNoWinner, false};
}

bool ADResultPartInfoStoring::IsWinPlace(eADBetPlace place) const {
  return std::find(winBetPlace.begin(), winBetPlace.end(), place) != winBetPlace.end();
}

void ADResultPartInfoStoring::ResetForNewGame() {
  winBetPlace.clear();
  winningUsersChips.clear();
  currentLoseChips = 0;
  currentWinChips = 0;
  bHasMultiplierPlayed = false;
  bHasResultBoardEffectPlayed = false;
}
