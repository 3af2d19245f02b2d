#pragma once
// The turn ring of a seat: a radially filled image that empties over a timing
// container, warns once when most of the time is gone (its colour tweens to
// the warning colour and the table's warning hook runs), and turns fully
// transparent when the container ends or is cleared. It also blinks to point
// out the first player of a round. Each table's seat timer derives from it and
// says what its warning sounds.

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
}  // namespace platform

class SeatRingTimer : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> timer;
  platform::Color defaultColor = platform::Color::green();
  platform::Color warningColor = platform::Color::red();
  // Share of the time elapsed after which the ring warns.
  float warningRatio = 0.7f;

  // The countdown over tc, until tc completes. A container that arrives part
  // run starts the ring part empty.
  platform::Routine Countdown(TimeContainer tc);
  // The first-player blink: full ring in the default colour, its alpha
  // blinking between 0 and 1 three times over tc.
  platform::Routine Blink(TimeContainer tc);
  // Stops the ring's tweens and makes it transparent.
  void StopRing();
  // The ring's routines (its colour tween and blink) run on the ring image,
  // so stopping the routines there stops all of them together.
  platform::Behaviour* Runner();

 protected:
  // What the table does when the ring warns (its sound).
  virtual void OnWarning() {}

 private:
  platform::Coroutine colorTween_;
  platform::Coroutine blink_;
};
