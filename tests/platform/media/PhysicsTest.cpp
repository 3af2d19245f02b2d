// Rigid bodies in the fixed step: landing on a tagged floor, die-on-die
// contacts, constraints, forces, and kinematic colliders.

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/media/Physics.h"
#include "tests/platform/media/MediaFixture.h"

using namespace platform;

namespace {

// Drops and moves bodies over a fixed floor and checks the contacts they report. Contacts stores
// the tag, the presence of a Rigidbody on the other side and the time in three lists that share an
// index. The fixture builds a floor tagged Finish, and MakeDie adds a box tagged Dice with a body
// and its own Contacts. Tests then step frames, often until a given tag has been seen, with a
// frame limit so that a missing contact ends the wait.
class Contacts : public Behaviour, public CollisionReceiver {
 public:
  void OnCollisionEnter(const Collision& c) override {
    tags.push_back(c.tag());
    otherBodies.push_back(c.GetComponent<Rigidbody>() != nullptr);
    times.push_back(Time::time());
  }
  bool Saw(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }
  std::vector<std::string> tags;
  std::vector<bool> otherBodies;
  std::vector<double> times;
};

class PhysicsTest : public mediatest::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    GameObject* floor = GameObject::Create("Floor");
    floor->SetTag("Finish");
    // The floor is 1 high and centred at -0.5, so its top lies at y = 0. A die one unit wide rests
    // with its centre at 0.5.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<PhysicsBoxCollider>()->size = {20, 1, 20};
    floorContacts = floor->AddComponent<Contacts>();
  }
  struct Die {
    Rigidbody* body;
    Contacts* contacts;
  };
  // The collider keeps its default size, which the resting height of 0.5 shows to be one unit.
  Die MakeDie(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->SetTag("Dice");
    go->transform()->SetPosition(at);
    go->AddComponent<PhysicsBoxCollider>();
    return Die{go->AddComponent<Rigidbody>(), go->AddComponent<Contacts>()};
  }
  Contacts* floorContacts = nullptr;
};

}  // namespace

