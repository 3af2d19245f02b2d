/*
 * Runs a small physics step for sphere and box colliders, with callbacks when contacts begin.
 * Components register while enabled, and the first registration hooks Simulate into the fixed
 * update. A step moves the bodies, takes a snapshot of the collider shapes, separates overlapping
 * pairs and changes their velocities, then compares the touching pairs with those of the previous
 * step. New pairs are reported to both sides only after all pairs are resolved, because receivers
 * may destroy or disable what the step is using.
 */
#include "platform/media/Physics.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {

// Pairs up to this far apart still count as touching, so a body pushed out to exactly zero depth
// keeps its contact and does not enter again on each step.
constexpr float kSlop = 0.01f;  // touching within this distance

// State shared by all steps. The pointers are not owned: components add themselves when enabled
// and must leave when disabled or destroyed. The touching set carries the pairs from one step to
// the next.
struct World {
  std::vector<PhysicsCollider*> colliders;  // in registration order
  std::vector<Rigidbody*> bodies;
  std::set<std::pair<const PhysicsCollider*, const PhysicsCollider*>> touching;
  Vector3 gravity{0, -9.81f, 0};
  FrameHook hook;
};

World& TheWorld() {
  static World* w = new World();  // outlives every component that unregisters
  return *w;
}

void EnsureHook() {
  auto& w = TheWorld();
  // The hook is added once and serves every later registration.
  if (!w.hook) w.hook = Engine::AddHook(FramePhase::FixedUpdate, [] { PhysicsWorld::Simulate(Time::fixedDeltaTime()); });
}

bool Running(const Behaviour* b) { return b->enabled() && b->gameObject()->activeInHierarchy(); }

// Accepts null. A kinematic or inactive body does not count as moving, so its colliders act as
// fixed shapes.
bool Moving(const Rigidbody* b) { return b && !b->isKinematic && Running(b); }

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// World-space snapshot of one collider for a single step, taken after the bodies have moved.
struct Shape {
  PhysicsCollider* collider = nullptr;
  Rigidbody* body = nullptr;  // moving body, or null
  bool sphere = true;
  Vector3 centre;
  float radius = 0;
  Vector3 half;  // box half extents
  Quaternion rotation;
};

Shape MakeShape(PhysicsCollider* c) {
  Shape s;
  s.collider = c;
  Rigidbody* rb = c->attachedRigidbody();
  s.body = Moving(rb) ? rb : nullptr;
  Transform* t = c->transform();
  Vector3 scale = Abs(t->lossyScale());
  s.rotation = t->rotation();
  if (auto* sc = dynamic_cast<PhysicsSphereCollider*>(c)) {
    s.centre = t->TransformPoint(sc->center);
    // A sphere stays a sphere under uneven scale by taking the largest axis.
    s.radius = sc->radius * std::max({scale.x, scale.y, scale.z});
  } else if (auto* bc = dynamic_cast<PhysicsBoxCollider*>(c)) {
    s.centre = t->TransformPoint(bc->center);
    s.half = Vector3::Scale(Abs(bc->size), scale) * 0.5f;
    // A box on a moving body is treated as a sphere of its smallest half extent: size (2, 1, 4) at
    // scale 1 gives radius 0.5. Only fixed boxes are tested as boxes, so Contact needs just sphere
    // against sphere and sphere against box.
    if (s.body) s.radius = std::min({s.half.x, s.half.y, s.half.z});
    else s.sphere = false;
  }
  return s;
}

