#pragma once
// Calls of the dispatchers into the popup stack, by popup id and method name,
// filled by the shell's popup manager. Unset entries do nothing; IsPopupOpen
// then answers false.
//
// A server message handed to a popup travels as a copy of the message object
// in the platform::Value: the dispatcher's body holder moves on to the next
// packet.

#include <functional>
#include <string>

#include "platform/engine/Value.h"

struct PopupLinks {
  // PopupManager.Open(id, arg, bClose): bClose lets a tap outside close it.
  static inline std::function<void(const std::string& id, const platform::Value& arg, bool bClose)> Opener;
  // PopupManager.Close(id): the top popup when id is empty.
  static inline std::function<void(const std::string& id)> Closer;
  // PopupManager.SendToPopup(id, method, arg): nothing when the popup is not open.
  static inline std::function<void(const std::string& id, const std::string& method, const platform::Value& arg)>
      Sender;
  // PopupManager.IsOpen(id).
  static inline std::function<bool(const std::string& id)> OpenCheck;

  static void OpenPopup(const std::string& id, const platform::Value& arg = {}, bool bClose = false) {
    if (Opener) Opener(id, arg, bClose);
  }
  static void ClosePopup(const std::string& id) {
    if (Closer) Closer(id);
  }
  // SendToPopup: calls the method of the open popup with the argument.
  static void Send(const std::string& id, const std::string& method, const platform::Value& arg = {}) {
    if (Sender) Sender(id, method, arg);
  }
  static bool IsPopupOpen(const std::string& id) { return OpenCheck && OpenCheck(id); }

  static void ResetForTests() {
    Opener = nullptr;
    Closer = nullptr;
    Sender = nullptr;
    OpenCheck = nullptr;
  }
};
