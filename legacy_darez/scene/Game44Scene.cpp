#include "legacy_darez/scene/Game44Scene.h"

#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "legacy_darez/lobby_panels/Panel_Invite.h"
#include "legacy_darez/lobby_panels/Panel_Menu.h"
#include "legacy_darez/lobby_panels/Panel_UserProfile.h"
#include "legacy_darez/media/AvtDownloader.h"
#include "legacy_darez/media/CSlangFilter.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/RoomInfo.h"
#include "legacy_darez/scene/SceneMain.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/CellStar.h"
#include "legacy_darez/view/LegacyTableView.h"
#include "legacy_darez/view/TableEffects.h"
#include "legacy_darez/view/TimerMgr0.h"
#include "legacy_darez/view/VaruGameMain.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Widgets.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// The older client's screen is 960 × 640 units.
constexpr float kViewHalfHeight = 320;

// The seats' anchors of the effects: the own seat at the bottom, seats 1 to
// 3 down the left side from the top.
constexpr std::array<Vector3, 4> kSeatAnchors = {Vector3(0, -200, 0), Vector3(-380, 180, 0), Vector3(-380, 40, 0),
                                                 Vector3(-380, -100, 0)};

// Chat balloons and emoticons by screen seat: the own seat at the bottom,
// seats 1 to 3 down the left side from the top, each beside its picture.
constexpr std::array<Vector3, Panel_Chat::kSeats> kChatSeats = {
    Vector3(-120, -150, 0), Vector3(-300, 200, 0), Vector3(-300, 60, 0), Vector3(-300, -150, 0)};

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

// A mark's template; a mark with a life takes itself away when it is over,
// as the animated marks do when their animation ends.
platform::Template SpriteMark(const std::string& name, const std::string& sprite, int w, int h, float life = 0) {
  return platform::Template(name, [name, sprite, w, h, life](platform::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* s = go->AddComponent<platform::WidgetSprite>();
    s->atlas = "Darez1Table";
    s->spriteName = sprite;
    s->width = w;
    s->height = h;
    s->depth = 40;
    if (life > 0) platform::Destroy(go, life);
    return go;
  });
}

// The lives of the passing marks: an all-kill burst, the others.
constexpr float kBurstLife = 1.0f;
constexpr float kMarkLife = 2.0f;

// The effect panel (stars, level-up and gold-up marks) and the ceremony
// panel (start, all-kill, special hand, winner and hit-line marks), with
// their anchors at the four seats.
void BuildEffects(GameObject* root) {
  GameObject* panel = GameObject::Create("Effects", root->transform());
  panel->transform()->SetLocalPosition({0, 0, -30});
  std::array<GameObject*, 4> seats{};
  for (int p = 0; p < 4; ++p) {
    seats[p] = GameObject::Create("Seat" + std::to_string(p), panel->transform());
    seats[p]->transform()->SetLocalPosition(kSeatAnchors[p]);
  }
  auto* effect = panel->AddComponent<Panel_Effect>();
  effect->uPanelLow = GameObject::Create("Low", panel->transform());
  effect->pfStar = platform::Template("Star", [](platform::Transform* parent) {
    GameObject* go = SpriteMark("Star", "star", 20, 20).builder()(parent);
    go->AddComponent<CellStar>();
    return go;
  });
  effect->pfLevelUP = SpriteMark("LevelUp", "e_levelup", 120, 40, kMarkLife);
  effect->pfGoldUP = SpriteMark("GoldUp", "e_goldup", 120, 40, kMarkLife);
  for (int p = 0; p < 4; ++p) effect->upPlayerPos[p] = seats[p];

  auto* cere = panel->AddComponent<PCereTest>();
  for (int p = 0; p < 4; ++p) cere->upPlayers[p] = seats[p];
  cere->upPlayer0 = seats[0];
  cere->upStart = GameObject::Create("Start", panel->transform());
  cere->myPlayerDragonStraightTrans = GameObject::Create("Dragon", panel->transform());
  cere->pfStart = SpriteMark("StartMark", "e_start", 240, 80, kMarkLife);
  cere->pfAllKill = SpriteMark("AllKill", "e_allkill", 160, 60, kBurstLife);
  cere->pfMaubinh = SpriteMark("Maubinh", "e_maubinh", 160, 60);
  cere->pfWin = SpriteMark("Win", "e_win", 160, 60, kMarkLife);
  cere->pfMainHit5 = SpriteMark("MainHit5", "e_hit5", 200, 50, kMarkLife);
  cere->pfMainHit3 = SpriteMark("MainHit3", "e_hit3", 140, 50, kMarkLife);
  cere->pfOtherHit5 = SpriteMark("OtherHit5", "e_hit5", 100, 25, kMarkLife);
  cere->pfOtherHit3 = SpriteMark("OtherHit3", "e_hit3", 70, 25, kMarkLife);
}

}  // namespace

