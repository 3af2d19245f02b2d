// Hierarchy, transforms, search by type, calls by name, templates.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

// The tests tell components apart by this number, so a search or a handler can be checked by the
// value it reaches.
struct Marker : Behaviour {
  int value = 0;
};
// Adds nothing to its base, so a search for Marker that returns one proves that derived types
// match.
struct DerivedMarker : Marker {};

// Compares axis by axis within 1e-4, because values that pass through rotations pick up float
// rounding. The checks do not abort, so one failure still reports the other axes.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using ObjectModel = EngineTest;

}  // namespace

TEST_F(ObjectModel, SiblingOrderAndReparenting) {
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root);
  auto* b = GameObject::Create("b", root);
  auto* c = GameObject::Create("c", root);
  // Indices start at zero and a new child goes last, so the third child reads 2.
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject(), c);
  EXPECT_EQ(root->transform()->GetChild(1)->gameObject(), a);
  // The order before this call is c, a, b; moving a to the end gives c, b, a.
  a->transform()->SetSiblingIndex(99);  // clamped to the last place
  EXPECT_EQ(root->transform()->GetChild(2)->gameObject(), a);
  EXPECT_EQ(root->transform()->GetChild(3), nullptr);

  auto* nested = GameObject::Create("n", b);
  EXPECT_EQ(root->transform()->Find("b/n")->gameObject(), nested);
  EXPECT_EQ(root->transform()->Find("b/missing"), nullptr);
  // nested lies below root (root, b, n), so accepting it as the parent would close a loop. The
  // refusal leaves root without a parent and logs one error, the only one this test expects.
  root->transform()->SetParent(nested->transform());  // a cycle is refused
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(Log::DeveloperErrors().size(), 1u);
}

TEST_F(ObjectModel, ReparentKeepsWorldOrLocalValues) {
  auto* parent = GameObject::Create("p");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  auto* child = GameObject::Create("c");
  child->transform()->SetLocalPosition({10, 2, 0});
  // True keeps the world values and recomputes the local ones. World (10,2,0) less the parent's
  // (10,0,0) is (0,2,0); undoing the 90 degree turn about Z gives (2,0,0), and dividing by the
  // scale of 2 gives (1,0,0).
  child->transform()->SetParent(parent->transform(), true);
  ExpectNear(child->transform()->position(), {10, 2, 0});
  ExpectNear(child->transform()->localPosition(), {1, 0, 0});
  ExpectNear(child->transform()->lossyScale(), {1, 1, 1});

  auto* other = GameObject::Create("o");
  other->transform()->SetLocalPosition({3, 4, 5});
  // False keeps the local values, so the object moves in the world: (3,4,5) doubles to (6,8,10),
  // turns to (-8,6,10) and shifts to (2,6,10).
  other->transform()->SetParent(parent->transform(), false);
  ExpectNear(other->transform()->localPosition(), {3, 4, 5});
  // The round trip goes through the parent's scale, turn and offset, so it holds only if the
  // inverse undoes them in the opposite order.
  ExpectNear(other->transform()->InverseTransformPoint(other->transform()->TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(ObjectModel, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  // Negative angles gain a full turn (-90 becomes 270) and larger ones lose it (370 becomes 10).
  // The half turn about Y must come back as written, although (180,0,180) describes the same
  // rotation.
  for (Case c : {Case{{0, 0, -90}, {0, 0, 270}}, Case{{30, 45, 60}, {30, 45, 60}}, Case{{-10, 370, 0}, {350, 10, 0}},
                 Case{{0, 180, 0}, {0, 180, 0}}}) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    ExpectNear(e, c.out);
  }
  // Z first, then X, then Y.
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), {0, -1, 0});
  // Turning about Z first takes right to up, which the turn about Y then leaves alone. With Y
  // first the result would lie along the Z axis instead.
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::right(), {0, 1, 0});
}

