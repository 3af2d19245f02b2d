// No light image without a picture hides a photo or a label. The renderer
// draws a picture-less image as its colour, so a tap area left at the default
// opaque white is a white box: over a photo or a label it hides them, under a
// light label it leaves the label unreadable. The client is started as
// app/main.cpp starts it and each scenario is played against the operator
// peer in this process; at each of its picture steps every shown image is
// looked at as the renderer draws it (draw order, canvas-group alpha, masks),
// and the picture is written to the test's temporary folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/ScriptedPlayer.h"
#include "comm/web/cWWWManager.h"
#include "core/Slang.h"
#include "lobby/main/ProfilePicture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/services/Device.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Screen.h"
#include "tests/app/ScenarioClientFixture.h"
#include "tools/operator-peer/lib/OperatorPeer.h"

namespace {

using platform::GameObject;
using platform::Vector2;

struct Box {
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  bool empty() const { return right <= left || top <= bottom; }
  float area() const { return empty() ? 0 : (right - left) * (top - bottom); }
  void Add(Vector2 p) {
    left = std::min(left, p.x);
    bottom = std::min(bottom, p.y);
    right = std::max(right, p.x);
    top = std::max(top, p.y);
  }
  Box Cut(const Box& o) const {
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
  }
};

// The screen box of a rectangle in the object's own space, as drawn.
Box OnScreen(const GameObject& object, const platform::Rect& r) {
  Box box;
  for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y + r.height}, Vector2{r.x, r.y + r.height},
                    Vector2{r.x + r.width, r.y}})
    box.Add(assembled::DrawnAt(object, object.transform()->TransformPoint({c.x, c.y, 0})));
  return box;
}

// Whether the object clips what lies under it, as the renderer does: a
// RectMask2D, a scroll view without a viewport, or a scroll view's viewport.
bool Clips(const GameObject& o) {
  if (auto* mask = o.GetComponent<platform::RectMask2D>(); mask && mask->enabled()) return true;
  if (auto* scroll = o.GetComponent<platform::ScrollRect>(); scroll && scroll->enabled() && !scroll->viewport) return true;
  if (const GameObject* parent = o.parent())
    if (auto* scroll = parent->GetComponent<platform::ScrollRect>();
        scroll && scroll->enabled() && scroll->viewport && scroll->viewport->gameObject() == &o)
      return true;
  return false;
}

// What one shown graphic puts on the screen, in the order it is drawn.
struct Drawn {
  const GameObject* object;
  std::vector<std::size_t> order;  // canvas sorting order, then place in the tree
  Box box;                         // clipped by the masks above it and the screen
  enum class Kind { Cover, Photo, Label } kind;
  bool light = false;  // a light cover, or a light label
  std::string path;
};

