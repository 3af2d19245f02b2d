#pragma once
// A side menu: a panel that slides in from a screen edge and back out. Its
// handle toggles it; the menu first raises onHandleClicked, then picks the
// new state (raising onStateSelected) and slides the panel's anchored
// position to that state's place over `duration` seconds, eased in and out.

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace platform {

class RectTransform;

class SideMenu : public Behaviour {
 public:
  enum class State { Closed = 0, Open = 1 };

  Ref<RectTransform> panel;       // the sliding rectangle (the menu's own by default)
  Vector2 closedPosition;          // anchored position when closed
  Vector2 openPosition;            // anchored position when open
  float duration = 0.3f;
  Event<> onHandleClicked;
  Event<State> onStateSelected;

  State state() const { return state_; }
  bool IsOpen() const { return state_ == State::Open; }
  bool IsMoving() const { return progress_ < 1.0f; }

  // The handle: raises onHandleClicked, then toggles.
  void OnHandle();
  void Open() { Select(State::Open); }
  void Close() { Select(State::Closed); }
  void Toggle() { Select(IsOpen() ? State::Closed : State::Open); }
  // Places the panel in a state at once, without events.
  void Snap(State state);

  void Awake() override;
  void Update() override;

 private:
  void Select(State state);
  void Place(float eased);

  State state_ = State::Closed;
  float progress_ = 1.0f;
  Vector2 from_;
};

}  // namespace platform
