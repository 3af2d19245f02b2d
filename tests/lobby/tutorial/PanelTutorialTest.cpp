// The popup "Tutorial": pages "PAGE_n" of the game's guide set, the strip
// and its page move, opened from the lobby's guide button and from a table's
// guide, on the real scene "Main".

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/DBManager.h"
#include "core/cGlobalInfos.h"
#include "lobby/MainPopupReq.h"
#include "lobby/event/EventWiring.h"
#include "lobby/tutorial/PanelTutorial.h"
#include "tests/lobby/chat/ChatSceneFixture.h"

namespace {

using namespace lobbytest;

// Builds small guide sets in memory and checks how the tutorial popup lays them out, moves between
// pages and picks a set by game code and language. The fixture registers two sets for game "36",
// and a test opens the popup through the lobby request, the popup manager or a direct
// initialisation. It then reads the page strip, the indicators and the strip's position. The guide
// list and the language setting are static, so they are set before any popup opens.
TextureItemObj GuideSet(int pages, int width) {
  TextureItemObj set;
  for (int i = 0; i < pages; ++i) {
    // The width grows by one for each page, so a page's size tells which texture it shows: page 2
    // of an 800 set is 802 wide.
    auto texture = std::make_shared<platform::Texture>(width + i, 500);
    texture->name = "guide_" + std::to_string(i);
    set.list.push_back({"PAGE_" + std::to_string(i), texture});
  }
  // The set is filled by code and not by a deserializer, so its after-load hook is called by hand
  // once the list is complete.
  set.OnAfterDeserialize();
  return set;
}

class PanelTutorialTest : public ChatSceneTest {
 protected:
  void SetUp() override {
    ChatSceneTest::SetUp();
    EventWiring::Install();
    Config::setInt(CONFIGIDX::LANGUAGE, 0);
    // The first set, with 4 pages, belongs to language 0 and the second, with 2 pages, to language
    // 1, so the page count shows which one was picked.
    DBManager::st_guideTextureList = {{"36", GuideSet(4, 800), GuideSet(2, 700)}};
  }
  void TearDown() override {
    EventWiring::Uninstall();
    DBManager::st_guideTextureList.clear();
    ChatSceneTest::TearDown();
  }
  PanelTutorial* OpenFromLobby(const std::string& gameCode) {
    // The request carries no game code; the popup's set follows from this global, which must be
    // set first.
    cGlobalInfos::_g_strGameCode = gameCode;
    Find<MonoLobbyReq>()->ReqTutorial();
    Frames(20);
    // ASSERT macros need a void function, so this one only records a failure and the callers
    // assert on the returned panel.
    EXPECT_TRUE(PopupManager::Instance()->IsOpen("Tutorial"));
    return Find<PanelTutorial>();
  }
  static int Indicators(PanelTutorial* panel) { return panel->pageParent->childCount(); }
};

TEST_F(PanelTutorialTest, TheGuideButtonShowsEveryPageOfTheGamesSet) {
  PanelTutorial* panel = OpenFromLobby("36");
  ASSERT_TRUE(panel);
  EXPECT_EQ(Indicators(panel), 4);
  // Four pages at 900 each make the strip 3600 wide.
  EXPECT_EQ(panel->contents->sizeDelta(), platform::Vector2(3600, 600));
  ASSERT_EQ(panel->scrollSnap->ChildCount(), 4);
  for (int a = 0; a < 4; ++a) {
    auto* item = panel->contents->GetChild(a)->gameObject()->GetComponent<ItemTutorial>();
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->mainTex->texture);
    EXPECT_EQ(item->mainTex->texture->name, "guide_" + std::to_string(a));
    EXPECT_EQ(item->mainTex->rectTransform()->sizeDelta().x, 800.0f + a) << "shown at its native size";
    EXPECT_EQ(item->mainTex->color, platform::Color::white());
    EXPECT_FALSE(item->loading->activeSelf());
    EXPECT_EQ(item->mask->mask.get(), panel->view->transform());
  }
  // A swipe pages through them with the indicator following.
  panel->scrollSnap->GoToScreen(3);
  Frames(30);
  EXPECT_FLOAT_EQ(panel->contents->anchoredPosition().x, -2700);
  EXPECT_TRUE(panel->pageParent->GetChild(3)->gameObject()->GetComponent<platform::Toggle>()->isOn());

  // The back key closes it.
  PopupManager::Instance()->BackSeqClose();
  Frames(30);
  EXPECT_FALSE(PopupManager::Instance()->IsOpen("Tutorial"));
}

TEST_F(PanelTutorialTest, OnPageMovesTheStripByTheStepWithinItsMoveTime) {
  PanelTutorial* panel = OpenFromLobby("36");
  ASSERT_TRUE(panel);
  panel->OnPage(2);
  EXPECT_TRUE(panel->isMove);
  // The first step runs in the call with the frame's time, like every later one.
  Frames(2);
  // OnPage moves 866 per page, so page 2 lies at -1732. The move takes 0.1 s, or six frames; the
  // step in the call and two frames make three of six, which is half the way.
  EXPECT_NEAR(panel->contents->anchoredPosition().x, -866, 1.0);
  Frames(4);  // 0.1 s in all
  EXPECT_FLOAT_EQ(panel->contents->anchoredPosition().x, -1732);
  EXPECT_FALSE(panel->isMove);
  const float y = panel->contents->anchoredPosition().y;
  panel->OnPage(0);
  Frames(10);
  EXPECT_FLOAT_EQ(panel->contents->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(panel->contents->anchoredPosition().y, y);
}

TEST_F(PanelTutorialTest, AGameWithoutAGuideShowsOneIndicatorAndNoPage) {
  // The fixture registers no set for game "43".
  PanelTutorial* panel = OpenFromLobby("43");
  ASSERT_TRUE(panel);
  EXPECT_EQ(Indicators(panel), 1);
  EXPECT_TRUE(panel->pageParent->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(panel->scrollSnap->ChildCount(), 0);
  EXPECT_EQ(platform::Log::DeveloperErrors(), std::vector<std::string>{});
}

TEST_F(PanelTutorialTest, ATableGuideInitialisesThePanelOnItsObjectWithTheSetOfItsGame) {
  Config::setInt(CONFIGIDX::LANGUAGE, 1);  // the Indonesian set has 2 pages
  platform::GameObject* popup = BuildTutorialPopup(nullptr);
  EXPECT_TRUE(PanelTutorial::InitOn(popup, "36"));
  EXPECT_EQ(popup->GetComponent<PanelTutorial>()->scrollSnap->ChildCount(), 2);
  // InitOn returns false for an object that does not carry the panel.
  EXPECT_FALSE(PanelTutorial::InitOn(platform::GameObject::Create("Other"), "36"));

  // The table opens the popup with the set by address.
  const TextureItemObj* set = DBManager::GetGuideInfo("36");
  PopupManager::Instance()->Open("Tutorial", platform::Value(set), true);
  Frames(20);
  PanelTutorial* opened = nullptr;
  // The popup built by hand above also carries a PanelTutorial, so the opened one is looked up
  // through the popup manager and not by searching the scene for the type.
  if (platform::GameObject* o = PopupManager::Instance()->FindPopup("Tutorial")) opened = o->GetComponent<PanelTutorial>();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->scrollSnap->ChildCount(), 2);
}

}  // namespace
