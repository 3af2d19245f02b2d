/*
 * Calls an action frame by frame while t counts the seconds played, advancing t before each call.
 */
#include "core/TCC.h"

#include "platform/engine/Time.h"

platform::Routine TCC::KeepAction(std::function<void()> action, TimeContainer time) {
  if (!time) co_return;
  const float seconds = time->time;
  while (time->t < seconds) {
    time->t += platform::Time::deltaTime();
    if (action) action();
    co_await platform::NextFrame{};
  }
}
