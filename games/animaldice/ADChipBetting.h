#pragma once
// Betting at the animal dice table. The room's chip values and pictures
// (ADAnteDependSetting) come from the first chip-button message (420215); the
// bar's buttons follow the states of every one. A tap on a board sends a bet
// request and changes nothing on the screen: only the server's bet broadcast
// (420208) moves chips, totals and money, the player's own bets included.
// ADChipBettingManager also carries the flags that steer the chip systems.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "dispatch/PacketHandler.h"
#include "games/animaldice/ADBetPlace.h"
#include "games/animaldice/AnimalDiceMessages.h"
#include "platform/engine/Routine.h"
#include "shell/skeletal/SpineEffect.h"

namespace platform {
class Button;
class Image;
class Text;
class SkeletonAnimation;
class SkeletonGraphic;
class SkeletonDataAsset;
}  // namespace platform

class GamePlayer;

// The chip values and pictures of the room.
class ADAnteDependSetting : public ResourceItemBase {
 public:
  // Insertion order is kept: 21, 22, 23, 24, 25, then 26 when sent.
  std::vector<std::pair<eAD_BUTTONLIST, std::int64_t>> chipValueInThisRoom = {
      {eAD_BUTTONLIST::_BTN_NONE, -1},      {eAD_BUTTONLIST::_BTN_BETTING_1, -1}, {eAD_BUTTONLIST::_BTN_BETTING_2, -1},
      {eAD_BUTTONLIST::_BTN_BETTING_3, -1}, {eAD_BUTTONLIST::_BTN_BETTING_4, -1}};
  // Table-chip pictures and chip-button pictures by chip value.
  std::vector<ADSmallChipDataStore> smallChipDatas;
  std::vector<ADBetButtonDataStore> chipButtonDatas;
  std::map<std::int64_t, std::string> smallChipSpritesDic;
  std::map<std::int64_t, std::string> chipButtonSpritesDic;
  // The four table-chip pictures in button order; the chip templates are made from them.
  std::vector<std::string> smallChipSprites;
  std::vector<std::string> chipButtonsSprites;
  bool bHasBeenSet = false;
  std::vector<std::int64_t> anteSetList = {500, 1000, 5000, 10000, 50000, 100000};
  std::vector<int> anteModList = {1, 2, 10, 20};
  int currentAnteModifier = -1;

  static ADAnteDependSetting* Find();
  void Start() override;

  // The value of a button; -1 while unknown (or for a button without a value).
  std::int64_t ValueOf(eAD_BUTTONLIST button) const;
  void SetValue(eAD_BUTTONLIST button, std::int64_t value);
  // The four button images, the four table-chip pictures and the values.
  void SetSmallChipAndButtons(const std::vector<std::int64_t>& amounts);
  void ShowCurrentChipValues() const {}
};

// One bet place's board: the own total on it and its highlight.
class ADBettingBoardTag : public ResourceTag {
 public:
  static inline const std::string kAlphaList = "bettingBoardAlphaTween";
  eADBetPlace bettingPlace = eADBetPlace::_BET_NONE;
  platform::Ref<platform::GameObject> myBetTotalTextObject;
  platform::Ref<platform::Text> myBettingTotalText;
  platform::Ref<platform::Image> myBettingLabel;
  platform::Ref<platform::Image> highlightBettingBoard;
  platform::Ref<platform::Image> bettingBoard;
  platform::Ref<platform::Button> bettingButton;

  void Awake() override;
  void EnableTextObject(bool flag);
  void AlphaSetHighlightObject(float alpha);
  void SetText(const std::string& text);
};

// A button of the chip bar.
class ADButtonIndexTag : public platform::Behaviour {
 public:
  eAD_BUTTONLIST buttonIndex = eAD_BUTTONLIST::_BTN_BETTING_1;
  void OnChipSelecting();
  void OnPrevButtonTapped();
};

// The refusal sign: fades in, shakes and fades out again.
class ADBetForbiddenEffect : public platform::Behaviour {
 public:
  static inline const std::string kAlphaList = "AD_FORBIDDEN_ALPHA_TIME";
  static inline const std::string kMoveList = "AD_FORBIDDEN_MOVE_TIME";
  platform::Ref<platform::Image> forbiddenSprite;
  platform::Vector3 originVector;
  void Start() override;
  void DisplayForbiddenEffect();

 private:
  platform::Routine DisplayForbiddenEffectRoutine();
};

// The pooled all-in animation at a seat.
class ADAllInSpineEffectItem : public PoolItemBase {
 public:
  platform::Ref<platform::SkeletonAnimation> spine;
  EffectData data;
  void Awake() override;
  void OnPop(const EffectData& effect);
  void Back() override;
  void SetSortingLayer(const std::string& layerName, int order);
  void PlaySpineStaying();
  void Play();
  static platform::Template MakeTemplate();

