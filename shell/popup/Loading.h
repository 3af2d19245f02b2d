#pragma once
// The loading blocker: a full-screen layer that swallows every tap while a
// request is under way, with a spinner as its first child. Shown with a
// time-out and an optional failure callback; the reply's handler hides it.
// The time-out runs as a chain on the blocker itself, so hiding the blocker
// or a new show cancels it.

#include <functional>

#include "core/MonoSingleton.h"
#include "platform/ui/EventSystem.h"

class Loading : public MonoSingleton<Loading> {
 public:
  std::function<void()> m_fail;

  // Shows the blocker with the spinner; after sec seconds calls fail (when
  // given) and hides the blocker.
  static void On(float sec, std::function<void()> fail = nullptr);
  // As On, but the spinner shows only after 1 second.
  static void DelayOn(float sec, std::function<void()> fail = nullptr);
  // Forgets the callback and hides the blocker with its spinner and time-out.
  static void Off();
  // Shows the blocker, spinner untouched; after sec seconds only hides it.
  static void OnForErrorHandle(float sec, std::function<void()> fail = nullptr);

  static bool IsShown();
  static bool IsSpinnerShown();

 private:
  platform::GameObject* Spinner() const;
  void StartTimeout(float sec);
};

// Switches the UI's input dispatch, and the world-space UI's blocking image
// registered as "WorldUIInputBlock".
class InputBlocker : public MonoSingleton<InputBlocker> {
 public:
  platform::EventSystem* eventSystem = nullptr;

  static void Block();
  static void Release();
  static void BlockInput(float time);
  // false: the world-space blocking image catches taps; true: lets them through.
  static void SetUIInput(bool input);
};

// The two connection-error popups' button handlers.
class NetworkConnectError : public MonoSingleton<NetworkConnectError> {
 public:
  NetworkConnectError();
  void Close();
  void ReTry();
};

class NetworkDownloadError : public MonoSingleton<NetworkDownloadError> {
 public:
  NetworkDownloadError();
  void Close();
  void ReTry();
};

// Registers the layouts of "NetworkConnectError" and "NetworkDownloadError"
// (a message, a close and a retry button) in the popup registry.
void RegisterConnectionErrorPopups();
