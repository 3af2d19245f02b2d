#pragma once
// A horizontal paging view: pages of the viewport's width side by side on a
// strip (`content`). The player swipes between them; a swipe further than
// `swipeThreshold` of a page, or a flick, moves one page in its direction,
// anything shorter settles back on the nearest page. GoToScreen moves to a
// page over `transitionTime` seconds (unscaled), eased out.
//
// Events: onSelectionChangeStart when a move begins (a drag or GoToScreen),
// onSelectionPageChanged with the new page whenever the selected page changes,
// onSelectionChangeEnd with the page once the strip rests on it.
// The optional `pagination` row holds one Toggle per page; the toggle of the
// selected page is on and the others off.

#include "platform/engine/Event.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class ScrollSnap : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  // The visible window, whose width is the page step; the view's own rect when unset.
  Ref<RectTransform> viewport;
  Ref<Transform> pagination;
  float transitionTime = 0.25f;
  // Part of a page a swipe must cover to turn it.
  float swipeThreshold = 0.15f;
  // Pixels per second above which a shorter swipe still turns the page.
  float flickSpeed = 1200.0f;

  Event<> onSelectionChangeStart;
  Event<int> onSelectionPageChanged;
  Event<int> onSelectionChangeEnd;

  int CurrentPage() const { return page_; }
  int ChildCount() const;
  bool IsMoving() const { return moving_; }
  bool IsDragging() const { return dragging_; }
  float PageStep() const;

  // Inserts page into the strip at position (clamped to 0..ChildCount) and
  // lays the pages out again; the selected page stays on show.
  void AddChild(GameObject* page, int position);
  void AddChild(GameObject* page) { AddChild(page, ChildCount()); }
  // Moves to page (clamped); nothing when there are no pages.
  void GoToScreen(int page);
  void NextScreen() { GoToScreen(page_ + 1); }
  void PreviousScreen() { GoToScreen(page_ - 1); }
  // Places the strip on the selected page at once, without events.
  void Snap();

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void Start() override;
  void Update() override;

 private:
  RectTransform* viewRect() const;
  void Layout();
  void Select(int page);
  void UpdatePagination();
  void PlaceStrip(float x);
  float StripX(int page) const { return -PageStep() * static_cast<float>(page); }

  int page_ = 0;
  bool dragging_ = false;
  bool moving_ = false;
  float from_ = 0, to_ = 0, progress_ = 1;
  float dragStartX_ = 0;
  float pointerStartX_ = 0;
  double dragStartTime_ = 0;
};

}  // namespace platform
