/*
 * Moves a content rectangle behind a viewport in response to drags, leftover velocity and direct
 * position requests. Both rectangles are measured in the viewport's local space, and
 * CalculateOffset turns those bounds into the correction that would bring the content back to the
 * edges. A drag stores its starting points in OnBeginDrag, and OnDrag places the content from
 * them, while LateUpdate handles spring-back and inertia once the drag is over. LateUpdate also
 * samples the drag speed and reports movement by comparing with the position and size saved on the
 * previous frame, so those are saved last.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/engine/Time.h"
#include "platform/ui/Color.h"

namespace platform {

namespace {
// Turns an overshoot into a resisted one that approaches viewSize but doesn't reach it, keeping
// the sign. With a view of 200, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}
float& Axis(Vector2& v, int i) { return i == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int i) { return i == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = viewRect();
  if (!v) return {};
  Rect r = v->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  if (!c || !v) return {};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  // Inverted start values, so the first corner replaces both. Taking the extremes of all four
  // corners keeps the box right when the content is rotated or scaled against the view.
  Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (auto& w : corners) {
    Vector2 p = Vector2(v->InverseTransformPoint(w));
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Bounds b{mn, mx};
  Bounds view = ViewBounds();
  for (int i = 0; i < 2; ++i) {
    float size = Axis(b.max, i) - Axis(b.min, i);
    float viewSize = Axis(view.max, i) - Axis(view.min, i);
    if (size < viewSize) {
      float excess = viewSize - size;
      // The padding is split by the pivot: content 60 high in a view of 100 has 40 to spare, and a
      // pivot of 1 puts all of it below the content, so the content rests at the top.
      float pivot = Axis(c->pivot(), i);
      Axis(b.min, i) -= excess * pivot;
      Axis(b.max, i) += excess * (1 - pivot);
    }
  }
  return b;
}

float ScrollRect::horizontalNormalizedPosition() const {
  Bounds c = ContentBounds(), v = ViewBounds();
  float hidden = c.size().x - v.size().x;
  // With nothing hidden there is no range to divide by, so the result is just one end or the
  // other.
  if (hidden <= 0) return v.min.x > c.min.x ? 1.0f : 0.0f;
  return (v.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  Bounds c = ContentBounds(), v = ViewBounds();
  float hidden = c.size().y - v.size().y;
  if (hidden <= 0) return v.min.y > c.min.y ? 1.0f : 0.0f;
  return (v.min.y - c.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  Bounds cb = ContentBounds(), vb = ViewBounds();
  float hidden = Axis(cb.size(), axis) - Axis(vb.size(), axis);
  // Finds where the content's low edge must lie. With a view from 0 to 100, content 300 wide and
  // value 0.5, 200 is hidden and the edge belongs at -100; the anchored position then shifts by
  // the difference from the current edge.
  float contentMin = Axis(vb.min, axis) - value * hidden;
  Vector2 pos = c->anchoredPosition();
  float next = Axis(pos, axis) + contentMin - Axis(cb.min, axis);
  // Moves of 0.01 or less are dropped, and then the velocity survives as well. A real move clears
  // the velocity on both axes, so inertia doesn't carry the content away from the requested place.
  if (std::fabs(Axis(pos, axis) - next) > 0.01f) {
    Axis(pos, axis) = next;
    c->SetAnchoredPosition(pos);
    velocity_ = {};
  }
}

// Returns the shift that would undo a gap at an edge if the content first moved by delta; zero
// means no gap. With a view from 0 to 100 and content from -20 to 280, a delta of 50 puts the low
// edge at 30, so the offset is -30. Axes that can't scroll stay at zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds c = ContentBounds(), v = ViewBounds();
  for (int i = 0; i < 2; ++i) {
    if ((i == 0 && !horizontal) || (i == 1 && !vertical)) continue;
    float mn = Axis(c.min, i) + Axis(delta, i), mx = Axis(c.max, i) + Axis(delta, i);
    if (mn > Axis(v.min, i)) Axis(offset, i) = Axis(v.min, i) - mn;
    else if (mx < Axis(v.max, i)) Axis(offset, i) = Axis(v.max, i) - mx;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  // A locked axis keeps its current value here, so callers may compute both axes freely.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // Pressing stops a gliding view at once, before it is known whether the press becomes a drag.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), data.position, data.pressEventCamera(),
                                                                local))
    return;
  pointerStartLocal_ = local;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), data.position, data.pressEventCamera(),
                                                                local))
    return;
  // Measured from the start of the drag rather than from the last event, so rounding and
  // resistance don't build up over many events.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // This puts the content exactly on the edge. Clamped movement stops there, while elastic
  // movement gives back a resisted part of the overshoot below; offset points inwards, so
  // subtracting moves outwards.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Bounds v = ViewBounds();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, v.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, v.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  dragging_ = false;
}

// Forgets the saved frame, so changes made while disabled don't raise onValueChanged on the first
// update.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  // Runs only while there is a gap to close or speed left to use, and leaves the content to OnDrag
  // during a drag.
  if (!dragging_ && dt > 0 && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
    Vector2 position = c->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
      float& v = Axis(velocity_, i);
      if (movementType == MovementType::Elastic && Axis(offset, i) != 0) {
        float speed = v;
        float smooth = elasticity;
        // The target is the edge itself, and the current velocity feeds the spring, so a fling
        // that passes the edge slows and returns without a jump in speed.
        Axis(position, i) = SmoothDamp(Axis(position, i), Axis(position, i) + Axis(offset, i), speed, smooth,
                                       std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(speed) < 1) speed = 0;
        v = speed;
      } else if (inertia) {
        // The power of dt makes the decay independent of the frame rate: at 0.135 a speed of 1000
        // falls to 135 after one second, however many frames that took. Speeds below 1 are cut to
        // zero so that the glide ends.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        Axis(position, i) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Inertia may have carried the new position past an edge, so the offset is taken again for
      // the planned move rather than reusing the one from the start of the frame.
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the latest speed, by 0.2 for a frame of 0.02 seconds. One jerky frame counts
    // for little, and holding the pointer still before release lets the fling fade.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
  }
  Vector2 contentSize = c->rect().size();
  if (hasPrev_ && (!(c->anchoredPosition() == prevPosition_) || !(contentSize == prevContentSize_)))
    onValueChanged.Invoke(normalizedPosition());
  // Read again after the event, so a move made by a listener becomes part of the baseline and
  // raises no event of its own next frame.
  prevPosition_ = c->anchoredPosition();
  prevContentSize_ = contentSize;
  hasPrev_ = true;
}

}  // namespace platform