TEST_F(PhysicsTest, DroppedDiceLandOnTheFloorAndReportFinish) {
  Die a = MakeDie("d1", {0, 5, 0});
  Die b = MakeDie("d2", {3, 4, 1});
  int frames = FramesUntil([&] { return a.contacts->Saw("Finish") && b.contacts->Saw("Finish"); }, 600);
  // The limit itself is returned when the condition is never met, so a lower count means that both
  // dice landed.
  EXPECT_LT(frames, 600);
  // Free fall from 4.5 m above the contact height takes about 0.96 s.
  EXPECT_NEAR(a.contacts->times[0], 0.96, 0.05);
  EXPECT_TRUE(floorContacts->Saw("Dice"));
  // The floor has no Rigidbody of its own, yet its receiver is called and finds the die's body.
  EXPECT_TRUE(floorContacts->otherBodies[0]);
  Frames(120);
  EXPECT_NEAR(a.body->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(b.body->position().y, 0.5f, 0.02f);
  EXPECT_LT(a.body->velocity.magnitude(), 0.3f);
  // Resting contact raises no new enter.
  EXPECT_EQ(a.contacts->tags.size(), 1u);
}

TEST_F(PhysicsTest, TwoDiceCloseTogetherReportDice) {
  Die bottom = MakeDie("bottom", {0, 0.5f, 0});
  // The sideways offset of 0.2 is less than a die's width, so the upper die comes down on the
  // lower one and not beside it.
  Die top = MakeDie("top", {0.2f, 2.5f, 0});
  FramesUntil([&] { return top.contacts->Saw("Dice"); }, 300);
  EXPECT_TRUE(top.contacts->Saw("Dice"));
  EXPECT_TRUE(bottom.contacts->Saw("Dice"));
  // The wait ended at the first contact between the dice, before the upper one could slide off and
  // reach the floor.
  EXPECT_FALSE(top.contacts->Saw("Finish"));
  EXPECT_TRUE(top.contacts->otherBodies[0]);
}

TEST_F(PhysicsTest, FrozenRotationReadsBackAndHoldsTheOrientation) {
  Die d = MakeDie("d", {0, 3, 0});
  // The spin is set before the freeze, so the unchanged orientation below shows that the
  // constraint holds back a body that was already turning.
  d.body->angularVelocity = {0, 5, 0};
  d.body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(d.body->constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_TRUE(d.body->freezeRotation());
  Quaternion set = Quaternion::Euler(90, 0, 0);
  d.body->SetRotation(set);  // direct orientation still applies
  Frames(30);
  EXPECT_TRUE(d.body->rotation() == set);
  EXPECT_LT(d.body->position().y, 3.0f);  // position is free

  d.body->SetConstraints(RigidbodyConstraints::None);
  EXPECT_FALSE(d.body->freezeRotation());
  d.body->angularVelocity = {0, 5, 0};
  Frames(3);
  EXPECT_FALSE(d.body->rotation() == set);

  d.body->SetConstraints(RigidbodyConstraints::FreezeAll);
  EXPECT_TRUE(d.body->freezeRotation());
  Vector3 at = d.body->position();
  Frames(30);
  // FreezeAll holds the position as well, so the body no longer falls and the comparison can be
  // exact.
  EXPECT_EQ(d.body->position(), at);
}

TEST_F(PhysicsTest, ForceModesAndGravitySwitch) {
  // The amounts are chosen so that each mode gives 2 units per second in one step of 0.02 s: 100 *
  // 0.02 for Force and Acceleration at a mass of 1, and 2 directly for Impulse and VelocityChange.
  struct Case {
    ForceMode mode;
    float amount;
  } cases[] = {{ForceMode::Force, 100}, {ForceMode::Acceleration, 100}, {ForceMode::Impulse, 2},
               {ForceMode::VelocityChange, 2}};
  for (auto& c : cases) {
    Die d = MakeDie("d", {0, 10, 0});
    d.body->useGravity = false;
    d.body->AddForce({c.amount, 0, 0}, c.mode);
    Frames(1, 0.02);  // one fixed step
    EXPECT_NEAR(d.body->velocity.x, 2.0f, 1e-4) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(d.body->velocity.y, 0.0f);
    Frames(1, 0.02);
    EXPECT_NEAR(d.body->velocity.x, 2.0f, 1e-4);  // applied once
    Destroy(d.body->gameObject());
    Frames(1);  // gone before the next one overlaps it
  }
  Die heavy = MakeDie("heavy", {0, 10, 0});
  heavy.body->mass = 4;
  heavy.body->useGravity = false;
  heavy.body->AddForce(0, 100, 0);
  Frames(1, 0.02);
  // Without a mode the push is a force divided by the mass: 100 / 4 * 0.02 = 0.5.
  EXPECT_NEAR(heavy.body->velocity.y, 0.5f, 1e-4);
}

TEST_F(PhysicsTest, KinematicColliderMovesWithItsTransform) {
  Die d = MakeDie("d", {0, 0.5f, 0});
  Frames(10);
  GameObject* bump = GameObject::Create("bump");
  bump->SetTag("Chin");
  bump->transform()->SetPosition({5, 0.5f, 0});
  bump->AddComponent<PhysicsSphereCollider>()->radius = 0.3f;
  auto* rb = bump->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  Frames(10);
  EXPECT_FALSE(d.contacts->Saw("Chin"));
  EXPECT_EQ(bump->transform()->position(), (Vector3{5, 0.5f, 0}));  // not moved by physics
  // The sphere touches the die when its centre reaches about x = 0.8, the sum of its radius 0.3
  // and the die's half width 0.5. From 5 that takes some 42 moves of 0.1, within the limit of 60.
  // Each move is followed by one fixed step, so the collider is tested at every position.
  for (int i = 0; i < 60 && !d.contacts->Saw("Chin"); ++i) {
    bump->transform()->Translate({-0.1f, 0, 0});
    Frames(1, 0.02);
  }
  EXPECT_TRUE(d.contacts->Saw("Chin"));
  EXPECT_GT(d.body->position().x, -0.5f);
}

TEST_F(PhysicsTest, DisabledAndDestroyedCollidersTakeNoPart) {
  Die d = MakeDie("d", {0, 2, 0});
  GameObject* floor = GameObject::Find("Floor");
  // Only the collider is switched off; the floor object stays in the scene, and its receiver with
  // it.
  floor->GetComponent<PhysicsBoxCollider>()->SetEnabled(false);
  Frames(60);
  EXPECT_LT(d.body->position().y, 0.0f);  // fell through
  EXPECT_TRUE(d.contacts->tags.empty());
  Destroy(d.body->gameObject());
  Frames(2);
  // A destroyed body must not leave an entry behind in the set of touching pairs.
  EXPECT_EQ(PhysicsWorld::touchingPairs(), 0);
}

TEST_F(PhysicsTest, AReceiverMayRemoveTheOtherSideAtOnce) {
  struct Remover : Behaviour, CollisionReceiver {
    void OnCollisionEnter(const Collision& c) override {
      // The tag is read before the object it belongs to is destroyed.
      tag = c.tag();
      // The floor goes at once, while the physics step is still reporting contacts, so the step
      // has to cope with a collider that vanishes under it.
      DestroyImmediate(c.gameObject);
    }
    std::string tag;
  };
  GameObject* die = GameObject::Create("d");
  die->transform()->SetPosition({0, 1, 0});
  die->AddComponent<PhysicsSphereCollider>();
  die->AddComponent<Rigidbody>();
  auto* remover = die->AddComponent<Remover>();
  FramesUntil([&] { return !remover->tag.empty(); }, 120);
  EXPECT_EQ(remover->tag, "Finish");
  EXPECT_EQ(GameObject::Find("Floor"), nullptr);
  Frames(30);
  EXPECT_LT(die->transform()->position().y, 0.0f);  // nothing left to stand on
}

TEST_F(PhysicsTest, LandingDoesNotDependOnTheFrameRate) {
  double landed[2] = {-1, -1};
  const double frames[2] = {1.0 / 30, 1.0 / 120};
  for (int i = 0; i < 2; ++i) {
    // The second round needs this reset: without it the first die, the old floor and the advanced
    // clock would carry over.
    SetUp();  // a clean engine, world and floor
    Die d = MakeDie("d", {0, 5, 0});
    // A fall of about one second needs some 30 frames at the slow rate and 120 at the fast one,
    // far below the limit.
    FramesUntil([&] { return d.contacts->Saw("Finish"); }, 2000, frames[i]);
    ASSERT_FALSE(d.contacts->times.empty());
    landed[i] = d.contacts->times[0];
  }
  // Same fixed step on which it lands; frames only decide when that is seen.
  EXPECT_NEAR(landed[0], landed[1], 1.0 / 30 + 1e-6);
}