void Game44Scene::Build(const std::function<void(GameObject* root)>& addView) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kViewHalfHeight;
  // In front of the cards' colliders, which sit below their panels.
  cameraObject->transform()->SetPosition({0, 0, -200});
  // Taps reach the sprite toolkit's buttons through this camera.
  cameraObject->AddComponent<platform::WidgetCamera>();

  GameObject* root = GameObject::Create("Game44");
  GameObject::Create("SOUND", root->transform())->AddComponent<SOUND>();
  GameObject::Create("AniTickMgrMain", root->transform())->AddComponent<AniTickMgrMain>();
  auto* filters = GameObject::Create("Slang", root->transform());
  filters->AddComponent<CSlangFilter>();
  filters->AddComponent<CSlangFilterName>();
  // The reply window's pictures: the default at once, the photo through the
  // client's photo cache.
  GameObject::Create("AvtDownloader", root->transform())->AddComponent<AvtDownloader>();
  RoomInfo::Build(root->transform());
  BuildEffects(root);
  Panel_Chat::Build(root->transform(), kChatSeats);
  Panel_Invite::Build(root->transform());
  PANEL_ScrollMessage::Build(root->transform());
  Panel_MsgBox::Build(root->transform());
  PANMsgBox::Build(root->transform());
  // The loop moves the menu bar to its platform's place when it starts.
  Panel_Menu::Build(root->transform(), Vector3(428, Panel_Menu::kCornerY, -50));
  Panel_SoundOption::Build(root->transform());
  Panel_Help::Build(root->transform());
  PANEL_UserProfile::Build(root->transform());
  PANEL_MessageReply::Build(root->transform());
  // The windows of the lobby's user-information record: placed, though
  // nothing at this table fills them.
  Panel_Game_UserProfile::Build(root->transform());
  Panel_Game_MsgReply::Build(root->transform());
  // The table view brings the table's animation manager and timer bar; a
  // scene without one gets its own.
  if (addView) {
    addView(root);
  } else {
    GameObject::Create("AniTickMgr", root->transform())->AddComponent<AniTickMgr>();
    BuildTimer(root);
  }
  // The loop last, so that everything it reaches has woken before it starts.
  GameObject::Create("SceneMain", root->transform())->AddComponent<SceneMain>();
}

void Game44Scene::AddTableView(GameObject* root) {
  const LegacyTableView view = LegacyTableView::Build(root->transform());
  if (!view.main) return;
  if (RoomInfo* info = root->GetComponentInChildren<RoomInfo>(true))
    if (GameObject* button = view.main->mBtnSetOK.get())
      info->ulBtnSetOK = button->GetComponentInChildren<platform::WidgetLabel>(true);
  if (Panel_Chat* chat = root->GetComponentInChildren<Panel_Chat>(true)) view.main->panChat = chat->gameObject();
}

void Game44Scene::Register(std::function<void(GameObject* root)> addView) {
  platform::SceneRegistry::Register(kName, [addView = std::move(addView)](platform::Scene&) { Build(addView); });
}
