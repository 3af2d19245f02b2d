#pragma once
// The Domino seat timer (the countdown ring around a seat, which warns every
// seat with the same sound) and the title sparkle, the highlight of the game
// logo that flashes when a new round is awaited.

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "table/SeatRingTimer.h"

namespace platform {
class SpriteRenderer;
class GameObject;
}  // namespace platform

class Domino_Timer : public SeatRingTimer {
 public:
  // The countdown over tc; callers start it without waiting.
  platform::Routine SetTimer(TimeContainer tc) { return Countdown(std::move(tc)); }
  // The starting player's blink over tc.
  platform::Routine SunPlayerEff(TimeContainer tc) { return Blink(std::move(tc)); }
  void TestSetTimer(float time);
  void TestSunPlayerEff(float time);

  // The ring under parent, registered as "Player" + position.
  static Domino_Timer* Build(platform::GameObject* parent, int position);

 protected:
  void OnWarning() override;
};

class Domino_TitleSparkle : public ResourceItemBase {
 public:
  platform::Ref<platform::SpriteRenderer> gameLogoHighlight;

  // The flash when step 2 starts: fade in over aniTime, hold until twice
  // aniTime from the start, then fade out over 0.5 s.
  void LogoAppear(float aniTime);
  void LogoDisappear(float aniTime);

 private:
  platform::Routine AppearRoutine(float aniTime);
  platform::Routine DisappearRoutine(float aniTime);
};
