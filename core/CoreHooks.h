#pragma once
// What the core foundation asks of later parts of the client. Each later part
// fills its entry when it starts; an empty entry answers as documented.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "core/Hook.h"

// The store's event for the receipt-confirmation page's answer, as the older
// billing manager reads it (that manager is not part of the product).
enum class ReceiptConfirmResult { Succeeded, Failed, AlreadyConfirmed, SessionError };

// The page's answer as the store's event: "0" succeeded, "1" failed, "2"
// already confirmed, "99" session error, anything else failed.
inline ReceiptConfirmResult ReceiptConfirmResultOf(std::string_view answer) {
  if (answer == "0") return ReceiptConfirmResult::Succeeded;
  if (answer == "2") return ReceiptConfirmResult::AlreadyConfirmed;
  if (answer == "99") return ReceiptConfirmResult::SessionError;
  return ReceiptConfirmResult::Failed;
}

struct CoreHooks {
  HOOKS_OF(CoreHooks);
  // The string table's text for a key in the current language (the app
  // shell's string tables). Unset: the empty text.
  HOOK(GetText, std::string(const std::string& key));
  // The shell's current view of the main scene ("Main", "Lobby", …). Unset: empty.
  HOOK(CurrentViewName, std::string());
  // Switches the click-pattern detector on or off; unset when it does not exist.
  HOOK(SetClickPatternActive, void(bool active));

  // The in-app web-view overlay: its close callback, and its opening routine
  // (address, right-left, top and bottom margins, relative, block).
  HOOK(SetWebView, void(std::function<void()> onClose));
  HOOK(OpenWebView, platform::Routine(const std::string& url, int rightLeft, int top, int bottom, bool relative, bool block));
  // The main-server refresh requests of money and of fees.
  HOOK(RequestRefreshMoney, void(int kind));
  HOOK(RequestRefresh, void());
  // Uploads the picture at a local path as the profile photo.
  HOOK(UploadProfilePhoto, void(const std::string& path));
  // A one-button message box.
  HOOK(ShowMessageBox, void(const std::string& title, const std::string& text));

  static std::string Text(const std::string& key) { return GetText ? GetText(key) : std::string(); }

  static void ResetForTests() { ClearHooks(); }
};
