// The lists of live canvases, raycasters, colliders and graphics that the
// event system and physics query each frame: what joins and leaves them, and
// that hit tests through them find what a walk of the whole scene found.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

class HitRegistryTest : public uitest::UiTest {
 protected:
  // Names of the objects hit at a screen point, front-most first.
  static std::vector<std::string> HitsAt(Vector2 point) {
    PointerEventData data;
    data.position = point;
    std::vector<RaycastResult> results;
    EventSystem::current()->RaycastAll(data, results);
    std::vector<std::string> names;
    for (auto& r : results) names.push_back(r.gameObject->name());
    return names;
  }
  static GameObject* Box2D(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider2D>()->size = {1, 1};
    return go;
  }
  static Image* Panel(GameObject* parent, const std::string& name, Vector2 offset, Vector2 size) {
    return MakeRect(parent, name, offset, size)->gameObject()->AddComponent<Image>();
  }
};

// One scene with every kind of case the walk used to decide: two overlay
// canvases by sorting order, nested canvases with and without their own
// raycaster, a nested canvas turned off, inactive objects, graphics that
// are off or no tap target, a persistent canvas and 2D colliders that tie
// on distance and sorting (scene order decides).
TEST_F(HitRegistryTest, RaycastsFindWhatAWalkOfTheSceneFound) {
  MakeEventSystem();
  auto* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform()->SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = 3.6f;  // 100 pixels a unit
  camObject->AddComponent<Physics2DRaycaster>();

  Canvas* back = MakeCanvas("Back");
  Panel(back->gameObject(), "BackPanel", {0, 0}, {400, 400});
  Image* backTop = Panel(back->gameObject(), "BackTop", {0, 0}, {100, 100});
  Panel(backTop->gameObject(), "OverBackTop", {40, 0}, {20, 20});  // a child draws over its parent
  auto* nested = GameObject::Create("Nested", back->gameObject());
  nested->AddComponent<RectTransform>();
  nested->AddComponent<Canvas>();  // no raycaster: the back canvas answers for it
  Panel(nested, "NestedPanel", {0, 0}, {60, 60});
  auto* own = GameObject::Create("OwnRaycaster", back->gameObject());
  own->AddComponent<RectTransform>();
  own->AddComponent<Canvas>();
  own->AddComponent<GraphicRaycaster>();
  Panel(own, "OwnPanel", {100, 0}, {60, 60});
  auto* off = GameObject::Create("OffCanvas", back->gameObject());
  off->AddComponent<RectTransform>();
  off->AddComponent<Canvas>()->SetEnabled(false);
  Panel(off, "UnderOffCanvas", {0, 0}, {60, 60});
  Panel(back->gameObject(), "Hidden", {0, 0}, {80, 80})->gameObject()->SetActive(false);
  Panel(back->gameObject(), "Disabled", {0, 0}, {80, 80})->SetEnabled(false);
  Panel(back->gameObject(), "NoTarget", {0, 0}, {80, 80})->raycastTarget = false;

  Canvas* front = MakeCanvas("Front");
  front->sortingOrder = 5;
  Panel(front->gameObject(), "FrontPanel", {-150, 0}, {100, 100});
  Canvas* kept = MakeCanvas("Kept");
  DontDestroyOnLoad(kept->gameObject());
  Panel(kept->gameObject(), "KeptPanel", {-150, 0}, {100, 100});

  Box2D("CardA", {3, 0, 0});
  Box2D("CardB", {3.2f, 0, 0});
  auto* hiddenParent = GameObject::Create("HiddenParent");
  Box2D("CardUnderHidden", {3, 0, 0}, hiddenParent);
  hiddenParent->SetActive(false);
  Box2D("CardOff", {3, 0, 0})->GetComponent<BoxCollider2D>()->SetEnabled(false);
  Frames(2);

  struct Case {
    Vector2 point;
    std::vector<std::string> hits;
  };
  const std::vector<Case> cases = {
      {{640, 360}, {"NestedPanel", "BackTop", "BackPanel"}},
      {{680, 360}, {"OverBackTop", "BackTop", "BackPanel"}},
      {{740, 360}, {"BackPanel", "OwnPanel"}},
      {{490, 360}, {"FrontPanel", "BackPanel", "KeptPanel"}},
      {{940, 360}, {"CardA", "CardB"}},
      {{1100, 700}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(HitsAt(c.point), c.hits) << c.point.x << "," << c.point.y;

  // The same queries straight through physics.
  EXPECT_EQ(Physics2D::OverlapPoint({3.1f, 0})->name(), "CardA");
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
}

TEST_F(HitRegistryTest, CollidersJoinAndLeaveAsTheyAreEnabledDisabledDestroyedAndUnloaded) {
  SceneRegistry::Register("Other", [](Scene&) {});
  auto found = [] {
    std::vector<std::string> names;
    for (auto& hit : Physics2D::GetRayIntersectionAll({{0, 0, -10}, {0, 0, 1}})) names.push_back(hit.collider->name());
    return names;
  };
  using Names = std::vector<std::string>;
  GameObject* a = Box2D("A", {0, 0, 0});
  GameObject* b = Box2D("B", {0, 0, 1});
  EXPECT_EQ(found(), (Names{"A", "B"}));

  a->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(found(), (Names{"B"}));
  a->GetComponent<BoxCollider2D>()->SetEnabled(true);
  a->SetActive(false);
  EXPECT_EQ(found(), (Names{"B"}));
  a->SetActive(true);
  EXPECT_EQ(found(), (Names{"A", "B"}));

  // Built inside a scope (a template or a scene builder): joins once awake.
  {
    BuildScope scope;
    Box2D("Built", {0, 0, 2});
  }
  EXPECT_EQ(found(), (Names{"A", "B", "Built"}));
  // Made under an inactive parent: joins when the parent shows.
  auto* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  Box2D("Child", {0, 0, 3}, parent);
  EXPECT_EQ(found(), (Names{"A", "B", "Built"}));
  parent->SetActive(true);
  EXPECT_EQ(found(), (Names{"A", "B", "Built", "Child"}));

  Destroy(b);
  EXPECT_EQ(found().size(), 4u) << "destruction waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(found(), (Names{"A", "Built", "Child"}));
  DestroyImmediate(parent->transform()->GetChild(0)->GetComponent<BoxCollider2D>());
  EXPECT_EQ(found(), (Names{"A", "Built"}));

  // A scene load unloads everything but the persistent objects.
  DontDestroyOnLoad(a);
  SceneManager::LoadSceneAsync("Other");
  Frames(3);
  EXPECT_EQ(found(), (Names{"A"}));
  EXPECT_EQ(EnabledSetOf<Collider2D>().size(), 1u);
  Engine::Reset();
  EXPECT_EQ(EnabledSetOf<Collider2D>().size(), 0u);
}

TEST_F(HitRegistryTest, CanvasesAndRaycastersAreListedOnlyWhileActiveAndEnabled) {
  Canvas* canvas = MakeCanvas();
  auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
  Panel(canvas->gameObject(), "P", {0, 0}, {10, 10});
  auto listed = [](auto& set, Behaviour* b) {
    for (Behaviour* x : set.items())
      if (x == b) return true;
    return false;
  };
  EXPECT_TRUE(listed(EnabledSetOf<Canvas>(), canvas));
  EXPECT_TRUE(listed(EnabledSetOf<BaseRaycaster>(), raycaster));
  EXPECT_EQ(EnabledSetOf<Graphic>().size(), 1u);
  raycaster->SetEnabled(false);
  EXPECT_FALSE(listed(EnabledSetOf<BaseRaycaster>(), raycaster));
  canvas->gameObject()->SetActive(false);
  EXPECT_FALSE(listed(EnabledSetOf<Canvas>(), canvas));
  EXPECT_EQ(EnabledSetOf<Graphic>().size(), 0u);
  canvas->gameObject()->SetActive(true);
  raycaster->SetEnabled(true);
  EXPECT_TRUE(listed(EnabledSetOf<Canvas>(), canvas));
  EXPECT_TRUE(listed(EnabledSetOf<BaseRaycaster>(), raycaster));
  DestroyImmediate(canvas->gameObject());
  EXPECT_EQ(EnabledSetOf<Canvas>().size(), 0u);
  EXPECT_EQ(EnabledSetOf<BaseRaycaster>().size(), 0u);
  EXPECT_EQ(EnabledSetOf<Graphic>().size(), 0u);
}

}  // namespace
