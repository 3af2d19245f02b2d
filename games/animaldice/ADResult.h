#pragma once
// The end of a round at the animal dice table, in four messages: the dice
// result (420209: the dish reveal, the history icons, the multiplier marks,
// the board effects and the blinking winning places), the losing places
// (420210: their chips to the dealer), the winners (420211: chips paid out of
// the dealer and flown to the winners' seats) and every player's final money
// (420212: gold texts, the win-lose animation, photo tints). The chips follow
// the betting manager's flags; this sequence only switches them.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourcePool.h"
#include "dispatch/PacketHandler.h"
#include "games/animaldice/ADBetPlace.h"
#include "games/animaldice/AnimalDiceMessages.h"
#include "platform/ui/Camera.h"
#include "shell/skeletal/SpineEffect.h"

namespace platform {
class RichTextLabel;
class SkeletonAnimation;
}  // namespace platform

class TableScene;

// A pooled skeleton effect of the result: popped with its EffectData. The
// board effects are the win store's (chips/ADResultEffectItems.h).
class ADResultSpineItem : public PoolItemBase {
 public:
  platform::Ref<platform::SkeletonAnimation> spine;
  EffectData _data;
  void Awake() override;
  void OnPop(const EffectData& data);
  // Plays the animation once, then goes back to the pool.
  void Play();
  // Plays the animation once and stays.
  void PlaySpineStaying();
  void PlayWithLoop();
  void SetSortingLayer(const std::string& layerName, int order);
  const std::string& AnimationName() const { return _data.animationName; }

 private:
  platform::Routine PlayRoutine();
  platform::Vector3 baseScale_{1, 1, 1};
  bool scaleKnown_ = false;
};

// A multiplier mark over a winning place's own-bet label.
class ADSpineMultiplierEffectItem : public ADResultSpineItem {
 public:
  void Back() override { ResourcePool::Push(this); }
  // Every shown mark back to its pool.
  static void ReturnAll();
  static platform::Template MakeTemplate();
};

// A gold text of the result money: the short K/M/B form with its sign, red
// below 0 and green otherwise.
class ADResultGoldText : public PoolItemBase {
 public:
  platform::Ref<platform::RichTextLabel> render;
  // A dark plate under the text, so that red and green read over the felt
  // and the photos alike; it fades with the text.
  platform::Ref<platform::SpriteRenderer> plate;
  void Awake() override;
  void LateUpdate() override;
  // Fits the plate to the text as it now reads.
  void FitPlate();
  void OnPop(std::int64_t money);
  void Back() override { ResourcePool::Push(this); }
  static void ReturnAll();
  static platform::Template MakeTemplate();
  // The text a money value shows as.
  static std::string TextOf(std::int64_t money);
};

// Board effects of the player's winning places, each single-animal board lit
// at most once per call.
void PlayResultBoardSpine(const std::vector<std::int32_t>& places);

class ADResultDiceAction : public Kelvane::IAction {
 public:
  ADResultDiceAction(std::array<int, 3> diceValues, std::vector<st42_WINTABLE_INFO> winTableParts,
                     std::int32_t currentGameIndex, float aniTime, float openTime, float viewTime);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[R_42_ADResultDiceAction]"; }
  std::optional<std::string> ID() override { return std::string("ADResultDiceAction"); }
  std::optional<std::vector<std::string>> CancelID() override {
    return std::vector<std::string>{"ADResultDiceAction"};
  }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }
  // Fades the history icons out and makes "DishParent" opaque; the sequence
  // itself does not use it.
  void Init();

  std::array<int, 3> _diceValues;
  std::vector<st42_WINTABLE_INFO> _winTableParts;
  std::int32_t _currentGameIndex;
  float _aniTime, _openTime, _viewTime;
  TimeContainer::Stack _backgroundFade, _historyIconDisappear, _historyIconAppear, _historyIconAppearAlpha;
  TimeContainer::Stack _highLightOn, _highLightStay, _highLightOff, _ResultDiceSpineFX;
  TimeContainer::Stack _dishAppear, _dishCoverOff, _diceHighlight, _dishDisappear;
  TimeContainer::StackSum _all;

 private:
  // The marks of the round; returns the places the player won at.
  std::vector<std::int32_t> PlayMultiplierMarks();
};

class ADResultLoseAction : public Kelvane::IAction {
 public:
  ADResultLoseAction(std::vector<st42_TABLE_PART> loseTableParts, float totalTime, float moveTime);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[R_42_ADResultLoseAction]"; }
  std::optional<std::string> ID() override { return std::string("ADResultLoseAction"); }
  std::optional<std::vector<std::string>> CancelID() override {
    return std::vector<std::string>{"ADResultLoseAction"};
  }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }

  std::vector<st42_TABLE_PART> _loseTableParts;
  TimeContainer::Stack _totalTime, _moveTime;
  TimeContainer::StackSum _all;
};

class ADResultWinAction : public Kelvane::IAction {
 public:
  ADResultWinAction(std::vector<st42_TABLE_PART> winTableParts, std::vector<st42_WINLOSE> winUsers, float totalTime,
                    float moveToBoardTime, float moveToPlayersTime);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[R_42_ADResultWinAction]"; }
  std::optional<std::string> ID() override { return std::string("ADResultWinAction"); }
  std::optional<std::vector<std::string>> CancelID() override {
    return std::vector<std::string>{"ADResultWinAction"};
  }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }

  std::vector<st42_TABLE_PART> _winTableParts;
  std::vector<st42_WINLOSE> _winUsers;
  TimeContainer::Stack _totalTime, _moveToBoardTime, _moveToPlayersTime;
  TimeContainer::StackSum _all;
};

class ADResultAction : public Kelvane::IAction {
 public:
  ADResultAction(std::vector<st42_WINLOSE> resultUsers, float time, float viewTime);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[R_42_ADResultAction]"; }
  std::optional<std::string> ID() override { return std::string("ADResultAction"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"ADResultAction"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }

  std::vector<st42_WINLOSE> _resultUsers;
  float _time, _viewTime;
  TimeContainer::Stack _totalTime, _viewTimeStack;
  TimeContainer::StackSum _all;
};

class ADResultDice : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_RESULT_DICE); }
  void Func() override;
  // Designer triggers.
  void TestResultDice();
  void TestMultiplierSpine(int betplace, float yPosModifier, bool bStaying);
  void ClearMultiplierSpine() { ADSpineMultiplierEffectItem::ReturnAll(); }
  void TestResultBoardSpine(int betPlace, float scale);
};

class ADResultLose : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_RESULT_LOSE); }
  void Func() override;
  void StoreLoserInfo() {}
};

class ADResultWin : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_RESULT_WIN); }
  void Func() override;
};

class ADResult : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(ANIMALDICE_PK::R_42_RESULT); }
  void Func() override;
  void TestViewText();
  void TestViewText2(std::int64_t gold);
};

namespace animaldice {
// The multiplier marks and gold texts, "BackgroundFade", the own result
// text's anchor and the history icons' anchors.
void BuildResult(TableScene& scene);
}  // namespace animaldice