TEST_F(ObjectModel, FindByTypeSeesInactiveOnlyWhenAskedAndNeverTemplates) {
  // The builder creates its object under the parent it is handed; the component value set here
  // must show up in each copy made from the template.
  Template tpl("Card", [](Transform* parent) {
    auto* go = GameObject::Create("card", parent);
    go->AddComponent<DerivedMarker>()->value = 7;
    return go;
  });
  // Inactive objects are included here, so the null result cannot come from the template merely
  // being inactive.
  EXPECT_EQ(FindObjectOfType<Marker>(true), nullptr);  // a template is in no scene

  auto* active = GameObject::Create("a")->AddComponent<Marker>();
  auto* hidden = GameObject::Create("h");
  hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(FindObjectOfType<Marker>(), active);

  // The clone takes its name from the template, "Card", and not from the "card" object that the
  // builder creates.
  GameObject* clone = Instantiate(tpl, active->transform());
  EXPECT_EQ(clone->name(), "Card(Clone)");
  // Two are the Marker on a and the DerivedMarker on the clone; the one on h is still left out.
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);  // derived types count
  EXPECT_EQ(FindObjectsOfType<DerivedMarker>().front()->value, 7);
  EXPECT_EQ(active->GetComponentInChildren<DerivedMarker>(), clone->GetComponent<DerivedMarker>());
  // The search upwards begins at the object itself, so the clone's own component wins over the
  // Marker on its parent.
  EXPECT_EQ(clone->GetComponentInParent<Marker>(), clone->GetComponent<Marker>());
  EXPECT_EQ(GameObject::Find("a/Card(Clone)"), clone);
  EXPECT_EQ(GameObject::Find("h"), nullptr);  // inactive objects are not found by name
}

TEST_F(ObjectModel, ComponentsInChildrenTraversalOrderActiveOnly) {
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root);
  auto* a1 = GameObject::Create("a1", a);
  auto* b = GameObject::Create("b", root);
  // Name lengths give root 4 and a 1. The other two would get 2 and 1, so they are overwritten
  // below to keep all four values distinct.
  for (auto* g : {root, a, a1, b}) g->AddComponent<Marker>()->value = static_cast<int>(g->name().size());
  a1->GetComponent<Marker>()->value = 11;
  b->GetComponent<Marker>()->value = 22;
  // This also hides a1, which is active itself but sits under an inactive parent, so only root and
  // b remain.
  a->SetActive(false);
  std::vector<int> seen;
  for (auto* m : root->GetComponentsInChildren<Marker>()) seen.push_back(m->value);
  EXPECT_EQ(seen, (std::vector<int>{4, 22}));
  seen.clear();
  for (auto* m : root->GetComponentsInChildren<Marker>(true)) seen.push_back(m->value);
  // Each parent comes before its children and a whole branch before the next sibling. Going level
  // by level would give 4, 1, 22, 11.
  EXPECT_EQ(seen, (std::vector<int>{4, 1, 11, 22}));
}

