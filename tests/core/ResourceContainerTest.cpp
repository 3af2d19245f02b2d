// Scene singletons and the scene-object registry.

#include <stdexcept>

#include "core/MonoSingleton.h"
#include "core/ResourceContainer.h"
#include "core/ResourceGroup.h"
#include "core/ResourceItemBase.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

class Manager : public MonoSingleton<Manager> {};
class SeatPart : public ResourceItemBase {};
// No test registers a part of this type, so lookups for it show what a missing type does.
class OtherPart : public ResourceItemBase {};
// Derives from a registered type to show that lookups go by exact type and don't treat a child as
// its base.
class SeatPartChild : public SeatPart {};

class Registry : public EngineTest {
 protected:
  // The base set-up comes first, as the container object below needs a fresh engine. The singleton
  // and the registry hold static state that outlives a test, so both are reset before anything is
  // created.
  void SetUp() override {
    EngineTest::SetUp();
    Manager::ResetForTests();
    ResourceContainer::ResetForTests();
    GameObject::Create("container")->AddComponent<ResourceContainer>();
  }
  // The id is set after AddComponent. That is early enough because a part registers at its start
  // step, which comes with the next frame, so callers must run one before looking it up.
  template <class T> static T* Part(const std::string& id) {
    auto* p = GameObject::Create(id)->AddComponent<T>();
    p->id = id;
    return p;
  }
};

}  // namespace

TEST_F(Registry, InstanceIsStableUntilItsObjectGoes) {
  auto* first = GameObject::Create("m1")->AddComponent<Manager>();
  auto* second = GameObject::Create("m2")->AddComponent<Manager>();
  Manager* found = Manager::Instance();
  // Which of the two is found is left open; the test only needs the answer to stay the same while
  // that object lives.
  ASSERT_TRUE(found == first || found == second);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Manager::Instance(), found);
  Destroy(found->gameObject());
  // A frame has to run for the destroy to be carried out. After it the kept pointer must be
  // dropped and the surviving manager found.
  Frames(1);
  EXPECT_EQ(Manager::Instance(), found == first ? second : first);
}

TEST_F(Registry, InstanceFindsInactiveObjectsButNeverTemplatesAndNeverCreates) {
  // The template's builder makes an object with a Manager, which must not count as a live
  // instance.
  Template tpl("M", [](Transform* p) {
    auto* go = GameObject::Create("m", p);
    go->AddComponent<Manager>();
    return go;
  });
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::IsExist());
  // Passing true includes inactive objects, and the template's object is still left out.
  EXPECT_EQ(FindObjectOfType<Manager>(true), nullptr);
  auto* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  // The object is inactive before the component is added, so this also covers a manager that has
  // never been active.
  auto* m = hidden->AddComponent<Manager>();
  EXPECT_TRUE(Manager::IsExist());
  EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(Registry, InstanceRenewsAfterASceneChange) {
  SceneRegistry::Register("A", [](Scene&) { GameObject::Create("m")->AddComponent<Manager>(); });
  SceneRegistry::Register("B", [](Scene&) { GameObject::Create("m")->AddComponent<Manager>(); });
  SceneManager::LoadSceneImmediate("A");
  Manager* inA = Manager::Instance();
  ASSERT_NE(inA, nullptr);
  SceneManager::LoadSceneAsync("B");
  // The asynchronous load needs frames to finish; asking earlier could still give the manager of
  // scene A.
  Frames(2);
  Manager* inB = Manager::Instance();
  ASSERT_NE(inB, nullptr);
  // The scene's name is the reliable check. inA may no longer be read, and a new object could even
  // be given the old one's address.
  EXPECT_EQ(inB->gameObject()->scene()->name(), "B");
}

// A miss is remembered (the scenes are not searched again) until an object
// of the type is made: built by a scene, by a template or under a build scope
// before it wakes.
TEST_F(Registry, AMissLastsUntilAnObjectOfTheTypeIsMade) {
  SceneRegistry::Register("Later", [](Scene&) { GameObject::Create("m")->AddComponent<Manager>(); });
  SceneRegistry::Register("Empty", [](Scene&) {});
  EXPECT_EQ(Manager::Instance(), nullptr);
  // The second request is the one answered from the remembered miss.
  EXPECT_EQ(Manager::Instance(), nullptr);
  SceneManager::LoadSceneAsync("Later");
  Frames(2);
  Manager* fromScene = Manager::Instance();
  ASSERT_NE(fromScene, nullptr);
  SceneManager::LoadSceneAsync("Empty");
  Frames(2);
  EXPECT_EQ(Manager::Instance(), nullptr) << "its scene went";
  Template tpl("M", [](Transform* p) {
    auto* go = GameObject::Create("m", p);
    go->AddComponent<Manager>();
    return go;
  });
  {
    // The scope holds back waking until it ends, so inside it the new manager exists but has not
    // woken. The earlier miss must already be lifted by then.
    BuildScope scope;
    GameObject* made = Instantiate(tpl);
    EXPECT_EQ(Manager::Instance(), made->GetComponent<Manager>()) << "found before it wakes";
  }
  // With the only manager gone the next lookup misses again, and creating another one directly
  // must lift that miss too.
  Destroy(Manager::Instance()->gameObject());
  Frames(1);
  EXPECT_FALSE(Manager::IsExist());
  auto* again = GameObject::Create("again")->AddComponent<Manager>();
  EXPECT_TRUE(Manager::IsExist());
  EXPECT_EQ(Manager::Instance(), again);
}

