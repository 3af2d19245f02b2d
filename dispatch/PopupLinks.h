#pragma once
// Calls of the main-server handlers into the popup stack (PopupManager),
// filled by the shell. Popups are addressed by their string id; a close by id
// closes the first open popup whose id contains the given text. Each call does
// nothing (IsOpen answers false) while its entry is unset.

#include <functional>
#include <string>

#include "platform/engine/Value.h"

struct PopupLinks {
  // PopupManager.Open(id, arg, bClose): queues the popup's opening with its
  // argument; bClose lets it be closed from outside.
  static inline std::function<void(const std::string& id, platform::Value arg, bool bClose)> Open;
  // PopupManager.Close(id).
  static inline std::function<void(const std::string& id)> Close;
  // PopupManager.SendToPopup(id, method, arg): calls a method of an open popup
  // by name; lost when the popup is not open.
  static inline std::function<void(const std::string& id, const std::string& method, const platform::Value& arg)>
      SendToPopup;
  // PopupManager.IsOpen(id).
  static inline std::function<bool(const std::string& id)> IsOpen;

  static void OpenPopup(const std::string& id, platform::Value arg = {}, bool bClose = false) {
    if (Open) Open(id, std::move(arg), bClose);
  }
  static void ClosePopup(const std::string& id) {
    if (Close) Close(id);
  }
  static void Send(const std::string& id, const std::string& method, const platform::Value& arg = {}) {
    if (SendToPopup) SendToPopup(id, method, arg);
  }
  static bool IsPopupOpen(const std::string& id) { return IsOpen && IsOpen(id); }

  static void ResetForTests() {
    Open = nullptr;
    Close = nullptr;
    SendToPopup = nullptr;
    IsOpen = nullptr;
  }
};
