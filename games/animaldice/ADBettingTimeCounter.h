#pragma once
// The betting-time balloon over the dealer: the seconds left in betting,
// counted down locally between the server's seconds messages. The last three
// seconds turn red while the balloon grows and fades.

#include <cstdint>
#include <string>

#include "core/ResourceItemBase.h"
#include "platform/engine/Routine.h"

namespace platform {
class Graphic;
class Image;
class Text;
}  // namespace platform

class ADBettingTimeCounter : public ResourceItemBase {
 public:
  static inline const std::string kAlphaList = "NPCTimerBalloonAlpha";
  static inline const std::string kHandleList = "ADTimerHandleTime";

  platform::Ref<platform::GameObject> timerObject;
  platform::Ref<platform::Text> timerText;
  platform::Ref<platform::Image> timerSprite;

  // The counter of the scene; none outside the table.
  static ADBettingTimeCounter* Find();

  void Update() override;

  void SetNumber(int number);
  int GetNumber() const { return _number; }
  // Ends a running fade-out and shows the balloon and its text.
  void TurnOnWithAlpha();
  // Fades balloon and text out over alphaTime seconds; 2.5 s later the scales
  // are back at 1 and both stay transparent white.
  void TurnOffWithAlpha(float alphaTime);
  void ResetTimerState();
  void TestSetTimer(int number);

  // Seconds until the local count steps down.
  float count() const { return _count; }

 private:
  platform::Routine SetNumRoutine(int number);

  int _number = 0;
  float _count = 1000;
  int _prevNumber = 0;
};
