#pragma once
// Calls of the dispatchers into the app shell (scene manager, string tables,
// loading blocker, news ticker, message box), filled by the shell.

#include <functional>
#include <string>
#include "core/Hook.h"

struct R_00_SHOW_NOTICEMSG01;

struct SceneLinks {
  HOOKS_OF(SceneLinks);
  // cSceneManager.LoadLevel: loads a scene, then calls onComplete (may be empty).
  HOOK(LoadLevel, void(const std::string& scene, std::function<void()> onComplete));
  // cSceneManager.loadDone: no scene load is in progress (true when unset).
  HOOK(LoadDone, bool());
  // STM.Get: the text of a string-table key (the key itself when unset).
  HOOK(GetText, std::string(const std::string& key));
  // Loading.On(seconds, none) and Loading.Off.
  HOOK(LoadingOn, void(float seconds));
  HOOK(LoadingOff, void());
  // MessageScroll.PushMessage(text, seconds, false, 0, none): a news-ticker
  // line; a server's text comes in its literal form (platform::RichLiteral).
  HOOK(PushMessage, void(const std::string& text, float seconds));
  // MessagePopup.Show: the one-button box of a notice record (raw texts; the
  // box shows them literally).
  HOOK(ShowMessageBox, void(const R_00_SHOW_NOTICEMSG01& notice));

  static std::string Text(const std::string& key) { return GetText ? GetText(key) : key; }
  static bool IsLoadDone() { return !LoadDone || LoadDone(); }

  static void ResetForTests() { ClearHooks(); }
};
