#pragma once
// What the core foundation asks of later parts of the client. Each later part
// fills its entry when it starts; an empty entry answers as documented.

#include <functional>
#include <string>

#include "platform/engine/Routine.h"

struct CoreHooks {
  // The string table's text for a key in the current language (the app
  // shell's string tables). Unset: the empty text.
  static inline std::function<std::string(const std::string& key)> GetText;
  // The shell's current view of the main scene ("Main", "Lobby", …). Unset: empty.
  static inline std::function<std::string()> CurrentViewName;
  // Switches the click-pattern detector on or off; unset when it does not exist.
  static inline std::function<void(bool active)> SetClickPatternActive;

  // The in-app web-view overlay: its close callback, and its opening routine
  // (address, right-left, top and bottom margins, relative, block).
  static inline std::function<void(std::function<void()> onClose)> SetWebView;
  static inline std::function<platform::Routine(const std::string& url, int rightLeft, int top, int bottom,
                                                bool relative, bool block)>
      OpenWebView;
  // The main-server refresh requests of money and of fees.
  static inline std::function<void(int kind)> RequestRefreshMoney;
  static inline std::function<void()> RequestRefresh;
  // Uploads the picture at a local path as the profile photo.
  static inline std::function<void(const std::string& path)> UploadProfilePhoto;
  // A one-button message box.
  static inline std::function<void(const std::string& title, const std::string& text)> ShowMessageBox;
  // The receipt-confirmation page's answer, for the older billing manager.
  static inline std::function<void(const std::string& answer)> ReceiptConfirmation;

  static std::string Text(const std::string& key) { return GetText ? GetText(key) : std::string(); }

  static void ResetForTests() {
    GetText = nullptr;
    CurrentViewName = nullptr;
    SetWebView = nullptr;
    OpenWebView = nullptr;
    RequestRefreshMoney = nullptr;
    RequestRefresh = nullptr;
    UploadProfilePhoto = nullptr;
    ShowMessageBox = nullptr;
    ReceiptConfirmation = nullptr;
    SetClickPatternActive = nullptr;
  }
};