TEST_F(ObjectModel, SendMessageWithAndWithoutReceiver) {
  auto* go = GameObject::Create("target");
  auto* m = go->AddComponent<Marker>();
  // Messages are matched by the registered string, and the argument arrives wrapped in a Value
  // that the handler unpacks as an int.
  m->RegisterMessage("SetValue", [m](const Value& v) { m->value = v.as<int>(); });
  EXPECT_TRUE(go->SendMessage("SetValue", 42));
  EXPECT_EQ(m->value, 42);

  // With this option a missing receiver shows only in the false result; the default used two lines
  // below also logs an error that names the message.
  EXPECT_FALSE(go->SendMessage("Missing", SendMessageOptions::DontRequireReceiver));
  EXPECT_TRUE(Log::DeveloperErrors().empty());
  EXPECT_FALSE(go->SendMessage("Missing"));
  // This one must abort on failure, since the next line reads element 0.
  ASSERT_EQ(Log::DeveloperErrors().size(), 1u);
  EXPECT_NE(Log::DeveloperErrors()[0].find("Missing"), std::string::npos);

  go->SetActive(false);  // inactive objects receive nothing
  // Sending 1 makes a wrong delivery visible, as it would replace the 42 checked next.
  EXPECT_FALSE(go->SendMessage("SetValue", 1, SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(m->value, 42);
}

// A handler that sends another message to its own object, re-registers itself
// or activates an object whose enabling does the same: each inner call reaches
// all its receivers and the outer call still reaches the receivers after it.
TEST_F(ObjectModel, CallsMadeFromInsideAMessageOrAnActivationReachEveryReceiver) {
  auto* go = GameObject::Create("target");
  auto* first = go->AddComponent<Marker>();
  auto* second = go->AddComponent<Marker>();
  std::vector<std::string> heard;
  // The first send runs this body, both Inner handlers and then second's Outer. Registering the
  // same name again replaces the handler, so the second send logs "first outer again" in place of
  // "first outer".
  first->RegisterMessage("Outer", [&, go, first] {
    heard.push_back("first outer");
    go->SendMessage("Inner");
    first->RegisterMessage("Outer", [&] { heard.push_back("first outer again"); });
  });
  second->RegisterMessage("Outer", [&] { heard.push_back("second outer"); });
  first->RegisterMessage("Inner", [&] { heard.push_back("first inner"); });
  second->RegisterMessage("Inner", [&] { heard.push_back("second inner"); });
  EXPECT_TRUE(go->SendMessage("Outer"));
  EXPECT_TRUE(go->SendMessage("Outer"));
  EXPECT_EQ(heard, (std::vector<std::string>{"first outer", "first inner", "second inner", "second outer",
                                             "first outer again", "second outer"}));

  // Counts how often it is enabled and can switch on another object from inside that call, which
  // nests one activation in another.
  struct Activator : Behaviour {
    GameObject* other = nullptr;
    int enabled = 0;
    void OnEnable() override {
      ++enabled;
      if (other) other->SetActive(true);
    }
  };
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root);
  auto* b = GameObject::Create("b", root);
  auto* elsewhere = GameObject::Create("elsewhere");
  auto* deep = GameObject::Create("deep", elsewhere);
  auto* onA = a->AddComponent<Activator>();
  onA->other = elsewhere;
  auto* onB = b->AddComponent<Activator>();
  auto* onDeep = deep->AddComponent<Activator>();
  elsewhere->SetActive(false);
  root->SetActive(false);
  // Clears whatever the set-up above counted, so the checks see only the activation that follows.
  onA->enabled = onB->enabled = onDeep->enabled = 0;
  // Enabling a activates elsewhere and so deep, all before the walk over root's children gets to
  // b. Each counter must end at exactly 1, neither skipped nor repeated.
  root->SetActive(true);
  EXPECT_EQ(onA->enabled, 1);
  EXPECT_EQ(onB->enabled, 1) << "the sibling after the one whose enabling activated another tree";
  EXPECT_EQ(onDeep->enabled, 1);
  EXPECT_TRUE(deep->activeInHierarchy());
}

TEST_F(ObjectModel, BroadcastToEveryObjectAnsweringAMethod) {
  int total = 0;
  for (int i = 0; i < 3; ++i) {
    auto* m = GameObject::Create("m" + std::to_string(i))->AddComponent<Marker>();
    // Three handlers add 5 each to the shared total, giving 15; the object without a handler adds
    // nothing.
    m->RegisterMessage("Add", [&total](const Value& v) { total += v.as<int>(); });
  }
  GameObject::Create("silent");
  SendMessageToAll("Add", 5);
  EXPECT_EQ(total, 15);
}

TEST_F(ObjectModel, HandlesReadAbsentAfterTheirSceneUnloads) {
  // A scene is registered as a function that fills it, so x and its Marker belong to "One" and go
  // away with it.
  SceneRegistry::Register("One", [](Scene&) { GameObject::Create("x")->AddComponent<Marker>(); });
  SceneRegistry::Register("Two", [](Scene&) {});
  SceneManager::LoadSceneImmediate("One");
  Ref<Marker> m(FindObjectOfType<Marker>());
  Ref<GameObject> go(m->gameObject());
  ASSERT_TRUE(m);
  // The switch is not immediate, so frames must run before the old scene's objects are gone.
  SceneManager::LoadSceneAsync("Two");
  Frames(2);
  // A Ref turns false once its target is destroyed, which a raw pointer kept across the load could
  // not show.
  EXPECT_FALSE(m);
  EXPECT_FALSE(go);
  EXPECT_TRUE(m == nullptr);
}

TEST_F(ObjectModel, TypeNamesAreUnqualified) {
  auto* m = GameObject::Create("t")->AddComponent<DerivedMarker>();
  // Marker types sit in an unnamed namespace and Transform in platform; neither qualifier may
  // appear in the name.
  EXPECT_EQ(m->TypeName(), "DerivedMarker");
  EXPECT_EQ(TypeNameOf<Transform>(), "Transform");
}

TEST_F(ObjectModel, RandomIsSeedableAndInRange) {
  Random::InitState(7);
  int first = Random::Range(0, 1000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000), first);
  // An empty range returns its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    // The integer range leaves out its upper bound, while the float range below may return it.
    int v = Random::Range(0, 3);
    EXPECT_TRUE(v >= 0 && v < 3);
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
  Quaternion q = Random::rotationUniform();
  // The dot product of a quaternion with itself is its squared length, so 1 means a valid
  // rotation.
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-4f);
}

