/*
 * Exercises the smaller table parts one at a time: voice keys, seat exits, the start logo, coin
 * landing spots, player text, the tutorial and the camera helper. Tests that need seats build a
 * table and pop player views from the resource pool, while the others place a single component on
 * a bare object. Timed parts are checked by running a number of frames and looking at the state on
 * either side of a known moment. Tests without the table fixture get no reset of shared state and
 * have to do their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/engine/Random.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"
#include "table/widgets/GameMenu.h"
#include "core/DBManager.h"
#include "tests/table/TableFixture.h"

namespace {

using namespace tabletest;
using platform::GameObject;

class WidgetsTest : public TableTest {};

TEST_F(WidgetsTest, VoiceKeysFollowTheOwnSexAndTheLanguage) {
  GameUtils::st_mySex = 0;
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  // The key is built from the settings above: sex 0 gives M and language 1 gives IN. The end of
  // the test switches both and gets F and EN.
  const std::string prefix = "I_S2_M_IN_";
  EXPECT_EQ(SoundKey::GetVoiceKey("WIN"), prefix + "WIN");
  // A number of 0 adds nothing to the key, while any variant such as 2 is appended to it.
  EXPECT_EQ(SoundKey::GetVoiceKey("WIN", 0), SoundKey::GetVoiceKey("WIN"));
  EXPECT_EQ(SoundKey::GetVoiceKey("WIN", 2), prefix + "WIN2");
  EXPECT_EQ(SoundKey::GetHighCardKey(10, false), prefix + "HIGHTEN");
  // Card 10 has a voice of its own, but 5 has none and falls back to the bare HIGH key.
  EXPECT_EQ(SoundKey::GetHighCardKey(5, false), prefix + "HIGH");
  EXPECT_EQ(SoundKey::GetJokboKey(4, true), SoundKey::GetJokboKey(5, true));
  EXPECT_EQ(SoundKey::GetJokboKey(4, true), prefix + "WIN_STRAIGH");
  EXPECT_EQ(SoundKey::GetJokboKey(0, false), prefix + "LOSE_");
  EXPECT_EQ(SoundKey::GetSpecialJokboKey(13), std::nullopt);

  std::set<std::string> aces, dragons;
  // Keys with several recordings are picked at random. With even picks, 200 draws make a missed
  // variant practically impossible, and comparing whole sets also catches a key that should not
  // occur.
  for (int i = 0; i < 200; ++i) {
    aces.insert(SoundKey::GetHighCardKey(14, true));
    dragons.insert(*SoundKey::GetSpecialJokboKey(15));
  }
  EXPECT_EQ(aces, (std::set<std::string>{prefix + "HIGHAWIN", prefix + "HIGHAWIN1"}));
  EXPECT_EQ(dragons, (std::set<std::string>{prefix + "DRAGONSTRAIGH", prefix + "DRAGONSTRAIGH1", prefix + "DRAGONSTRAIGH2"}));

  GameUtils::st_mySex = 1;
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  EXPECT_EQ(SoundKey::GetVoiceKey("X"), "I_S2_F_EN_X");
}

TEST_F(WidgetsTest, AnExitForAPositionWithoutSeatViewEndsAtOnce) {
  BuildTable(Parts(4));
  // No view was popped for position 3, so there is nothing to slide. The action must end within
  // two frames instead of holding its name for the one-second move.
  auto exit = std::make_shared<Exit>(3, true);
  EXPECT_EQ(exit->ID(), std::optional<std::string>("Exit"));
  EXPECT_EQ(exit->_move->time, 1.0f);
  Kelvane::ActionPlayer::Play(exit);
  Frames(2);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Exit"));
}

TEST_F(WidgetsTest, AnExitReturnsTheSlidViewToThePoolAndCancellingEndsTheSlide) {
  BuildTable(Parts(4));
  // With four seats and own serial 0 no rotation takes place, so room index 1 and position 1 are
  // the same seat.
  GameUtils::st_maxPlayer = 4;
  GameUtils::st_mySerial = 0;
  GamePlayerInitData d;
  d.nick = "bob";
  d.roomIdx = 1;
  GamePlayer* view = ResourcePool::Pop<GamePlayer>(d);
  Kelvane::ActionPlayer::Play(std::make_shared<Exit>(1, true));
  // Five frames are well inside the one-second slide, so the cancel below hits it midway. The view
  // must still go back to the pool, or it would stay on the table.
  Frames(5);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Exit"));
  Kelvane::ActionPlayer::Cancel("Exit");
  Frames(2);
  EXPECT_FALSE(view->gameObject()->activeSelf()) << "back in the pool";
}

TEST_F(WidgetsTest, AnExitSlidesTheShownViewNotAReturnedOneThatLastSatThere) {
  BuildTable(Parts(4));
  GamePlayerInitData d;
  d.roomIdx = 1;
  GamePlayer* shown = ResourcePool::Pop<GamePlayer>(d);
  d.roomIdx = 3;
  GamePlayer* returned = ResourcePool::Pop<GamePlayer>(d);  // made before the first one
  returned->Back();
  // Both views have now last held position 3, but only this one is shown. An exit that searched by
  // position alone could slide the returned one.
  shown->OnPop(d);  // now the view of position 3
  Kelvane::ActionPlayer::Play(std::make_shared<Exit>(3, false));
  // Seventy frames outlast the one-second slide, so the view must have reached its hidden anchor.
  Frames(70);
  EXPECT_EQ(shown->transform()->position(), GameUserPosition::At(3)->hideUserPos->position());
}

TEST_F(WidgetsTest, TheLogoFadesInAndOutOverTheStacksContainers) {
  GameObject* go = GameObject::Create("Logo");
  auto* logo = go->AddComponent<GameStartLogo>();
  logo->LogoImage = go->AddComponent<platform::Image>();
  // The stack holds two containers of half a second. The first fades the logo in and the second
  // fades it out, so the peak lies near frame 30 and the end near frame 60.
  logo->StartCoroutine(logo->LogoStart(TimeContainer::Stack(2, 0.5f, "Logo")));
  Frames(30);
  EXPECT_NEAR(logo->LogoImage->color.a, 1.0f, 0.05f);
  Frames(32);
  EXPECT_FLOAT_EQ(logo->LogoImage->color.a, 0.0f);
}

TEST_F(WidgetsTest, HoldingTheOwnSeatShowsTheNameWithoutChangingTheMode) {
  BuildTable(Parts(4));
  for (int position : {0, 1}) {
    GamePlayerInitData d;
    d.nick = "p" + std::to_string(position);
    d.roomIdx = position;
    GamePlayer* view = ResourcePool::Pop<GamePlayer>(d);
    // In gap mode the nickname is transparent. Holding may reveal it for the own seat at position
    // 0 only, and letting go must leave the view in gap mode, with isName still false.
    view->SetGap();
    auto* hold = view->gameObject()->AddComponent<SwitchGapName>();
    hold->nameText = view->lbNickname;
    hold->gapText = view->lbGab;
    hold->OnPointer();
    EXPECT_EQ(view->lbNickname->color.a, position == 0 ? 1.0f : 0.0f) << position;
    hold->UpPotiner();
    EXPECT_TRUE(view->lbGab->gameObject()->activeSelf());
    EXPECT_FALSE(view->isName);
  }
}

TEST_F(WidgetsTest, CoinsLandInsideTheArea) {
  GameObject* go = GameObject::Create("Area");
  go->transform()->SetPosition({10, 20, 3});
  auto* area = go->AddComponent<CoinMoveArea>();
  // The sizes are full extents around the object's centre: a width of 4 around x = 10 gives 8 to
  // 12, and a height of 2 around y = 20 gives 19 to 21. The depth is passed on unchanged.
  area->m_Horizontal = 4;
  area->m_Vertical = 2;
  for (int i = 0; i < 50; ++i) {
    const platform::Vector3 p = area->GetCoinPos();
    EXPECT_GE(p.x, 8);
    EXPECT_LE(p.x, 12);
    EXPECT_GE(p.y, 19);
    EXPECT_LE(p.y, 21);
    EXPECT_EQ(p.z, 3);
  }
}

TEST_F(WidgetsTest, TheAutoGuideHidesAtStartAndFollowsAutoPlay) {
  GameObject* go = GameObject::Create("Guide");
  auto* guide = go->AddComponent<GameAutoGuide>();
  guide->guide = GameObject::Create("Shown", go);
  // The guide object is created active, and the component hides it when its first frame runs.
  Frames(1);
  EXPECT_FALSE(guide->guide->activeSelf());
  guide->OnAuto(true);
  EXPECT_TRUE(guide->guide->activeSelf());
}

}  // namespace

namespace {

TEST(TableText, PlayerTextEscapedForRichLabelsShowsLiterallyAndCutsOnCodePoints) {
  const std::string nick = "<color=red>boss</color>";
  const auto parsed = platform::ParseRichText(platform::RichLiteral(nick), 14, platform::Color::white());
  EXPECT_EQ(parsed.plainText, nick) << "the tag is shown, not applied";
  EXPECT_EQ(platform::ParseRichText(nick, 14, platform::Color::white()).plainText, "boss");
  // Each accented letter takes two bytes, so the text has five bytes but three code points.
  // Cutting at two keeps four bytes and never splits a letter.
  EXPECT_EQ(table::FirstCodePoints("\xC3\xA9\xC3\xA9x", 2), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(table::CodePointCount("\xC3\xA9\xC3\xA9x"), 3u);
  // Asking for more code points than there are returns the whole text.
  EXPECT_EQ(table::FirstCodePoints("ab", 5), "ab");
}

}  // namespace

namespace {

class TutorialTest : public tabletest::TableTest {};

TEST_F(TutorialTest, TheTutorialInitialisesItsPanelWithTheGameCode) {
  std::string code;
  // The hook writes to a local variable by reference, so it is valid only while this test body
  // runs. TearDown resets the table links afterwards.
  TableLinks::InitTutorialPanel = [&](platform::GameObject*, const std::string& c) {
    code = c;
    return true;
  };
  auto* popup = platform::GameObject::Create("Tutorial")->AddComponent<GameTutorial>();
  popup->Init("41");  // without the shell's popup manager only the panel is set up
  EXPECT_EQ(code, "41");
}

// A game with guide pages keeps the menu's tutorial button; a game without
// them has none, and the other buttons of the row close up.
class MenuTutorialTest : public tabletest::TableTest {
 protected:
  // The fixture's reset does not cover the guide list, so it is emptied here. Otherwise the pages
  // would remain for later tests.
  void TearDown() override {
    DBManager::st_guideTextureList.clear();
    TableTest::TearDown();
  }
  // Builds a table for the given game code while only game 36 has guide pages. The list and the
  // code must be set before BuildTable, because the menu settles its buttons as the scene starts.
  void Check(const char* code, bool shown) {
    TextureItemObj pages;
    pages.list.push_back({"PAGE_0", std::make_shared<platform::Texture>()});
    pages.OnAfterDeserialize();
    DBManager::st_guideTextureList = {{"36", pages, pages}};
    cGlobalInfos::SetGameCode(code);
    BuildTable(Parts(4));
    Frames(1);
    auto* menu = platform::FindObjectOfType<MenuManager>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->TutoBtn->gameObject()->activeSelf(), shown);
    const bool listed = std::any_of(menu->Mbuttons.begin(), menu->Mbuttons.end(),
                                    [&](const auto& b) { return b.get() == menu->TutoBtn.get(); });
    // Hiding the button is not enough: it must also leave the menu's list, or the row would keep a
    // gap. The list has five buttons with it and four without.
    EXPECT_EQ(listed, shown);
    EXPECT_EQ(menu->Mbuttons.size(), shown ? 5u : 4u);
  }
};

TEST_F(MenuTutorialTest, AGameWithGuidePagesKeepsTheTutorialButton) { Check("36", true); }
TEST_F(MenuTutorialTest, AGameWithoutGuidePagesHasNoTutorialButton) { Check("41", false); }

// This test runs without a fixture, so it resets the engine itself, first to start without other
// cameras and last to leave none behind.
TEST(TableCamera, ADepthChangeKeepsThePointAtTheSameScreenPlace) {
  platform::Engine::Reset();
  auto* cam = platform::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<platform::Camera>();
  // An orthographic view does not scale with depth, so x and y stay at 3 and -2 while z becomes 5.
  camera->orthographic = true;
  cam->transform()->SetPosition({0, 0, -10});
  const platform::Vector3 moved = GameUtils::TransformZPosition({3, -2, 0}, 5);
  EXPECT_NEAR(moved.x, 3, 1e-3);
  EXPECT_NEAR(moved.y, -2, 1e-3);
  EXPECT_NEAR(moved.z, 5, 1e-3);
  platform::Engine::Reset();
}

}  // namespace
