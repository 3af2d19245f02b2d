#include "core/DBManager.h"

#include <stdexcept>

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Random.h"
#include "platform/ui/Screen.h"

namespace {

std::size_t IndexFor(const std::string& nickname, std::size_t count) {
  const std::int32_t h = DBManager::NicknameHash(nickname);
  const std::uint32_t magnitude = h < 0 ? 0u - static_cast<std::uint32_t>(h) : static_cast<std::uint32_t>(h);
  return magnitude % count;
}

}  // namespace

std::int32_t DBManager::NicknameHash(const std::string& nickname) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : nickname) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<std::int32_t>(h);
}

void DBManager::Awake() {
  if (DBManager* first = s_live.get(); first && first != this) {
    platform::Destroy(gameObject());
    return;
  }
  s_live = this;
  platform::DontDestroyOnLoad(gameObject());
  platform::Application::SetRunInBackground(true);
  st_guideTextureList = guideTextureList;
}

void DBManager::OnEnable() {
  if (s_live.get() != this) return;
  dic.clear();
  for (const auto& info : gameInfoList)
    if (!dic.emplace(info.gameCode, info).second)
      throw std::logic_error("[DBManager] game code \"" + info.gameCode + "\" is listed twice");
}

const GameLocalInfo& DBManager::GetGameInfo(const std::optional<std::string>& code) const {
  const std::string& key = code ? *code : cGlobalInfos::_g_strGameCode;
  auto it = dic.find(key);
  if (it == dic.end()) throw std::out_of_range("[DBManager] unknown game code \"" + key + "\"");
  return it->second;
}

std::string DBManager::GetDefaultSprite(int sex) const {
  const auto& list = sex != 0 ? femaleSprites : maleSprites;
  if (list.empty()) return {};
  return list[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

std::string DBManager::GetDefaultSprite(int sex, const std::string& nickname) const {
  const auto& list = sex != 0 ? femaleSprites : maleSprites;
  if (list.empty()) return {};
  return list[IndexFor(nickname, list.size())];
}

platform::Color DBManager::GetRandomSpriteColor(const std::string& nickname) const {
  if (randColors.empty()) return platform::Color::white();
  return randColors[IndexFor(nickname, randColors.size())];
}

const TextureItemObj* DBManager::GetGuideInfo(const std::optional<std::string>& gameCode) {
  const std::string& key = gameCode ? *gameCode : cGlobalInfos::_g_strGameCode;
  for (const auto& info : st_guideTextureList)
    if (info.gameCode == key) return Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? &info.texGuideEnglish : &info.texGuideIndo;
  return nullptr;
}
