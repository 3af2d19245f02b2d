#pragma once
// What the HTTP side asks of the main connection and of the later screens
// (loading blocker, message boxes, scene loads, ticker, game buttons, the
// social-network SDK). Each later part fills its entry when it starts; an
// empty entry does nothing (or answers as documented).

#include <functional>
#include <string>
#include <utility>
#include "core/Hook.h"

struct WebHooks {
  HOOKS_OF(WebHooks);
  // Connects the main connection; false on failure. Unset: false.
  HOOK(ConnectMainServer, bool(const std::string& address, int port));
  // The main connection is up (or a connect is under way). Unset: false.
  HOOK(IsMainConnectionActive, bool());
  HOOK(IsMainConnectionConnecting, bool());

  // The loading blocker: shown for a time, or hidden.
  HOOK(LoadingOn, void(float seconds));
  HOOK(LoadingOff, void());
  // Message boxes, titled and not locked: one button, or yes/no.
  HOOK(ShowMessage, void(const std::string& title, const std::string& text, std::function<void()> onOk));
  HOOK(ShowQuestion, void(const std::string& title, const std::string& text, std::function<void()> onYes, std::function<void()> onNo));
  // The shell's scene loader.
  HOOK(LoadLevel, void(const std::string& sceneName));
  // The news ticker: a line for some seconds.
  HOOK(PushTicker, void(const std::string& text, float seconds));
  // The main-server request for the player's photo state.
  HOOK(RequestUserPhotoInfo, void());
  // Marks the lobby's game buttons as downloading.
  HOOK(SetGameButtonsDownloading, void(bool downloading));
  // The social-network SDK's access token of the current login. Unset: empty.
  HOOK(SocialAccessToken, std::string());
  // The native screen size recorded at start. Unset: the current screen size.
  HOOK(NativeScreenSize, std::pair<int, int>());

  static bool MainConnectionUpOrConnecting() {
    return (IsMainConnectionActive && IsMainConnectionActive()) ||
           (IsMainConnectionConnecting && IsMainConnectionConnecting());
  }
  static void Loading(float seconds) {
    if (LoadingOn) LoadingOn(seconds);
  }
  static void Off() {
    if (LoadingOff) LoadingOff();
  }
  static void Message(const std::string& title, const std::string& text, std::function<void()> onOk) {
    if (ShowMessage) ShowMessage(title, text, std::move(onOk));
  }

  static void ResetForTests() { ClearHooks(); }
};
