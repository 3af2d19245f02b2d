// The mini-game channel in the scene "Main" against a loopback main peer: the
// shared messages reach the handler the scene places, steps move the game's
// state with the popup closed and reach it open, the server's close order
// closes it, and an open request goes out on the main connection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/event/EventLinks.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameWiring.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowMain.h"
#include "tests/lobby/main/MainSceneFixture.h"

namespace {

// The handlers, the canvas and the game's step are static state, so they are reset both before and
// after each test; otherwise a hook or step left by one test would show up in the next. Wiring and
// popup are set up before the log-in, so messages of the session already find them.
class MiniGameLobbyTest : public lobbytest::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    MiniGameHandler::ResetForTests();
    ForwardCanvasManager::ResetForTests();
    HighLowGame::ResetForTests();
    MiniGameWiring::Install();
    PopupRegistry::Register("HighLow", [](platform::Transform* parent) {
      platform::GameObject* o = platform::GameObject::Create("HighLow", parent);
      o->AddComponent<platform::RectTransform>();
      o->AddComponent<HighLow::HighLowMain>();
      return o;
    }, true);
    LogInToMain();
  }
  void TearDown() override {
    MiniGameWiring::Uninstall();
    MiniGameHandler::ResetForTests();
    ForwardCanvasManager::ResetForTests();
    HighLowGame::ResetForTests();
    MainSceneTest::TearDown();
  }
  static R_00_MINI_STEP Step(const char* code, int step) {
    R_00_MINI_STEP s;
    s.szGAMECODE = code;
    s.nSTEP = step;
    return s;
  }
};

TEST_F(MiniGameLobbyTest, TheServersSharedMessagesReachTheGameWithThePopupClosedOrOpen) {
  std::vector<std::string> buttons;
  MiniGameHandler::initHighLowButton = [&](const st00_MINIGAME01& g) { buttons.push_back("51:" + std::to_string(g.nBTNSTATE)); };
  MiniGameHandler::initSnailButton = [&](const st00_MINIGAME01& g) { buttons.push_back("52:" + std::to_string(g.nBTNSTATE)); };
  ASSERT_TRUE(Find<ForwardCanvasManager>()) << "the scene places the front canvas";

  // The list names 52 before 51 on purpose. The expected "52:2", "51:1" then proves two things:
  // entries are handed out in list order, and each one goes to the hook of its own code.
  R_00_MINIGAMELIST list;
  list.lLIST.resize(2);
  list.lLIST[0].szGAMECODE = "52";
  list.lLIST[0].nBTNSTATE = 2;
  list.lLIST[1].szGAMECODE = "51";
  list.lLIST[1].nBTNSTATE = 1;
  Push(list);
  EXPECT_EQ(buttons, (std::vector<std::string>{"52:2", "51:1"}));

  Push(Step("51", 5));  // popup closed: the state moves all the same
  EXPECT_EQ(HighLowGame::step, 5);

  // Opening takes some frames, so the test waits for the popup before it looks up the component
  // and hooks its events.
  PopupManager::Instance()->Open("HighLow", platform::Value(R_00_DS_GAMEINFO{}));
  ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->IsOpen("HighLow"); }));
  auto* main = Find<HighLow::HighLowMain>();
  ASSERT_TRUE(main);
  std::vector<std::string> events;
  // Both events write into one vector, because their order matters: the clear has to come before
  // the step that caused it.
  main->OnClear.Add([&] { events.push_back("clear"); });
  main->OnStep.Add([&](EHighLowStep s) { events.push_back("step " + std::to_string(static_cast<int>(s))); });
  Push(Step("51", 14));
  EXPECT_EQ(events, (std::vector<std::string>{"clear", "step 14"}));
  EXPECT_EQ(HighLowGame::step, 14);

  R_00_MINI_CLOSEGAME close;
  close.szGAMECODE = "51";
  Push(close);
  EXPECT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsOpen("HighLow"); }));
}

TEST_F(MiniGameLobbyTest, AnEventBannersOpenRequestGoesOutOnTheMainConnection) {
  ASSERT_TRUE(EventLinks::OpenMiniGame);
  EventLinks::OpenMiniGame("52");
  testsupport::PeerMessage sent = WaitSent(602);
  ASSERT_EQ(sent.body.size(), 8u);
  // The first four bytes are the request's sequence number and are skipped. The other four are the
  // text "52": its length 2 in two bytes, low byte first, then 0x35 and 0x32.
  EXPECT_EQ(std::vector<std::uint8_t>(sent.body.begin() + 4, sent.body.end()),
            (std::vector<std::uint8_t>{0x02, 0x00, 0x35, 0x32}));
}

}  // namespace
