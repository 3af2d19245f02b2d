#pragma once
// The round's win store: the winning places in the server's order and, per
// winning place and screen seat 0 to 10, the win money that chips still have
// to cover. The marking system takes one chip's value off it at a time; the
// payout spawns chips for what is left.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/ResourceItemBase.h"
#include "games/animaldice/ADBetPlace.h"

class ADResultPartInfoStoring : public ResourceItemBase {
 public:
  // Screen seats a place's seat map holds: 0 to 10.
  static constexpr int kSeatEntries = 11;
  // The seat index of "no winner".
  static constexpr int kNoWinner = 99;

  std::vector<eADBetPlace> winBetPlace;
  std::map<eADBetPlace, std::map<int, std::int64_t>> winningUsersChips;
  int currentLoseChips = 0;
  int currentWinChips = 0;
  bool bHasMultiplierPlayed = false;
  bool bHasResultBoardEffectPlayed = false;
  bool bHasCopiedWinLoseChipInfo = false;

  static ADResultPartInfoStoring* Find();

  // Appends the places and gives each a seat map with seats 0 to 10.
  void SetWinBetPlace(const std::vector<std::int32_t>& winBetPlaceList);
  void InitWinningDic();
  // The money of a seat at a winning place. A place that has no seat map yet
  // (a winner who arrived late) gets one on the spot.
  void SetWinningDic(eADBetPlace place, int userIndex, std::int64_t winMoney);
  // Takes one chip's value off the lowest seat whose money covers it:
  // (seat, true); (99, false) when none does.
  std::pair<int, bool> TestMinusFromChipToWinInfo(eADBetPlace betPlace, eAD_BUTTONLIST bettingChip);
  bool IsWinPlace(eADBetPlace place) const;
  // Empties the store for the next round.
  void ResetForNewGame();
};
