/*
 * Looks up lobby buttons by key in a map built from buttonSet at first use, and passes states and
 * messages on to them. The handler for the server's button list does not go through this map: it
 * finds the guild buttons with the GuildButtonLinks hook. Both ways end in UGUIUtil::SetState,
 * which receives the state number unchanged.
 */
#include "lobby/main/ButtonManager.h"

#include <stdexcept>

#include "dispatch/handlers/HandlerSupport.h"
#include "lobby/LobbyServices.h"
#include "platform/engine/Log.h"
#include "shell/ui/UGUIUtil.h"
#include "wire/lobby/RankingMessages.h"

void ButtonManager::Build() {
  // Entries added to buttonSet after the first build are not picked up, because later calls stop
  // here.
  if (built_) return;
  built_ = true;
  m_dic.clear();
  // The first button listed under a key stays in the map; a repeat is logged and dropped.
  for (const DataSet& entry : buttonSet)
    if (!m_dic.try_emplace(entry.key, entry.button).second)
      platform::Log::DeveloperError("ButtonManager: the key " + entry.key + " is listed twice");
}

void ButtonManager::Set(const std::string& key, int state) {
  Build();
  auto it = m_dic.find(key);
  if (it == m_dic.end()) throw std::invalid_argument("invalid key. Key : " + key);
  UGUIUtil::SetState(it->second.get(), state);
}

platform::Button* ButtonManager::GetButton(const std::string& key) {
  Build();
  auto it = m_dic.find(key);
  return it == m_dic.end() ? nullptr : it->second.get();
}

void ButtonManager::InitButton(const std::string& key, int time) {
  // An unknown key is passed over here, while Set throws for it. DontRequireReceiver lets a button
  // have no "Init" to call.
  if (platform::Button* b = GetButton(key))
    b->gameObject()->SendMessage("Init", time, platform::SendMessageOptions::DontRequireReceiver);
}

void ButtonManager::SendMessage(const std::string& key, const std::string& methodName, const platform::Value& value) {
  if (platform::Button* b = GetButton(key)) b->gameObject()->SendMessage(methodName, value);
}

void ButtonManager::SetState(const std::string& key, int state) {
  if (ButtonManager* manager = Instance()) manager->Set(key, state);
}

namespace {
void GuildButtonState(const char* name, int state) {
  if (!GuildButtonLinks::GetButton) return;
  if (platform::Button* b = GuildButtonLinks::GetButton(name)) UGUIUtil::SetState(b, state);
}
}  // namespace

void ButtonListHandler::Func() {
  auto m = mainhandlers::Read<R_00_BUTTONLIST>();
  if (!m) return;
  for (const st00_BUTTON& b : m->lBTN) {
    switch (static_cast<EMainGuildButton>(b.nTYPE)) {
      case EMainGuildButton::_MAIN_GUILD:
        LobbyServices::Badge("Guild", b.TextNumber());
        GuildButtonState("guild", b.nSTATE);
        break;
      case EMainGuildButton::_MAIN_GUILD_RANK:
        GuildButtonState("guildRank", b.nSTATE);
        break;
      case EMainGuildButton::_MAIN_GUILD_POINTSHOP:
        GuildButtonState("pointshop", b.nSTATE);
        GuildButtonState("pointshop2", b.nSTATE);
        break;
      default:
        break;
    }
  }
}