// Contact of sphere a against shape b: normal from b towards a, penetration
// depth (negative when apart).
bool Contact(const Shape& a, const Shape& b, Vector3& normal, float& depth, Vector3& point) {
  if (b.sphere) {
    Vector3 d = a.centre - b.centre;
    float dist = d.magnitude();
    // Coinciding centres give no direction, so up is chosen instead of dividing by zero.
    normal = dist > 1e-6f ? d / dist : Vector3::up();
    // Two spheres of radius 0.5 with centres 0.9 apart overlap by 0.1.
    depth = a.radius + b.radius - dist;
    point = b.centre + normal * b.radius;
    return depth >= -kSlop;
  }
  // Works in the box's own axes, where clamping the centre to the half extents gives the nearest
  // point of the box. With half extents 1, a centre at (0, 1.3, 0) and radius 0.5, that point is
  // (0, 1, 0), the distance 0.3 and the depth 0.2.
  Quaternion inv = Quaternion::Inverse(b.rotation);
  Vector3 local = inv * (a.centre - b.centre);
  Vector3 clamped{std::clamp(local.x, -b.half.x, b.half.x), std::clamp(local.y, -b.half.y, b.half.y),
                  std::clamp(local.z, -b.half.z, b.half.z)};
  Vector3 diff = local - clamped;
  float dist = diff.magnitude();
  Vector3 localNormal;
  if (dist > 1e-6f) {
    localNormal = diff / dist;
    depth = a.radius - dist;
  } else {
    // Centre inside the box: leave by the nearest face.
    float dx = b.half.x - std::fabs(local.x), dy = b.half.y - std::fabs(local.y), dz = b.half.z - std::fabs(local.z);
    // Ties go to y first, then x. The depth is the way to the face plus the radius, so a centre
    // 0.1 under the top with radius 0.5 must move 0.6.
    if (dy <= dx && dy <= dz) {
      localNormal = {0, local.y >= 0 ? 1.0f : -1.0f, 0};
      depth = a.radius + dy;
    } else if (dx <= dz) {
      localNormal = {local.x >= 0 ? 1.0f : -1.0f, 0, 0};
      depth = a.radius + dx;
    } else {
      localNormal = {0, 0, local.z >= 0 ? 1.0f : -1.0f};
      depth = a.radius + dz;
    }
  }
  // Back to world axes, which the callers use.
  normal = b.rotation * localNormal;
  point = b.centre + b.rotation * clamped;
  return depth >= -kSlop;
}

// Zeroes the world axes frozen for position; used for both velocities and displacements.
Vector3 MaskPosition(const Rigidbody* b, Vector3 v) {
  auto c = b->constraints();
  if (HasFlag(c, RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (HasFlag(c, RigidbodyConstraints::FreezePositionY)) v.y = 0;
  if (HasFlag(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0;
  return v;
}

Vector3 MaskRotation(const Rigidbody* b, Vector3 w) {
  auto c = b->constraints();
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (HasFlag(c, RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
  return w;
}

void Move(Rigidbody* b, Vector3 delta) { b->SetPosition(b->position() + MaskPosition(b, delta)); }

// Removes approach speed along n (with restitution) and slows sliding by
// Coulomb friction; returns the normal speed change.
float Bounce(Vector3& v, Vector3 n, float restitution, float mu) {
  float vn = Vector3::Dot(v, n);
  // Already separating or sliding along the surface, so neither bounce nor friction applies.
  if (vn >= 0) return 0;
  // With an approach of -4 and restitution 0.5 the change is 6, so the body leaves at 2.
  float dvn = -(1 + restitution) * vn;
  v += n * dvn;
  Vector3 vt = v - n * Vector3::Dot(v, n);
  float speed = vt.magnitude();
  if (speed > 1e-6f) {
    // Friction takes at most mu times the normal change, and never more than the sliding speed, so
    // it can stop the slide but not reverse it.
    float cut = std::min(speed, mu * dvn);
    v -= vt / speed * cut;
  }
  return dvn;
}

// A contact that began in this step, kept until the callbacks run. The sides are held as Refs
// because an earlier callback may destroy them.
struct Enter {
  Ref<PhysicsCollider> a, b;
  Vector3 point, normal;  // normal towards a
  Vector3 velocityA, velocityB;
};

// Reports one contact from the side of self; Simulate calls it twice with the sides swapped. Both
// the collider's object and, if different, its body's object receive the call.
void Deliver(const Ref<PhysicsCollider>& selfRef, const Ref<PhysicsCollider>& otherRef, const Enter& e, bool selfIsA) {
  PhysicsCollider* self = selfRef.get();
  PhysicsCollider* other = otherRef.get();
  if (!self || !other) return;
  Collision c;
  c.gameObject = other->gameObject();
  c.transform = other->transform();
  c.collider = other;
  c.rigidbody = other->attachedRigidbody();
  // The other side's velocity minus that of self, and the normal is flipped so that it points
  // towards self.
  c.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  c.contact = ContactPoint{e.point, selfIsA ? e.normal : -e.normal};
  std::vector<Ref<GameObject>> targets{self->gameObject()};
  if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject())
    targets.emplace_back(rb->gameObject());
  for (auto& target : targets) {
    GameObject* go = target.get();
    if (!go || !go->activeInHierarchy()) continue;
    // Collected before calling, since a receiver may add or remove components while the list would
    // be walked.
    std::vector<Ref<Component>> receivers;
    for (auto& comp : go->components())
      if (dynamic_cast<CollisionReceiver*>(comp.get())) receivers.emplace_back(comp.get());
    for (auto& r : receivers) {
      Component* comp = r.get();
      if (!comp || !otherRef) continue;  // a receiver may remove either side at once
      auto* receiver = dynamic_cast<CollisionReceiver*>(comp);
      try {
        receiver->OnCollisionEnter(c);
      } catch (const std::exception& ex) {
        Log::DeveloperError("Exception in OnCollisionEnter of " + comp->TypeName() + ": " + ex.what());
      }
    }
  }
}

}  // namespace

const std::string& Collision::tag() const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string none;
  return gameObject ? gameObject->tag() : none;
}

// -------------------------------------------------------------------- PhysicsCollider

PhysicsCollider::~PhysicsCollider() { PhysicsWorld::Unregister(this); }

Rigidbody* PhysicsCollider::attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody>(true); }

void PhysicsCollider::OnEnable() { PhysicsWorld::Register(this); }
void PhysicsCollider::OnDisable() { PhysicsWorld::Unregister(this); }

// ------------------------------------------------------------------- Rigidbody

Rigidbody::~Rigidbody() { PhysicsWorld::Unregister(this); }

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  // Motion along newly frozen axes is dropped at once rather than at the next step.
  angularVelocity = MaskRotation(this, angularVelocity);
  velocity = MaskPosition(this, velocity);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Clears just the rotation bits, leaving any frozen positions as they were.
  int bits = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
  if (freeze) bits |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints>(bits));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // A mass of zero or less counts as 1, which avoids dividing by zero.
  float m = mass > 0 ? mass : 1;
  switch (mode) {
    // Forces gather as acceleration and are multiplied by the step time in Simulate, while
    // impulses go in whole. With mass 2 and a step of 0.02, a force of 10 adds 0.1 to the speed
    // and an impulse of 10 adds 5.
    case ForceMode::Force: pendingForce_ += force / m; break;
    case ForceMode::Acceleration: pendingForce_ += force; break;
    case ForceMode::Impulse: pendingVelocity_ += force / m; break;
    case ForceMode::VelocityChange: pendingVelocity_ += force; break;
  }
}

