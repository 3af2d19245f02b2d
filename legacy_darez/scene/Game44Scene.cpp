#include "legacy_darez/scene/Game44Scene.h"

#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "legacy_darez/lobby_panels/Panel_Invite.h"
#include "legacy_darez/media/CSlangFilter.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/RoomInfo.h"
#include "legacy_darez/scene/SceneMain.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/TimerMgr0.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Widgets.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// The older client's screen is 960 × 640 units.
constexpr float kViewHalfHeight = 320;

// Chat balloons and emoticons by screen seat: the own seat at the bottom,
// seats 1 to 3 down the left side from the top.
constexpr std::array<Vector3, Panel_Chat::kSeats> kChatSeats = {
    Vector3(-120, -150, 0), Vector3(-300, 200, 0), Vector3(-300, 60, 0), Vector3(-300, -80, 0)};

void BuildTimer(GameObject* root) {
  GameObject* go = GameObject::Create("TimerMgr0", root->transform());
  auto* ground = GameObject::Create("mGround", go->transform())->AddComponent<platform::WidgetSprite>();
  ground->atlas = "Darez1Table";
  ground->spriteName = "timer_bg";
  auto* cover = GameObject::Create("mCover", go->transform())->AddComponent<platform::WidgetSprite>();
  cover->atlas = "Darez1Table";
  cover->spriteName = "timer_bar";
  auto* timer = go->AddComponent<TimerMgr0>();
  timer->mGround = ground;
  timer->mCover = cover;
}

}  // namespace

void Game44Scene::Build(const std::function<void(GameObject* root)>& addView) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kViewHalfHeight;
  cameraObject->transform()->SetPosition({0, 0, -10});
  // Taps reach the sprite toolkit's buttons through this camera.
  cameraObject->AddComponent<platform::WidgetCamera>();

  GameObject* root = GameObject::Create("Game44");
  GameObject::Create("SOUND", root->transform())->AddComponent<SOUND>();
  GameObject::Create("AniTickMgr", root->transform())->AddComponent<AniTickMgr>();
  GameObject::Create("AniTickMgrMain", root->transform())->AddComponent<AniTickMgrMain>();
  auto* filters = GameObject::Create("Slang", root->transform());
  filters->AddComponent<CSlangFilter>();
  filters->AddComponent<CSlangFilterName>();
  RoomInfo::Build(root->transform());
  BuildTimer(root);
  Panel_Chat::Build(root->transform(), kChatSeats);
  Panel_Invite::Build(root->transform());
  PANEL_ScrollMessage::Build(root->transform());
  Panel_MsgBox::Build(root->transform());
  PANMsgBox::Build(root->transform());
  if (addView) addView(root);
  // The loop last, so that everything it reaches has woken before it starts.
  GameObject::Create("SceneMain", root->transform())->AddComponent<SceneMain>();
}

void Game44Scene::Register(std::function<void(GameObject* root)> addView) {
  platform::SceneRegistry::Register(kName, [addView = std::move(addView)](platform::Scene&) { Build(addView); });
}
