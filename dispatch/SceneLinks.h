#pragma once
// Calls of the dispatchers into the app shell (scene manager, string tables,
// loading blocker, news ticker, message box), filled by the shell.

#include <functional>
#include <string>

struct R_00_SHOW_NOTICEMSG01;

struct SceneLinks {
  // cSceneManager.LoadLevel: loads a scene, then calls onComplete (may be empty).
  static inline std::function<void(const std::string& scene, std::function<void()> onComplete)> LoadLevel;
  // cSceneManager.loadDone: no scene load is in progress (true when unset).
  static inline std::function<bool()> LoadDone;
  // STM.Get: the text of a string-table key (the key itself when unset).
  static inline std::function<std::string(const std::string& key)> GetText;
  // Loading.On(seconds, none) and Loading.Off.
  static inline std::function<void(float seconds)> LoadingOn;
  static inline std::function<void()> LoadingOff;
  // MessageScroll.PushMessage(text, seconds, false, 0, none): a news-ticker
  // line; a server's text comes in its literal form (platform::RichLiteral).
  static inline std::function<void(const std::string& text, float seconds)> PushMessage;
  // MessagePopup.Show: the one-button box of a notice record (raw texts; the
  // box shows them literally).
  static inline std::function<void(const R_00_SHOW_NOTICEMSG01& notice)> ShowMessageBox;

  static std::string Text(const std::string& key) { return GetText ? GetText(key) : key; }
  static bool IsLoadDone() { return !LoadDone || LoadDone(); }

  static void ResetForTests() {
    LoadLevel = nullptr;
    LoadDone = nullptr;
    GetText = nullptr;
    LoadingOn = nullptr;
    LoadingOff = nullptr;
    PushMessage = nullptr;
    ShowMessageBox = nullptr;
  }
};
