// The table designers' developer tools in the scenes the client builds: a
// build without CASINO_DEV_TOOLS carries none of them, a developer-tools
// build carries each table's tools. The scenes are the ones the app's wiring
// registers, loaded as the room entry loads them.

#include <gtest/gtest.h>

#include <string>

#include "dispatch/PacketManager.h"
#include "games/animaldice/devtools/ADTestTools.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/devtools/D9Test.h"
#include "games/gin/devtools/GinTester.h"
#include "tests/app/AssembledClientFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace {

#ifdef CASINO_DEV_TOOLS
constexpr bool kDevTools = true;
#else
constexpr bool kDevTools = false;
#endif

class DevToolsSceneTest : public assembled::AssembledClient {
 protected:
  // Loads a table scene the app registered, with the room's entry records set.
  void LoadTable(const std::string& gameCode) {
    cGlobalInfos::SetGameCode(gameCode);
    cGlobalInfos::SetIntoRoomInfo(std::make_shared<R_ID_INTOROOMOK>());
    cGlobalInfos::SetGameChannel(std::make_shared<R_00_RECON_GAMECHANNEL01>());
    const std::string scene = "Game" + gameCode;
    ASSERT_TRUE(platform::SceneRegistry::Contains(scene));
    platform::SceneManager::LoadScene(scene);
    FramesUntil([&] {
      platform::Scene* active = platform::SceneManager::GetActiveScene();
      return active && active->name() == scene && !platform::SceneManager::isLoading();
    }, 600);
    ASSERT_EQ(platform::SceneManager::GetActiveScene()->name(), scene);
    Frames(2);
  }
  template <class T>
  static bool Carries() {
    return !platform::FindObjectsOfType<T>(true).empty();
  }
};

TEST_F(DevToolsSceneTest, TheTablesCarryTheirDeveloperToolsOnlyInADeveloperToolsBuild) {
  StartClient();
  LoadTable("43");
  EXPECT_EQ(Carries<GinTester>(), kDevTools);
  EXPECT_EQ(Carries<GinMonoInfoLogger>(), kDevTools);
  LoadTable("39");
  EXPECT_EQ(Carries<D9Test::D9Test_ButtonSet>(), kDevTools);
  EXPECT_EQ(Carries<D9Test_BettingButton>(), kDevTools);
  EXPECT_EQ(Carries<D9Test_ButtonAction>(), kDevTools);
  EXPECT_EQ(Carries<D9Test_ChipArea>(), kDevTools);
  // Whichever the build, the table's own handler of message 114 is the one the dispatcher holds.
  ASSERT_NE(PacketManager::Instance(), nullptr);
  auto it = PacketManager::Instance()->packetListDic.find(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_BUTTONSET));
  ASSERT_NE(it, PacketManager::Instance()->packetListDic.end());
  EXPECT_NE(dynamic_cast<Domino99::Domino99_ButtonSet*>(it->second.get()), nullptr);
  LoadTable("42");
  EXPECT_EQ(Carries<ADClientAuto>(), kDevTools);
  EXPECT_EQ(Carries<ADTest_2>(), kDevTools);
  EXPECT_EQ(Carries<ADTest_1>(), kDevTools);
  EXPECT_EQ(Carries<ADTestDisableComponent>(), kDevTools);
}

}  // namespace
