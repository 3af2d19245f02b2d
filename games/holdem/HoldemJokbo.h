#pragma once
// The hand-rank display: the own hand's rank or starting-hand name with its
// strength (HoldemMyJokbo), the pooled rank label under a seat that opened
// its cards (HoldemJokboItem) and the big picture of the winning rank on the
// board with its sparkle (HoldemBoardJokbo). The server sends every rank.

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemUtil.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "platform/ui/Curves.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace Holdem_UGUI {

class EffectParticleSet_03;

class HoldemMyJokbo : public ResourceItemBase, public IHoldemGameClear {
 public:
  platform::Ref<platform::Text> jokbo;
  platform::Ref<platform::Image> power;
  platform::Ref<platform::Image> jokboBG;
  float scaleTime = 0.5f;
  platform::AnimationCurve curve;
  platform::Color jokboColor = platform::Color::white();
  bool _isSetupHand = false;
  EJokbo _jokbo = EJokbo::_TOP;
  platform::Ref<platform::Transform> target;
  platform::Vector3 offset;

  // A starting-hand name; shown later, when the own cards are revealed.
  void SetupHand(const std::string& hand, float strength);
  // A rank; shown at once.
  void SetupJokbo(EJokbo rank, float strength);
  platform::Coroutine PlayAnimation();
  void TurnOffJokboPad();
  void Clear();
  void GameClear() override { Clear(); }

  void OnEnable() override;
};

class HoldemJokboItem : public PoolItemBase {
 public:
  platform::Ref<platform::Text> jokboText;
  platform::Ref<platform::CanvasGroup> cg;
  int roomIdx = -1;
  int newRoomIdx = -1;

  void OnPop(EJokbo rank);
  // Fades out over 0.2 s, then returns to the pool.
  void Back() override;
  void InstantBack();
  void Clear();

  void Awake() override;

  static platform::Template MakeTemplate();

 private:
  platform::Routine BackRoutine();
  bool popped_ = false;
  // The label's world size is its own scale: the pop opens it from zero
  // width back to this scale, not to 1.
  platform::Vector3 baseScale_{1, 1, 1};
};

class HoldemBoardJokbo : public ResourceItemBase, public IHoldemGameClear {
 public:
  platform::Ref<platform::Image> jokboImage;
  // One picture per rank, indexed by the rank.
  std::vector<std::string> jokboList;
  platform::Ref<EffectParticleSet_03> jokboEffect;
  bool bIsJokboSet = false;
  std::vector<EJokbo> jokboListContainG;
  float lowJokboImageYPos = -6;

  // The winner's rank picture, and the sparkle of its highest card.
  void SetJokbo(const st38_RESULTANI& info);
  void SetJokbo(EJokbo rank, int highNumber, int highType);
  void SetJokboImagePos(EJokbo rank);
  void SetObject(bool bEnable);
  void SetJokboFlag(bool bEnable) { bIsJokboSet = bEnable; }
  void TweenImageAlpha(float alphaValue, TimeContainer tc);
  void GameClear() override;
  void Test(int jokboIdx);

  // The picture of a rank; a rank outside the list shows the high-card picture.
  std::string PictureOf(int rank) const;

 private:
  void Show(int rank, int high);
};

// A marker type with no members.
class HoldemJokbo : public platform::Behaviour {};

}  // namespace Holdem_UGUI
