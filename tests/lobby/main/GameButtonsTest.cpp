// The home view's game buttons: their face, layout and cool-down, and the
// bundle checks and downloads behind them.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "comm/web/AssetBundles.h"
#include "lobby/main/GameButtons.h"
#include "platform/net/Transfer.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/lobby/LobbyEntryMessages.h"

namespace {

using namespace lobbytest;

st00_GAMELISTDATA01 Game(const char* code, int isNew, int isHot, int maintenance = 0, int soon = 0) {
  st00_GAMELISTDATA01 g;
  g.szGAMECODE = code;
  g.nISNEW = isNew;
  g.nISHOT = isHot;
  g.nISMAINTENANCE = maintenance;
  g.nISCOMINGSOON = soon;
  g.nBTNSTATE = 1;
  return g;
}

class GameButtonsTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    http.Start();
    fast.Start();
    LogInToMain();
    games = GameBtnManager::Instance();
  }
  void TearDown() override {
    release = true;
    MainSceneTest::TearDown();
  }
  void List(std::vector<st00_GAMELISTDATA01> list) {
    R_00_REF_MAINGAMELIST01 m;
    m.lGAMELIST = std::move(list);
    Push(m);
  }
  R_00_CHECK_ASSETBUNDLE01 Check(const char* code, const std::string& path, int version,
                                  testsupport::LoopbackHttpServer* server = nullptr) {
    R_00_CHECK_ASSETBUNDLE01 c;
    c.szGAMECODE = code;
    st00_ASSETBUNDLE01 b;
    b.szURL = (server ? server : &http)->Url(path);
    b.nVERSIONIDX = version;
    c.lBUNDLELIST = {b};
    return c;
  }
  std::vector<std::string> DoneCodes() {
    std::vector<std::string> out;
    for (auto& m : Sent(S_00_REQ_BUNDLECHECKDONE01::kId))
      out.push_back(ReadRequest<S_00_REQ_BUNDLECHECKDONE01>(m).szGAMECODE);
    return out;
  }
  // A bundle whose download waits until release is set.
  void SlowBundle(const std::string& path) {
    const std::string body = R"({"assets":{}})" + std::string(5000, ' ');
    http.Route("HEAD", path, testsupport::HttpReply{200, {}, body});
    http.Route("GET", path, [this, body](const testsupport::RecordedRequest&) {
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return testsupport::HttpReply{200, {}, body};
    });
  }
  void FastBundle(const std::string& path) {
    const std::string body = R"({"assets":{}})";
    fast.Route("HEAD", path, testsupport::HttpReply{200, {}, body});
    fast.Route("GET", path, testsupport::HttpReply{200, {}, body});
  }

  testsupport::LoopbackHttpServer http;
  // A second server: the first one's thread is held by the slow download.
  testsupport::LoopbackHttpServer fast;
  std::atomic<bool> release{false};
  GameBtnManager* games = nullptr;
};

TEST_F(GameButtonsTest, ButtonFacesFromTheGameList) {
  List({Game("36", 1, 1), Game("37", 5, 0), Game("38", 0, 1), Game("39", 2, 0, 1), Game("41", 0, 0, 0, 1)});
  struct Case {
    const char* code;
    int flag;
    const char* tag;  // "" for no tag played
  } cases[] = {
      {"36", 3, ""}, {"37", 2, "new"}, {"38", 1, "hot"}, {"39", 6, ""}, {"41", 8, ""},
  };
  for (const Case& c : cases) {
    GameBtn* btn = games->dicBtns.at(c.code).get();
    EXPECT_EQ(btn->flag, c.flag) << c.code;
    auto entry = btn->tagSpine->AnimationState().GetCurrent(0);
    EXPECT_EQ(entry ? entry->animationName() : std::string(), c.tag) << c.code;
  }
  // Layout: the third listed object at y 220 with the default spacing.
  auto* layout = Find<GameBtnPosSet>();
  EXPECT_FLOAT_EQ(layout->gameBtns[2]->transform()->localPosition().y, 220.0f);
  EXPECT_FLOAT_EQ(layout->gameBtns[0]->transform()->localPosition().y, 460.0f);
}

TEST_F(GameButtonsTest, TwoTapsWithinTheCoolDownSendOneRequest) {
  List({Game("36", 0, 0)});
  GameBtn* btn = games->dicBtns.at("36").get();
  btn->OnEnterLobby();
  Frames(35);  // past the button lock, inside the 1 s cool-down
  btn->OnEnterLobby();
  Frames(2);
  EXPECT_EQ(Sent(S_00_REQ_ENTERGAME01::kId).size(), 1u);
  Frames(30);
  btn->OnEnterLobby();
  WaitSent(S_00_REQ_ENTERGAME01::kId, 2);
  EXPECT_EQ(games->gameBtn.get(), btn);
}

