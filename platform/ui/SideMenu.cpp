/*
 * Slides a panel between two anchored positions: a change of state records the start point and
 * resets the progress, and each frame's update advances it and places the panel until it reaches
 * 1.
 */
#include "platform/ui/SideMenu.h"

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SideMenu::Awake() {
  if (!panel) panel = dynamic_cast<RectTransform*>(transform());
  Snap(state_);
}

void SideMenu::OnHandle() {
  onHandleClicked.Invoke();
  Toggle();
}

void SideMenu::Snap(State state) {
  state_ = state;
  progress_ = 1.0f;
  from_ = IsOpen() ? openPosition : closedPosition;
  Place(1.0f);
}

void SideMenu::Select(State state) {
  if (state == state_) return;
  RectTransform* rt = panel.get();
  // Starting from where the panel is now lets a reversal in mid-slide go on without a jump.
  from_ = rt ? rt->anchoredPosition() : Vector2{};
  state_ = state;
  progress_ = duration > 0 ? 0.0f : 1.0f;
  if (progress_ >= 1.0f) Place(1.0f);
  onStateSelected.Invoke(state);
}

void SideMenu::Update() {
  if (progress_ >= 1.0f) return;
  progress_ = Mathf::Clamp01(progress_ + Time::deltaTime() / duration);
  const float p = progress_;
  // Smoothstep: a progress of 0.25 gives 0.0625 * 2.5 = 0.15625.
  Place(p * p * (3 - 2 * p));
}

void SideMenu::Place(float eased) {
  RectTransform* rt = panel.get();
  if (!rt) return;
  const Vector2 to = IsOpen() ? openPosition : closedPosition;
  rt->SetAnchoredPosition({from_.x + (to.x - from_.x) * eased, from_.y + (to.y - from_.y) * eased});
}

}  // namespace platform
