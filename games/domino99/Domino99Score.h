#pragma once
// The pair-value digits of a Domino99 hand and the plate behind them: pooled
// world parts taken with a value and returned when the hand display changes.
// A digit or plate whose isStart is false fades in when it is next taken;
// the return to the pool keeps isStart.

#include <string>
#include <vector>

#include "core/ResourcePool.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class RichTextLabel;
class SkeletonAnimation;
}  // namespace platform

namespace Domino99 {

class Domino99_Score : public PoolItemBase {
 public:
  // What the slot shows for the digit n (0 to 9).
  std::vector<std::string> scoreNumList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  platform::Ref<platform::RichTextLabel> scoreNum;
  platform::Ref<platform::SkeletonAnimation> spineScoreNine;
  bool isStart = true;
  int value = 0;
  bool isFold = false;

  void Awake() override;
  void OnPop(int score);
  // Shows the digit; a 9 plays its effect. A value outside 0 to 9 shows nothing.
  void SetNumber(int score);
  void PlayNineAnim();
  void SetNumberColor(platform::Color color);
  // A folded hand's digit shows grey; otherwise white at its current alpha.
  void OnFold(bool isOn);
  void Back() override;
  void SetAlpha(float) {}

  static platform::Template MakeTemplate();

 private:
  platform::Routine FadeIn();
};

class Domino99_ScoreBG : public PoolItemBase {
 public:
  platform::Ref<platform::SkeletonAnimation> spineScoreBG;
  bool isStart = true;

  void Awake() override;
  void OnPop();
  void PlayStartAnim();
  void Back() override;
  void OnFold(bool) {}
  void SetAlpha(float) {}

  static platform::Template MakeTemplate();
};

}  // namespace Domino99
