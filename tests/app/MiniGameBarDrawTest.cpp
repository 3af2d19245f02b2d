// The lobby bar's two mini-game buttons are drawn in their states: the list
// shows the high-low button usable and the snail one under maintenance, and a
// lost main connection lays the rest overlay over both; every bar button
// carries its name.

#include <gtest/gtest.h>

#include "dispatch/cSocketProcess.h"
#include "minigames/MiniGameButtons.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameWiring.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "tests/lobby/main/MainSceneFixture.h"

namespace {

class MiniGameBarDrawTest : public lobbytest::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    MiniGameHandler::ResetForTests();
    MiniGameWiring::Install();
    LogInToMain();
  }
  void TearDown() override {
    MiniGameWiring::Uninstall();
    MiniGameHandler::ResetForTests();
    HighLowButton::ResetForTests();
    MainSceneTest::TearDown();
  }
};

int Differing(const platform::render::Surface& a, const platform::render::Surface& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.pixels().size() && i < b.pixels().size(); ++i) n += a.pixels()[i] != b.pixels()[i];
  return n;
}

TEST_F(MiniGameBarDrawTest, BothButtonsDrawTheirStates) {
  HighLowButton* hl = Find<HighLowButton>();
  SnailButton* snail = Find<SnailButton>();
  ASSERT_TRUE(hl && snail) << "the bar's slots hold the mini-game buttons";
  platform::render::SceneRenderer renderer;
  const auto plain = renderer.Render();

  R_00_MINIGAMELIST list;
  list.lLIST.resize(2);
  list.lLIST[0].szGAMECODE = "51";
  list.lLIST[0].nBTNSTATE = 1;
  list.lLIST[1].szGAMECODE = "52";
  list.lLIST[1].nBTNSTATE = 1;
  list.lLIST[1].nISMAINTENANCE = 1;
  Push(list);
  hl->SetCounter(25);
  Frames(10);
  const auto listed = renderer.Render();
  const auto listedStats = renderer.stats();
  EXPECT_EQ(snail->GetButtonType(), SnailButton::ButtonType::Maintenance);
  EXPECT_GT(Differing(plain, listed), 0) << "the counter and the maintenance overlay show";
  EXPECT_TRUE(platform::render::WritePng(listed, ::testing::TempDir() + "/minigame-bar-listed.png"));

  MainProcessLinks::RestMiniGameButtons();
  Frames(2);
  const auto rested = renderer.Render();
  // Two rest overlays in, the maintenance overlay and the two counter digits out.
  EXPECT_EQ(renderer.stats().quads, listedStats.quads + 2 - 1 - 2);
  EXPECT_GT(Differing(listed, rested), 0);
  EXPECT_TRUE(platform::render::WritePng(rested, ::testing::TempDir() + "/minigame-bar-rested.png"));
}

// Every button of the bar carries its name, the mini-games' two as well, and
// their names lie under the overlays that the buttons' states lay on them.
TEST_F(MiniGameBarDrawTest, EveryBarButtonCarriesItsName) {
  UseShippedTexts(ELANGUAGE::INDIA);
  platform::GameObject* bar = Object("Canvas/Main/MiniGameMenu");
  ASSERT_NE(bar, nullptr);
  std::vector<std::string> names;
  for (auto& child : bar->children()) {
    if (!child->GetComponent<platform::Button>()) continue;
    platform::Transform* label = child->transform()->Find("Label");
    const platform::Text* text = label ? label->gameObject()->GetComponent<platform::Text>() : nullptr;
    EXPECT_TRUE(text && !text->text.empty()) << child->name() << " has no label";
    names.push_back(text ? text->text : "");
  }
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[8], "Besar Kecil");
  EXPECT_EQ(names[9], "Balap Siput");
  for (const char* key : {"HighLow", "Snail"}) {
    platform::GameObject* button = Object(std::string("Canvas/Main/MiniGameMenu/") + key);
    ASSERT_NE(button, nullptr) << key;
    platform::Transform* label = button->transform()->Find("Label");
    platform::Transform* rest = button->transform()->Find("Rest");
    ASSERT_TRUE(label && rest) << key;
    EXPECT_LT(label->GetSiblingIndex(), rest->GetSiblingIndex()) << key;
  }
}

}  // namespace
