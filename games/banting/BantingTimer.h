#pragma once
// The turn ring of a Capsa Banting seat, on the table's seat ring: it counts
// the turn down, warns once when most of the time is gone (the own seat also
// with a sound and a voice) and blinks at the first player of a hand.

#include <string>
#include <utility>

#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "table/SeatRingTimer.h"

namespace platform {
class GameObject;
}  // namespace platform

class BantingTimer : public SeatRingTimer {
 public:
  // The own seat's ring (it also sounds the warning).
  bool isMine = false;

  // Stops the ring's routines and starts the countdown over tc.
  void SetTimer(TimeContainer tc);
  // The countdown itself; the turn action waits for it directly.
  platform::Routine SetTimerRoutine(TimeContainer tc) { return Countdown(std::move(tc)); }
  // Stops the ring's routines and makes the ring transparent.
  void Clear();
  // The first-player blink over `time` seconds.
  void SunPlayerEff(float time);
  platform::Routine SunPlayerEffTest(TimeContainer tc) { return Blink(std::move(tc)); }

  // The ring under parent (a UI object): "Timer" with a radially filled
  // image, registered under `registryId` when it is not empty.
  static BantingTimer* Build(platform::GameObject* parent, bool isMine, const std::string& registryId);

 protected:
  // Only the own seat sounds the warning, with the own sex's voice.
  void OnWarning() override;
};
