#pragma once
// The round's win store: the winning places in the server's order and, per
// winning place and screen seat 0 to 10, the win money that chips still have
// to cover. The marking system takes one chip's value off it at a time; the
// payout spawns chips for what is left.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceItemBase.h"
#include "games/animaldice/ADBetPlace.h"

namespace platform {
class SkeletonDataAsset;
class SkeletonGraphic;
class Image;
}  // namespace platform

class ADResultPartInfoStoring : public ResourceItemBase {
 public:
  static inline const std::string kSpineAlphaList = "ADspineAlphaTime";
  static constexpr int kGapBoardOrder = 29;
  static constexpr int kAnimalBoardOrder = 5052;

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
  // Kept by tools without a caller in the round.
  std::map<eADBetPlace, std::int64_t> winPlaceMoney;
  std::map<eADBetPlace, std::map<eAD_BUTTONLIST, int>> totalChips;
  // The own win or lose animation on the screen, and the effects' skeletons.
  platform::Ref<platform::SkeletonGraphic> winLoseSpine;
  std::shared_ptr<platform::SkeletonDataAsset> multiplierSpine;
  std::shared_ptr<platform::SkeletonDataAsset> resultBoardSpine;

  static ADResultPartInfoStoring* Find();
  void Start() override;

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

  // The board effect kind of a place's size: 1 big, 2 small, 3 horizontal, 4 vertical; -1 for none.
  int CategorizeGapSideBoard(int boardIndex) const;
  // "win_board_" + effectIndex at the board of betBoardIndex.
  void PlayGapSideBoard(int effectIndex, int betBoardIndex);
  // "animal_" + (effectIndex / 10) at the board of place effectIndex.
  void PlayAnimalBoard(int effectIndex);
  // "win_board_1" at the board of place effectIndex.
  void PlayAnimalEdgeBoard(int effectIndex);

  // The own win animation ("win2" or "win3"), shown at once, with its sound.
  void TestSpineWin(float alphaTime, int winAnimIndex);
  void TestSpineLose(float alphaTime);
  // Fades the win or lose animation out over 1 s and empties its track.
  void TestSpineClear();
  // Shows or hides the image registered as "ADTipBlock".
  void TestBlock(bool bEnable);
  // Tools without a caller in the round.
  void SetWinnerPlace(const std::vector<eADBetPlace>& places);
  static void IncrementChipsOnBoard(std::map<eADBetPlace, std::map<eAD_BUTTONLIST, int>>& board, eADBetPlace place,
                                    eAD_BUTTONLIST kind);
  // Three distinct random places of the place-size list as the winners.
  void TestWinnerBetPlace();

 private:
  void PlayBoardEffect(const std::string& animation, eADBetPlace place, int order);
  void ShowWinLoseAtOnce(float alphaTime);
};