void Rigidbody::OnEnable() { PhysicsWorld::Register(this); }
void Rigidbody::OnDisable() {
  PhysicsWorld::Unregister(this);
  // Otherwise forces gathered before disabling would act when the body is enabled again.
  pendingForce_ = pendingVelocity_ = Vector3::zero();
}

// --------------------------------------------------------------------- Physics

Vector3 PhysicsWorld::gravity() { return TheWorld().gravity; }
void PhysicsWorld::SetGravity(Vector3 g) { TheWorld().gravity = g; }
int PhysicsWorld::touchingPairs() { return static_cast<int>(TheWorld().touching.size()); }

void PhysicsWorld::ResetForTests() {
  auto& w = TheWorld();
  w.gravity = {0, -9.81f, 0};
  // Registered colliders, bodies and the hook stay in place.
  w.touching.clear();
}

void PhysicsWorld::Register(PhysicsCollider* c) {
  auto& w = TheWorld();
  if (std::find(w.colliders.begin(), w.colliders.end(), c) == w.colliders.end()) w.colliders.push_back(c);
  EnsureHook();
}

void PhysicsWorld::Unregister(PhysicsCollider* c) {
  auto& w = TheWorld();
  std::erase(w.colliders, c);
  // Forgets the collider's contacts, so touching again after being enabled counts as a new enter.
  std::erase_if(w.touching, [c](auto& p) { return p.first == c || p.second == c; });
}

void PhysicsWorld::Register(Rigidbody* b) {
  auto& w = TheWorld();
  if (std::find(w.bodies.begin(), w.bodies.end(), b) == w.bodies.end()) w.bodies.push_back(b);
  EnsureHook();
}

void PhysicsWorld::Unregister(Rigidbody* b) { std::erase(TheWorld().bodies, b); }

