#pragma once
// The turn ring of a Capsa Banting seat: a radially filled image that counts
// the turn down, warns once when most of the time is gone (the own seat also
// with a sound and a voice) and blinks at the first player of a hand.

#include <string>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class BantingTimer : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> timer;
  platform::Color defaultColor = platform::Color::green();
  platform::Color warningColor = platform::Color::red();
  // Share of the turn after which the ring warns.
  float warningRatio = 0.7f;
  // The own seat's ring (it also sounds the warning).
  bool isMine = false;

  // Stops the ring's routines and starts the countdown over tc.
  void SetTimer(TimeContainer tc);
  // The countdown itself; the turn action waits for it directly.
  platform::Routine SetTimerRoutine(TimeContainer tc);
  // Stops the ring's routines and makes the ring transparent.
  void Clear();
  // The first-player blink over `time` seconds.
  void SunPlayerEff(float time);
  platform::Routine SunPlayerEffTest(TimeContainer tc);

  // The ring's routines run on the ring image's host.
  platform::Behaviour* Runner();

  // The ring under parent (a UI object): "Timer" with a radially filled
  // image, registered under `registryId` when it is not empty.
  static BantingTimer* Build(platform::GameObject* parent, bool isMine, const std::string& registryId);

 private:
  platform::Coroutine colorTween_;
  platform::Coroutine blink_;
};
