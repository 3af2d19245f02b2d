// Object pools: filling, last-in first-out reuse, finding and returning.

#include <stdexcept>
#include <string>

#include "core/ResourcePool.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

// Counts the messages the pool sends, so the tests can tell how often an item was handed out and
// returned.
class Chip : public PoolItemBase {
 public:
  void Awake() override {
    RegisterMessage("OnPop", [this](const Value& v) {
      ++pops;
      // Pop without an argument leaves -1 here, which tells it apart from an argument of 0.
      arg = v.value_or<long long>(-1);
    });
    RegisterMessage("Clear", [this] { ++clears; });
  }
  void Back() override { ResourcePool::Push(this); }
  int pops = 0, clears = 0;
  long long arg = 0;
};

// Answers no "Clear": returning it must still work.
class Seat : public PoolItemBase {
 public:
  void Awake() override { RegisterMessage("OnPop", [] {}); }
  void Back() override { ResourcePool::Push(this); }
  // FindPlayer compares its argument with this member.
  int roomIdx = -1;
};

Template ItemTemplate(const std::string& name, bool seat) {
  // The flag is captured by value because the builder runs again whenever an instance is made,
  // long after this function has returned.
  return Template(name, [seat](Transform* parent) {
    auto* go = GameObject::Create("item", parent);
    if (seat) go->AddComponent<Seat>();
    else go->AddComponent<Chip>();
    return go;
  });
}

class Pools : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The pool is reached through static functions, so what the previous test left in it has to be
    // cleared.
    ResourcePool::ResetForTests();
    chipParent = GameObject::Create("chips")->transform();
    chipParent->SetPosition({10, 0, 0});
    seatParent = GameObject::Create("seats")->transform();
  }
  void Make(int chips, int seats = 2) {
    // Keeps the pool from waking until this function returns. Without the scope it would wake
    // inside AddComponent, before prefabList is set, and would have nothing to fill from.
    BuildScope scope;
    auto* pool = GameObject::Create("pool")->AddComponent<ResourcePool>();
    // An entry holds the pool's size, its template, the parent of its instances and their scale.
    pool->prefabList = {{chips, ItemTemplate("ChipTpl", false), chipParent, {2, 2, 2}},
                        {seats, ItemTemplate("SeatTpl", true), seatParent, {1, 1, 1}}};
  }
  void TearDown() override {
    // Cleared before the engine's own tear-down, while the pooled objects still exist.
    ResourcePool::ResetForTests();
    EngineTest::TearDown();
  }
  Transform* chipParent = nullptr;
  Transform* seatParent = nullptr;
};

}  // namespace

TEST_F(Pools, FillingNamesInstancesByClassAndLeavesThemInactiveInThePool) {
  Make(3);
  auto all = ResourcePool::FindAll<Chip>();
  ASSERT_EQ(all.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    GameObject* go = all[static_cast<std::size_t>(i)]->gameObject();
    // The name comes from the component's class and the fill index; neither the template's name,
    // ChipTpl, nor the object's own, item, is kept.
    EXPECT_EQ(go->name(), "Chip(" + std::to_string(i) + ")");
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), chipParent);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
  }
  EXPECT_EQ(ResourcePool::PooledCount("Chip"), 3u);
  EXPECT_EQ(ResourcePool::GetInfo<Chip>().initialParent.get(), chipParent);
  EXPECT_TRUE(ResourcePool::GetAll<Chip>().empty());
}

TEST_F(Pools, PopIsLastInFirstOutAndTheMostRecentlyReturnedIsReusedFirst) {
  Make(3);
  Chip* first = ResourcePool::Pop<Chip>();
  // Filling adds Chip(0) to Chip(2) in order, so the last one made is the first handed out.
  EXPECT_EQ(first->gameObject()->name(), "Chip(2)");
  EXPECT_TRUE(first->gameObject()->activeInHierarchy());
  EXPECT_EQ(first->pops, 1);
  // The argument is larger than 32 bits can hold, so it must travel as a 64-bit value all the way
  // to the receiver.
  Chip* second = ResourcePool::Pop<Chip>(4500000000LL);
  EXPECT_EQ(second->arg, 4500000000LL);
  ResourcePool::Push(first);
  EXPECT_EQ(first->clears, 1);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // Chip(0) is still waiting unused, but the item returned last lies on top and comes out first.
  EXPECT_EQ(ResourcePool::Pop<Chip>(), first);
}

TEST_F(Pools, GetAllSeesOnlyActiveItemsAndFindAllSeesEveryItem) {
  Make(5);
  Chip* a = ResourcePool::Pop<Chip>();
  Chip* b = ResourcePool::Pop<Chip>();
  auto active = ResourcePool::GetAll<Chip>();
  ASSERT_EQ(active.size(), 2u);
  // The order of the list is left open, so both are accepted.
  EXPECT_TRUE((active[0] == a && active[1] == b) || (active[0] == b && active[1] == a));
  EXPECT_EQ(ResourcePool::FindAll<Chip>().size(), 5u);
  EXPECT_EQ(ResourcePool::FindAll<Chip>([](Chip* c) { return c->pops > 0; }).size(), 2u);

  // An item is active only when its parents are too.
  chipParent->gameObject()->SetActive(false);
  EXPECT_TRUE(ResourcePool::GetAll<Chip>().empty());
  chipParent->gameObject()->SetActive(true);

  // The filter limits what is returned: a goes back to the pool while b stays in use.
  ResourcePool::ClearAll<Chip>([a](Chip* c) { return c == a; });
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());
  ResourcePool::ClearAll<Chip>();
  EXPECT_TRUE(ResourcePool::GetAll<Chip>().empty());
  // The count is back at exactly 5, so a, returned by the first call, isn't added a second time by
  // the second.
  EXPECT_EQ(ResourcePool::PooledCount("Chip"), 5u);
}

