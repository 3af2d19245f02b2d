#pragma once
// The legacy table's view side on a test table: a 960 x 640 screen seen by the
// sprite toolkit's camera, one table unit a pixel, a recording scene loop, and
// the cover's opening fade already over.

#include <string>

#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/media/ScreenSet.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/CardMgr.h"
#include "legacy_darez/view/LegacyTableView.h"
#include "legacy_darez/view/PlayerInfo.h"
#include "legacy_darez/view/TimerMgr0.h"
#include "legacy_darez/view/VaruGameMain.h"
#include "platform/engine/Random.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "tests/legacy_darez/LegacyCards.h"
#include "tests/legacy_darez/RecordingSceneLoop.h"
#include "tests/support/EngineFixture.h"

namespace legacy_test {

class TableViewTest : public testsupport::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    gPTBuffer::ResetForTests();
    SOUND::ResetForTests();
    platform::Input::ResetForTests();
    platform::Random::InitState(11);
    platform::Screen::SetNativeResolution(960, 640);
    ILegacySceneLoop::current = &loop;
    platform::BuildScope scope;
    auto* camObject = platform::GameObject::Create("Camera");
    camObject->transform()->SetPosition({0, 0, -200});
    auto* cam = camObject->AddComponent<platform::Camera>();
    cam->orthographicSize = 320;
    camObject->AddComponent<platform::WidgetCamera>();
    platform::GameObject::Create("SOUND")->AddComponent<SOUND>();
    view = LegacyTableView::Build(nullptr);
    cards = view.cards;
    main = view.main;
  }
  void TearDown() override {
    ILegacySceneLoop::current = nullptr;
    platform::Input::ResetForTests();
    SOUND::ResetForTests();
    gPTBuffer::ResetForTests();
    EngineTest::TearDown();
  }
  // Opens the table (the cover fades away) and deals a hand: the own cards
  // from text, the others face down, all at their places at once.
  void Deal(const std::string& own) {
    Frames(30);
    const auto hand = Hand(own);
    for (int p = 0; p < 13; ++p) {
      cards->SetPlayerCards(0, p, static_cast<int>(hand[p]));
      for (int s = 1; s < 4; ++s) cards->SetPlayerCards(s, p, 729);
    }
    loop.gameStart = false;
    cards->EnableCardsDeal();
    Frames(2);
  }
  std::string OwnHand() const {
    std::string out;
    for (int p = 0; p < 13; ++p) out += (p ? " " : "") + Name(static_cast<uint32_t>(cards->GetMyCardIndex(p)));
    return out;
  }
  // A screen point on the part of own place p that no other card covers.
  platform::Vector2 At(int p) const {
    const cCard* c = cards->cCards[p].get();
    const float lift = p >= 10 ? 60.0f : p >= 5 ? 50.0f : 0.0f;
    const platform::Vector3 panel = cards->upCardMainTable->transform()->position();
    return {panel.x + c->orgPosX - 40 + 480, panel.y + c->orgPosY + lift + 320};
  }
  static void Press(platform::Vector2 at) {
    platform::Input::QueueMousePosition(at);
    platform::Input::QueueMouseDown(0);
    Frames(1);
  }
  static void Release(platform::Vector2 at) {
    platform::Input::QueueMousePosition(at);
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
  static void MoveTo(platform::Vector2 at, int frames = 1) {
    platform::Input::QueueMousePosition(at);
    Frames(frames);
  }
  void Tap(platform::Vector2 at) {
    Press(at);
    Release(at);
  }

  RecordingSceneLoop loop;
  LegacyTableView view;
  CardMgr* cards = nullptr;
  VaruGameMain* main = nullptr;
};

}  // namespace legacy_test