float Lightness(const platform::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

std::string PathOf(const GameObject* o) {
  std::string path = o->name();
  for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

class Walker {
 public:
  std::vector<Drawn> found;

  void Walk(const GameObject* o, std::vector<std::size_t> order, Box clip) {
    if (!o->activeSelf()) return;
    if (auto* canvas = o->GetComponent<platform::Canvas>()) {
      if (!canvas->enabled()) return;
      // A canvas of its own sorting draws apart from its parent's tree.
      if (canvas->isRootCanvas() || canvas->overrideSorting)
        order = {static_cast<std::size_t>(canvas->sortingOrder + 100000), seq_};
    }
    std::vector<std::size_t> here = order;
    here.push_back(seq_++);
    if (auto* rt = dynamic_cast<platform::RectTransform*>(o->transform())) {
      const Box box = OnScreen(*o, rt->rect()).Cut(clip);
      Note(o, here, box);
      if (Clips(*o)) clip = clip.Cut(OnScreen(*o, rt->rect()));
    }
    for (auto& child : o->children()) Walk(child.get(), order, clip);
  }

 private:
  std::size_t seq_ = 0;

  void Note(const GameObject* o, const std::vector<std::size_t>& order, const Box& box) {
    if (box.empty()) return;
    if (auto* image = o->GetComponent<platform::Image>(); image && image->enabled()) {
      const float alpha = image->color.a * image->tintColor.a * image->inheritedAlpha();
      const bool photo = o->GetComponent<ProfilePicture>() != nullptr;
      if (photo && alpha > 0.05f) found.push_back({o, order, box, Drawn::Kind::Photo, false, PathOf(o)});
      if (!photo && image->activeSprite().empty() && alpha >= 0.3f &&
          (image->type != platform::ImageType::Filled || image->fillAmount() > 0)) {
        const platform::Color c = image->color * image->tintColor;
        found.push_back({o, order, box, Drawn::Kind::Cover, Lightness(c) >= 0.6f, PathOf(o)});
      }
    }
    if (auto* raw = o->GetComponent<platform::RawImage>(); raw && raw->enabled() && raw->texture &&
                                                            raw->color.a * raw->inheritedAlpha() > 0.05f)
      found.push_back({o, order, box, Drawn::Kind::Photo, false, PathOf(o)});
    auto label = [&](const std::string& text, const platform::Color& color, float alpha, const platform::TextLayout& layout) {
      if (text.empty() || color.a * alpha <= 0.05f) return;
      Box glyphs;
      for (const platform::Rect& g : layout.glyphRects)
        if (g.width > 0 && g.height > 0) {
          const Box b = OnScreen(*o, g);
          glyphs.Add({b.left, b.bottom});
          glyphs.Add({b.right, b.top});
        }
      glyphs = glyphs.Cut(box);
      if (!glyphs.empty()) found.push_back({o, order, glyphs, Drawn::Kind::Label, Lightness(color) >= 0.6f, PathOf(o)});
    };
    if (auto* rich = o->GetComponent<platform::RichTextLabel>(); rich && rich->enabled())
      label(rich->text, rich->color, rich->inheritedAlpha(), rich->layout());
    else if (auto* text = o->GetComponent<platform::Text>(); text && text->enabled())
      label(text->text, text->color, text->inheritedAlpha(), text->layout());
  }
};

// Every light picture-less image that hides a photo or a label on the screen
// now: drawn over it, or under a light label. Empty when none.
std::vector<std::string> Covers() {
  Walker walker;
  const Box screen{0, 0, static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
  std::vector<platform::Scene*> scenes = platform::SceneManager::loadedScenes();
  scenes.push_back(platform::SceneManager::persistentScene());
  for (platform::Scene* scene : scenes)
    if (scene)
      for (GameObject* root : scene->GetRootGameObjects()) walker.Walk(root, {0, 0}, screen);
  std::vector<std::string> faults;
  for (const Drawn& cover : walker.found) {
    if (cover.kind != Drawn::Kind::Cover || !cover.light) continue;
    for (const Drawn& under : walker.found) {
      if (under.kind == Drawn::Kind::Cover) continue;
      const float shared = cover.box.Cut(under.box).area();
      if (shared < 0.25f * under.box.area()) continue;
      const bool over = under.order < cover.order;
      if (!over && !(under.kind == Drawn::Kind::Label && under.light)) continue;
      faults.push_back(cover.path + (over ? " covers " : " lies white under ") + under.path);
      break;
    }
  }
  return faults;
}

class PicturelessCover : public assembled::ScenarioClient, public testing::WithParamInterface<std::string> {};

TEST_P(PicturelessCover, NoLightPicturelessImageHidesAPhotoOrALabelAtThePictures) {
  const std::string name = GetParam();
  std::vector<std::string> pictures, faults;
  platform::render::SceneRenderer renderer;
  PlayScenario(name, [&](const std::string& picture) {
    pictures.push_back(picture);
    for (const std::string& fault : Covers()) faults.push_back(picture + ": " + fault);
    // The picture itself, to be looked at.
    platform::render::WritePng(renderer.Render(), ::testing::TempDir() + "/" + name + "-" + picture + ".png");
  });
  EXPECT_FALSE(pictures.empty()) << "the scenario has no picture step";
  std::string listed;
  for (const std::string& f : faults) listed += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " hidden:" << listed;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PicturelessCover,
                         testing::Values("tour", "lobby-social", "events", "guild", "pointshop"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace
