// The assembled client's popups: every id in the popup registry opens
// through the popup stack over the scene "Main" and draws its panel on the
// screen; and each subsystem's install call leaves the popups, links and
// scenes it owns in place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "tests/app/AssembledClientFixture.h"

namespace {

using assembled::AssembledClient;

// The object's rectangle on the screen, in pixels (overlay canvases).
struct ScreenRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
};
ScreenRect RectOf(const platform::GameObject& object) {
  ScreenRect r;
  auto* rect = object.GetComponent<platform::RectTransform>();
  if (!rect) return r;
  platform::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  r.left = std::min(corners[0].x, corners[2].x);
  r.right = std::max(corners[0].x, corners[2].x);
  r.bottom = std::min(corners[0].y, corners[2].y);
  r.top = std::max(corners[0].y, corners[2].y);
  return r;
}

// Pixels inside the rectangle (clipped to the screen) that differ between
// two pictures of the screen.
std::size_t DifferingPixels(const platform::render::Surface& a, const platform::render::Surface& b, ScreenRect r) {
  const int w = a.width(), h = a.height();
  const int x0 = std::clamp(static_cast<int>(r.left), 0, w), x1 = std::clamp(static_cast<int>(r.right), 0, w);
  // Rows run from the top in a picture, from the bottom on the screen.
  const int y0 = std::clamp(h - static_cast<int>(r.top), 0, h), y1 = std::clamp(h - static_cast<int>(r.bottom), 0, h);
  std::size_t differing = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
      if (!std::equal(a.pixels().begin() + at, a.pixels().begin() + at + 4, b.pixels().begin() + at)) ++differing;
    }
  return differing;
}

TEST_F(AssembledClient, EveryRegisteredPopupOpensOverMainAndDrawsItsPanelOnTheScreen) {
  StartClient();
  EnterMain();
  if (HasFatalFailure()) return;
  PopupManager* pm = PopupManager::Instance();
  ASSERT_NE(pm, nullptr);
  const std::vector<std::string> ids = PopupRegistry::Ids();
  ASSERT_GE(ids.size(), 40u);
  const float screenW = static_cast<float>(platform::Screen::width());
  const float screenH = static_cast<float>(platform::Screen::height());
  platform::render::SceneRenderer renderer;
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    pm->AllClose();
    FramesUntil([&] { return pm->ActiveCount() == 0 && !pm->busy(); }, 120);
    ASSERT_EQ(pm->ActiveCount(), 0);

    pm->Open(id);
    FramesUntil([&] { return pm->IsOpen(id) && !pm->busy(); }, 120);
    ASSERT_TRUE(pm->IsOpen(id)) << "did not open";
    Frames(20);  // the scale-in has ended
    platform::GameObject* panel = pm->FindPopup(id);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(pm->ActiveTopName(), id);

    // Its panel is sized and lies on the screen.
    const ScreenRect r = RectOf(*panel);
    EXPECT_GE(r.width(), 100) << "width " << r.width();
    EXPECT_GE(r.height(), 100) << "height " << r.height();
    const float cx = (r.left + r.right) / 2, cy = (r.bottom + r.top) / 2;
    EXPECT_TRUE(cx > 0 && cx < screenW && cy > 0 && cy < screenH) << "centre " << cx << ", " << cy;

    // The software renderer draws it: the screen inside its rectangle differs
    // from the same frame with the panel made transparent.
    const platform::render::Surface with = renderer.Render();
    auto* group = panel->GetComponent<platform::CanvasGroup>();
    const bool added = group == nullptr;
    if (added) group = panel->AddComponent<platform::CanvasGroup>();
    const float alpha = group->alpha;
    group->alpha = 0;
    const platform::render::Surface without = renderer.Render();
    group->alpha = alpha;
    if (added) platform::Destroy(group);
    const std::size_t drawn = DifferingPixels(with, without, r);
    const double area = std::max(1.0f, std::min(r.width(), screenW) * std::min(r.height(), screenH));
    EXPECT_GT(static_cast<double>(drawn), 0.2 * area) << drawn << " of " << area << " pixels drawn";
  }
  pm->AllClose();
  FramesUntil([&] { return pm->ActiveCount() == 0; }, 120);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
}

