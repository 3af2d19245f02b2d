#pragma once
// Pictures, names and colours set on the first scene's object: default
// avatars, the loading picture, the administrator's logo and nickname, per-game
// names, colours and guide pictures, and a palette for players without a
// photo. Pictures are sprite names. Lives for the whole run.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DataAssets.h"
#include "core/MonoSingleton.h"
#include "platform/ui/Color.h"

struct GameLocalInfo {
  std::string gameCode;
  std::string gameName;
  std::string gameLocalName;
  platform::Color gameColor;
};

struct GameGuideInfo {
  std::string gameCode;
  TextureItemObj texGuideEnglish;
  TextureItemObj texGuideIndo;
};

class DBManager : public MonoSingleton<DBManager> {
 public:
  std::string logo;
  std::string adminNickName;
  std::vector<std::string> maleSprites;
  std::vector<std::string> femaleSprites;
  std::string loadingSprite;
  std::string tempTexture;
  std::vector<platform::Color> randColors;
  std::vector<GameLocalInfo> gameInfoList;
  std::map<std::string, GameLocalInfo> dic;
  std::vector<GameGuideInfo> guideTextureList;
  static inline std::vector<GameGuideInfo> st_guideTextureList;

  // A second copy (the first scene loaded again) removes itself; the first
  // survives scene loads and keeps the app running in the background.
  void Awake() override;
  // Rebuilds dic from gameInfoList; a repeated game code raises.
  void OnEnable() override;

  // The game of code, or of the current game code when none; unknown raises.
  const GameLocalInfo& GetGameInfo(const std::optional<std::string>& code = std::nullopt) const;
  // A random default avatar of that sex (0 male, else female).
  std::string GetDefaultSprite(int sex) const;
  // The default avatar for a nickname: always the same for the same nickname.
  std::string GetDefaultSprite(int sex, const std::string& nickname) const;
  platform::Color GetRandomSpriteColor(const std::string& nickname) const;
  const std::string& GetLoadingSprite() const { return loadingSprite; }
  void SetTempProfileTexture(std::string texture) { tempTexture = std::move(texture); }
  const std::string& GetTempProfileTexture() const { return tempTexture; }

  // The guide pictures of a game (the current one when none) in the language
  // of the LANGUAGE setting; none when no entry matches.
  static const TextureItemObj* GetGuideInfo(const std::optional<std::string>& gameCode = std::nullopt);
  // The Android SDK level; -1 on any other system.
  static int GetOSApiVersion();

  // The fixed nickname hash (FNV-1a over the UTF-8 bytes).
  static std::int32_t NicknameHash(const std::string& nickname);

  static void ResetForTests() {
    MonoSingleton<DBManager>::ResetForTests();
    s_live.reset();
    st_guideTextureList.clear();
  }

 private:
  static inline platform::Ref<DBManager> s_live;
};
