#pragma once
// Rigid-body physics for small scenes (the mini-game dice): a fixed-step
// integrator run in the engine's fixed steps (Time::fixedDeltaTime), with
// gravity, forces, velocity, rotation constraints and contacts.
//
// Shapes: a collider without a moving body (static, or on a kinematic body)
// is its exact box or sphere, read from its transform at every step, so
// kinematic colliders move with their transform. A collider on a moving body
// collides as a sphere: its sphere, or for a box the sphere inside it (radius
// = the smallest half extent), which is how a die rests on a floor or touches
// another die. Moving bodies collide with fixed shapes and with each other.
//
// These are the colliders of the rigid-body simulation; the colliders that
// pointer rays hit (Collider, BoxCollider, Physics::Raycast) are the UI
// layer's, and an object that needs both carries both.
//
// When two colliders start touching, every component of each object that is
// a CollisionReceiver hears OnCollisionEnter with the other side (its object,
// tag and components), on the main thread right after the physics step.

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace platform {

class PhysicsCollider;
class Rigidbody;

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // pointing towards the receiver
};

// The other side of a contact, as one side hears it.
struct Collision {
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  PhysicsCollider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a fixed collider
  Vector3 relativeVelocity;        // the other side's velocity minus the receiver's
  ContactPoint contact;

  const std::string& tag() const;
  bool CompareTag(std::string_view t) const { return gameObject && gameObject->CompareTag(t); }
  template <class T> T* GetComponent() const { return gameObject ? gameObject->GetComponent<T>() : nullptr; }
};

// Implemented by components that want to hear contacts.
class CollisionReceiver {
 public:
  virtual ~CollisionReceiver() = default;
  virtual void OnCollisionEnter(const Collision& collision) = 0;
};

class PhysicsCollider : public Behaviour {
 public:
  ~PhysicsCollider() override;
  // Restitution, 0 (no bounce) to 1.
  float bounciness = 0;
  // Coulomb friction coefficient along the contact.
  float friction = 0.4f;

  // The body this collider moves with: on its object or a parent.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
};

class PhysicsBoxCollider : public PhysicsCollider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();
};

class PhysicsSphereCollider : public PhysicsCollider {
 public:
  Vector3 center;
  float radius = 0.5f;
};

class Rigidbody : public Behaviour {
 public:
  ~Rigidbody() override;
  Vector3 velocity;
  Vector3 angularVelocity;  // radians per second
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Not moved by the physics: its colliders follow its transform.
  bool isKinematic = false;

  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool freeze);

  // Applied at the next physics step (Force and Acceleration over that step).
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }

  Vector3 position() const { return transform()->position(); }
  void SetPosition(Vector3 p) { transform()->SetPosition(p); }
  Quaternion rotation() const { return transform()->rotation(); }
  // Sets the orientation directly, whatever the constraints.
  void SetRotation(Quaternion q) { transform()->SetRotation(q); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 pendingVelocity_;  // velocity change waiting for the next step
  Vector3 pendingForce_;     // force waiting for the next step
};

class PhysicsWorld {
 public:
  static Vector3 gravity();
  static void SetGravity(Vector3 g);
  // Runs one physics step of dt seconds (the engine runs one per fixed step).
  static void Simulate(float dt);
  // Colliders currently touching, counted by pairs.
  static int touchingPairs();
  // Gravity back to (0, -9.81, 0) and contacts forgotten.
  static void ResetForTests();

 private:
  friend class PhysicsCollider;
  friend class Rigidbody;
  static void Register(PhysicsCollider* c);
  static void Unregister(PhysicsCollider* c);
  static void Register(Rigidbody* b);
  static void Unregister(Rigidbody* b);
};

}  // namespace platform
