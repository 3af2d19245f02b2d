/*
 * Keeps the winning places of a round with the win money that chips still have to cover, and plays
 * the board effects and the own win or lose animation. Normally the places come in first and open
 * zeroed seat maps, then the seats' money is written, and chips are taken off it until
 * ResetForNewGame empties the store. The board effects share one function and one flag, so the
 * triumph sound is played once a round. The win and lose animations share one graphic and one
 * named list of time containers.
 */
#include "games/animaldice/chips/ADResultPartInfoStoring.h"

#include <algorithm>
#include <stdexcept>

#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/chips/ADResultEffectItems.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Random.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

ADResultPartInfoStoring* ADResultPartInfoStoring::Find() {
  try {
    // Get throws when nothing is registered; callers get a null pointer to test instead.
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
    // Seats that already have an entry keep their amount, so a second call of SetWinBetPlace in
    // the same round does not wipe money written before.
    for (int k = 0; k < kSeatEntries; ++k) seats.try_emplace(k, 0);
  }
}

void ADResultPartInfoStoring::SetWinningDic(eADBetPlace place, int userIndex, std::int64_t winMoney) {
  auto [seats, made] = winningUsersChips.try_emplace(place);
  if (made)
    for (int k = 0; k < kSeatEntries; ++k) seats->second.try_emplace(k, 0);
  // Replaces the amount and does not add to it: 3000 followed by 5000 for the same seat leaves
  // 5000.
  seats->second[userIndex] = winMoney;
}

// A chip is covered by one seat alone, never by several together. Example: seats 2 and 5 hold 500
// and 3000 and the chip is worth 1000. Seat 2 is passed over, seat 5 drops to 2000 and the result
// is (5, true). The 500 stays in the store until a smaller chip takes from it or the round is
// reset.
std::pair<int, bool> ADResultPartInfoStoring::TestMinusFromChipToWinInfo(eADBetPlace betPlace,
                                                                         eAD_BUTTONLIST bettingChip) {
  if (ADChipBettingManager::CheckIsEmpty(winningUsersChips, betPlace)) return {kNoWinner, false};
  auto& seats = winningUsersChips.find(betPlace)->second;
  ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  // Missing chip settings give -1, which the test below turns away like an unknown value.
  const std::int64_t value = ante ? ante->ValueOf(bettingChip) : -1;
  // A chip without a known value covers nothing (and would add money back).
  if (value <= 0) return {kNoWinner, false};
  const int entries = static_cast<int>(seats.size());
  // The map is sorted by seat, so the walk goes upward from seat 0 and the lowest fitting seat
  // wins. With the 11 prepared entries it ends before key 11.
  for (auto money = seats.lower_bound(0); money != seats.end() && money->first < entries; ++money) {
    if (money->second == 0) continue;
    if (money->second >= value) {
      money->second -= value;
      return {money->first, true};
    }
  }
  return {kNoWinner, false};
}

bool ADResultPartInfoStoring::IsWinPlace(eADBetPlace place) const {
  return std::find(winBetPlace.begin(), winBetPlace.end(), place) != winBetPlace.end();
}

void ADResultPartInfoStoring::ResetForNewGame() {
  // SetWinBetPlace appends, so without this clearing the places of the last round would still
  // count as winning.
  winBetPlace.clear();
  winningUsersChips.clear();
  currentLoseChips = 0;
  currentWinChips = 0;
  bHasMultiplierPlayed = false;
  bHasResultBoardEffectPlayed = false;
}

void ADResultPartInfoStoring::Start() {
  ResourceItemBase::Start();
  // Every animation that starts on the win or lose animation starts from the setup pose.
  if (platform::SkeletonGraphic* spine = winLoseSpine.get())
    spine->AnimationState().Start.Add([ref = platform::Ref<platform::SkeletonGraphic>(spine)](platform::TrackEntry*) {
      // The handler can be called long after Start has returned, so it holds a Ref that it tests
      // and not the raw pointer.
      if (ref) ref->Skeleton().SetToSetupPose();
    });
}

int ADResultPartInfoStoring::CategorizeGapSideBoard(int boardIndex) const {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  // -1 stands both for a missing manager and for a size without a board effect.
  if (!manager) return -1;
  switch (manager->CategorizeBetPlace(static_cast<eADBetPlace>(boardIndex))) {
    case eAD_BettingPlaceSize::BIG_BOARD: return 1;
    case eAD_BettingPlaceSize::SMALL_UPLOW_BOARD: return 2;
    case eAD_BettingPlaceSize::GAP_VERTICAL_BOARD: return 4;
    case eAD_BettingPlaceSize::GAP_HORIZONTAL_BOARD: return 3;
    default: return -1;
  }
}

