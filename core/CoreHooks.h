#pragma once
// What the core foundation asks of later parts of the client. Each later part
// fills its entry when it starts; an empty entry answers as documented.

#include <functional>
#include <string>

struct CoreHooks {
  // The string table's text for a key in the current language (the app
  // shell's string tables). Unset: the empty text.
  static inline std::function<std::string(const std::string& key)> GetText;
  // The shell's current view of the main scene ("Main", "Lobby", …). Unset: empty.
  static inline std::function<std::string()> CurrentViewName;
  // The install-attribution service's customer user id.
  static inline std::function<void(const std::string& id)> SetCustomerUserId;
  // Switches the click-pattern detector on or off; unset when it does not exist.
  static inline std::function<void(bool active)> SetClickPatternActive;

  static std::string Text(const std::string& key) { return GetText ? GetText(key) : std::string(); }

  static void ResetForTests() {
    GetText = nullptr;
    CurrentViewName = nullptr;
    SetCustomerUserId = nullptr;
    SetClickPatternActive = nullptr;
  }
};