TEST_F(Registry, FirstRegistrationOfAnIdAndTypeWins) {
  auto* a = GameObject::Create("a")->AddComponent<SeatPart>();
  auto* b = GameObject::Create("b")->AddComponent<SeatPart>();
  ResourceContainer::Register("Player2", a);
  ResourceContainer::Register("Player2", b);
  // Seat number 2 stands for the id Player2. The second part is ignored: it neither replaces the
  // first nor joins the list from GetAll.
  EXPECT_EQ(ResourceContainer::Get<SeatPart>(2), a);
  EXPECT_EQ(ResourceContainer::GetAll<SeatPart>(), (std::vector<SeatPart*>{a}));
}

TEST_F(Registry, LookupsByExactTypeAndSeat) {
  auto* p0 = Part<SeatPart>("Player0");
  auto* p1 = Part<SeatPart>("Player1");
  auto* derived = Part<SeatPartChild>("Player3");
  Frames(1);  // parts register at their start step
  EXPECT_EQ(ResourceContainer::Get<SeatPart>(0), p0);
  EXPECT_EQ(ResourceContainer::Get<SeatPart>(nullptr), p0);  // the first ever registered
  EXPECT_EQ(ResourceContainer::Get<SeatPart>(1), p1);
  EXPECT_EQ(ResourceContainer::Get<SeatPartChild>(3), derived);
  EXPECT_EQ(ResourceContainer::Get<SeatPart>("Player9"), nullptr);  // unknown id
  // The two kinds of miss differ: an id never registered gives null, while a registered id without
  // the requested type throws. Player3 is known through SeatPartChild only, so asking for its base
  // type throws.
  EXPECT_THROW(ResourceContainer::Get<SeatPart>(3), std::out_of_range);  // known id, not that exact type
  EXPECT_THROW(ResourceContainer::Get<OtherPart>(0), std::out_of_range);
  // Seat numbers without a registered id give null and don't throw.
  for (int seat : {-1, 13, 100}) EXPECT_EQ(ResourceContainer::Get<SeatPart>(seat), nullptr);
  // A type with no registrations throws here instead of giving an empty list, so callers can't use
  // GetAll to test for presence.
  EXPECT_THROW(ResourceContainer::GetAll<OtherPart>(), std::out_of_range);
  auto odd = ResourceContainer::GetAll<SeatPart>([p1](SeatPart* s) { return s == p1; });
  EXPECT_EQ(odd, (std::vector<SeatPart*>{p1}));
  EXPECT_EQ(ResourceContainer::Find<SeatPart>([](SeatPart* s) { return s->id == "Player1"; }), p1);
  ASSERT_NE(ResourceContainer::GetAllByID("Player0"), nullptr);
  EXPECT_EQ(ResourceContainer::GetAllByID("Player0")->size(), 1u);
}

TEST_F(Registry, DisableAtStartRegistersAndHidesFromTheFirstFrame) {
  struct Counter : SeatPart {
    // Stays 0 only if the object is hidden before its first update.
    int updates = 0;
    void Update() override { ++updates; }
  };
  auto* p = Part<Counter>("Player4");
  p->disableAtStart = true;
  Frames(3);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(p->updates, 0);
  // Hiding the object doesn't take it out of the registry.
  EXPECT_EQ(ResourceContainer::Get<Counter>(4), p);
}

TEST_F(Registry, InactivePartRegistersOnlyWhenFirstActivated) {
  auto* p = Part<SeatPart>("Player5");
  // Deactivated before any frame has run, so its start step, and the registration in it, waits
  // until the object is active.
  p->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_EQ(ResourceContainer::Get<SeatPart>(5), nullptr);
  p->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(ResourceContainer::Get<SeatPart>(5), p);
}

TEST_F(Registry, TagRegistersItsChildsWhenCreatedThenHides) {
  SceneRegistry::Register("T", [](Scene&) {
    GameObject::Create("container")->AddComponent<ResourceContainer>();
    auto* seat = GameObject::Create("seat");
    auto* card = GameObject::Create("cardArea");
    auto* tag = GameObject::Create("tag")->AddComponent<ResourceTag>();
    // The fields are filled after AddComponent, so the tag must not read them before the scene's
    // builder is done.
    tag->id = "Player6";
    // Each entry is registered under its own pointer type: the seat is found as a GameObject and
    // the card area as a Transform, both for the tag's one id.
    tag->childs = {seat, card->transform()};
    tag->isDisableInAwake = true;
  });
  SceneManager::LoadSceneImmediate("T");
  // No frame has run since the load, so tags register earlier than parts, which wait for their
  // start step.
  ASSERT_NE(ResourceContainer::Get<GameObject>(6), nullptr);
  EXPECT_EQ(ResourceContainer::Get<GameObject>(6)->name(), "seat");
  EXPECT_EQ(ResourceContainer::Get<Transform>(6)->name(), "cardArea");
  // Find skips inactive objects, so a miss here shows that the tag has hidden itself.
  EXPECT_FALSE(GameObject::Find("tag"));
}

TEST_F(Registry, GroupKeepsItemsBySeatAndType) {
  GameObject::Create("group")->AddComponent<ResourceGroup>();
  auto* a = GameObject::Create("a")->AddComponent<SeatPart>();
  ResourceGroup::Register(1, a);
  EXPECT_TRUE(ResourceGroup::Exist<SeatPart>(1));
  EXPECT_FALSE(ResourceGroup::Exist<SeatPart>(2));
  // Release takes only the type and the seat, not the item.
  ResourceGroup::Release<SeatPart>(1);
  EXPECT_FALSE(ResourceGroup::Exist<SeatPart>(1));
}