void ADResultPartInfoStoring::PlayBoardEffect(const std::string& animation, eADBetPlace place, int order) {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  ADBettingBoardTag* board = manager ? manager->GetBetBoard(place) : nullptr;
  EffectData data(resultBoardSpine, animation, 1.0f, "ADResultSpine");
  data.hideType = ESpineHide::Alpha;
  auto* item = ResourcePool::Pop<ADSpineBoardResultEffectItem>(data);
  // Leaving here keeps the sound flag unset, so the next board effect of the round can still play
  // the sound.
  if (!item) return;
  item->SetSortingLayer("WorldForward", order);
  // A place without a board still gets its effect, at the position the item already has.
  if (board) item->transform()->SetPosition(board->transform()->position());
  item->Play();
  if (!bHasResultBoardEffectPlayed) {
    if (Sound* sound = Sound::Instance()) sound->EffPlay("AD_Triumphant1", 1);
    bHasResultBoardEffectPlayed = true;
  }
}

void ADResultPartInfoStoring::PlayGapSideBoard(int effectIndex, int betBoardIndex) {
  PlayBoardEffect("win_board_" + std::to_string(effectIndex), static_cast<eADBetPlace>(betBoardIndex), kGapBoardOrder);
}

void ADResultPartInfoStoring::PlayAnimalBoard(int effectIndex) {
  // The integer division drops the last digit: 34 plays "animal_3", while the effect still goes to
  // place 34.
  PlayBoardEffect("animal_" + std::to_string(effectIndex / 10), static_cast<eADBetPlace>(effectIndex),
                  kAnimalBoardOrder);
}

void ADResultPartInfoStoring::PlayAnimalEdgeBoard(int effectIndex) {
  PlayBoardEffect("win_board_1", static_cast<eADBetPlace>(effectIndex), kGapBoardOrder);
}

void ADResultPartInfoStoring::ShowWinLoseAtOnce(float alphaTime) {
  // The container made here is completed at once with the list: the
  // animation is opaque immediately.
  TimeContainer fade(kSpineAlphaList, alphaTime, false);
  // The order matters: the clear completes only containers already in the list. Made after it, the
  // new fade would run over alphaTime.
  TimeContainer::ContainClear(kSpineAlphaList, false);
  platform::SkeletonGraphic* spine = winLoseSpine.get();
  if (spine && spine->skeletonDataAsset) {
    spine->AnimationState().ClearTrack(0);
    CC::AlphaTween(spine, 1.0f, fade);
  }
}

void ADResultPartInfoStoring::TestSpineWin(float alphaTime, int winAnimIndex) {
  ShowWinLoseAtOnce(alphaTime);
  if (Sound* sound = Sound::Instance()) sound->EffPlay("AD_Win", 1);
  platform::SkeletonGraphic* spine = winLoseSpine.get();
  if (!spine || !spine->skeletonDataAsset) return;
  // An index other than 2 or 3 still shows the graphic and plays the sound, but starts no
  // animation.
  if (winAnimIndex == 3) SpineUtil::Play(spine, "win3", false, 0);
  else if (winAnimIndex == 2) SpineUtil::Play(spine, "win2", false, 0);
}

void ADResultPartInfoStoring::TestSpineLose(float alphaTime) {
  ShowWinLoseAtOnce(alphaTime);
  platform::SkeletonGraphic* spine = winLoseSpine.get();
  if (spine && spine->skeletonDataAsset) SpineUtil::Play(spine, "lose", false, 0);
  if (Sound* sound = Sound::Instance()) sound->EffPlay("AD_Lose", 1);
}

void ADResultPartInfoStoring::TestSpineClear() {
  platform::SkeletonGraphic* spine = winLoseSpine.get();
  if (!spine) return;
  CC::AlphaTween(spine, 0.0f, TimeContainer(kSpineAlphaList, 1.0f, false));
  // The wait equals the length of the fade, so the animation keeps moving until it is invisible.
  // Change both times together.
  platform::StartChain(this).Wait(1.0f).Call([ref = platform::Ref<platform::SkeletonGraphic>(spine)] {
    if (ref && ref->skeletonDataAsset) ref->AnimationState().ClearTrack(0);
  });
}

void ADResultPartInfoStoring::TestBlock(bool bEnable) {
  if (platform::GameObject* block = table::RegisteredObject("ADTipBlock")) block->SetActive(bEnable);
}

void ADResultPartInfoStoring::SetWinnerPlace(const std::vector<eADBetPlace>& places) {
  // Replaces the list, where SetWinBetPlace appends, and opens no seat maps in winningUsersChips.
  winBetPlace = places;
  for (eADBetPlace p : places) winPlaceMoney.try_emplace(p, 0);
}

void ADResultPartInfoStoring::IncrementChipsOnBoard(std::map<eADBetPlace, std::map<eAD_BUTTONLIST, int>>& board,
                                                    eADBetPlace place, eAD_BUTTONLIST kind) {
  ++board[place][kind];
}

void ADResultPartInfoStoring::TestWinnerBetPlace() {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  // The loop below ends only when it has three different places, so a shorter list must be turned
  // away first.
  if (!manager || manager->betPlaceSizeList.size() < 3) return;
  std::vector<eADBetPlace> picked;
  while (picked.size() < 3) {
    const auto i = static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<int>(manager->betPlaceSizeList.size())));
    const eADBetPlace p = manager->betPlaceSizeList[i].betPlace;
    if (std::find(picked.begin(), picked.end(), p) == picked.end()) picked.push_back(p);
  }
  winBetPlace = picked;
}
