/*
 * Forwards lobby calls to hooks and does nothing where a hook is unset, except for the button
 * lock, which then lives here with a timed release.
 */
#include "lobby/LobbyServices.h"

#include "dispatch/SceneLinks.h"
#include "platform/engine/Chain.h"

namespace {
bool g_lock = false;
unsigned g_lockGeneration = 0;
}  // namespace

bool LobbyServices::ButtonLock() { return GetButtonLock ? GetButtonLock() : g_lock; }

void LobbyServices::SetButtonLock(bool value) {
  if (SetButtonLockLink) {
    SetButtonLockLink(value);
    return;
  }
  g_lock = value;
  if (!value) return;
  // Only the latest lock's release clears it.
  const unsigned generation = ++g_lockGeneration;
  platform::StartChain()
      .Wait(kButtonLockSeconds)
      .Call([generation] {
        // Locks at 0.0 s and 0.3 s: the release at 0.5 s finds a newer generation and stops, and
        // the one at 0.8 s unlocks.
        if (generation != g_lockGeneration) return;
        g_lock = false;
        if (OnButtonLockReleased) OnButtonLockReleased();
      })
      .Run();
}

void LobbyServices::LoadingOn(float seconds) {
  if (SceneLinks::LoadingOn) SceneLinks::LoadingOn(seconds);
}

void LobbyServices::DelayOn(float seconds) {
  if (LoadingDelayOn) LoadingDelayOn(seconds);
}

void LobbyServices::Badge(const std::string& key, int count) {
  if (SetBadge) SetBadge(key, count);
}

void LobbyServices::ResetForTests() {
  ClearHooks();
  g_lock = false;
  // Makes releases still pending from before the reset stop.
  ++g_lockGeneration;
}
