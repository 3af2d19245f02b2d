#pragma once
// The pair-value labels of a Domino99 hand and the background behind them:
// pooled world parts taken with a value and returned when the hand display
// changes. A label whose isStart is false fades in when it is next taken.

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
  platform::Ref<platform::RichTextLabel> number;
  int value = 0;
  bool isStart = true;
  bool isFold = false;

  void Awake() override;
  void OnPop(int pairValue);
  void SetNumberColor(platform::Color color);
  // A folded hand's value shows greyed.
  void OnFold(bool fold);
  void Back() override;

  static platform::Template MakeTemplate();

 private:
  platform::Routine FadeIn();
};

class Domino99_ScoreBG : public PoolItemBase {
 public:
  platform::Ref<platform::SkeletonAnimation> spine;
  bool isStart = true;

  void Awake() override;
  void Back() override;

  static platform::Template MakeTemplate();
};

}  // namespace Domino99