void PhysicsWorld::Simulate(float dt) {
  auto& w = TheWorld();
  if (dt <= 0) return;

  // 1. Velocities and positions of moving bodies.
  std::vector<Rigidbody*> bodies = w.bodies;
  for (Rigidbody* b : bodies) {
    if (!Running(b)) continue;
    Vector3 dv = b->pendingVelocity_ + b->pendingForce_ * dt;
    // Cleared before the kinematic test, so forces on a kinematic body are dropped instead of
    // saved up for when it starts moving.
    b->pendingVelocity_ = b->pendingForce_ = Vector3::zero();
    if (b->isKinematic) continue;
    if (b->useGravity) dv += w.gravity * dt;
    // Dividing by 1 + drag * dt keeps the factor between 0 and 1 for any drag of zero or more, so
    // strong drag cannot reverse the motion.
    b->velocity = MaskPosition(b, (b->velocity + dv) * (1.0f / (1.0f + b->drag * dt)));
    b->angularVelocity = MaskRotation(b, b->angularVelocity * (1.0f / (1.0f + b->angularDrag * dt)));
    // Uses the velocity just updated, so gravity moves the body in the same step.
    Move(b, b->velocity * dt);
    float spin = b->angularVelocity.magnitude();
    // Without spin there is no axis to rotate about.
    if (spin > 1e-6f)
      b->SetRotation((Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, b->angularVelocity) * b->rotation()).normalized());
  }

  // 2. Contacts: each moving shape against every fixed shape and every later moving shape.
  std::vector<Shape> shapes;
  for (PhysicsCollider* c : w.colliders)
    if (Running(c)) shapes.push_back(MakeShape(c));
  std::set<std::pair<const PhysicsCollider*, const PhysicsCollider*>> touching;
  std::vector<Enter> enters;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (std::size_t j = 0; j < shapes.size(); ++j) {
      if (i == j) continue;
      Shape& a = shapes[i];
      Shape& b = shapes[j];
      // Two fixed shapes are never tested; a moving shape always comes first and so supplies the
      // sphere that Contact expects.
      if (!a.body) continue;                 // a is the moving side
      if (b.body && j < i) continue;         // moving pairs once
      if (b.body == a.body) continue;        // colliders of one body
      Vector3 n, point;
      float depth = 0;
      if (!Contact(a, b, n, depth, point)) continue;
      // Taken before the response changes them, so callbacks see the impact speeds.
      Vector3 va = a.body->velocity, vb = b.body ? b.body->velocity : Vector3::zero();
      // The bouncier collider decides the restitution, while friction is the average of the two.
      float e = std::max(a.collider->bounciness, b.collider->bounciness);
      float mu = (a.collider->friction + b.collider->friction) * 0.5f;
      // Pairs within the slop but not overlapping are recorded as touching without any push.
      if (depth > 0) {
        if (!b.body) {
          Move(a.body, n * depth);
          // Keeps the snapshot in step with the move, so later pairs test this shape from its new
          // place.
          a.centre += n * depth;
          Bounce(a.body->velocity, n, e, mu);
        } else {
          // Inverse masses share out the push, so the lighter body moves further: masses 1 and 3
          // take 0.75 and 0.25 of the depth. The lower bound on mass prevents division by zero.
          float ia = 1 / std::max(a.body->mass, 1e-4f), ib = 1 / std::max(b.body->mass, 1e-4f);
          Move(a.body, n * (depth * ia / (ia + ib)));
          Move(b.body, -n * (depth * ib / (ia + ib)));
          a.centre += n * (depth * ia / (ia + ib));
          b.centre -= n * (depth * ib / (ia + ib));
          float vn = Vector3::Dot(va - vb, n);
          if (vn < 0) {
            // Impulse along the normal. Two bodies of mass 1 closing at 2 with no restitution get
            // 1 each, which ends the approach. Friction is not applied between moving bodies.
            float jn = -(1 + e) * vn / (ia + ib);
            a.body->velocity = MaskPosition(a.body, a.body->velocity + n * (jn * ia));
            b.body->velocity = MaskPosition(b.body, b.body->velocity - n * (jn * ib));
          }
        }
      }
      auto key = std::minmax<const PhysicsCollider*>(a.collider, b.collider);
      touching.insert(key);
      if (!w.touching.count(key)) enters.push_back(Enter{a.collider, b.collider, point, n, va, vb});
    }
  }
  // Replaced only after the loop, which needs the previous step's pairs. Pairs that have parted
  // drop out here and can enter again later.
  w.touching = std::move(touching);

  // 3. Collision-enter callbacks, both sides.
  for (auto& e : enters) {
    Deliver(e.a, e.b, e, true);
    Deliver(e.b, e.a, e, false);
  }
}

}  // namespace platform
