#pragma once
// The dealer's dish of the animal dice table: a bottom plate and a cover (two
// skeletal UI graphics) and a dice pack showing three animal dice. The
// shuffle message (420204) closes the dish over the dice and opens betting;
// the dice result opens it in one of four variants chosen by the local
// player's winnings, the dice showing while the cover lifts.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/animaldice/ADBetPlace.h"
#include "games/animaldice/AnimalDiceMessages.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"

namespace platform {
class GameObject;
class Image;
class SkeletonAnimation;
class SkeletonDataAsset;
class SkeletonGraphic;
class Transform;
class TrackEntry;
}  // namespace platform

class TableScene;

// The reveal variant, by the local player's winnings of the round.
enum class eADDishRank : std::int32_t { NOTHING = 0, FIVE_TIMES = 1, THREE_TIMES = 2, ONE_TIME = 3 };

// The variant for the round: every winning place adds the own bet on it times
// its multiplier (a multiplier of 1 counts the bet once, 0 or less nothing);
// the sum against the room's maximum bet M gives FIVE_TIMES from 5M,
// THREE_TIMES from 3M, ONE_TIME from M, NOTHING below.
eADDishRank DishRankOfWinnings(const std::vector<st42_WINTABLE_INFO>& winParts,
                               const std::map<eADBetPlace, std::int64_t>& myBettingMoney, std::int64_t maxBet);

class ADDishDiceManager : public ResourceItemBase {
 public:
  static constexpr float SOUND_PLAY_TIMING_1 = 0.5f;
  static constexpr float DICE_SHOW_UP_TIME = 0.16f;
  static constexpr float DICE_DISAPPEAR_TIME = 0.84f;
  // Lengths of the closing and the opening animations.
  static constexpr float sliderModifier = 2.26f;
  static constexpr float closeDishSpineModifier = 2.26f;
  static constexpr float openDishSpineModifier = 2.5f;
  static inline const std::string kShuffleList = "DISH_SUFFLE";
  static inline const std::string kClearList = "DISH_DICE_CLEAR";

  platform::Ref<platform::SkeletonGraphic> dishDiceSpine;       // bottom, track 0
  platform::Ref<platform::SkeletonGraphic> dishDiceSpineCover;  // cover, track 1
  // 0 the ordinary dish, 1 the special one; 2 and 3 for the designer tools.
  std::vector<std::shared_ptr<platform::SkeletonDataAsset>> dishSpineList;
  std::array<std::string, 5> dishTopAnimName{"close_top", "open_top", "1_top", "2_top", "3_top"};
  std::array<std::string, 5> dishBotAnimName{"close_under", "open_under", "1_under", "2_under", "3_under"};
  platform::Ref<platform::GameObject> dicepack;
  platform::Ref<platform::Image> diceImage;
  platform::Ref<platform::Transform> startPos;
  platform::Ref<platform::Transform> arrivePos;
  platform::AnimationCurve moveCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool bIsAlphaOnForOpening = false;
  bool bIsAlphaOffForOpening = false;
  std::shared_ptr<platform::TrackEntry> tempUnderDish;
  std::shared_ptr<platform::TrackEntry> tempTopDish;
  float soundPlayTiming2 = 0.2f;
  float soundPlayTiming3 = 0.2f;
  float alphaTime = 0.5f;
  // Designer slider state.
  float mySliderFloat = 0;
  float previousFloat = 0;
  bool bIsRoutinePlaying = false;

  // The first registered dish manager; none outside the table.
  static ADDishDiceManager* Find();

  void StartShuffleDish(TimeContainer time);
  void StartResultDice(TimeContainer time, eADDishRank dishRank);
  void ChangeCurrentSpine(int spineIndex);
  void PlaySpineWithIndex(int spineIndex);
  void ClearDiceAnimation(float time);
  // A horizontal shake of "DishParent": rangeX to each side, one swing per
  // `length` seconds, for t seconds; back at its local origin at the end.
  void PingPongWithXAxis(float rangeX, float length, float t);

  // Designer tools.
  void TestDishDiceOpen();
  void TestDishDiceClose();
  void TestDishClear();
  void TestStartAnimSliderRoutine();
  void TestStartAnimSliderRoutine2(int animIndex);
  void TestStartResultDice2(int animIndex);

  // The dice pack's slide, fade and growth at shuffle progress t.
  void ApplyShuffleProgress(float t);

 private:
  platform::Routine DishShuffleRoutine(TimeContainer time);
  platform::Routine ResultDiceRoutine(TimeContainer time, eADDishRank dishRank);
  platform::Routine ClearRoutine(float time);
  platform::Routine ShakeRoutine(float rangeX, float length, float t);
  platform::Routine SliderRoutine(int animIndex, bool reveal);
  void SetDishAlpha(float alpha);
};

// The six animal pictures in animal order, registered as "DiceSymbols".
class ADDishDiceSymbol : public ResourceItemBase {
 public:
  std::array<std::string, 6> diceSymbols{"ad_dice_1", "ad_dice_2", "ad_dice_3",
                                         "ad_dice_4", "ad_dice_5", "ad_dice_6"};
  int diceCount = 3;
  static ADDishDiceSymbol* Find();
  // Three pictures drawn independently among the six.
  std::array<std::string, 3> GetRandomSymbols() const;
};

// Shows three dice: one of the two packs at random, turned by up to 20
// degrees either way; the chosen pack becomes the dish manager's.
void SetDicePack(const std::array<int, 3>& diceValues);

// A dish skeleton of the scene that the designer tools switch.
class ADDishSpineItem : public platform::Behaviour {
 public:
  platform::Ref<platform::SkeletonAnimation> spine;
  void SetUpWithOrdinaryRank();
  void SetUpWithSpecialRank();
  void TestPlayCurrentSpine(const std::string& animationID);
};

// The shuffle: the dish closes for 2.26 s, betting opens, and the action ends
// 1.5 s before the server's animation time (with it below 3.76 s).
class DishShuffle : public Kelvane::IAction {
 public:
  DishShuffle(float aniTime, float rangeX, float length);
  platform::Routine ActionRoutine() override;
  std::string Log() override;
  std::optional<std::string> ID() override { return std::string("DishShuffle"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"DishShuffle"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }

  float _aniTime;
  float _rangeX;
  float _length;
  TimeContainer::Stack _dishAppear, _dishCoverOn, _shakeTime, _dishDisappear;
  TimeContainer::StackSum _all;
};

class ADDishShuffle : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_SHUFFLE); }
  void Func() override;
  void TestShuffleDish(float receivedAniTime, float rangeX);
};

namespace animaldice {
// The dish, its two dice packs with their symbol pictures, and the anchors.
void BuildDish(TableScene& scene);
}  // namespace animaldice
