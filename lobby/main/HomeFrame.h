#pragma once
// The pieces of the scene "Main" that frame every view: the top bar with my
// nick, level, gold, photo and VIP frame; the lobby background and title; the
// guide balloons after a first login; the tappable host character; the
// level-up banner; and the lobby menu's two buttons.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

class ProfilePicture;
class UGUIButtonChildImageSwap;
struct R_00_REF_MAINMYINFO01;
struct R_00_LEVELUP;
struct st00_USERLEVEL01;

class MainTopProfile : public MonoSingleton<MainTopProfile> {
 public:
  platform::Ref<ProfilePicture> profileImage;
  std::string loadingTex;
  std::string defaultTex;
  bool isLoadComplete = false;
  platform::Ref<platform::Text> l_Gold, l_Nick, l_LV;
  // The my-info record on show: the global my info when that is what was passed.
  std::shared_ptr<R_00_REF_MAINMYINFO01> _info;
  platform::Ref<UGUIButtonChildImageSwap> vipFrame;
  bool bOriginInitialized = false;
  platform::Vector3 originPosition;
  platform::Vector3 darez1LobbyPosition{0, -18, 0};
  platform::Ref<platform::RectTransform> currentRect;

  void Initialize(const R_00_REF_MAINMYINFO01& info);
  void UpdateInfo(const R_00_REF_MAINMYINFO01& info);
  void UpdateProfile();
  void UpdateGold(std::int32_t h, std::int32_t l);
  void RefreshLv(const st00_USERLEVEL01& level);
  // The refresh button: the assets (100, type 0) and the saved-money info (179).
  void OnRefresh();
  void RefreshImage();
  void UpdatePositionForLobby();
  void UpdatePositionForOrigin();
  void AddGold(std::int64_t addGold);

 private:
  void Keep(const R_00_REF_MAINMYINFO01& info);
  void ShowTexts();
  void MoveTo(platform::Vector3 position);
};

struct LobbyBgSprites {
  std::string gameCode;
  std::string bg;
  std::string title;
};

class LobbyBackGround : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> sBackground;
  platform::Ref<platform::Image> sTitle;
  std::vector<LobbyBgSprites> lobbySpriteList;
  float titleScaleMin = 0.8f;

  // The first entry of the code: its background, and its title at native
  // size, shrunk for "09" on screens no wider than 1.8 × their height. An
  // unknown code changes nothing.
  void Set(const std::string& gamecode);
};

class GuideBalloon : public MonoSingleton<GuideBalloon> {
 public:
  std::vector<platform::Ref<platform::Image>> balloonList;
  float openTime = 0.5f;
  float holdTime = 3.0f;

  // Every balloon fades in, stays and fades out, side by side.
  void Set();

 private:
  platform::Routine Show(platform::Ref<platform::Image> balloon);
};

class MainGirl : public platform::Behaviour {
 public:
  platform::Ref<platform::SkeletonGraphic> girl;
  float coolTime = 1.0f;
  bool m_lock = false;
  bool SendReq = true;
  std::string clickAnimationName = "click";
  std::string idleAnimationName = "animation";

  void OnEnable() override { m_lock = false; }
  // Replays the click animation; asks for the host message (210) at most once a cool-down.
  void OnClick();
  // The host message: the character shows no text.
  void SetupMSG(const std::string&) {}
};

class HighlowLevelup : public MonoSingleton<HighlowLevelup> {
 public:
  static constexpr float kShowSeconds = 2.1f;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kHideAfterFade = 1.5f;

  platform::Ref<platform::GameObject> child;
  platform::Ref<ProfilePicture> profile;
  platform::Ref<platform::Image> nicknameSpace;
  platform::Ref<platform::Text> nickname;
  platform::Ref<platform::SkeletonGraphic> levelUpSpineBG, levelUpSpineText;

  void LevelUpUserInfo(const R_00_LEVELUP& info);
};

class LobbyMenu : public MonoSingleton<LobbyMenu> {
 public:
  // Leaves the lobby (132), blocks input for a moment and scrolls the legacy
  // lobby's room list back to its top.
  void Exit();
  // The gift box on tab 0.
  void Gift();
};

// The legacy Darez lobby's room-list screen (Darez1LobbyManager), filled by
// the legacy client; unset, nothing happens.
struct LegacyLobbyLinks {
  HOOKS_OF(LegacyLobbyLinks);
  // Scrolls its room list's content to y = 0, x kept.
  HOOK(ResetRoomListScroll, void());
  static void ResetForTests() { ClearHooks(); }
};
