// Labels that a player must be able to read, checked at the moments of the
// scenarios' pictures: the client started as app/main.cpp starts it and
// played against the operator peer in this process, and at each picture step
// of a row's scenario the row's two labels must not overlap, or its one label
// must lie inside the screen. The boxes are those of the drawn text (its glyph
// boxes), not of the labels' rectangles, so a wide rectangle around a short
// amount does not count.
//
// A row names a scenario, one of its picture steps, what it checks, and two
// finders of labels (a scene path, a seat view's label, a result display's
// label, ...), the second none for the screen's edges. To cover another
// screen, add a row to Rows() (and a finder beside the others when a path
// cannot name the label); a picture the session never reaches or a label
// that is not there fails its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/ScriptedPlayer.h"
#include "comm/web/cWWWManager.h"
#include "core/Slang.h"
#include "games/darez/DarezResult.h"
#include "lobby/social/PanelUserInfo.h"
#include "table/GamePlayer.h"
#include "platform/services/Device.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "tests/app/AssembledClientFixture.h"
#include "tools/operator-peer/lib/OperatorPeer.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Finds a label at the moment of the check; none when it is not there.
using Finder = std::function<GameObject*()>;
// The object at a scene path, as a scenario step names it.
[[maybe_unused]] Finder At(std::string path) {
  return [path] { return GameObject::Find(path); };
}
// A seat view's label (its nick, money, ...), by the seat's screen position.
Finder Seat(int position, platform::Ref<platform::Text> GamePlayer::*label) {
  return [position, label]() -> GameObject* {
    GamePlayer* view = GamePlayer::Shown(position);
    platform::Text* text = view ? (view->*label).get() : nullptr;
    return text ? text->gameObject() : nullptr;
  };
}
// A Capsa Darez result display's label, by the seat's screen position.
Finder DarezResult(int position, platform::Ref<platform::Text> DarezResultObj::*label) {
  return [position, label]() -> GameObject* {
    DarezResultObj* display = DarezResultObj::At(position);
    platform::Text* text = display ? (display->*label).get() : nullptr;
    return text ? text->gameObject() : nullptr;
  };
}
// A label of the first shown row of the profile's per-game list.
Finder ProfileGameRow(platform::Ref<platform::RichTextLabel> ItemUserGameInfo::*label) {
  return [label]() -> GameObject* {
    for (ItemUserGameInfo* row : platform::FindObjectsOfType<ItemUserGameInfo>())
      if (platform::RichTextLabel* text = (row->*label).get(); text && !text->text.empty()) return text->gameObject();
    return nullptr;
  };
}

struct LayoutRow {
  const char* scenario;
  const char* picture;
  const char* what;
  Finder label;
  Finder other;  // none: the label lies inside the screen
};

const std::vector<LayoutRow>& Rows() {
  static const std::vector<LayoutRow> rows = {
      // Capsa Darez: a seat's round total under its money, the own total above the bottom edge.
      {"demo", "final-result", "right seat's total / money", DarezResult(1, &DarezResultObj::thisGameGoldText),
       Seat(1, &GamePlayer::lbHave)},
      {"demo", "final-result", "own total / screen", DarezResult(0, &DarezResultObj::thisGameGoldText), nullptr},
      {"demo", "final-result", "own money / screen", Seat(0, &GamePlayer::lbHave), nullptr},
      // Animal dice: the own nick over the own money in the own info box,
      // beside the own seat, inside the screen while betting and after the result.
      {"animaldice", "betting", "own nick / money", At("Canvas/MyInfo/MyID"), At("Canvas/MyInfo/MyMoney")},
      {"animaldice", "betting", "own nick / screen", At("Canvas/MyInfo/MyID"), nullptr},
      {"animaldice", "betting", "own money / screen", At("Canvas/MyInfo/MyMoney"), nullptr},
      {"animaldice", "result", "own nick / money", At("Canvas/MyInfo/MyID"), At("Canvas/MyInfo/MyMoney")},
      {"animaldice", "result", "own money / screen", At("Canvas/MyInfo/MyMoney"), nullptr},
      // The profile: the win and loss counts of a per-game row.
      {"tour", "profile", "game row win / loss", ProfileGameRow(&ItemUserGameInfo::win),
       ProfileGameRow(&ItemUserGameInfo::lose)},
  };
  return rows;
}

struct ScreenBox {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Overlaps(const ScreenBox& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

// A point of the object's rectangle on the screen: through the camera of its
// canvas, or the main camera for a world canvas.
Vector2 OnScreen(const GameObject& object, Vector3 world) {
  const platform::Camera* camera = nullptr;
  if (auto* canvas = object.GetComponentInParent<platform::Canvas>(true)) {
    const platform::Canvas* root = canvas->rootCanvas();
    if (root && root->renderMode != platform::RenderMode::ScreenSpaceOverlay)
      camera = root->worldCamera ? root->worldCamera.get() : platform::Camera::main();
  }
  return platform::RectTransformUtility::WorldToScreenPoint(camera, world);
}

// The box of the label's drawn text on the screen; none when nothing shows.
std::optional<ScreenBox> DrawnText(const GameObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  platform::TextLayout layout;
  if (auto* rich = object.GetComponent<platform::RichTextLabel>()) {
    if (!rich->enabled() || rich->text.empty() || rich->color.a <= 0) return std::nullopt;
    layout = rich->layout();
  } else if (auto* text = object.GetComponent<platform::Text>()) {
    if (!text->enabled() || text->text.empty() || text->color.a <= 0) return std::nullopt;
    layout = text->layout();
  } else {
    return std::nullopt;
  }
  if (layout.glyphRects.empty()) return std::nullopt;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const platform::Rect& g : layout.glyphRects) {
    if (g.width <= 0 || g.height <= 0) continue;
    x0 = std::min(x0, g.x);
    y0 = std::min(y0, g.y);
    x1 = std::max(x1, g.x + g.width);
    y1 = std::max(y1, g.y + g.height);
  }
  if (x0 > x1) return std::nullopt;
  ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vector2 corner : {Vector2{x0, y0}, Vector2{x1, y1}, Vector2{x0, y1}, Vector2{x1, y0}}) {
    const Vector2 at = OnScreen(object, object.transform()->TransformPoint({corner.x, corner.y, 0}));
    box.left = std::min(box.left, at.x);
    box.right = std::max(box.right, at.x);
    box.bottom = std::min(box.bottom, at.y);
    box.top = std::max(box.top, at.y);
  }
  return box;
}

