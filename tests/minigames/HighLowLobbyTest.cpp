// The high-low popup in the scene "Main" as the client wires it, against a
// loopback main peer: the game info opens the popup built in code, a game
// start reaches its pad, and closing it tells the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "lobby/chat/LobbyChat.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameButtons.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameWiring.h"
#include "minigames/highlow/HighLowFrontWidgets.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowPad.h"
#include "minigames/MiniGameMessages.h"
#include "minigames/snail/SnailBetPad.h"
#include "minigames/snail/SnailMessages.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/engine/Engine.h"
#include "shell/scene/cSceneManager.h"
#include "tests/lobby/main/MainSceneFixture.h"

namespace {

class HighLowLobbyTest : public lobbytest::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    MiniGameHandler::ResetForTests();
    HighLowPacketHandler::ResetForTests();
    ForwardCanvasManager::ResetForTests();
    HighLowGame::ResetForTests();
    MiniGameWiring::Install();
    LogInToMain();
  }
  void TearDown() override {
    MiniGameWiring::Uninstall();
    HighLowPacketHandler::ResetForTests();
    MiniGameHandler::ResetForTests();
    ForwardCanvasManager::ResetForTests();
    HighLowGame::ResetForTests();
    MainSceneTest::TearDown();
  }
  // The game info opens the popup; its countdown shows sec.
  HighLow::HighLowMainPad* Open(std::int32_t sec = 12) {
    R_00_DS_GAMEINFO info;
    info.nSTEP = 3;
    info.nSEC = sec;
    info.stGAME_IDX = st00_INT64::FromInt64(77);
    info.stHAVEMONEY = st00_INT64::FromInt64(1'000'000);
    Push(info);
    EXPECT_TRUE(RunUntil([] { return PopupManager::Instance()->IsOpen("HighLow"); }));
    return Find<HighLow::HighLowMainPad>();
  }
  static bool Closed() { return !PopupManager::Instance()->IsOpen("HighLow"); }
  // A finger's tap on the object's centre, through the platform's input; an
  // object partly below the screen's bottom edge is tapped in the middle of
  // its part on the screen.
  void TapOn(const std::string& path) {
    platform::GameObject* object = Object(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path;
    platform::Vector3 corners[4];
    object->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
    const float bottom = std::max(corners[0].y, 0.0f);
    platform::Input::QueueMousePosition({(corners[0].x + corners[2].x) / 2, (bottom + corners[2].y) / 2});
    platform::Input::QueueMouseDown(0);
    Frames(1);
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
  // The popup has grown to its full size, so its controls stay where a tap lands.
  bool Opened(const std::string& popup) {
    platform::GameObject* root = Object("Canvas/PopupManager/" + popup + "(Clone)");
    return root && std::abs(root->transform()->localScale().x - 1) < 1e-3f;
  }
  static bool Seen(platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

// The popup closes, with its close request, whichever way the lobby leaves
// it; the countdown and the result label on the front canvas go with it.
TEST_F(HighLowLobbyTest, EveryWayOfLeavingClosesThePopupAndItsFrontCountdown) {
  struct Case {
    const char* what;
    std::function<void(HighLow::HighLowMainPad*)> leave;
  };
  const Case cases[] = {
      {"the close button", [](HighLow::HighLowMainPad* pad) { pad->OnClose(); }},
      {"a view switch", [](HighLow::HighLowMainPad*) { TavriSceneManager::Instance()->SetScene("Main"); }},
      {"back from the background",
       [](HighLow::HighLowMainPad*) {
         platform::Engine::SetApplicationPause(true);
         platform::Engine::Step(testsupport::kFrame);
         platform::Engine::SetApplicationPause(false);
       }},
  };
  std::size_t closes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HighLow::HighLowMainPad* pad = Open(12);
    ASSERT_TRUE(pad);
    auto* counter = Find<HighLowMainCounter>();
    auto* result = Find<HighLowMainResult>();
    ASSERT_TRUE(Seen(counter));
    ASSERT_TRUE(Seen(result));
    c.leave(pad);
    EXPECT_TRUE(RunUntil(Closed));
    WaitSent(603, ++closes);
    EXPECT_FALSE(Seen(counter)) << "no countdown left over the lobby";
    EXPECT_FALSE(Seen(result));
    const std::int32_t shown = counter->_number;
    Frames(180);
    EXPECT_EQ(counter->_number, shown) << "nor counting behind it";
  }
}

// Seconds of 0 turn a red "0" in with the timer sound; it fades 1.6 s later.
TEST_F(HighLowLobbyTest, ASecondsValueOfZeroShowsARedZeroThatFades) {
  ASSERT_TRUE(Open(5));
  auto* counter = Find<HighLowMainCounter>();
  ASSERT_TRUE(counter);
  R_00_DS_SEC sec;
  sec.nSEC = 0;
  Push(sec);
  EXPECT_EQ(counter->unit->sprite, "hl_num_red_0");
  EXPECT_FALSE(counter->tens->gameObject()->activeSelf());
  Frames(54);  // the turn-in's 0.8 s
  EXPECT_NEAR(counter->unit->color.a, 1, 0.05);
  Frames(60);  // past 1.6 s and the 0.2 s fade
  EXPECT_NEAR(counter->unit->color.a, 0, 0.05);
}

// The countdown follows the lobby's high-low button: in maintenance it
// neither counts nor takes numbers.
TEST_F(HighLowLobbyTest, TheCountdownStopsWhileTheLobbyButtonIsInMaintenance) {
  ASSERT_TRUE(Open(12));
  HighLowButton* button = HighLowButton::Instance();
  ASSERT_TRUE(button) << "the lobby carries the high-low button";
  auto* counter = Find<HighLowMainCounter>();
  R_00_MINIGAMELIST list;
  st00_MINIGAME01 entry;
  entry.szGAMECODE = "51";
  entry.nBTNSTATE = 1;
  entry.nISMAINTENANCE = 1;
  list.lLIST = {entry};
  Push(list);
  ASSERT_TRUE(button->GetIsMaintenance());
  Frames(150);
  EXPECT_EQ(counter->_number, 12);
  R_00_DS_SEC sec;
  sec.nSEC = 7;
  Push(sec);
  EXPECT_EQ(counter->_number, 12);
}

// Mini chat is typed into the open popup's chat panel, the lobby chat, while
// the lobby chat's own strip (in the lobby view) is out of reach: it goes out
// as 604 with the popup's game code after the lobby chat's replacements, and
// the line that comes back (605) shows in that panel.
TEST_F(HighLowLobbyTest, MiniChatIsTypedInEachPopupsChatPanelAndComesBackThere) {
  struct Case {
    const char* popup;
    const char* code;
    const char* toggle;  // the panel's toggle, when it starts closed
  };
  const Case cases[] = {{"HighLow", "51", nullptr}, {"Snail", "52", "ChatBtn"}};
  std::size_t sentSoFar = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    const std::string popup = c.popup;
    if (popup == "HighLow") {
      ASSERT_TRUE(Open());
    } else {
      PopupManager::Instance()->Open("Snail", platform::Value(R_00_SR_GAMEINFO{}));
      ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->IsOpen("Snail"); }));
    }
    LobbyChat* chat = LobbyChat::Instance();
    ASSERT_TRUE(chat);
    EXPECT_FALSE(chat->gameObject()->activeInHierarchy()) << "the lobby view's chat strip is not on the screen";
    EXPECT_EQ(chat->ChatType, popup);
    const std::string pad = "Canvas/PopupManager/" + popup + "(Clone)/Pad/";
    if (c.toggle) TapOn(pad + c.toggle);
    const std::string panel = pad + "ChatPanel/Chat/";
    TapOn(panel + "InputRow/Input");
    platform::Input::QueueText("hi [a] <b>");
    Frames(2);
    TapOn(panel + "InputRow/Send");
    const auto sent = maintest::ReadRequest<S_00_REQ_MINI_CHAT>(WaitSent(S_00_REQ_MINI_CHAT::kId, ++sentSoFar));
    EXPECT_EQ(sent.szGAMECODE, c.code);
    EXPECT_EQ(sent.szMESSAGE, "hi (a) (b)");
    EXPECT_EQ(Object(panel + "InputRow/Input")->GetComponent<platform::InputField>()->text(), "");

    R_00_MINI_CHAT back;
    back.szGAMECODE = c.code;
    back.szNICK = "Ann";
    back.szMESSAGE = sent.szMESSAGE;
    Push(back);
    const std::string& log = Object(panel + "Log")->GetComponent<platform::RichTextLabel>()->text;
    EXPECT_NE(log.find("Ann"), std::string::npos) << log;
    EXPECT_NE(log.find("hi (a) (b)"), std::string::npos) << log;

    PopupManager::Instance()->Close(popup);
    EXPECT_TRUE(RunUntil([&] { return !PopupManager::Instance()->IsOpen(popup) && chat->ChatType == "Lobby"; }))
        << "closed, the lobby chat sends lobby chat again";
  }
}

