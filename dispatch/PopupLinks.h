#pragma once
// Calls of the dispatchers into the popup stack, by popup id and method name,
// filled by the shell's popup manager. Unset entries do nothing; IsOpen then
// answers false.
//
// A server message handed to a popup travels as std::shared_ptr<Message> in
// the platform::Value, so the popup keeps it after the dispatcher's body holder
// moves on to the next packet.

#include <functional>
#include <string>

#include "platform/engine/Value.h"

struct PopupLinks {
  // PopupManager.Open(id, arg, bClose): bClose lets a tap outside close it.
  static inline std::function<void(const std::string& id, const platform::Value& arg, bool bClose)> OpenPopup;
  // PopupManager.Close(id): the top popup when id is empty.
  static inline std::function<void(const std::string& id)> ClosePopup;
  // PopupManager.SendToPopup(id, method, arg): nothing when the popup is not open.
  static inline std::function<void(const std::string& id, const std::string& method, const platform::Value& arg)>
      SendToPopupLink;
  // PopupManager.IsOpen(id).
  static inline std::function<bool(const std::string& id)> IsOpenLink;

  static void Open(const std::string& id, const platform::Value& arg = {}, bool bClose = false) {
    if (OpenPopup) OpenPopup(id, arg, bClose);
  }
  static void Close(const std::string& id) {
    if (ClosePopup) ClosePopup(id);
  }
  static void SendToPopup(const std::string& id, const std::string& method, const platform::Value& arg = {}) {
    if (SendToPopupLink) SendToPopupLink(id, method, arg);
  }
  static bool IsOpen(const std::string& id) { return IsOpenLink && IsOpenLink(id); }

  static void ResetForTests() {
    OpenPopup = nullptr;
    ClosePopup = nullptr;
    SendToPopupLink = nullptr;
    IsOpenLink = nullptr;
  }
};