 private:
  platform::Routine SpinePlayRoutine();
};

class ADChipBettingManager : public ResourceItemBase {
 public:
  // The first drawing order of a place's chips.
  static constexpr int kFirstDepth = 31;
  static inline const std::string kHighlightList = "allMyBettingBoardHighLight";

  // ---- Buttons and places
  std::vector<BetPlaceSizeDataStore> betPlaceSizeList;
  std::array<platform::Ref<platform::Button>, 5> bettingChipButtons;
  std::array<platform::Ref<platform::GameObject>, 5> chipButtonHighlights;
  eAD_BUTTONLIST currentButtonIndex = eAD_BUTTONLIST::_BTN_BETTING_1;
  std::map<eADBetPlace, int> bettingChipDepths;

  // ---- The round's bets
  std::int32_t currentGameIndex = -1;
  std::int64_t myTotalBettingMoney = 0;
  std::map<eADBetPlace, std::int64_t> myBettingMoney;
  std::map<int, bool> AllInActiveDic;
  bool bIsBettingTime = false;
  bool bIsBettingRoutineOff = false;
  int totalBettingCount = 0;
  bool bHasBoardEnabledFromSec = false;

  // ---- The chip sound window
  bool bIsSoundRoutineOff = true;
  int totalSoundCount = 0;
  int soundSkipCount = 0;
  float soundDecimateTime = 0.5f;
  int soundDemcimateCount = 4;
  int soundSkipLimitCount = 3;

  // ---- Scene parts
  platform::Ref<platform::SkeletonGraphic> bettingOpenEndSpine;
  platform::Ref<platform::Button> forbiddenButton;
  platform::Ref<ADBetForbiddenEffect> bettingForbiddenEffect;
  std::shared_ptr<platform::SkeletonDataAsset> AllInSpine;

  // ---- Flags the chip systems obey
  bool bCanMove = true;
  float chipMovingTime = 1;
  float destroyingTime = 0.16f;
  bool bCanMoveToDealer = false;
  bool bCanMarkChips = false;
  bool bCanMoveToBoard = false;
  bool bCanMoveToWinPlayer = false;
  // On: a chip is destroyed at the end of the frame in which its fade ends,
  // so faded chips never linger into later rounds.
  bool bDestroyingChipEntities = true;
  bool bDestroyingAllChipEntitiesWithAlpha = false;
  bool bDestroyingOnlyLoseChipsWithAlpha = false;
  bool bDestroyChipImmediately = false;

  static ADChipBettingManager* Find();
  void Start() override;

  // ---- Chip buttons
  void ButtonSet(const std::vector<stBUTTONSET>& buttons);
  void SetButtonHighlight(int position, bool enable);
  void OnChipSelecting(eAD_BUTTONLIST button);
  void OnChipSelecting(int button) { OnChipSelecting(static_cast<eAD_BUTTONLIST>(button)); }
  bool IsButtonClickable(int position) const;

  // ---- Values and places
  std::int64_t GetMoneyFromChip(eAD_BUTTONLIST kind) const;
  // The greedy split of an amount, largest chip first: counts of 25, 24, 23, 22.
  using ChipSplit = std::array<std::pair<eAD_BUTTONLIST, int>, 4>;
  ChipSplit GetChipsFromMoney(std::int64_t money) const;
  static int ChipCount(const ChipSplit& split);
  bool CheckIsSingleChip(std::int64_t money) const;
  // The size class of a place; raises for a place missing from the list.
  eAD_BettingPlaceSize CategorizeBetPlace(eADBetPlace place) const;
  bool HasBetPlace(eADBetPlace place) const;
  ADBettingBoardTag* GetBetBoard(eADBetPlace place) const;
  platform::Vector3 GetTablePositionFromBetPlace(eADBetPlace place) const;
  int GetDepthCount(eADBetPlace place) const;
  void AddDepthCount(eADBetPlace place);
  static bool CheckIsEmpty(const std::map<eADBetPlace, std::map<int, std::int64_t>>& dic, eADBetPlace place);
  static bool CheckIsEmpty(const std::map<int, std::int64_t>& dic, int key);
  void TestPreviousBettingValue(std::int64_t amount) const { (void)GetChipsFromMoney(amount); }

  // ---- Taps and requests
  void OnBetting(const std::string& boardId);
  void Req_Betting(eADBetPlace place, eAD_BUTTONLIST button);
  void OnPrevButtonTapped(eAD_BUTTONLIST button);
  void OnPrevButtonTapped(int button) { OnPrevButtonTapped(static_cast<eAD_BUTTONLIST>(button)); }
  void OnForbiddenButtonPressed();
  void PlayForbiddenSpine();
  void SetEnableBettingBoards(bool flag);
  void CheckAndSetEnableBoards();
  // The room's maximum total bet of one player in one round; -1 without a room entry.
  static std::int64_t MaxBetMoney();

