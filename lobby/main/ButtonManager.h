#pragma once
// Lobby buttons whose state the main server decides: ButtonManager, the
// registry of the lobby's named buttons, and ButtonListHandler, the handler of
// the server's button list (399) for the home view's guild buttons.
//
// A state is the server's byte: 0 hidden, 1 shown and pressable, 2 shown and
// not pressable, anything else leaves the button as it is.

#include <functional>

#include "core/Hook.h"
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/Value.h"
#include "platform/ui/Selectable.h"

class ButtonManager : public MonoSingleton<ButtonManager> {
 public:
  struct DataSet {
    std::string key;
    platform::Ref<platform::Button> button;
  };
  std::vector<DataSet> buttonSet;
  std::map<std::string, platform::Ref<platform::Button>> m_dic;

  // The dictionary is built once, when the manager is first shown (or first used).
  void OnEnable() override { Build(); }
  // An unknown key raises std::invalid_argument "invalid key. Key : " + key.
  void Set(const std::string& key, int state);
  platform::Button* GetButton(const std::string& key);
  void InitButton(const std::string& key, int time);
  void SendMessage(const std::string& key, const std::string& methodName, const platform::Value& value);

  // Set on the scene's manager; nothing when the scene has none.
  static void SetState(const std::string& key, int state);

 private:
  void Build();
  bool built_ = false;
};

// The buttons of the home view that belong to the guild (Guild.GuildMainButton):
// "guild", "guildRank", "pointshop" and "pointshop2". Filled by the guild
// part; unset, or answering none, the button list changes no button.
struct GuildButtonLinks {
  HOOKS_OF(GuildButtonLinks);
  HOOK(GetButton, platform::Button*(const std::string& name));
  static void ResetForTests() { ClearHooks(); }
};

class ButtonListHandler : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 399; }
  // Applies R_00_BUTTONLIST record by record: 53 the guild button and the
  // badge "Guild" (szTEXT as a number), 54 the guild ranking button, 55 both
  // point shop buttons; other types are ignored.
  void Func() override;
};
