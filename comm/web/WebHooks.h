#pragma once
// What the HTTP side asks of the main connection and of the later screens
// (loading blocker, message boxes, scene loads, ticker, game buttons, the
// social-network SDK). Each later part fills its entry when it starts; an
// empty entry does nothing (or answers as documented).

#include <functional>
#include <string>
#include <utility>

struct WebHooks {
  // Connects the main connection; false on failure. Unset: false.
  static inline std::function<bool(const std::string& address, int port)> ConnectMainServer;
  // The main connection is up (or a connect is under way). Unset: false.
  static inline std::function<bool()> IsMainConnectionActive;
  static inline std::function<bool()> IsMainConnectionConnecting;

  // The loading blocker: shown for a time, or hidden.
  static inline std::function<void(float seconds)> LoadingOn;
  static inline std::function<void()> LoadingOff;
  // Message boxes, titled and not locked: one button, or yes/no.
  static inline std::function<void(const std::string& title, const std::string& text, std::function<void()> onOk)>
      ShowMessage;
  static inline std::function<void(const std::string& title, const std::string& text, std::function<void()> onYes,
                                   std::function<void()> onNo)>
      ShowQuestion;
  // The shell's scene loader.
  static inline std::function<void(const std::string& sceneName)> LoadLevel;
  // The news ticker: a line for some seconds.
  static inline std::function<void(const std::string& text, float seconds)> PushTicker;
  // The main-server request for the player's photo state.
  static inline std::function<void()> RequestUserPhotoInfo;
  // Marks the lobby's game buttons as downloading.
  static inline std::function<void(bool downloading)> SetGameButtonsDownloading;
  // The social-network SDK's access token of the current login. Unset: empty.
  static inline std::function<std::string()> SocialAccessToken;
  // The native screen size recorded at start. Unset: the current screen size.
  static inline std::function<std::pair<int, int>()> NativeScreenSize;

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

  static void ResetForTests() {
    ConnectMainServer = nullptr;
    IsMainConnectionActive = nullptr;
    IsMainConnectionConnecting = nullptr;
    LoadingOn = nullptr;
    LoadingOff = nullptr;
    ShowMessage = nullptr;
    ShowQuestion = nullptr;
    LoadLevel = nullptr;
    PushTicker = nullptr;
    RequestUserPhotoInfo = nullptr;
    SetGameButtonsDownloading = nullptr;
    SocialAccessToken = nullptr;
    NativeScreenSize = nullptr;
  }
};
