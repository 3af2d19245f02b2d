// The table's message boxes as the player meets them over the Capsa Darez
// arranging screen: a panel with the title, the text and OK, drawn and hit
// above the cards, the room-loss notice whose OK leads back to the lobby, and
// the scripted player's timeline and the pictures naming them as they name
// the shell's popups.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "app/lib/OpenPopups.h"
#include "app/lib/ScreenOutput.h"
#include "app/lib/ScriptedPlayer.h"
#include "platform/render/Renderer.h"
#include "platform/services/Files.h"
#include "platform/ui/EventSystem.h"
#include "tests/games/darez/DarezFixture.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using namespace dareztest;

// A rectangle on the screen.
struct ScreenRect {
  float left, bottom, right, top;
  bool Contains(const ScreenRect& o) const {
    return o.left >= left && o.right <= right && o.bottom >= bottom && o.top <= top;
  }
  platform::Vector2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// The table's canvas draws over the screen, so world corners are screen points.
ScreenRect RectOf(platform::GameObject* o) {
  platform::Vector3 c[4] = {};
  if (auto* rt = o ? o->GetComponent<platform::RectTransform>() : nullptr) rt->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

class TablePopupsTest : public DarezRoomTest {
 protected:
  // The table with the own hand on the arranging screen.
  void Arrange() {
    Enter();
    DealOwnHand(ValidHand());
    auto* screen = platform::FindObjectOfType<DarezMyCardMod>(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isOpen);
  }
  static platform::GameObject* TopHit(platform::Vector2 at) {
    platform::PointerEventData data;
    data.position = at;
    std::vector<platform::RaycastResult> hits;
    platform::EventSystem::current()->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }
  static bool Within(platform::GameObject* o, platform::GameObject* ancestor) {
    for (platform::Transform* t = o ? o->transform() : nullptr; t; t = t->parent())
      if (t->gameObject() == ancestor) return true;
    return false;
  }
  // Plays scenario steps against the table until they end.
  std::vector<std::string> Play(const char* steps) {
    std::vector<std::string> lines;
    app::ScriptedPlayer player;
    player.Load("popups", platform::Json::parse(steps));
    player.Begin([&](const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < 1800 && !player.finished(); ++i) {
      Frames(1);
      player.AfterFrame(kFrame);
    }
    EXPECT_TRUE(player.succeeded()) << player.failure() << ::testing::PrintToString(lines);
    return lines;
  }
  static bool Said(const std::vector<std::string>& lines, const std::string& what) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
  }
  static constexpr double kFrame = 1.0 / 60;
};

TEST_F(TablePopupsTest, AServerMessageBoxDrawsItsPanelTitleTextAndOkAboveTheArrangingScreen) {
  Arrange();
  platform::render::SceneRenderer renderer;
  const platform::render::Surface picture = renderer.Render();
  const auto before = renderer.stats();
  R_ID_MESSAGE message;
  message.nTYPE = 0;
  message.szMSG = "The table closes soon";
  // The pictures of --screenshots: one when the box has finished opening.
  app::AppOptions options;
  options.screenshotsDir = ::testing::TempDir() + "/table-popups-shots" + "-" + std::to_string(::getpid());
  platform::Files::Delete(options.screenshotsDir);
  app::ScreenOutput out(options);
  ASSERT_TRUE(out.Start());
  Deliver(R_ID_MESSAGE::kId, message);
  for (int i = 0; i < 40; ++i) {  // the 0.3 s opening and a little more
    Frames(1);
    out.EndFrame();
  }
  std::vector<std::string> popups;
  for (const std::string& path : out.written())
    if (path.find("-popup-") != std::string::npos) popups.push_back(path.substr(path.rfind('/') + 1));
  EXPECT_EQ(popups, std::vector<std::string>{"0002-popup-GameMessagePopup.png"}) << ::testing::PrintToString(out.written());
  platform::Files::Delete(options.screenshotsDir);

  auto* box = platform::FindObjectOfType<GameMessagePopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(app::OpenPopupIds(), std::vector<std::string>{"GameMessagePopup"});
  EXPECT_FALSE(app::PopupOpening());
  // A panel centred on the screen holds the title over the text over OK.
  const ScreenRect panel = RectOf(box->gameObject());
  const ScreenRect title = RectOf(box->title->gameObject());
  const ScreenRect text = RectOf(box->text->gameObject());
  const ScreenRect ok = RectOf(box->okObject.get());
  EXPECT_FALSE(box->GetComponent<platform::Image>()->sprite.empty());
  EXPECT_GT(panel.right - panel.left, 600);
  EXPECT_GT(panel.top - panel.bottom, 300);
  EXPECT_NEAR(panel.Centre().x, platform::Screen::width() / 2.0f, 1);
  EXPECT_NEAR(panel.Centre().y, platform::Screen::height() / 2.0f, 1);
  for (const ScreenRect& part : {title, text, ok}) EXPECT_TRUE(panel.Contains(part));
  EXPECT_GT(title.bottom, text.Centre().y);
  EXPECT_GT(text.bottom, ok.Centre().y);
  EXPECT_EQ(box->text->text, "The table closes soon");
  EXPECT_EQ(box->okText->text, "Ok");
  EXPECT_FALSE(box->noObject->activeSelf());
  EXPECT_NEAR(ok.Centre().x, panel.Centre().x, 1) << "a single OK sits in the middle";
  // The dim layer covers the whole screen.
  const ScreenRect dim = RectOf(GamePopupManager::Instance()->fade->gameObject());
  EXPECT_TRUE(dim.Contains({0, 0, static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())}));

  // Above the cards: a tap anywhere on the panel reaches the box, and OK's
  // centre reaches OK.
  EXPECT_EQ(TopHit(ok.Centre()), box->okObject.get());
  EXPECT_TRUE(Within(TopHit(text.Centre()), box->gameObject()));
  const platform::render::Surface after = renderer.Render();
  const auto shown = renderer.stats();
  EXPECT_TRUE(platform::render::WritePng(after, ::testing::TempDir() + "/table-message-box.png"));
  EXPECT_GE(shown.glyphs, before.glyphs + message.szMSG.size() - 3 + 2) << "the text and OK are drawn";
  // The panel and OK cover what lay there: the cards of the arranging screen.
  auto pixel = [](const platform::render::Surface& s, platform::Vector2 at) {
    return s.GetPixel(static_cast<int>(at.x), s.height() - 1 - static_cast<int>(at.y));
  };
  for (platform::Vector2 at : {ok.Centre(), platform::Vector2{panel.left + 30, panel.top - 30},
                               platform::Vector2{panel.right - 30, panel.bottom + 30}})
    EXPECT_FALSE(pixel(after, at) == pixel(picture, at)) << at.x << ", " << at.y;
}

TEST_F(TablePopupsTest, TheTimelineNamesTheTablesPopupsAndTheRoomLossNoticesOkLeadsToTheLobby) {
  Arrange();
  PacketManager::Instance()->DisconnectMsgOnoff(true);
  const auto lines = Play(R"([{"waitPopup": "GameMessagePopup"},
                              {"tap": "Canvas/GamePopupManager/GameMessagePopup(Clone)/Ok"},
                              {"waitClosed": "GameMessagePopup"}])");
  EXPECT_TRUE(Said(lines, "popup opened: GameMessagePopup"));
  EXPECT_TRUE(Said(lines, "popup closed: GameMessagePopup"));
  EXPECT_NE(std::find(loads.begin(), loads.end(), "Lobby"), loads.end()) << "OK goes back to the lobby";
}

}  // namespace