// The bet panel's slide lies clear of the chat panel: a press anywhere on it
// reaches it, a tap hides the panel and, on its part still on the screen at
// the bottom edge, a tap brings it back.
TEST_F(HighLowLobbyTest, TheBetPanelsSlideTakesATapEachWay) {
  HighLow::HighLowMainPad* pad = Open();
  ASSERT_TRUE(pad && pad->myBetPanel);
  const std::string slide = "Canvas/PopupManager/HighLow(Clone)/Pad/MyBet/Slide";
  ASSERT_TRUE(Object("Canvas/PopupManager/HighLow(Clone)/Pad/ChatPanel")->activeInHierarchy());
  platform::Ref<HighLowMyBet> bet(pad->myBetPanel.get());
  const platform::Vector2 shown = bet->activePosition, hidden = bet->hidePosition;
  const auto at = [bet](platform::Vector2 p) {
    if (!bet) return false;
    const platform::Vector2 now = static_cast<platform::RectTransform*>(bet->transform())->anchoredPosition();
    return std::abs(now.x - p.x) < 0.5f && std::abs(now.y - p.y) < 0.5f;
  };
  ASSERT_TRUE(RunUntil([this] { return Opened("HighLow"); }));
  ASSERT_TRUE(at(shown));
  // No part of it lies under the chat panel: a press anywhere on it reaches it.
  platform::Vector3 c[4];
  Object(slide)->GetComponent<platform::RectTransform>()->GetWorldCorners(c);
  for (float fx : {0.1f, 0.5f, 0.9f})
    for (float fy : {0.1f, 0.5f, 0.9f}) {
      platform::PointerEventData probe;
      probe.position = {c[0].x + (c[2].x - c[0].x) * fx, c[0].y + (c[2].y - c[0].y) * fy};
      std::vector<platform::RaycastResult> hits;
      platform::EventSystem::current()->RaycastAll(probe, hits);
      ASSERT_FALSE(hits.empty());
      EXPECT_EQ(hits.front().gameObject.get(), Object(slide)) << "pressed at " << fx << ", " << fy << ": "
                                                              << hits.front().gameObject->name();
    }
  TapOn(slide);
  EXPECT_TRUE(RunUntil([&] { return at(hidden); })) << "hidden by the tap";
  ASSERT_TRUE(PopupManager::Instance()->IsOpen("HighLow"));
  TapOn(slide);
  EXPECT_TRUE(RunUntil([&] { return at(shown); })) << "shown again by the next tap";
}

