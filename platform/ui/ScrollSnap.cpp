/*
 * Lays pages side by side on a strip and slides the strip so that one page fills the view. Page i
 * is on show when the strip's x is -i times the view width, and layout, dragging and transitions
 * all use that one mapping. A drag moves the strip directly; its release picks a target page and
 * goes through Select, as GoToScreen does. Select records the two ends of the move and Update
 * carries it out in unscaled time, so paging continues when the game's time scale is zero.
 */
#include "platform/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/Selectable.h"

namespace platform {

RectTransform* ScrollSnap::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

float ScrollSnap::PageStep() const {
  RectTransform* v = viewRect();
  return v ? v->rect().width : 0.0f;
}

int ScrollSnap::ChildCount() const { return content ? content->childCount() : 0; }

void ScrollSnap::AddChild(GameObject* page, int position) {
  RectTransform* strip = content.get();
  if (!page || !strip) return;
  // Clamping first means that a negative position inserts at the front and a large one appends.
  position = std::clamp(position, 0, ChildCount());
  page->transform()->SetParent(strip, false);
  page->transform()->SetSiblingIndex(position);
  Layout();
  Snap();
}

// The strip starts at the view's left edge; page i is centred at step × (i + ½).
void ScrollSnap::Layout() {
  RectTransform* strip = content.get();
  RectTransform* v = viewRect();
  if (!strip || !v) return;
  const Vector2 size = v->rect().size();
  const int count = ChildCount();
  // Anchor and pivot both sit at the left edge, so the strip's anchored x is directly its scroll
  // position, as StripX expects.
  strip->SetAnchors({0, 0.5f}, {0, 0.5f});
  strip->SetPivot({0, 0.5f});
  strip->SetSizeDelta({size.x * static_cast<float>(count), size.y});
  for (int i = 0; i < count; ++i) {
    auto* rt = dynamic_cast<RectTransform*>(strip->GetChild(i));
    if (!rt) continue;
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetAnchoredPosition({size.x * (static_cast<float>(i) + 0.5f), 0});
  }
  // The inner max keeps the upper limit at 0 for an empty strip, since std::clamp needs its low
  // bound not to exceed the high one.
  page_ = std::clamp(page_, 0, std::max(0, count - 1));
}

void ScrollSnap::PlaceStrip(float x) {
  if (RectTransform* strip = content.get()) strip->SetAnchoredPosition({x, strip->anchoredPosition().y});
}

void ScrollSnap::Snap() {
  moving_ = false;
  progress_ = 1;
  PlaceStrip(StripX(page_));
  UpdatePagination();
}

void ScrollSnap::Start() {
  Layout();
  Snap();
}

void ScrollSnap::Select(int page) {
  const int count = ChildCount();
  if (count == 0 || !content) return;
  page = std::clamp(page, 0, count - 1);
  onSelectionChangeStart.Invoke();
  from_ = content->anchoredPosition().x;
  to_ = StripX(page);
  // A transition time of zero starts out complete, and the Update call at the end then finishes
  // the move, with its end event, before Select returns.
  progress_ = transitionTime > 0 ? 0.0f : 1.0f;
  moving_ = true;
  const bool changed = page != page_;
  // Stored before the page event, so a listener that reads CurrentPage already sees the new page
  // while the strip is still on its way.
  page_ = page;
  UpdatePagination();
  if (changed) onSelectionPageChanged.Invoke(page_);
  if (progress_ >= 1) Update();
}

void ScrollSnap::GoToScreen(int page) {
  // Cleared first because Update does nothing during a drag; the rest of that drag is ignored by
  // OnDrag and OnEndDrag.
  dragging_ = false;
  Select(page);
}

void ScrollSnap::Update() {
  if (!moving_ || dragging_) return;
  if (transitionTime > 0) progress_ = std::min(1.0f, progress_ + Time::unscaledDeltaTime() / transitionTime);
  else progress_ = 1;
  // Quadratic ease-out: halfway through the time, 0.5 gives 0.75 of the distance.
  const float eased = 1 - (1 - progress_) * (1 - progress_);
  PlaceStrip(from_ + (to_ - from_) * eased);
  if (progress_ < 1) return;
  moving_ = false;
  onSelectionChangeEnd.Invoke(page_);
}

void ScrollSnap::UpdatePagination() {
  Transform* row = pagination.get();
  if (!row) return;
  // Set without notifying, so a toggle listener that itself calls GoToScreen isn't triggered from
  // here.
  for (int i = 0; i < row->childCount(); ++i)
    if (auto* toggle = row->GetChild(i)->gameObject()->GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(i == page_);
}

void ScrollSnap::OnBeginDrag(PointerEventData& data) {
  RectTransform* strip = content.get();
  if (data.button != InputButton::Left || !strip || ChildCount() == 0) return;
  dragging_ = true;
  // Takes over from a running transition, and the drag begins wherever the strip happens to be.
  moving_ = false;
  dragStartX_ = strip->anchoredPosition().x;
  pointerStartX_ = data.pressPosition.x;
  dragStartTime_ = Time::unscaledTime();
  onSelectionChangeStart.Invoke();
}

// Screen pixels map to the strip through the view's world scale.
void ScrollSnap::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != InputButton::Left) return;
  RectTransform* v = viewRect();
  const float scale = v && v->lossyScale().x != 0 ? v->lossyScale().x : 1.0f;
  const float step = PageStep();
  // The strip may be pulled a quarter page past either end: with three pages of 400, x stays
  // between -900 and 100.
  const float lowest = StripX(ChildCount() - 1) - step * 0.25f;
  PlaceStrip(std::clamp(dragStartX_ + (data.position.x - pointerStartX_) / scale, lowest, step * 0.25f));
}

void ScrollSnap::OnEndDrag(PointerEventData& data) {
  if (!dragging_ || data.button != InputButton::Left) return;
  dragging_ = false;
  RectTransform* strip = content.get();
  const float step = PageStep();
  if (!strip || step <= 0) return;
  const float moved = strip->anchoredPosition().x - dragStartX_;
  // The floor of one millisecond avoids dividing by zero when press and release share a frame.
  const double seconds = std::max(1e-3, Time::unscaledTime() - dragStartTime_);
  const bool flick = std::fabs(moved) / static_cast<float>(seconds) > flickSpeed;
  int target = page_;
  // On a 400 wide page with threshold 0.15, a drag of more than 60 turns it; a shorter one must be
  // fast enough. Moving the strip left shows the next page. The target may fall outside the range,
  // as Select clamps it.
  if (std::fabs(moved) > step * swipeThreshold || (flick && moved != 0)) target += moved < 0 ? 1 : -1;
  Select(target);
}

}  // namespace platform
