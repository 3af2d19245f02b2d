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
#include "core/Hook.h"

struct PopupLinks {
  HOOKS_OF(PopupLinks);
  // PopupManager.Open(id, arg, bClose): bClose lets a tap outside close it.
  HOOK(Opener, void(const std::string& id, const platform::Value& arg, bool bClose));
  // PopupManager.Close(id): the top popup when id is empty.
  HOOK(Closer, void(const std::string& id));
  // PopupManager.SendToPopup(id, method, arg): nothing when the popup is not open.
  HOOK(Sender, void(const std::string& id, const std::string& method, const platform::Value& arg));
  // PopupManager.IsOpen(id).
  HOOK(OpenCheck, bool(const std::string& id));
  // PopupManager.IsOpenOrQueued(id): open, or its opening waits for others.
  HOOK(OpenOrQueuedCheck, bool(const std::string& id));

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
  // Unset: whether it is open.
  static bool IsPopupOpenOrQueued(const std::string& id) {
    return OpenOrQueuedCheck ? OpenOrQueuedCheck(id) : IsPopupOpen(id);
  }

  static void ResetForTests() { ClearHooks(); }
};