TEST_F(Pools, FindAndFindPlayer) {
  Make(3, 4);
  EXPECT_EQ(ResourcePool::Find<Chip>([](Chip*) { return false; }), nullptr);
  auto seats = ResourcePool::FindAll<Seat>();
  // Gives the seats 0, 10, 20 and 30, so 20 is the third seat and 5 matches none.
  for (std::size_t i = 0; i < seats.size(); ++i) seats[i]->roomIdx = static_cast<int>(i) * 10;
  EXPECT_EQ(ResourcePool::FindPlayer<Seat>(20), seats[2]);  // found whether active or not
  EXPECT_EQ(ResourcePool::FindPlayer<Seat>(5), nullptr);
}

TEST_F(Pools, ProgrammingErrorsRaiseWithDeveloperTexts) {
  // The Chip pool has size 0, so there is no Chip to search. That makes Find throw, while a search
  // through existing items without a match gives null.
  Make(0, 1);
  try {
    ResourcePool::Find<Chip>([](Chip*) { return true; });
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), "[ResourcePool]타입이 잘못되었음. type :Chip");
  }
  // This class appears in no prefabList entry, so the pool has neither items nor a template for
  // it.
  class Unpooled : public PoolItemBase {
    void Back() override {}
  };
  EXPECT_THROW(ResourcePool::Pop<Unpooled>(), std::out_of_range);
  EXPECT_THROW(ResourcePool::GetAll<Unpooled>(), std::out_of_range);
}

TEST_F(Pools, AReturnedItemGetsTheTemplatesParentScaleAndNoRotation) {
  Make(1);
  Chip* chip = ResourcePool::Pop<Chip>();
  Transform* t = chip->transform();
  // Changes everything the pool is expected to restore. The parent and the scale of 2 come back
  // from the prefabList entry, not from what the item had when it was returned.
  t->SetParent(seatParent);
  t->SetLocalScale({5, 5, 5});
  t->SetLocalEulerAngles({0, 0, 90});
  chip->Back();
  EXPECT_EQ(t->parent(), chipParent);
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(t->localRotation(), Quaternion::identity());
}

TEST_F(Pools, AnItemWithoutAnOnPopReceiverIsStillHandedOutAndReported) {
  // Registers no messages at all, so the pool's OnPop finds no receiver.
  class Mute : public PoolItemBase {
    void Back() override { ResourcePool::Push(this); }
  };
  {
    BuildScope scope;
    auto* pool = GameObject::Create("pool")->AddComponent<ResourcePool>();
    pool->prefabList = {{1, Template("Mute", [](Transform* p) {
                            auto* go = GameObject::Create("m", p);
                            go->AddComponent<Mute>();
                            return go;
                          }),
                         nullptr, {1, 1, 1}}};
  }
  EXPECT_NE(ResourcePool::Pop<Mute>(), nullptr);
  // The missing receiver shows up in the developer log only; the caller still gets a usable item.
  EXPECT_FALSE(Log::DeveloperErrors().empty());
}

// A pool popped past its size makes one more instance from its template each
// time, with a warning naming the pool, and takes the extra ones back as its own.
TEST_F(Pools, APoolPoppedPastItsSizeGrowsByOneInstanceEachTime) {
  struct Case {
    int size;
    int pops;
  };
  // The rows cover a pool that starts empty, growth by one and by several, and a grown item whose
  // index has two digits.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{3, 5}, Case{11, 12}}) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", pops " + std::to_string(c.pops));
    // Each row starts from nothing. The reset also removes the parents made in SetUp, so both must
    // be created again before Make uses them.
    Engine::Reset();
    ResourcePool::ResetForTests();
    Log::Clear();
    chipParent = GameObject::Create("chips")->transform();
    seatParent = GameObject::Create("seats")->transform();
    Make(c.size);
    std::vector<Chip*> popped;
    for (int i = 0; i < c.pops; ++i) {
      Chip* chip = ResourcePool::Pop<Chip>(static_cast<long long>(i));
      ASSERT_NE(chip, nullptr);
      EXPECT_TRUE(chip->gameObject()->activeInHierarchy());
      EXPECT_EQ(chip->pops, 1);  // a grown instance answers "OnPop" like the others
      EXPECT_EQ(chip->arg, i);
      EXPECT_EQ(chip->transform()->parent(), chipParent);
      EXPECT_EQ(chip->transform()->localScale(), Vector3(2, 2, 2));
      popped.push_back(chip);
    }
    int warnings = 0;
    for (const LogEntry& e : Log::Entries())
      if (e.level == LogLevel::Warning && e.text.find("\"Chip\"") != std::string::npos) ++warnings;
    // Only pops beyond the size warn: size 3 with 5 pops gives 2 warnings. Matching the quoted
    // class name leaves out warnings about anything else.
    EXPECT_EQ(warnings, c.pops - c.size);
    EXPECT_TRUE(Log::DeveloperErrors().empty());
    // Grown instances belong to the pool while they are still in use, so a search finds them as
    // well.
    EXPECT_EQ(ResourcePool::FindAll<Chip>().size(), static_cast<std::size_t>(c.pops));
    // Returned in the order they were popped, so the last one popped ends on top of the pool and
    // is the next to be handed out.
    for (Chip* chip : popped) chip->Back();
    EXPECT_EQ(ResourcePool::PooledCount("Chip"), static_cast<std::size_t>(c.pops));
    EXPECT_EQ(ResourcePool::Pop<Chip>(), popped.back());  // reused first, no new warning
  }
}
