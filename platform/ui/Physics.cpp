/*
 * Answers ray and point queries against box colliders. The Physics and Physics2D functions gather
 * hits through HitsInSceneOrder, which filters the tracked colliders by state and layer and runs
 * the collider's own geometry test. Ray queries then sort by distance with a stable sort, so equal
 * distances keep scene order.
 */
#include "platform/ui/Physics.h"

#include <algorithm>

namespace platform {

namespace {
// Layer 5 tests bit 32. The & 31 keeps the shift within the int, and a mask of -1 matches every
// layer.
bool InMask(const GameObject* o, int mask) { return (mask & (1 << (o->layer() & 31))) != 0; }
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  const Transform* t = transform();
  // Slab test in the box's local space.
  Vector3 o = t->InverseTransformPoint(ray.origin) - center;
  // Transforming a second point, not the direction, carries the object's rotation and scale into
  // d. It is deliberately left unnormalised, so a step along it matches the same step along the
  // world ray.
  Vector3 d = t->InverseTransformPoint(ray.origin + ray.direction) - center - o;
  Vector3 half = size * 0.5f;
  float tmin = -Physics::kInfinity, tmax = Physics::kInfinity;
  const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z}, hh[3] = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces either misses outright or is not limited by them;
    // dividing would blow up.
    if (std::fabs(dd[i]) < 1e-12f) {
      if (oo[i] < -hh[i] || oo[i] > hh[i]) return false;
      continue;
    }
    // Origin -3, direction 1 and half size 0.5 enter at 2.5 and leave at 3.5. The box is hit only
    // while the intervals of all three axes overlap.
    float t1 = (-hh[i] - oo[i]) / dd[i], t2 = (hh[i] - oo[i]) / dd[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  float along = tmin >= 0 ? tmin : tmax;  // from inside the box, the exit point
  // Even the exit lies behind the origin, so the whole box does.
  if (along < 0) return false;
  Vector3 localHit = o + d * along + center;
  Vector3 world = t->TransformPoint(localHit);
  // Measured between world points, so maxDistance is in world units whatever the object's scale.
  float distance = Vector3::Distance(ray.origin, world);
  if (distance > maxDistance) return false;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.point = world;
  hit.distance = distance;
  return true;
}

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
  Vector2 d = local - offset;
  // Edges count as inside, and a negative size acts like a positive one. Size (2, 1) with offset
  // (1, 0) covers x from 0 to 2 and y from -0.5 to 0.5.
  return std::fabs(d.x) <= std::fabs(size.x) * 0.5f && std::fabs(d.y) <= std::fabs(size.y) * 0.5f;
}

bool BoxCollider2D::ContainsInPlane(Vector3 worldPoint) const {
  // The local z is dropped; callers have already put the point at the object's depth.
  return ContainsLocal(Vector2(transform()->InverseTransformPoint(worldPoint)));
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  return ContainsInPlane({worldPoint.x, worldPoint.y, transform()->position().z});
}

bool Collider2D::IntersectRay(const Ray& ray, RaycastHit2D& hit) const {
  const Transform* t = transform();
  float z = t->position().z;
  // A ray running along the plane has no single crossing point and counts as a miss.
  if (std::fabs(ray.direction.z) < 1e-8f) return false;
  float along = (z - ray.origin.z) / ray.direction.z;
  if (along < 0) return false;
  Vector3 p = ray.GetPoint(along);
  if (!ContainsInPlane({p.x, p.y, z})) return false;
  hit.collider = const_cast<Collider2D*>(this);
  hit.point = p;
  // along counts multiples of the direction, so its length turns it into a distance: from z -10 to
  // 0 with direction (0, 0, 2), 5 * 2 = 10.
  hit.distance = along * ray.direction.magnitude();
  return true;
}

// Takes the first of the sorted hits; on a miss hit is left untouched.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  auto all = RaycastAll(ray, maxDistance, layerMask);
  if (all.empty()) return false;
  hit = all.front();
  return true;
}

namespace {
// Hits of the tracked colliders of kind C, in the order a walk of the scenes
// meets their colliders (the order ties keep when sorted by distance).
template <class C, class Hit, class Test>
std::vector<Hit> HitsInSceneOrder(int layerMask, Test test) {
  // The colliders to test are picked in a first, short loop, which asks for
  // their transforms ahead: the tests then find them in the cache instead of
  // waiting on each in turn.
  const auto& items = EnabledSetOf<C>().items();
  std::vector<const C*> candidates;
  candidates.reserve(items.size());
  for (Behaviour* b : items) {
    auto* c = static_cast<const C*>(b);
    if (!c->isActiveAndEnabled() || !InMask(c->gameObject(), layerMask)) continue;
    __builtin_prefetch(c->gameObject()->transform());
    candidates.push_back(c);
  }
  std::vector<std::pair<std::vector<std::uint32_t>, Hit>> keyed;
  for (const C* c : candidates) {
    Hit h;
    // The scene order key is built only for colliders that were hit.
    if (test(*c, h)) keyed.emplace_back(SceneOrderKey(c), h);
  }
  // Keys are compared element by element, and a key that is a prefix of another sorts first.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Hit> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.second);
  return out;
}
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  // Normalised, so that distances do not depend on the length of the caller's direction.
  Ray r{ray.origin, ray.direction.normalized()};
  auto out = HitsInSceneOrder<Collider, RaycastHit>(
      layerMask, [&](const Collider& c, RaycastHit& h) { return c.Raycast(r, h, maxDistance); });
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
  Ray r{ray.origin, ray.direction.normalized()};
  auto out = HitsInSceneOrder<Collider2D, RaycastHit2D>(layerMask, [&](const Collider2D& c, RaycastHit2D& h) {
    // IntersectRay has no range limit of its own, so the distance is checked here.
    return c.IntersectRay(r, h) && h.distance <= distance;
  });
  std::stable_sort(out.begin(), out.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto hits = HitsInSceneOrder<Collider2D, RaycastHit2D>(layerMask, [&](const Collider2D& c, RaycastHit2D& h) {
    // Set here because OverlapPoint only answers yes or no. With no distance to sort by, the first
    // match in scene order is returned.
    h.collider = const_cast<Collider2D*>(&c);
    return c.OverlapPoint(point);
  });
  return hits.empty() ? nullptr : hits.front().collider;
}

}  // namespace platform
