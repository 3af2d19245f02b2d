#pragma once
// The Capsa Darez round banners: "Round 1" to "Round 3" and the result banner
// (Darez_Round, registered as "Round"), the special-hand animation that a
// seat's result display plays (DarezMaubinh), the scene's store of hand
// pictures and animation frames (DarezJokboManager), and the older banner on
// a skeletal animation (DarezRound) that nothing in the table plays.

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"

namespace platform {
class SpriteRenderer;
class SkeletonAnimation;
}  // namespace platform

struct TableSceneParts;
class TableScene;

enum class eRoundChangingFX : int {
  ROUND1START = 0,
  ROUND1STOP = 1,
  ROUND2START = 2,
  ROUND2STOP = 3,
  ROUND3START = 4,
  ROUND3STOP = 5,
  RESULT = 6,
  NONE = 7,
};

class Darez_Round : public ResourceItemBase {
 public:
  static constexpr const char* kTimerList = "ROUND_ANIM";

  platform::Ref<platform::SpriteRenderer> render;
  // Indonesian pictures: round 1, round 2, round 3, result.
  std::vector<std::string> roundSprite;
  // The English pictures in the same order.
  std::vector<std::string> roundSprite_Eng;
  // The banner the line results play next; they read and advance it.
  eRoundChangingFX roundNum = eRoundChangingFX::ROUND1START;
  // The banner played last.
  eRoundChangingFX Estep = eRoundChangingFX::NONE;
  float animTime = 1.0f;
  platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  float resultMoveDist = 20.0f;
  platform::AnimationCurve resultMoveCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  platform::AnimationCurve resultScaleCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);

  // Plays a banner: a START value scales its round picture in and returns the
  // tween, RESULT starts the result banner and returns it, a STOP value and
  // NONE hide the banner and return none.
  platform::Coroutine PlayRoundAnim(eRoundChangingFX roundIdx);
  platform::Coroutine PlayRoundResultAnim();
  void SetAcitveRound(bool isActive);
  // The string tables' language is English.
  static bool CheckLanguageEng();

  // The picture of banner entry 0-3 in the current language; entry 0 of the
  // English list when the lookup fails.
  std::string BannerSprite(int entry) const;

 private:
  platform::Routine PlayRoundResultAnimRoutine();
};

// The scene's hand pictures and special-hand animation frames.
class DarezJokboManager : public MonoSingleton<DarezJokboManager> {
 public:
  // Line-hand pictures, named "JB" + hand code.
  std::vector<std::string> JokboSprite;
  // Special-hand pictures, named "F_JSP" + number.
  std::vector<std::string> SPJokboSprite;
  std::vector<std::string> Anitext;
  std::vector<std::string> Anirotate;

  // The name when the list holds it, else "" (an empty picture).
  static std::string Find(const std::vector<std::string>& list, const std::string& name);
};

// The special-hand animation on a seat's result display.
class DarezMaubinh : public platform::Behaviour {
 public:
  platform::Ref<platform::SpriteRenderer> MyPadMaubinhPad;
  platform::Ref<platform::SpriteRenderer> MaubinhText;
  platform::Ref<platform::SpriteRenderer> MaubinhRotate;
  platform::Ref<platform::SpriteRenderer> Light;
  platform::Ref<platform::SpriteRenderer> Rotate2;

  // The text loops, the rotation frames run once, the lights spin; after
  // LoopTime the rotation and lights stop and the animation settles smaller.
  // LightRotateTC is not used.
  platform::Routine MaubinhAnimation(TimeContainer textTC, TimeContainer RotateTC, TimeContainer LightRotateTC,
                                     TimeContainer LoopTime);
  // Hides the pad.
  void Clear();
  // Shows the frames startFrame..endFrame-1 of aniSprite, one per tc interval;
  // with isLoop it starts over and never ends.
  platform::Routine SpriteChange(platform::SpriteRenderer* render, std::vector<std::string> aniSprite,
                                 int startFrame, int endFrame, TimeContainer tc, bool isLoop);
  // Spins the picture about z at speed degrees per second until it is gone.
  platform::Routine RotateZRoop(platform::SpriteRenderer* img, float speed, bool clockwise);

  // Development aids: the animation with fixed containers.
  void StartTester();
  platform::Routine Tester();

 private:
  platform::Coroutine spin1_, spin2_, rotate_, text_, settle_;
  void StopParts();
};

// The older banner on a skeletal animation; nothing in the table plays it.
class DarezRound : public ResourceItemBase {
 public:
  eRoundChangingFX roundNum = eRoundChangingFX::ROUND1START;
  eRoundChangingFX Estep = eRoundChangingFX::NONE;
  eRoundChangingFX TestIDX = eRoundChangingFX::ROUND1START;
  platform::Ref<platform::SkeletonAnimation> roundChangingSpine;

  void ChangeStart(eRoundChangingFX roundIndex, float waitTime);
  platform::Routine DisplayRoundChangingRoutine(eRoundChangingFX roundIndex, float waitTime);
  platform::Routine ChangeRoundResult();
  void Tester() {}
};

// Builds the round banner ("Round") and the hand picture store into the table.
void BuildDarezRoundBanner(TableScene& scene);
