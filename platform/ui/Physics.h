#pragma once
// Box colliders in 2D and 3D and rays into them. Layers filter by the
// object's layer bit; disabled colliders and inactive objects are not hit.

#include <limits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"

namespace platform {

class Collider;
class Collider2D;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;
  Transform* transform() const;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector3 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Collider : public Behaviour {
 public:
  Collider() { TrackEnabled(EnabledSetOf<Collider>()); }
  bool isTrigger = false;
  // The nearest hit of the ray within maxDistance.
  virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
};

class Collider2D : public Behaviour {
 public:
  Collider2D() { TrackEnabled(EnabledSetOf<Collider2D>()); }
  Vector2 offset;
  bool isTrigger = false;
  // Whether the point, taken at the object's depth, is inside.
  bool OverlapPoint(Vector2 worldPoint) const;
  // Where the ray crosses the collider's plane, when that point is inside.
  bool IntersectRay(const Ray& ray, RaycastHit2D& hit) const;

 protected:
  // Whether a point of the collider's plane (z the object's depth) is inside.
  virtual bool ContainsInPlane(Vector3 worldPoint) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  // The box tested in the collider's plane at the object's depth.
  bool ContainsLocal(Vector2 local) const;

 protected:
  bool ContainsInPlane(Vector3 worldPoint) const override;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = -1);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int layerMask = -1);
};

class Physics2D {
 public:
  // Colliders the ray passes through, nearest first.
  static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Physics::kInfinity,
                                                         int layerMask = -1);
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = -1);
};

}  // namespace platform
