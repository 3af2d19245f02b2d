// The entries of the scene "Main" that lead to the own profile, the safe box
// and the rankings: a tap on the top bar's photo asks for the own profile, a
// tap on the main bar's safe-box button starts the safe-box routine, and the
// two ranking buttons name the ranking each opens.

#include <gtest/gtest.h>

#include "lobby/ranking/RankingLinks.h"
#include "platform/ui/Input.h"
#include "platform/ui/RichText.h"
#include "platform/ui/RectTransform.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "wire/lobby/SafeBoxMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using namespace lobbytest;

class MainBarTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    cGlobalInfos::_g_strLoginID = "player7";
    cGlobalInfos::_g_strLoginPassword = "session-key";
  }
  // A finger's tap on the object's centre, through the platform's input.
  void TapOn(const std::string& path) {
    platform::GameObject* object = Object(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path;
    platform::Vector3 corners[4];
    object->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
    const platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    platform::Input::QueueMousePosition(centre);
    platform::Input::QueueMouseDown(0);
    Frames(1);
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
};

TEST_F(MainBarTest, TheTopBarPhotoAsksForTheOwnProfileAndTheSafeButtonForTheSafeBox) {
  LogInToMain();
  R_00_REF_MAINMYINFO01 my;
  my.szNICK = "neo";
  Push(my);

  TapOn("Canvas/Profile/Photo");
  const auto profile = ReadRequest<S_00_REQ_USERINFO01>(WaitSent(S_00_REQ_USERINFO01::kId));
  EXPECT_EQ(profile.szNICK, "neo");

  Push(7);      // the server's loading-off lifts the request's blocker
  Frames(40);  // the 0.5 s button lock has ended
  TapOn("Canvas/Main/MiniGameMenu/Safe");
  // No remembered safe-box password: the server's password check.
  WaitSent(S_00_REQ_SAFEOPENCHECK01::kId);
  EXPECT_EQ(Sent(S_00_REQ_SAFEOPENCHECK01::kId).size(), 1u);
}

TEST_F(MainBarTest, TheGuildRankingButtonAsksForTheGuildRanking) {
  bool asked = false;
  LogInToMain();
  RankingLinks::GuildRankReq = [&] { asked = true; };
  TapOn("Canvas/Main/GuildRanking");
  EXPECT_TRUE(asked);
  RankingLinks::ResetForTests();
}

// The home view's two ranking buttons say which ranking each opens: the web
// ranking page, or the ranking window on its guild tab.
TEST_F(MainBarTest, TheTwoRankingButtonsNameTheirRankings) {
  LogInToMain();
  UseShippedTexts(ELANGUAGE::INDIA);
  platform::GameObject* web = Object("Canvas/Main/Rank/Label");
  platform::GameObject* guild = Object("Canvas/Main/GuildRanking/Label");
  ASSERT_TRUE(web && guild);
  EXPECT_EQ(web->GetComponent<platform::Text>()->text, "Peringkat web");
  EXPECT_EQ(guild->GetComponent<platform::Text>()->text, "Peringkat guild");
}

}  // namespace
