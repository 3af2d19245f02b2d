/*
 * Builds the table's object tree under one root and returns a view holding its parts, with the
 * seats' avatars tied to the cards by a collider and to the scene loop by a tap.
 */
#include "legacy_darez/view/LegacyTableView.h"

#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/media/ScreenSet.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/CardMgr.h"
#include "legacy_darez/view/PlayerInfo.h"
#include "legacy_darez/view/TimerMgr0.h"
#include "legacy_darez/view/VaruGameMain.h"
#include "legacy_darez/view/ViewBuild.h"

using platform::GameObject;
using platform::Vector3;

LegacyTableView LegacyTableView::Build(platform::Transform* parent) {
  platform::BuildScope scope;
  LegacyTableView v;
  v.root = GameObject::Create("TableView", parent);
  v.root->AddComponent<platform::WidgetPanel>();
  platform::Transform* t = v.root->transform();
  legacyview::MakeSprite("Table", t, Vector3(0, 0, 5), "table_back", 960, 640, 0);
  v.ani = GameObject::Create("AniTickMgr", t)->AddComponent<AniTickMgr>();
  GameObject* bar = GameObject::Create("TimerMgr0", t);
  bar->transform()->SetLocalPosition(Vector3(80, 240, -3));
  v.timer = bar->AddComponent<TimerMgr0>();
  v.timer->mGround = legacyview::MakeSprite("Ground", bar->transform(), Vector3(0, 0, 0), "timer_back", 250, 30, 50);
  // Width 0 makes the bar start empty.
  v.timer->mCover = legacyview::MakeSprite("Cover", bar->transform(), Vector3(-120, 0, 0), "timer_fill", 0, 22, 51);
  v.cards = CardMgr::Build(t);
  // The place in this list is the seat number: the loop below uses it for PlayerAvata and
  // OnClickPlayer.
  v.seats = {PlayerInfo0::Build(t), PlayerInfo1::Build(t), PlayerInfo2::Build(t), PlayerInfo3::Build(t)};
  v.main = VaruGameMain::Build(t);
  for (int i = 0; i < 4; ++i) {
    // The avatars take touches (a tap opens the profile); the enlarged
    // layout switches their colliders off on phones.
    if (auto* photo = v.seats[i]->mAvata.get()) {
      auto* box = photo->gameObject()->AddComponent<platform::BoxCollider>();
      box->size = Vector3(static_cast<float>(photo->width), static_cast<float>(photo->height), 1);
      // The cards must exist by now; they keep the collider under the same seat number.
      v.cards->PlayerAvata[i] = box;
      // The seat number is copied into the handler, since i is gone by the time of a tap. The
      // scene loop is looked up at each tap, and with none registered the tap does nothing.
      photo->gameObject()->AddComponent<platform::WidgetButton>()->onClick.Add([i] {
        if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnClickPlayer(i);
      });
    }
  }
  v.wall = WallScreen::Build(t);
  return v;
}
