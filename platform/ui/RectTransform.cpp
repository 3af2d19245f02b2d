/*
 * Turns anchors, pivot, size delta and anchored position into a local rectangle and position, and
 * solves the anchored position back when the local position or the parent changes. Sizes are
 * computed on demand by walking up the parents, but positions are stored, so setters that alter a
 * rectangle must push the layout down to the children. The helpers at the end cast a screen point
 * onto a rectangle's plane and test it in local space.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/SameBits.h"
#include "platform/ui/Camera.h"

namespace platform {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vector2 RectTransform::parentSize() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  // A root or a plain parent gives zero, so the anchors add nothing and rect() is exactly
  // sizeDelta_ in size.
  return p ? p->rect().size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  if (!p) return {};
  Rect pr = p->rect();
  // Anchors are fractions of the parent's rectangle. A parent 200 wide with a centred pivot starts
  // at -100; anchors 0 and 1 with pivot 0.25 give the fraction 0.25, so the reference is -100 + 50
  // = -50.
  Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return pr.min() + Mul(pr.size(), anchor);
}

Rect RectTransform::rect() const {
  Vector2 size = Mul(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::PlaceFromLayout() {
  laidOutUnder_ = parent();
  const Vector2 p = AnchorReference() + anchoredPosition_;
  // Compared before the assignment, while the old position is still there; z is left as it is.
  if (!SameBits(p.x, localPosition_.x) || !SameBits(p.y, localPosition_.y)) detail::SceneChanged();
  localPosition_.x = p.x;
  localPosition_.y = p.y;
}

void RectTransform::ApplyLayout() {
  PlaceFromLayout();
  ApplyLayoutToChildren();
}

void RectTransform::ApplyLayoutToChildren() {
  for (auto& child : gameObject()->children())
    if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->ApplyLayout();
}

void RectTransform::OnTransformParentChanged() {
  // An object below the one that moved keeps its layout against its own
  // parent, whose rect may have changed with the move; the moved object keeps
  // its local placement and its anchored position follows.
  if (laidOutUnder_ && laidOutUnder_ == parent()) return;
  laidOutUnder_ = parent();
  anchoredPosition_ = Vector2(localPosition_) - AnchorReference();
}

void RectTransform::OnTransformChanged() {
  // PlaceFromLayout solved backwards, so the next layout pass reproduces the position just set
  // instead of undoing it.
  anchoredPosition_ = Vector2(localPosition_) - AnchorReference();
  ApplyLayoutToChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  detail::SceneChanged();
  anchorMin_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  detail::SceneChanged();
  anchorMax_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  detail::SceneChanged();
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  // rect() does not depend on the anchored position, so the children need no new layout.
  PlaceFromLayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (!SameBits(v, sizeDelta_)) detail::SceneChanged();
  sizeDelta_ = v;
  // The anchor reference does not use sizeDelta_, so the object's own position stands and just the
  // children are placed again.
  ApplyLayoutToChildren();
}
void RectTransform::SetPivot(Vector2 v) {
  detail::SceneChanged();
  pivot_ = v;
  ApplyLayout();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  detail::SceneChanged();
  Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  // This share keeps offsetMax fixed. Position 10, sizeDelta 100 and pivot 0.5 give offsets -40
  // and 60; a new minimum of -20 makes sizeDelta 80 and position 20, and the maximum is still 20 +
  // 40 = 60.
  anchoredPosition_ += Mul(offset, Vector2::one() - pivot_);
  ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  detail::SceneChanged();
  Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Mul(offset, pivot_);
  ApplyLayout();
}

void RectTransform::GetLocalCorners(Vector3 c[4]) const {
  Rect r = rect();
  c[0] = {r.xMin(), r.yMin(), 0};
  c[1] = {r.xMin(), r.yMax(), 0};
  c[2] = {r.xMax(), r.yMax(), 0};
  c[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
  GetLocalCorners(c);
  for (int i = 0; i < 4; ++i) c[i] = TransformPoint(c[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  detail::SceneChanged();
  int i = static_cast<int>(axis);
  Vector2 ps = parentSize();
  // rect() solved for sizeDelta_: with a parent 200 wide and anchors spanning 0.5, a size of 150
  // needs 150 - 100 = 50.
  if (i == 0) sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  ApplyLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  detail::SceneChanged();
  bool horizontal = edge == Edge::Left || edge == Edge::Right;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  if (horizontal) {
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    // Both anchors now lie on the edge, so the position is measured from it to the pivot. Right,
    // inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, which puts the right side at -10.
    anchoredPosition_.x = end ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    anchoredPosition_.y = end ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
  }
  ApplyLayout();
}

namespace RectTransformUtility {

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  return Vector2(camera->WorldToScreenPoint(world));
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector3& world) {
  Ray ray = camera ? camera->ScreenPointToRay({screen.x, screen.y, 0}) : Ray{{screen.x, screen.y, -1000.0f}, {0, 0, 1}};
  Vector3 normal = rect.rotation() * Vector3::back();
  Vector3 origin = rect.position();
  float denom = Vector3::Dot(ray.direction, normal);
  // A ray parallel to the plane has no single hit; returning here avoids dividing by almost zero
  // and leaves world unset.
  if (std::fabs(denom) < 1e-8f) return false;
  float t = Vector3::Dot(origin - ray.origin, normal) / denom;
  world = ray.GetPoint(t);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  local = Vector2(rect.InverseTransformPoint(world));
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  return rect.rect().Contains(local);
}

}  // namespace RectTransformUtility

}  // namespace platform
