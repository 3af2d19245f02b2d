/*
 * Runs the table's white cover as a small timed state machine. Build puts the sprite, the blocker
 * and the behaviour on one object, Awake starts the opening fade, and SetupPlayScreen picks the
 * fade for entering or leaving the arranging phase. Update moves frameTick forward and, when a
 * fade ends, switches the cover, the card colliders or the table controls and goes back to mode 0.
 */
#include "legacy_darez/media/ScreenSet.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "core/cGlobalInfos.h"
#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/view/ILegacyTableView.h"
#include "legacy_darez/view/TimerMgr0.h"
#include "legacy_darez/view/ViewBuild.h"
#include "platform/engine/Time.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/cSceneManager.h"
#include "shell/screen/cScreenMgr.h"

using platform::GameObject;
using platform::Vector3;

void ScreenSet::InstallLinks() {
  // The lambda reads both statics when it is called, so a size set after the install is still
  // seen.
  ShellLinks::LegacyScreenSize = [] { return std::pair<int, int>{nUserScreenSetX, nUserScreenSetY}; };
}

WallScreen* WallScreen::Build(platform::Transform* parent) {
  platform::BuildScope scope;
  GameObject* root = GameObject::Create("WallScreen", parent);
  // In front of the table and the seats, behind the own cards and the
  // controller's buttons, so that the dim blocks only what it covers.
  root->transform()->SetLocalPosition(Vector3(0, 0, -20));
  root->AddComponent<platform::WidgetPanel>()->depth = 20;
  auto* cover = root->AddComponent<platform::WidgetSprite>();
  cover->atlas = legacyview::kAtlas;
  cover->spriteName = "white";
  cover->width = 960;
  cover->height = 640;
  cover->depth = 200;
  auto* box = root->AddComponent<platform::BoxCollider>();
  box->size = Vector3(960, 640, 1);
  auto* wall = root->AddComponent<WallScreen>();
  wall->wScreen = cover;
  wall->blocker = box;
  return wall;
}

void WallScreen::Awake() {
  Instance = this;
  ILegacyTableCover::current = this;
  if (!blocker) blocker = GetComponent<platform::BoxCollider>();
  SetCover(true);
  SetAlpha(1);
  activeMode = 1;
  frameTick = 0;
}

void WallScreen::OnDestroy() {
  // Clear a reference only while it still points here: a newer cover may have registered itself in
  // its Awake before this one is destroyed.
  if (Instance.get() == this) Instance.reset();
  if (ILegacyTableCover::current == this) ILegacyTableCover::current = nullptr;
}

void WallScreen::SetCover(bool on) {
  if (auto* s = wScreen.get()) s->SetEnabled(on);
  if (auto* b = blocker.get()) b->SetEnabled(on);
}

void WallScreen::SetAlpha(float a) {
  if (auto* s = wScreen.get()) s->color = platform::Color{1, 1, 1, a};
}

void WallScreen::SetupPlayScreen(bool onOff) {
  // The tick is reset even when the requested fade is already running, so a repeated call restarts
  // that ramp.
  frameTick = 0;
  if (onOff) {
    if (activeMode == 4) return;
    SetAlpha(0);
    SetCover(true);
    activeMode = 4;
    // The negative start keeps the cover clear for 0.2 s with its blocker already enabled. With
    // the 0.3 s ramp the controls come on about 0.5 s after the call.
    frameTick = -0.2f;
  } else if (activeMode != 3) {
    activeMode = 3;
  }
}

void WallScreen::Update() {
  if (activeMode == 0) return;
  frameTick += platform::Time::deltaTime();
  if (activeMode == 1) {
    // The clamp keeps a long frame from pushing the alpha below 0.
    frameTick = std::min(frameTick, 0.4f);
    SetAlpha(1 - frameTick / 0.4f);
    if (frameTick >= 0.4f) {
      SetCover(false);
      activeMode = 0;
    }
  } else if (activeMode == 2) {
    frameTick = std::min(frameTick, 0.4f);
    SetAlpha(frameTick / 0.4f);
    if (frameTick >= 0.4f) activeMode = 0;
  } else if (activeMode == 3) {
    frameTick = std::min(frameTick, 0.3f);
    // At the end 0.3 / 0.6 is 0.5, so this runs from half to clear, the reverse of mode 4.
    SetAlpha(0.5f - frameTick / 0.6f);
    if (frameTick >= 0.3f) {
      if (ILegacyCardArranger* cards = ILegacyCardArranger::current) cards->EnableCardsCollider(false);
      SetCover(false);
      activeMode = 0;
    }
  } else if (activeMode == 4) {
    if (frameTick < 0) return;
    frameTick = std::min(frameTick, 0.3f);
    SetAlpha(frameTick / 0.6f);
    if (frameTick >= 0.3f) {
      activeMode = 0;
      if (ILegacyTableView* view = ILegacyTableView::current) {
        view->EnableSetOKButton(true);
        view->EnableAutoButton(true);
      }
      if (TimerMgr0* timer = TimerMgr0::Instance.get()) {
        const ILegacySceneLoop* loop = ILegacySceneLoop::current;
        // On a reconnect the timer keeps its curTime; otherwise, or with no scene loop, it
        // restarts from 0 before it is enabled.
        if (!(loop && loop->bIsReconnect())) timer->curTime = 0;
        timer->EnableTimer(true, 2);
      }
      if (ILegacyCardArranger* cards = ILegacyCardArranger::current) cards->EnableCardsCollider(true);
    }
  }
}

void WallScreen::GoLobby() {
  // The connection ends before the level load is requested. The callback looks up the screen
  // manager when it runs and skips the call if there is none.
  SubGameSocket::End();
  cSceneManager::LoadLevel(cGlobalInfos::_g_strLobbySceneName, [] {
    if (cScreenMgr* screen = cScreenMgr::self.get()) screen->CallAwakeForDarez1();
  });
}
