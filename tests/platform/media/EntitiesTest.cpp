// The entity-component system: creation-order queries, the simulation phase
// and its deferred destroys, systems reused, templates from sprite objects,
// shared blobs, teardown and the xorshift generator.

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/media/Entities.h"
#include "platform/media/XorshiftRandom.h"
#include "tests/platform/media/MediaFixture.h"

using namespace platform;

namespace {

// Runs entities and systems in the default world, stepping frames and checking what each system
// saw and in which order. DestroySystem records removals in the end-of-simulation command buffer,
// CountSystem counts tagged chips and MoveSystem shifts them. All three append to the shared
// g_log, which SetUp clears, so the log shows the running order. Tests make chips with Chip, add
// systems to the simulation group in the order they should run, and then advance frames. Recorded
// removals take effect only after the last system of a frame.
struct ChipTag {
  int kind = 0;
  bool canBeDestroyed = false;
};
struct Curve {
  float keys[3];
};

std::vector<std::string> g_log;

// Flags chips for removal and records their destroy commands.
class DestroySystem : public SystemBase {
 public:
  void OnCreate() override { ++creations; }
  void OnUpdate() override {
    auto& ecb = World().GetOrCreateSystem<EndSimulationEntityCommandBufferSystem>()->CreateCommandBuffer();
    EntityManager().ForEach<const ChipTag>([&](Entity e, const ChipTag& c) {
      // The chip is only recorded here and stays in the world until the buffer is applied, so
      // systems later in the same frame still find it.
      if (c.canBeDestroyed) ecb.DestroyEntity(e);
    });
    g_log.push_back("destroy");
  }
  int creations = 0;
};

// Runs after the destroy system and counts what it still sees.
class CountSystem : public SystemBase {
 public:
  void OnUpdate() override {
    // Reset on each update, so the value is the count of the latest frame and not a running total.
    seen = 0;
    EntityManager().ForEach<ChipTag>([&](Entity, ChipTag&) { ++seen; });
    g_log.push_back("count");
  }
  int seen = 0;
};

class MoveSystem : public SystemBase {
 public:
  void OnUpdate() override {
    // The query needs both components, which Chip adds. Translation is taken by reference and
    // written in place, while the tag is only read.
    EntityManager().ForEach<Translation, const ChipTag>([](Entity, Translation& t, const ChipTag&) {
      t.Value.x += Time::deltaTime();
    });
    g_log.push_back("move");
  }
};

class Entities : public mediatest::MediaTest {
 protected:
  void SetUp() override {
    // The base SetUp resets the world, so the pointer must be fetched after it.
    MediaTest::SetUp();
    g_log.clear();
    world = World::DefaultGameObjectInjectionWorld();
  }
  Entity Chip(int kind) {
    auto& em = world->EntityManager();
    Entity e = em.CreateEntity();
    // Only kind is given, so canBeDestroyed stays false and DestroySystem leaves the chip alone
    // until a test flags it.
    em.AddComponentData(e, ChipTag{kind});
    em.AddComponentData(e, Translation{});
    return e;
  }
  World* world = nullptr;
};

}  // namespace