// What each install call of app/lib/Wiring.cpp must leave in place: removing
// one of them takes its row's popups, links or scenes away.
struct Installed {
  const char* install;
  std::vector<const char*> popups;
  std::vector<const char*> links;
  std::vector<const char*> scenes;
};

TEST_F(AssembledClient, EachSubsystemsInstallLeavesItsPopupsLinksAndScenes) {
  StartClient();
  const std::vector<Installed> rows = {
      {"domino", {}, {}, {"Game37"}},
      {"domino99", {}, {}, {"Game39"}},
      {"gin", {}, {}, {"Game43"}},
      {"holdem", {}, {}, {"Game38"}},
      {"core", {}, {"CoreHooks::RequestRefreshMoney", "CoreHooks::UploadProfilePhoto"}, {}},
      {"comm", {}, {"SocketLinks::GetConnectInfo", "WebHooks::SocialAccessToken"}, {}},
      {"dispatch", {}, {"MainProcessLinks::ActiveSceneName", "WebHooks::RequestUserPhotoInfo"}, {}},
      {"packet log secrets", {}, {"PacketStacker::BlankSecrets"}, {}},
      {"shell", {"MessagePopup", "Confirm", "NetworkConnectError"}, {"ShellLinks::SetMainProcessBlock"}, {}},
      {"account", {"AgreedConditionPopup", "UserAccountBlock"}, {"ShellLinks::RestartLogin"}, {"Login"}},
      {"account panels", {"PWSetSafe", "PWEnterSafe", "WhatsappVerification"}, {}, {}},
      {"lobby", {"RoomList36", "MakeRoom36"}, {"MainDispatchLinks::InfoLogin"}, {"Main"}},
      {"lobby panels", {"SafeBox", "Option"}, {"AccountPanelLinks::SafeOpen"}, {}},
      {"shop", {"Shop", "FreeGold", "Reward"}, {"LobbyHandlerLinks::SetAdSerialKey"}, {}},
      {"lobby chat", {"Quest"}, {"LobbyViewLinks::ClearLobbyChat"}, {}},
      {"crowd", {}, {"LobbyViewLinks::CrowdInitList"}, {}},
      {"events", {"Event", "Tutorial"}, {"LobbyHandlerLinks::InitializeEventBanner"}, {}},
      {"social", {"UserInfo", "Friend", "GiftHistory", "Gift"}, {}, {}},
      {"ranking", {"Ranking"}, {}, {}},
      {"table", {}, {"PacketManagerLinks::OpenGamePopup"}, {}},
      {"table widgets", {}, {"TableLinks::OpenUserInfo"}, {}},
      {"guild", {}, {"RankingLinks::GuildRankReq", "RankingLinks::BuildGuildRow"}, {}},
      {"darez", {}, {}, {"Game36"}},
      {"banting", {}, {}, {"Game41"}},
      {"animal dice", {}, {}, {"Game42"}},
      {"legacy darez lobby", {}, {"LobbyViewLinks::LegacyInitRoomList", "LegacyLobbyLinks::ResetRoomListScroll"}, {}},
      {"legacy darez screen", {}, {"ShellLinks::LegacyScreenSize"}, {}},
      {"legacy darez table", {}, {}, {"Game44"}},
      {"mini-games", {}, {"MainMiniGameLinks::BuildButton", "MainProcessLinks::RestMiniGameButtons",
                          "LoginHandlerLinks::SetSnailLanguage"}, {}},
  };
  std::vector<HookState> hooks = HookBase::All();
  for (const Installed& row : rows) {
    SCOPED_TRACE(row.install);
    for (const char* id : row.popups) EXPECT_NE(PopupRegistry::Find(id), nullptr) << "popup " << id;
    for (const char* link : row.links) {
      auto hook = std::find_if(hooks.begin(), hooks.end(), [&](const HookState& h) { return h.qualified() == link; });
      ASSERT_NE(hook, hooks.end()) << link << " names no hook";
      EXPECT_TRUE(hook->filled) << "link " << link;
    }
    for (const char* scene : row.scenes) EXPECT_TRUE(platform::SceneRegistry::Contains(scene)) << "scene " << scene;
  }
}

}  // namespace
