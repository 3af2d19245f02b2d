#pragma once
// The shell services the lobby's request facades use: the button lock, the
// loading blocker's delayed form and the new-item badges, filled by the shell.
// The full loading blocker is SceneLinks::LoadingOn.
//
// Unset, the button lock is kept here: setting it starts a timed release that
// clears it 0.5 s later and calls OnButtonLockReleased.

#include <functional>
#include <string>
#include "core/Hook.h"

struct LobbyServices {
  HOOKS_OF(LobbyServices);
  static constexpr float kButtonLockSeconds = 0.5f;

  // TavriSceneManager.ButtonLock and its setter (which starts the timed release).
  HOOK(GetButtonLock, bool());
  HOOK(SetButtonLockLink, void(bool value));
  // Loading.DelayOn(seconds): blocks input at once, the spinner shows later.
  HOOK(LoadingDelayOn, void(float seconds));
  // NewManager.Set(key, count).
  HOOK(SetBadge, void(const std::string& key, int count));
  // What the timed release does besides clearing the lock (MainPopupReq.SetupBtn(false)).
  HOOK(OnButtonLockReleased, void());

  static bool ButtonLock();
  static void SetButtonLock(bool value);
  static void LoadingOn(float seconds);
  static void DelayOn(float seconds);
  static void Badge(const std::string& key, int count);

  static void ResetForTests();
};