TEST_F(Entities, QueriesVisitEntitiesInCreationOrder) {
  auto& em = world->EntityManager();
  std::vector<Entity> made;
  for (int i = 0; i < 5; ++i) made.push_back(Chip(i));
  em.DestroyEntity(made[1]);
  // These chips come after a destroy on purpose. If a freed slot decided the order, kind 5 could
  // turn up where 1 had been, but the expected list keeps it after 4.
  for (int i = 5; i < 8; ++i) made.push_back(Chip(i));
  Entity plain = em.CreateEntity();  // no ChipTag
  std::vector<int> kinds;
  em.ForEach<ChipTag>([&](Entity, ChipTag& c) { kinds.push_back(c.kind); });
  EXPECT_EQ(kinds, (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(em.Query<ChipTag>().size(), 7u);
  // Eight chips were made and one destroyed, which leaves seven with the tag; the plain entity
  // brings the total to eight.
  EXPECT_EQ(em.EntityCount(), 8u);
  EXPECT_FALSE(em.HasComponent<ChipTag>(plain));
  EXPECT_FALSE(em.Exists(made[1]));
  EXPECT_THROW(em.GetComponentData<ChipTag>(made[1]), std::out_of_range);
  // Writes through a reference stay; creations during a pass are not visited.
  int visits = 0;
  em.ForEach<ChipTag>([&](Entity, ChipTag& c) {
    // The chip added on the first visit would make an eighth visit if the pass picked it up. The
    // first chip had kind 0, so it reads 100 afterwards.
    c.kind += 100;
    if (++visits == 1) Chip(99);
  });
  EXPECT_EQ(visits, 7);
  EXPECT_EQ(em.GetComponentData<ChipTag>(made[0]).kind, 100);
}

TEST_F(Entities, DestroyCommandsApplyAfterTheLastSystem) {
  auto* destroy = world->GetOrCreateSystem<DestroySystem>();
  auto* count = world->GetOrCreateSystem<CountSystem>();
  // The destroy system goes in ahead of the counter, so the counter runs when b and c are already
  // recorded for removal but not yet removed.
  world->simulationGroup()->AddSystemToUpdateList(destroy);
  world->simulationGroup()->AddSystemToUpdateList(count);
  auto& em = world->EntityManager();
  Entity a = Chip(22), b = Chip(23), c = Chip(24);
  em.GetComponentRef<ChipTag>(b).canBeDestroyed = true;
  em.GetComponentRef<ChipTag>(c).canBeDestroyed = true;
  Frames(1);
  EXPECT_EQ(count->seen, 3);  // the later system still saw the flagged chips
  EXPECT_TRUE(em.Exists(a));
  EXPECT_FALSE(em.Exists(b));
  EXPECT_FALSE(em.Exists(c));
  Frames(1);
  // The removals applied at the end of the first frame show up here: only a is left.
  EXPECT_EQ(count->seen, 1);

  // Commands recorded between frames wait for the end of the next phase.
  auto& ecb = world->GetOrCreateSystem<EndSimulationEntityCommandBufferSystem>()->CreateCommandBuffer();
  ecb.DestroyEntity(a);
  EXPECT_TRUE(em.Exists(a));
  Frames(1);
  // The counter still sees a in this frame, because the command recorded beforehand is applied
  // after it has run.
  EXPECT_EQ(count->seen, 1);
  EXPECT_FALSE(em.Exists(a));
}

TEST_F(Entities, EnabledSystemsRunOncePerFrameInListOrderAndAreReused) {
  auto* count = world->GetOrCreateSystem<CountSystem>();
  auto* move = world->GetOrCreateSystem<MoveSystem>();
  auto* destroy = world->GetOrCreateSystem<DestroySystem>();
  auto* group = world->simulationGroup();
  group->AddSystemToUpdateList(move);
  group->AddSystemToUpdateList(destroy);
  group->AddSystemToUpdateList(count);
  group->AddSystemToUpdateList(move);  // once only
  Entity e = Chip(22);
  Frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"move", "destroy", "count", "move", "destroy", "count"}));
  // Two frames of 1/60 s at one unit per second. A second entry for the move system in the list
  // would have doubled this.
  EXPECT_NEAR(world->EntityManager().GetComponentData<Translation>(e).Value.x, 2.0 / 60, 1e-6);
  g_log.clear();
  // A disabled system is skipped but stays in the world, so asking for it again below returns the
  // same object and OnCreate is not run a second time.
  destroy->Enabled = false;
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"move", "count"}));
  EXPECT_EQ(world->GetOrCreateSystem<DestroySystem>(), destroy);
  EXPECT_EQ(destroy->creations, 1);
}

// Entities belong to the world and not to a scene, so both the handle and the world pointer taken
// before the load still hold after it.
TEST_F(Entities, DefaultWorldOutlivesScenes) {
  SceneRegistry::Register("Next", [](Scene&) {});
  Entity e = Chip(22);
  SceneManager::LoadScene("Next");
  Frames(3);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Next");
  EXPECT_TRUE(world->EntityManager().Exists(e));
  EXPECT_EQ(World::DefaultGameObjectInjectionWorld(), world);
}