std::string Describe(const ScreenBox& b) {
  return "[" + std::to_string(static_cast<int>(b.left)) + ", " + std::to_string(static_cast<int>(b.bottom)) + " .. " +
         std::to_string(static_cast<int>(b.right)) + ", " + std::to_string(static_cast<int>(b.top)) + "]";
}

// What is wrong with the row at this moment, or empty.
std::string Check(const LayoutRow& row) {
  GameObject* label = row.label();
  if (!label) return "the label is not there";
  const auto box = DrawnText(*label);
  if (!box) return "the label shows no text";
  if (!row.other) {
    const float w = static_cast<float>(platform::Screen::width()), h = static_cast<float>(platform::Screen::height());
    if (box->left < 0 || box->bottom < 0 || box->right > w || box->top > h)
      return "\"" + label->name() + "\" " + Describe(*box) + " leaves the screen";
    return "";
  }
  GameObject* other = row.other();
  if (!other) return "the second label is not there";
  const auto otherBox = DrawnText(*other);
  if (!otherBox) return "the second label shows no text";
  if (box->Overlaps(*otherBox))
    return "\"" + label->name() + "\" " + Describe(*box) + " overlaps \"" + other->name() + "\" " + Describe(*otherBox);
  return "";
}

class LabelLayout : public assembled::AssembledClient, public testing::WithParamInterface<std::string> {};

TEST_P(LabelLayout, TheRowsLabelsNeitherOverlapNorLeaveTheScreenAtTheirPictures) {
  const std::string name = GetParam();
  std::string error;
  auto scenario = operatorpeer::LoadScenario(std::string(CASINO_SOURCE_DIR) + "/data/scenarios/" + name + ".json", error);
  ASSERT_TRUE(scenario) << error;
  std::array<std::uint8_t, 32> key{};
  std::array<std::uint8_t, 16> iv{};
  ASSERT_TRUE(operatorpeer::ReadWireKey(configPath, key, iv, error)) << error;
  std::mutex lock;
  std::vector<std::string> lines;
  operatorpeer::OperatorPeer server(*scenario, key, iv, [&](const std::string& line) {
    std::lock_guard g(lock);
    lines.push_back(line);
  });
  server.Start();
  {
    std::ifstream in(configPath);
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(in);
    config["build"].erase("configHost");
    config["build"]["configUrl"] = server.ConfigUrl();
    std::ofstream(configPath) << config.dump();
  }
  // A fresh run of the login: the web manager's one-shot flags and the word
  // filter of an earlier client in this process are dropped.
  cWWWManager::ResetForTests();
  Slang::ResetForTests();
  platform::Device::SetRecordOpenedUrls(true);
  StartClient();
  if (HasFatalFailure()) return;

  std::map<const LayoutRow*, std::string> checked;
  app::ScriptedPlayer player;
  player.Load(name, scenario->player);
  player.Begin([&](const std::string& line) {
    std::lock_guard g(lock);
    lines.push_back(line);
  });
  player.SetPictureWriter([&](const std::string& picture) {
    for (const LayoutRow& row : Rows())
      if (row.scenario == name && row.picture == picture) checked[&row] = Check(row);
  });
  // At the pace of the client's own loop: the peer's answers come in real time.
  using clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60));
  auto last = clock::now();
  const auto until = last + std::chrono::minutes(4);
  while (!player.finished() && !platform::Engine::quitRequested() && clock::now() < until) {
    std::this_thread::sleep_until(last + frame);
    const auto now = clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    platform::Engine::Step(seconds);
    player.AfterFrame(seconds);
  }
  server.Stop();
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  EXPECT_TRUE(player.succeeded()) << player.failure() << "\n" << all;
  for (const LayoutRow& row : Rows()) {
    if (row.scenario != name) continue;
    SCOPED_TRACE(std::string(row.picture) + ": " + row.what);
    auto it = checked.find(&row);
    ASSERT_NE(it, checked.end()) << "the picture was not reached";
    EXPECT_EQ(it->second, "");
  }
  platform::Device::ResetForTests();
  cWWWManager::ResetForTests();
  Slang::ResetForTests();
}

std::vector<std::string> Scenarios() {
  std::set<std::string> names;
  for (const LayoutRow& row : Rows()) names.insert(row.scenario);
  return {names.begin(), names.end()};
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LabelLayout, testing::ValuesIn(Scenarios()), [](const auto& info) {
  std::string n = info.param;
  for (char& c : n)
    if (c == '-') c = '_';
  return n;
});

}  // namespace