  // ---- Showing booked bets
  void Rec_MyBetting(eADBetPlace place, eAD_BUTTONLIST button, std::int64_t amount);
  void Rec_BettingFromOthers(platform::Vector3 start, eADBetPlace place, eAD_BUTTONLIST button, std::int64_t amount,
                             int seatIndex);
  void SetMyBettingMoney(eADBetPlace place, std::int64_t amount);
  void EnableMyBettingMoneyLabel(eADBetPlace place, bool flag) { EnableMyBettingMoneyLabel(place, flag, 0.01f); }
  void EnableMyBettingMoneyLabel(eADBetPlace place, bool flag, float seconds);
  void DisableAllMyBettingMoneyLabel() { DisableAllMyBettingMoneyLabel(0.01f); }
  void DisableAllMyBettingMoneyLabel(float seconds);
  void DisableAllBettingBoardHighlight();
  void IncrementMyTotalBettingChip(std::int64_t amount);
  void IncrementMyTotalBettingChip(eAD_BUTTONLIST button);
  void IncrementMyTotalBettingChip(eAD_BUTTONLIST button, int count);
  void ClearMyTotalBetting() { myTotalBettingMoney = 0; }

  // ---- The round
  void ClearForNewGame();
  void ClearAllChips() { bDestroyingAllChipEntitiesWithAlpha = true; }
  void DisableDestroyingChipSystem() { bDestroyingAllChipEntitiesWithAlpha = false; }
  void PlayBettingOpening();
  void PlayBettingEnding();
  // The chip sound of a bet of n chips.
  void PlayBettingSound(int n, bool isMine);
  bool IsBettingSoundSkipping() const;
  // Starts the sound window routine.
  void StartSoundWindow();
  // The own rank shown during betting; nothing at this table.
  void CheckCurrentBettingRank() {}

  // ---- Tools without a caller in the round
  // The same window scheme as the chip sounds, for bet animations; nothing starts it.
  float bettingDecimateTime = 0.5f;
  int bettingDemcimateCount = 3;
  int bettingSkipLimitCount = 4;
  int bettingSkipCount = 0;
  bool IsBettingSkipping() const;
  void StartOthersBettingSkipWindow() { StartCoroutine(OthersBettingSkipRoutine()); }
  void BetWithoutServerConnected() {}
  void BettingAllBoard();
  void BettingAsMany(eADBetPlace place, int count);
  void TestDistributeChipInRandom(int count);
  void TestDistributeChipInMultiple(int count, int repetitions);

 private:
  platform::Routine OtherBettingSoundSkipRoutine();
  platform::Routine OthersBettingSkipRoutine();
  platform::Routine SelectFirstChip();
  void PlayBanner(const char* korean, const char* english);
  // The world position of a chip bar button; none when absent.
  platform::Vector3 ButtonPositionOf(eAD_BUTTONLIST button) const;
};

// Shows the records of one bet broadcast.
class ADBettingListMethod {
 public:
  std::vector<st42_BET_DATA> betList;
  void SetBetlist(std::vector<st42_BET_DATA> list) { betList = std::move(list); }
  void ActionMethod();
  void CheckAndPlayAllInEffect(int count, GamePlayer* player, std::int64_t money, std::int64_t betTotal);
};

// 420208: the bets one player placed, the player's money after them.
class ADBetting : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_BET); }
  void Func() override;
  std::unique_ptr<ADBettingListMethod> method;
  // The all-in effect at a seat's anchor, whether or not a player sits there.
  void TestAllInEffect(int seatIndex, bool staying);
  // Every all-in effect back to its pool.
  void TestClearAllInEffect();
  void TestDisplayList() {}
};

// 420215: the chip buttons: values from the first, states from every one.
class ADBetButtonSet : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_BETBTN); }
  void Func() override;
};

// An older, simpler betting component that nothing of the round uses: a
// selected button and a request with a zero game index.
class ADBettingManager : public ResourceItemBase {
 public:
  eAD_BUTTONLIST currentButtonIndex = eAD_BUTTONLIST::_BTN_BETTING_1;
  std::vector<platform::Ref<platform::GameObject>> chipButtonHighlights;
  void OnChipButtonSelect(eAD_BUTTONLIST button);
  void ClearAllButtons();
  void OnBetting(eADBetPlace place);
  void Req_Betting(eADBetPlace place, eAD_BUTTONLIST button);
  void Rec_Betting() {}
  void Bet() {}
};