TEST_F(GameButtonsTest, OnlyTheLastStartedDownloadReportsAndACachedVersionReportsAtOnce) {
  List({Game("36", 0, 0), Game("37", 0, 0)});
  SlowBundle("/b/36");
  FastBundle("/b/37");
  Push(Check("36", "/b/36", 1));
  ASSERT_TRUE(RunUntil([&] { return games->dicBtns.at("36")->assetDownProgress->fillAmount() > 0; }));
  EXPECT_TRUE(games->isDownloading);
  EXPECT_TRUE(MainProcessLinks::IsBundleDownloading()) << "a loss now shows the download error";
  Push(Check("37", "/b/37", 1, &fast));
  ASSERT_TRUE(RunUntil([&] { return DoneCodes().size() == 1; }));
  EXPECT_EQ(DoneCodes(), std::vector<std::string>{"37"});
  release = true;
  ASSERT_TRUE(RunUntil([&] { return games->dicBtns.at("36")->assetDownProgress->fillAmount() == 0; }));
  Frames(10);
  EXPECT_EQ(DoneCodes(), std::vector<std::string>{"37"}) << "the end of game 36's download sends nothing";

  // Game 37's version is cached now: the check reports without an overlay.
  AssetBundleManager::loadedBundleList.erase("Game37");
  Push(Check("37", "/b/37", 1, &fast));
  ASSERT_TRUE(RunUntil([&] { return DoneCodes().size() == 2; }, 200));
  EXPECT_FLOAT_EQ(games->dicBtns.at("37")->assetDownProgress->fillAmount(), 0.0f);
}

TEST_F(GameButtonsTest, ANewGameListStopsADownloadAndResetsTheButtons) {
  List({Game("36", 0, 0)});
  SlowBundle("/b/36");
  Push(Check("36", "/b/36", 2));
  GameBtn* btn = games->dicBtns.at("36").get();
  ASSERT_TRUE(RunUntil([&] { return btn->assetDownProgress->fillAmount() > 0; }));
  EXPECT_FALSE(btn->button->interactable());
  List({Game("36", 0, 0)});
  EXPECT_TRUE(btn->button->interactable());
  EXPECT_FLOAT_EQ(btn->assetDownProgress->fillAmount(), 0.0f);
  release = true;
  Frames(30);
  EXPECT_TRUE(DoneCodes().empty());
}

// A visit to the game's lobby hides the home view with the button on it; the
// button's cool-down still ends, so the next tap enters the game again.
TEST_F(GameButtonsTest, AGameButtonTakesTapsAgainAfterAVisitToItsLobby) {
  List({Game("36", 0, 0)});
  GameBtn* btn = games->dicBtns.at("36").get();
  auto move = [&](const char* next, const char* view) {
    R_00_SHOW_SCENE01 m;
    m.szNEXTSCENE = next;
    Push(m);
    ASSERT_TRUE(RunUntil([&] { return TavriSceneManager::Instance()->currentSceneName == view; }));
  };
  btn->button->Press();
  WaitSent(S_00_REQ_ENTERGAME01::kId);
  move("Lobby", "Lobby36");
  Frames(90);  // past the cool-down, with the button hidden
  move("Main", "Main");
  Frames(40);  // past the button lock of the lobby move
  btn->button->Press();
  EXPECT_EQ(ReadRequest<S_00_REQ_ENTERGAME01>(WaitSent(S_00_REQ_ENTERGAME01::kId, 2)).szGAMECODE, "36");
}

// Another game's lobby hides the home view during a download: the check ends
// with it, and the home view comes back with no button stuck downloading.
TEST_F(GameButtonsTest, ALobbyVisitDuringADownloadLeavesNoButtonDownloading) {
  List({Game("36", 0, 0), Game("37", 0, 0)});
  SlowBundle("/b/36");
  Push(Check("36", "/b/36", 1));
  GameBtn* btn = games->dicBtns.at("36").get();
  ASSERT_TRUE(RunUntil([&] { return btn->assetDownProgress->fillAmount() > 0; }));
  TavriSceneManager::lastGameLobbySceneCode = "37";
  TavriSceneManager::Instance()->SetScene("Lobby");
  Frames(2);
  TavriSceneManager::Instance()->SetScene("Main");
  Frames(2);
  EXPECT_FALSE(games->isDownloading) << "a loss now is not a download's";
  EXPECT_TRUE(btn->button->interactable());
  EXPECT_FLOAT_EQ(btn->assetDownProgress->fillAmount(), 0.0f);
}

}  // namespace
