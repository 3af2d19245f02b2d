// Every control a scene of the assembled client shows takes a tap at its
// centre: for each scene the app builds, each active, interactable button,
// toggle, slider and input field is hit-tested where a finger would press
// it, and one that the tap does not reach (covered, zero-sized, or off the
// screen) is listed with what covers it, unless the table below names it as
// meant to be out of reach at that moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "tests/app/AssembledClientFixture.h"

namespace {

using namespace assembled;
using platform::GameObject;

// Controls out of a finger's reach on purpose when the scene has just been
// built: scene name, the control's path and why.
struct MeantHidden {
  const char* scene;
  const char* path;
  const char* why;
};
const std::vector<MeantHidden> kMeantHidden = {
    // The table menu folds its entries under its own button until it opens.
    {"*", "Canvas/MenuManager(Clone)/Exit", "folded under the menu button"},
    {"*", "Canvas/MenuManager(Clone)/Sound", "folded under the menu button"},
    {"*", "Canvas/MenuManager(Clone)/ScreenSet", "folded under the menu button"},
    {"*", "Canvas/MenuManager(Clone)/Tutorial", "folded under the menu button"},
    {"*", "Canvas/MenuManager(Clone)/Vibrate", "folded under the menu button"},
    {"Game37", "Canvas/MenuManager(Clone)/BoneColor", "folded under the menu button"},
    // Hold'em's menu panel waits off the screen until its button slides it in.
    {"Game38", "Canvas/HoldemMenu/Panel/Exit", "the closed menu panel"},
    {"Game38", "Canvas/HoldemMenu/Panel/StandUp", "the closed menu panel"},
    {"Game38", "Canvas/HoldemMenu/Panel/Sound", "the closed menu panel"},
    {"Game38", "Canvas/HoldemMenu/Panel/FullScreenOn", "the closed menu panel"},
    {"Game38", "Canvas/HoldemMenu/Panel/Guide", "the closed menu panel"},
    // The home game list shows its first buttons; a drag scrolls to the rest.
    {"Main", "Canvas/Main/GameList/Content/GameBtn38", "scrolled out of the list's view"},
    {"Main", "Canvas/Main/GameList/Content/GameBtn42", "scrolled out of the list's view"},
    {"Main", "Canvas/Main/GameList/Content/GameBtn44", "scrolled out of the list's view"},
};

std::string PathOf(const GameObject* o) {
  std::string path = o->name();
  for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

bool IsUnder(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Whether a graphic at or under the control takes taps and shows: a control
// with none (a dim layer's close area while no popup is open) is not shown.
bool Shown(const GameObject& control) {
  for (auto* g : control.GetComponentsInChildren<platform::Graphic>())
    if (g->raycastTarget && g->isActiveAndEnabled() && g->inheritedAlpha() > 0) return true;
  return false;
}

// What keeps a tap at the control's centre from reaching it, or "".
std::string Unreachable(const GameObject& control) {
  if (!Shown(control)) return "";
  auto* rect = control.GetComponent<platform::RectTransform>();
  auto* canvas = control.GetComponentInParent<platform::Canvas>(true);
  if (!rect || !canvas) return "";  // world controls are tapped through their colliders
  platform::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const platform::Canvas* root = canvas->rootCanvas();
  const platform::Camera* camera =
      root && root->renderMode != platform::RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
  const platform::Vector2 a = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const platform::Vector2 b = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  if (std::abs(b.x - a.x) < 1 || std::abs(b.y - a.y) < 1) return "zero-sized";
  const platform::Vector2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
  if (centre.x < 0 || centre.y < 0 || centre.x > platform::Screen::width() || centre.y > platform::Screen::height())
    return "outside the screen";
  auto* events = platform::EventSystem::current();
  if (!events) return "no event system";
  platform::PointerEventData probe;
  probe.position = centre;
  std::vector<platform::RaycastResult> hits;
  events->RaycastAll(probe, hits);
  if (hits.empty()) return "covered (nothing is hit there)";
  if (!IsUnder(hits.front().gameObject.get(), &control)) return "covered by " + PathOf(hits.front().gameObject.get());
  return "";
}

class TouchWalkTest : public AssembledClient {
 protected:
  // The controls of the loaded scenes a tap does not reach, less those meant so.
  std::vector<std::string> Walk() {
    const std::string scene = platform::SceneManager::GetActiveScene()->name();
    std::vector<std::string> out;
    std::set<const GameObject*> seen;
    for (platform::Scene* s : platform::SceneManager::loadedScenes())
      for (GameObject* root : s->GetRootGameObjects()) {
        std::vector<const GameObject*> controls;
        for (auto* c : root->GetComponentsInChildren<platform::Selectable>())
          if (c->IsInteractable() && c->isActiveAndEnabled()) controls.push_back(c->gameObject());
        for (auto* f : root->GetComponentsInChildren<platform::InputField>())
          if (f->isActiveAndEnabled()) controls.push_back(f->gameObject());
        for (const GameObject* c : controls) {
          if (!seen.insert(c).second) continue;
          const std::string why = Unreachable(*c);
          if (why.empty()) continue;
          const std::string path = PathOf(c);
          const bool meant = std::any_of(kMeantHidden.begin(), kMeantHidden.end(),
                                         [&](const MeantHidden& m) {
                                           return (scene == m.scene || std::string(m.scene) == "*") && path == m.path;
                                         });
          if (!meant) out.push_back(scene + ": " + path + " — " + why);
        }
      }
    return out;
  }
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += "  " + l + "\n";
    return all;
  }
};

TEST_F(TouchWalkTest, EveryShownControlOfEverySceneTakesATapAtItsCentre) {
  StartClient();
  std::vector<std::string> unreachable = Walk();
  EnterMain();
  Frames(60);
  for (auto& l : Walk()) unreachable.push_back(l);
  // Each table and the other scenes the app registers, as they are built.
  for (const std::string& name : platform::SceneRegistry::Names()) {
    if (name == app::kLoginScene || name == "Main" || name == "Start") continue;
    platform::SceneManager::LoadScene(name);
    FramesUntil([&] {
      platform::Scene* active = platform::SceneManager::GetActiveScene();
      return active && active->name() == name && !platform::SceneManager::isLoading();
    }, 600);
    Frames(90);
    for (auto& l : Walk()) unreachable.push_back(l);
  }
  EXPECT_TRUE(unreachable.empty()) << "controls a tap at their centre does not reach:\n" << Lines(unreachable);
}

}  // namespace