TEST_F(ObjectModel, ApplicationNotificationsReachActiveBehaviours) {
  struct Listener : Behaviour {
    std::vector<std::string> got;
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
  };
  auto* l = GameObject::Create("l")->AddComponent<Listener>();
  Engine::SetApplicationPause(true);
  Engine::SetApplicationFocus(false);
  Engine::SetApplicationPause(false);
  bool raised = false;
  // The event is reached through Engine and not owned by this test, while the handler refers to a
  // local. It has to be removed before that local goes out of scope.
  int token = Engine::quitting().Add([&] { raised = true; });
  // No frame runs between this call and the checks, so the notifications must be delivered before
  // it returns.
  Engine::Quit();
  Engine::quitting().Remove(token);
  EXPECT_EQ(l->got, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
  EXPECT_TRUE(raised);
  EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(ObjectModel, AListenerRemovedWhileItsEventIsRaisedIsNotCalled) {
  // The usual shape: a component listens with `this` and stops in OnDestroy.
  struct Listener : Behaviour {
    Event<>* event = nullptr;
    int token = 0;
    int hits = 0;
    void OnDestroy() override { event->Remove(token); }
  };
  Event<> event;
  auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
  listener->event = &event;
  Ref<GameObject> go(listener->gameObject());
  int first = 0;
  // Destroying the object runs OnDestroy, which removes the second listener while Invoke is still
  // under way.
  event.Add([&] {
    ++first;
    DestroyImmediate(go.get());
  });
  // Holds a plain pointer to the component, so a call after the destruction would touch an object
  // that is gone.
  listener->token = event.Add([listener] { ++listener->hits; });
  event.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(go);
  int added = 0;
  event.Add([&] { event.Add([&] { ++added; }); });  // one added while raised waits for the next time
  event.Invoke();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(added, 0);
  // The three are the counting listener, the one that adds, and the one it added; the component's
  // listener was removed.
  EXPECT_EQ(event.size(), 3u);

  // The event may go while it is raised; the listeners already due still run.
  auto owned = std::make_unique<Event<int>>();
  int sum = 0;
  owned->Add([&](int v) {
    sum += v;
    owned.reset();
  });
  owned->Add([&](int v) { sum += v; });
  // Both listeners receive 2 although the first one destroys the event, hence 4.
  owned->Invoke(2);
  EXPECT_EQ(sum, 4);
}
