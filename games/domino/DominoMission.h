#pragma once
// The Domino mission's pieces on the table: the die thrown after the deal,
// whose face is the round's mission number (Domino_Mission), and each seat's
// heart with the multiplier the seat earned (Domino_MissionHeart).

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"

namespace platform {
class SpriteRenderer;
class SkeletonAnimation;
class GameObject;
}  // namespace platform

class Domino_Mission : public ResourceItemBase {
 public:
  platform::Ref<platform::SpriteRenderer> dice;
  platform::Ref<platform::SpriteRenderer> diceEff;  // flash behind the die when it lands
  std::vector<platform::Ref<platform::SpriteRenderer>> diceAni;      // the 8 pictures of the roll
  std::vector<platform::Ref<platform::SpriteRenderer>> diceAniEffs;  // the 3 pings of the roll
  std::vector<std::string> diceSprites;                              // face k at k - 1
  platform::Ref<platform::Transform> middleDiceTrans;
  platform::Ref<platform::Transform> defaultDiceTrans;
  int diceNum = 0;
  platform::Vector3 diceScale{1, 1, 1};

  // The throw: the roll in the middle, a pause, the travel to its place.
  platform::Routine DiceSetRoutine(int diceNum, TimeContainer tcDiceAni, TimeContainer::Stack tcStackDiceEff,
                                   TimeContainer tcDiceView, TimeContainer::Stack tcStackDiceReturn);
  // The roll: at most one of its eight steps per frame.
  platform::Routine DiceAniRoutine(int num, TimeContainer tc, TimeContainer::Stack tcStackEff);
  // The die at its place with its face at once (a player entering mid-round).
  void SetDice(int diceNum);
  void Clear();
  void TestDiceSetRoutine();

  static Domino_Mission* Build(platform::GameObject* parent);

 private:
  bool ShowFace(int num);
};

class Domino_MissionHeart : public platform::Behaviour {
 public:
  platform::Ref<platform::SpriteRenderer> heartSprite;
  platform::Ref<platform::SkeletonAnimation> multiSpine;
  platform::Ref<platform::SkeletonAnimation> heartSpine;
  platform::Ref<platform::SpriteRenderer> multiSprite;
  std::vector<std::string> multiSpriteList;  // multiplier m at m - 2
  float effScale = 1.3f;
  int multi = 0;

  // Shows multiplier multi (the heart alone below 2); with bPlayAni a
  // multiplier above 2 bursts and pulses.
  void SetInfo(int multi, bool bPlayAni);
  void PlayMultiSpine();
  void PlayHeartSpine();
  void SetVisiable(bool visiable);
  void ClearWithAlpha(const TimeContainer::Stack& tcStack);
  void Clear();

  static Domino_MissionHeart* Build(platform::GameObject* parent);

 private:
  platform::Routine PulseRoutine();
};