// The snail chip pad lies over the three colours while it is open for the
// colour tapped: a tap on another colour lands on the pad; once Back closes
// it, each colour takes a tap at its centre again.
TEST_F(HighLowLobbyTest, TheSnailChipPadCoversTheColoursOnlyWhileOpen) {
  PopupManager::Instance()->Open("Snail", platform::Value(R_00_SR_GAMEINFO{}));
  ASSERT_TRUE(RunUntil([this] { return Opened("Snail"); }));
  auto* betPad = Find<SnailBetPad>();
  ASSERT_TRUE(betPad);
  const std::string colours = "Canvas/PopupManager/Snail(Clone)/Pad/BetPad/";
  TapOn(colours + "Color_blue/ColorBtn");
  ASSERT_TRUE(betPad->PadShown());
  EXPECT_EQ(betPad->selectedColorIdx, 4);
  TapOn(colours + "Color_red/ColorBtn");
  EXPECT_EQ(betPad->selectedColorIdx, 4) << "the open pad took the tap";
  struct Case {
    const char* colour;
    std::int32_t position;
  };
  for (const Case& c : {Case{"red", 3}, Case{"blue", 4}, Case{"yellow", 5}}) {
    SCOPED_TRACE(c.colour);
    TapOn(colours + "BettingPad/Back");
    ASSERT_FALSE(betPad->PadShown());
    TapOn(colours + "Color_" + c.colour + "/ColorBtn");
    EXPECT_TRUE(betPad->PadShown());
    EXPECT_EQ(betPad->selectedColorIdx, c.position);
  }
}

