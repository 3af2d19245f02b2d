#pragma once
// The lobby home view's two mini-game buttons: each shows its game's
// countdown, the last round's result and the player's gold from it, the
// maintenance and rest states, and opens its game on a tap.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "minigames/MiniGameMessages.h"
#include "minigames/MinigameCounter.h"
#include "minigames/highlow/HighLowMessages.h"
#include "minigames/snail/SnailMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"

// The bet positions of both mini-games.
enum class BetPosition : std::int32_t { NONE, TAI, XIU, RED, BLUE, YELLOW };

// What the result gold of either button shows: the amount and its font, or
// nothing for an unknown result kind.
std::optional<std::int64_t> HighLowResultGold(std::int32_t winLose, std::int64_t resultMoney, std::int64_t ownStake);
std::optional<std::int64_t> SnailResultGold(std::int32_t winLose, std::int64_t resultMoney);
std::string ResultGoldText(std::int64_t amount);

// The first wait and the loading time of the snail result, so the loading
// covers resultTime to resultTime + waitResultTime seconds after the race began.
struct SnailResultWaits {
  float first = 0;
  float loading = 0;
};
SnailResultWaits SnailResultTiming(float resultTime, std::int32_t racePastSec, float waitResultTime);

class HighLowButton : public MonoSingleton<HighLowButton> {
 public:
  platform::Ref<MinigameCounter> counter;
  platform::Ref<platform::SkeletonGraphic> startAni;
  platform::Ref<platform::SkeletonGraphic> effectAni;
  static constexpr float kStartWait = 1.3f;
  platform::Ref<platform::Image> mainBtnImage;
  std::array<std::string, 6> diceSpriteList;
  std::array<platform::Ref<platform::Image>, 3> diceImageList;
  platform::Ref<platform::GameObject> resultObj;
  platform::Ref<platform::GameObject> resultCover;
  platform::Ref<platform::GameObject> maintenance;
  platform::Ref<platform::GameObject> rest;
  platform::Ref<platform::Text> resultLabel;
  platform::Color highColor = platform::Color::red();
  platform::Color lowColor = platform::Color::white();
  platform::Ref<platform::Text> l_resultGold;
  std::string plusFont = "Default";
  std::string minusFont = "Default";
  float wait = 4;
  float maxDiceScale = 1.5f;
  float maxDiceScaleTime = 0.4f;
  bool isMaintenance = false;
  bool isRest = false;
  bool isLock = false;
  std::optional<st00_MINIGAME01> _miniInfo;
  std::optional<R_00_DS_RESULT_DICE> _resultInfo;

  // Whether the physics dice still roll; unset, they never do.
  static inline std::function<bool()> diceRolling;

  void Awake() override;

  void Init(const st00_MINIGAME01& rec);
  void Clear();
  void SetMaintenance(bool b);
  void SetRest(bool b);
  void SetLock(bool b);
  bool GetIsMaintenance() const { return isMaintenance; }
  bool GetIsRest() const { return isRest; }
  bool GetIsLock() const { return isLock; }
  void SetStart();
  void SetCounter(std::int32_t number);
  void SetResult(const R_00_DS_RESULT_DICE& rec);
  // Run by the high-low handler, so the button's Clear does not stop it.
  platform::Routine ResultGoldRoutine(R_00_DS_RESULT_MONEY rec);
  void OnClick();

  // Counting is allowed: not in maintenance, rest or lock.
  bool Counts() const { return !isMaintenance && !isRest && !isLock; }

  static void ResetForTests() {
    diceRolling = nullptr;
    MonoSingleton<HighLowButton>::ResetForTests();
  }

 private:
  platform::Routine ResultRoutine(R_00_DS_RESULT_DICE rec);
  platform::Routine StartRoutine();
  void PlayClip(platform::SkeletonGraphic* clip, const char* name);
  platform::Routine HideAtEnd(platform::Ref<platform::SkeletonGraphic> clip, platform::TrackEntryRef entry);
  void ClearClips();
  void SetImage(platform::Color c);
  platform::Coroutine result_;
  platform::Coroutine fade_;
};

class SnailButton : public MonoSingleton<SnailButton> {
 public:
  enum class ButtonType : std::int32_t { Normal, Maintenance, Rest, MAX };
  enum class ButtonState : std::int32_t { Normal, Highlighted, Pressed, Selected, Disabled, MAX };

  platform::Ref<platform::Button> button;
  platform::Ref<platform::Image> mainBtnImage;
  ButtonType buttonType = ButtonType::Normal;
  platform::Ref<platform::SkeletonGraphic> ani;
  float waitResultTime = 3;
  platform::Ref<MinigameCounter> counter;
  platform::Ref<platform::Text> l_resultGold;
  std::string plusFont = "Default";
  std::string minusFont = "Default";
  platform::Ref<platform::GameObject> maintenance;
  platform::Ref<platform::GameObject> rest;
  std::array<std::string, 5> buttonSpriteEngArr;
  std::array<std::string, 5> buttonSpriteIndoArr;
  static constexpr const char* LOADING = "loading";
  static constexpr const char* BLUE_WIN = "result_blue";
  static constexpr const char* YELLOW_WIN = "result_yellow";
  static constexpr const char* RED_WIN = "result_red";
  bool isResult = false;
  std::optional<st00_MINIGAME01> _info;

  void Awake() override;
  void Start() override;

  void Init(const st00_MINIGAME01& rec);
  void Clear();
  void SetMaintenance(bool b);
  void SetRest(bool b);
  void SetButton(ButtonType type, bool bSet);
  ButtonType GetButtonType() const { return buttonType; }
  void SetLanguage(std::int32_t languageCode);
  void SetStart();
  void SetTimer(std::int32_t time, std::int32_t raceTime = 0);
  void Result(const R_00_SR_RACE_INFO& rec);
  void ResultGoldRoutine(const R_00_SR_RESULT_MONEY& rec);
  void OnClick();

  bool Counts() const { return buttonType == ButtonType::Normal; }

 private:
  platform::Routine ResultAniRoutine(R_00_SR_RACE_INFO rec);
  platform::Routine StartRoutine();
  // The clips' object is shown only while one plays.
  void ShowAni(bool shown);
  void SetImage(platform::Color c);
  platform::Coroutine result_;
  platform::Coroutine gold_;
  platform::Coroutine fade_;
};
