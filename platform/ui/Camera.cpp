/*
 * Converts points between screen pixels, viewport fractions and world space, and decides which
 * camera and which sort key apply. The conversions share pixelRect and HalfExtentsAt: a pixel
 * becomes a -1 to 1 position in the camera's rectangle, is scaled by the half extents at its
 * distance, then is placed by the camera's transform; the reverse undoes these steps. Sorting
 * layers and sprite sizes live in process-wide tables without a lock, and a layer's position in
 * its table is its draw rank.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <map>

#include "platform/ui/Screen.h"

namespace platform {

Camera* Camera::main() {
  std::vector<Camera*> tagged;
  for (Behaviour* b : EnabledSetOf<Camera>().items())
    if (b->isActiveAndEnabled() && b->gameObject()->CompareTag("MainCamera")) tagged.push_back(static_cast<Camera*>(b));
  SortInSceneOrder(tagged);
  return tagged.empty() ? nullptr : tagged.front();
}

// The stable sort keeps cameras of equal depth in scene order, so the result does not vary between
// calls.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out = EnabledInSceneOrder<Camera>();
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }
// Falls back to 1 for a rectangle without height, which avoids a division by zero.
float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

// An orthographic view has the same extents at every distance. In perspective they grow with z: at
// 60 degrees and z = 10, half the height is 10 * tan(30°), about 5.77.
Vector2 Camera::HalfExtentsAt(float z) const {
  float halfH = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfH * aspect(), halfH};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect p = pixelRect();
  float nx = p.width > 0 ? (screen.x - p.x) / p.width * 2.0f - 1.0f : 0.0f;
  float ny = p.height > 0 ? (screen.y - p.y) / p.height * 2.0f - 1.0f : 0.0f;
  Vector2 half = HalfExtentsAt(screen.z);
  Vector3 local{nx * half.x, ny * half.y, screen.z};
  const Transform* t = transform();
  return t->position() + t->rotation() * local;
}

// The result's z is negative for a point behind the camera. In perspective the half extents are
// then negative too, which mirrors x and y, so callers should test z before using them.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform* t = transform();
  Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
  Vector2 half = HalfExtentsAt(local.z);
  Rect p = pixelRect();
  // In perspective the extents are zero at the camera's own plane; such a point lands in the
  // middle of the rectangle.
  float nx = half.x != 0 ? local.x / half.x : 0.0f;
  float ny = half.y != 0 ? local.y / half.y : 0.0f;
  return {p.x + (nx + 1.0f) * 0.5f * p.width, p.y + (ny + 1.0f) * 0.5f * p.height, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  Rect p = pixelRect();
  return ScreenToWorldPoint({p.x + v.x * p.width, p.y + v.y * p.height, v.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect p = pixelRect();
  return {p.width > 0 ? (s.x - p.x) / p.width : 0.0f, p.height > 0 ? (s.y - p.y) / p.height : 0.0f, s.z};
}

// Orthographic rays are all parallel to forward. Perspective rays fan out from the camera
// position, so nearClipPlane must not be 0 there, or the two points coincide and leave no
// direction.
Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic) return {nearPoint, transform()->forward()};
  return {nearPoint, (nearPoint - transform()->position()).normalized()};
}

// A setting added to Camera must be added here as well. Placement goes through world position and
// rotation, so the two cameras may have different parents.
void Camera::CopyFrom(const Camera& o) {
  orthographic = o.orthographic;
  orthographicSize = o.orthographicSize;
  fieldOfView = o.fieldOfView;
  nearClipPlane = o.nearClipPlane;
  farClipPlane = o.farClipPlane;
  depth = o.depth;
  cullingMask = o.cullingMask;
  clearFlags = o.clearFlags;
  backgroundColor = o.backgroundColor;
  rect = o.rect;
  transform()->SetPosition(o.transform()->position());
  transform()->SetRotation(o.transform()->rotation());
}

// ------------------------------------------------------------ sorting layers

namespace {
const std::vector<std::string> kDefaultLayers{"Default", "World", "WorldForward", "GameUI"};
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers = kDefaultLayers;
  return layers;
}
std::map<std::string, Vector2, std::less<>>& Sprites() {
  static std::map<std::string, Vector2, std::less<>> sprites;
  return sprites;
}
}  // namespace

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }
// "GameUI" gives 3 in the default list. An unknown name gives 0 just as "Default" does; use Exists
// to tell them apart.
int SortingLayer::GetLayerValueFromName(std::string_view name) {
  auto& l = Layers();
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return static_cast<int>(i);
  return 0;
}
bool SortingLayer::Exists(std::string_view name) {
  auto& l = Layers();
  return std::find(l.begin(), l.end(), name) != l.end();
}
void SortingLayer::Add(std::string name) {
  if (!Exists(name)) Layers().push_back(std::move(name));
}
void SortingLayer::ResetForTests() { Layers() = kDefaultLayers; }

// A disabled group does not count: the renderer's own layer and order then apply, without
// searching for another group further up.
SortKey EffectiveSortKey(const Renderer& renderer) {
  if (auto* group = renderer.GetComponentInParent<SortingGroup>(); group && group->enabled())
    return {SortingLayer::GetLayerValueFromName(group->sortingLayerName), group->sortingOrder};
  return {renderer.sortingLayerValue(), renderer.sortingOrder};
}

void SpriteCatalog::Register(std::string name, Vector2 size) { Sprites()[std::move(name)] = size; }
// On a miss, size keeps the value the caller gave it.
bool SpriteCatalog::TryGetSize(std::string_view name, Vector2& size) {
  auto it = Sprites().find(name);
  if (it == Sprites().end()) return false;
  size = it->second;
  return true;
}
void SpriteCatalog::Clear() { Sprites().clear(); }

}  // namespace platform
