// The game-44 lobby's room list is drawn: entering the lobby shows the ante
// row and the filters, a full list adds its rows, and a filter that leaves no
// room swaps the rows for the empty-list picture.

#include <gtest/gtest.h>

#include "legacy_darez/lobby_panels/Darez1Lobby.h"
#include "legacy_darez/lobby_panels/Darez1LobbyManager.h"
#include "lobby/main/ChannelManager.h"
#include "platform/render/Renderer.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "wire/lobby/LobbyEntryMessages.h"

namespace {

using namespace lobbytest;

// Enters the game-44 lobby through the real scene change, pushes a room list and compares what the
// renderer counts before, with and after filtering the rows. The string tables and the lobby are
// installed before the login, so they are ready when the scene loads. TearDown clears the static
// state again, since it would outlive the test.
class Darez1LobbyDrawTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    StringTableManager::ResetForTests();
    {
      platform::BuildScope scope;
      auto* tables = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
      tables->m_strDatas = StringTableFiles::LoadDefaultTables();
      // Without this the tables would be destroyed with the current scene when Lobby loads.
      platform::DontDestroyOnLoad(tables->gameObject());
    }
    Darez1Lobby::Install();
    // The stored choice is static, so an earlier test could leave another ante selected; index 0
    // is the entry named "All" below.
    Darez1LobbyManager::StoredAnteSelectedIndex = 0;
    LogInToMain();
  }
  void TearDown() override {
    Darez1Lobby::Uninstall();
    Darez1LobbyManager::ResetForTests();
    MainSceneTest::TearDown();
    StringTableManager::ResetForTests();
  }
};

TEST_F(Darez1LobbyDrawTest, RoomListDrawsItsRowsAndTheEmptyPicture) {
  R_00_REF_GAMEPLAYSET01 set;
  // The antes 1000 and 5000 are the two that the rooms below alternate between.
  set.lANTELIST.resize(3);
  set.lANTELIST[0].szFILTERNAME = "All";
  set.lANTELIST[1].nANTEMONEY_L = 1000;
  set.lANTELIST[2].nANTEMONEY_L = 5000;
  ChannelManager_New::Instance()->SetGamePlaySetInfo(set);
  cGlobalInfos::_g_strGameCode = "44";
  TavriSceneManager::lastGameLobbySceneCode = "44";
  TavriSceneManager::Instance()->SetScene("Lobby");
  Frames(5);
  Darez1LobbyManager* screen = Darez1LobbyManager::Instance();
  ASSERT_NE(screen, nullptr);
  Loading::Off();
  platform::render::SceneRenderer renderer;
  renderer.Render();
  const auto bare = renderer.stats();

  R_00_SHOW_ROOMLIST01 full;
  // Player counts run 1, 2, 3, 1, 2, 3. For i = 3 this gives room 103, ante 5000, one player of
  // four, and the only lock.
  for (int i = 0; i < 6; ++i) {
    st00_ROOM01 r;
    r.nROOMNO = 100 + i;
    r.stANTEMONEY.nLO = i % 2 ? 5000 : 1000;
    r.nCURCOUNT = 1 + i % 3;
    r.nMAXCOUNT = 4;
    r.nLOCK = i == 3 ? 1 : 0;
    for (int s = 0; s < r.nCURCOUNT; ++s) {
      st00_ROOMUSER01 u;
      u.szNICK = "p" + std::to_string(i) + std::to_string(s);
      r.lUSERLIST.push_back(u);
    }
    full.lROOMLIST.push_back(r);
  }
  Push(full);
  Push(R_00_ADD_ROOMLIST01{});
  Frames(10);
  auto picture = renderer.Render();
  const auto listed = renderer.stats();
  // Six rooms must add more than 12 quads, so over two for each row.
  EXPECT_GT(listed.quads, bare.quads + 12) << "rows with their seat slots";
  EXPECT_GT(listed.glyphs, bare.glyphs + 20) << "room numbers and antes";
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/darez1-room-list.png"));

  // Steps both filters past their starting choice. The only locked room holds 1 + 3 % 3 = 1
  // player, so no room passes both.
  screen->OnType();
  screen->OnType();
  screen->OnPlayer();
  screen->OnPlayer();
  screen->OnPlayer();
  Frames(5);
  picture = renderer.Render();
  EXPECT_TRUE(screen->noListImage->activeInHierarchy()) << "no secret room with three players";
  EXPECT_LT(renderer.stats().quads, listed.quads);
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/darez1-room-list-empty.png"));
}

}  // namespace