// The floating gold over the lobby rises far enough to be seen, in front of
// the result label whose back it rises towards.
TEST_F(HighLowLobbyTest, TheFloatingGoldRisesAVisibleDistance) {
  auto* front = ForwardCanvasManager::Instance();
  ASSERT_TRUE(front && front->lb_ResultGold);
  R_00_DS_RESULT_MONEY win;
  win.nWINLOSE = 1;
  win.stRESULTMONEY = st00_INT64::FromInt64(500);
  win.stHAVEMONEY = st00_INT64::FromInt64(2'000);
  Push(win);
  platform::Transform* t = front->lb_ResultGold->transform();
  ASSERT_TRUE(front->lb_ResultGold->gameObject()->activeSelf());
  const float startY = front->plusPos->position().y;
  Frames(40);
  EXPECT_GE(t->position().y - startY, 40) << "pixels of rise";
  auto* result = Find<HighLowMainResult>();
  ASSERT_TRUE(result);
  ASSERT_EQ(result->transform()->parent(), t->parent());
  EXPECT_GT(t->GetSiblingIndex(), result->transform()->GetSiblingIndex()) << "drawn after the result label";
}

TEST_F(HighLowLobbyTest, TheGameInfoOpensThePopupAndItsPadFollowsTheRound) {
  ASSERT_TRUE(Find<HighLowPacketHandler>()) << "the scene places the handler";
  R_00_DS_GAMEINFO info;
  info.nSTEP = 3;
  info.nSEC = 12;
  info.stGAME_IDX = st00_INT64::FromInt64(77);
  info.stHAVEMONEY = st00_INT64::FromInt64(1'234'567);
  Push(info);
  ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->IsOpen("HighLow"); }));
  auto* pad = Find<HighLow::HighLowMainPad>();
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->lbGameNumber->text, "#77");
  EXPECT_EQ(pad->mygold->text, "1,234,567");
  WaitSent(619);  // the opening's bet list request
  auto* counter = Find<HighLowMainCounter>();
  ASSERT_TRUE(counter) << "the front canvas carries the countdown";
  EXPECT_EQ(counter->_number, 12);

  R_00_DS_GAMESTART start;
  start.stGAME_IDX = st00_INT64::FromInt64(78);
  start.nSEC = 20;
  Push(start);
  EXPECT_EQ(pad->lbGameNumber->text, "#78");
  EXPECT_EQ(counter->_number, 20);

  pad->OnClose();
  EXPECT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsOpen("HighLow"); }));
  testsupport::PeerMessage close = WaitSent(603);
  EXPECT_EQ(std::vector<std::uint8_t>(close.body.begin() + 4, close.body.end()),
            (std::vector<std::uint8_t>{0x02, 0x00, 0x35, 0x31}));
}

}  // namespace
