#pragma once
// The older table scene "Game44" loaded with a live room connection to a
// loopback room server speaking the real frame, and a recording table view
// and card arranger in place of the view. The own nick is "me".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/Game44Scene.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/RoomInfo.h"
#include "legacy_darez/scene/SceneMain.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "shell/scene/cSceneManager.h"
#include "tests/legacy_darez/FakeLegacyTable.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/PingMessages.h"

namespace legacytest {

class LegacyTableTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    gPTBuffer::ResetForTests();
    GTEXT::ResetForTests();
    LTEXTMSG::ResetForTests();
    SOUND::ResetForTests();
    cSceneManager::ResetForTests();
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nNO = 7;
    ok->stANTE = stINT64::FromInt64(5000);
    cGlobalInfos::_g_pacIntoRoomOK_ID = ok;
    for (const char* name : {"Main", "Login"}) platform::SceneRegistry::Register(name, [](platform::Scene&) {});
    // The scene as it stands without a table view (it makes its own timer
    // and animation manager); the recording view stands in for the view.
    Game44Scene::Register();
    ILegacyTableView::current = &view;
    ILegacyCardArranger::current = &view;
    {
      platform::BuildScope scope;
      platform::GameObject* manager = platform::GameObject::Create("cSceneManager");
      manager->AddComponent<cSceneManager>();
      platform::DontDestroyOnLoad(manager);
    }
    platform::SceneManager::LoadScene(Game44Scene::kName);
    Frames(2);
    scene = SceneMain::Instance.get();
    ASSERT_NE(scene, nullptr);
    view.Clear();
  }
  void TearDown() override {
    ILegacyTableView::current = nullptr;
    ILegacyCardArranger::current = nullptr;
    platform::SceneRegistry::Clear();
    cSceneManager::ResetForTests();
    SOUND::ResetForTests();
    RoomPeerTest::TearDown();
  }

  static std::string ActiveScene() {
    platform::Scene* s = platform::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }

  // Hands one message body to a handler of the scene, as the pump does.
  template <class M>
  void Handle(M message, void (SceneMain::*handler)()) {
    Feed(std::move(message));
    (scene->*handler)();
  }

  // The chair list: chairs by (serial, nick), the own chair "me" among them.
  static R_ID_CHAIRSTATE Chairs(const std::vector<std::pair<int, std::string>>& seated) {
    R_ID_CHAIRSTATE m;
    for (const auto& [serial, nick] : seated) m.lCHAIRS.push_back(Chair(serial, nick));
    return m;
  }
  void Seat(const std::vector<std::pair<int, std::string>>& seated) {
    Handle(Chairs(seated), &SceneMain::_rec_userList);
    view.Clear();
  }
  // A deal of 13 cards to each nick: card index base + position.
  static R_36_DIVIDE Deal(const std::vector<std::string>& nicks) {
    R_36_DIVIDE m;
    m.nSTEP = 3;
    int base = 1;
    for (const auto& nick : nicks) {
      st36_DIVIDEDATA d;
      d.stUSER.szID = nick;
      for (int i = 0; i < 13; ++i) d.lCARDS.push_back(SceneMain::CardFromIndex(base + i));
      m.lUSERS.push_back(d);
      base += 13;
    }
    return m;
  }
  static R_ID_GAMESTEP GameStepOf(int step, int ms) {
    R_ID_GAMESTEP m;
    m.nSTEP = step;
    m.nSTEPTIME = ms;
    return m;
  }
  // The bytes of a list of cards as the server reads them.
  static std::vector<std::pair<int, int>> NumbersAndSuits(const std::vector<st36_BCARD>& cards) {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : cards) out.emplace_back(c.stINFO.nNO, c.stINFO.nTYPE);
    return out;
  }

  FakeLegacyTable view;
  SceneMain* scene = nullptr;
};

}  // namespace legacytest