TEST_F(Entities, TemplateFromASpriteObjectMakesEntitiesWithItsSprite) {
  GameObject* chip = GameObject::Create("ChipTemplate");
  chip->transform()->SetPosition({1, 2, 100});
  auto* sprite = chip->AddComponent<EntitySpriteAuthoring>();
  sprite->sprite = "chip_1000";
  sprite->sortingLayer = "WorldForward";
  // The object's position becomes the Translation and its sprite settings become the EntitySprite
  // that each instance starts with.
  EntityTemplate tmpl = EntityTemplate::FromGameObject(*chip);
  ASSERT_TRUE(tmpl.Get<EntitySprite>());
  tmpl.Get<EntitySprite>()->sortingOrder = 31;
  auto& em = world->EntityManager();
  Entity a = em.Instantiate(tmpl);
  // The template is changed between the two calls. Entity a keeps 31 and b gets 32, so an instance
  // takes the values the template has at that moment and does not follow later edits.
  tmpl.Get<EntitySprite>()->sortingOrder = 32;
  Entity b = em.Instantiate(tmpl);
  EXPECT_EQ(em.GetComponentData<EntitySprite>(a).sprite, "chip_1000");
  EXPECT_EQ(em.GetComponentData<EntitySprite>(a).sortingOrder, 31);
  EXPECT_EQ(em.GetComponentData<EntitySprite>(b).sortingOrder, 32);
  EXPECT_EQ(em.GetComponentData<Translation>(a).Value, (Vector3{1, 2, 100}));
  EXPECT_TRUE(em.HasComponent<Rotation>(b));
  // Each entity owns its values.
  em.GetComponentRef<EntitySprite>(a).color.a = 0;
  EXPECT_FLOAT_EQ(em.GetComponentData<EntitySprite>(b).color.a, 1.0f);
}

TEST_F(Entities, BlobsAreSharedReadOnly) {
  struct CurveTag {
    BlobAssetReference<Curve> anim;
    float t = 0;
  };
  auto blob = CreateBlobAsset(Curve{{0, 0.5f, 1}});
  auto& em = world->EntityManager();
  Entity a = Chip(22), b = Chip(23);
  em.AddComponentData(a, CurveTag{blob});
  em.AddComponentData(b, CurveTag{blob});
  // Equal pointers show that copying the component copies the reference and not the curve behind
  // it.
  EXPECT_EQ(em.GetComponentData<CurveTag>(a).anim.get(), em.GetComponentData<CurveTag>(b).anim.get());
  EXPECT_FLOAT_EQ(em.GetComponentData<CurveTag>(b).anim->keys[1], 0.5f);
}

TEST_F(Entities, DestroyAllAtTeardownLeavesNoEntityAndNoStaleHandle) {
  auto& em = world->EntityManager();
  Entity a = Chip(22);
  Chip(23);
  em.DestroyAllEntities();
  EXPECT_EQ(em.EntityCount(), 0u);
  EXPECT_TRUE(em.GetAllEntities().empty());
  // Made right after the wipe, this entity is the one most likely to take over a's place in
  // storage. The old handle must neither exist nor compare equal to the new one.
  Entity c = Chip(24);
  EXPECT_FALSE(em.Exists(a));
  EXPECT_FALSE(c == a);
  EXPECT_EQ(em.Query<ChipTag>().size(), 1u);
}

TEST_F(Entities, ExceptionInASystemIsLoggedAndTheFrameGoesOn) {
  struct Throwing : SystemBase {
    void OnUpdate() override { throw std::runtime_error("boom"); }
  };
  auto* group = world->simulationGroup();
  // The throwing system goes first, so the counter's result shows that the rest of the list still
  // ran in that frame. One frame gives one logged error.
  group->AddSystemToUpdateList(world->GetOrCreateSystem<Throwing>());
  auto* count = world->GetOrCreateSystem<CountSystem>();
  group->AddSystemToUpdateList(count);
  Chip(22);
  Frames(1);
  EXPECT_EQ(count->seen, 1);
  EXPECT_EQ(Log::DeveloperErrors().size(), 1u);
}

TEST(XorshiftRandom, SeedsWithOneStepAndDrawsTheCurrentState) {
  XorshiftRandom r(1);
  // In numbers, 8193 << 5 is 262176, and its xor with 8193 is 270369.
  EXPECT_EQ(r.state(), 270369u);  // one step from 1: 1 ^ 1<<13 = 8193; 8193 ^ 8193<<5
  // Drawing from a copy leaves r at its seeded state for the float check. The first draw returns
  // the state as it was before the step, so it equals the seed state.
  XorshiftRandom copy = r;
  EXPECT_EQ(copy.NextState(), 270369u);
  // The float of a draw is its top 23 bits over 2^23.
  std::uint32_t s = r.state();
  // 270369 >> 9 is 528, which gives about 0.000063. The largest 23-bit value is 2^23 - 1, so the
  // result stays below 1.
  EXPECT_FLOAT_EQ(r.NextFloat(), static_cast<float>(s >> 9) / 8388608.0f);
  XorshiftRandom g(12345);
  for (int i = 0; i < 1000; ++i) {
    float f = g.NextFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    // The upper bound is exclusive: the draws are 22 to 25.
    int n = g.NextInt(22, 26);
    ASSERT_GE(n, 22);
    ASSERT_LT(n, 26);
  }
}
