/*
 * Implements the interactive controls: a base that tracks pointer and selection state, and the
 * button, toggle, toggle group and slider built on it. Event handlers change a few flags, and
 * ApplyTransition then derives a single state from them and repaints the target graphic. Toggles
 * in a group call back and forth with it: a toggle stores its new value first, then the group
 * switches the others off through the same Set. A slider funnels changes to its value through
 * Slider::Set, which clamps it, moves the parts and notifies, in that order.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace platform {

// ------------------------------------------------------------- Selectable

void Selectable::Awake() {
  // A graphic assigned beforehand is kept; the object's own one is just the fallback.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  if (!value) {
    // A disabled control lets go of the selection.
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
  }
  ApplyTransition();
}

// Both the control's own flag and the canvas groups around it must allow interaction, so this can
// be false after SetInteractable(true).
bool Selectable::IsInteractable() const { return interactable_ && CanvasGroups::AllowInteraction(gameObject()); }

// The order of the tests sets the priority: a pressed control under the pointer shows Pressed, and
// a selected one stays Selected while hovered.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Leaves out requests made while the event system is already changing the selection, so a
  // selection callback can't start a nested change. hasSelection_ isn't touched here; OnSelect
  // sets it.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnDisable() {
  // All three flags are dropped, so a control that is enabled again doesn't come back looking
  // pressed, hovered or selected.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  ApplyTransition();
}

void Selectable::ApplyTransition() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  SelectionState s = currentSelectionState();
  if (transition == Transition::ColorTint) {
    Color c = s == SelectionState::Highlighted ? colors.highlightedColor
              : s == SelectionState::Pressed   ? colors.pressedColor
              : s == SelectionState::Selected  ? colors.selectedColor
              : s == SelectionState::Disabled  ? colors.disabledColor
                                               : colors.normalColor;
    // The tint is replaced rather than multiplied into the old one, so repeated calls don't darken
    // the graphic step by step.
    g->tintColor = c * colors.colorMultiplier;
  } else if (transition == Transition::SpriteSwap) {
    if (Image* img = image()) {
      img->overrideSprite = s == SelectionState::Highlighted ? spriteState.highlightedSprite
                            : s == SelectionState::Pressed   ? spriteState.pressedSprite
                            : s == SelectionState::Selected  ? spriteState.selectedSprite
                            : s == SelectionState::Disabled  ? spriteState.disabledSprite
                                                             : std::string();
    }
  }
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  if (IsInteractable()) Select();
  // Set even when the control isn't interactable; Disabled is tested first, so the press stays
  // unseen until interaction is allowed again.
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  ApplyTransition();
}

// ------------------------------------------------------------------ Button

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  Press();
}

void Button::Press() {
  // Checked here rather than in the click handler, so a press made from code obeys the same
  // conditions.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ------------------------------------------------------------- ToggleGroup

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // Registering twice is harmless: SetGroup and OnEnable can both add the same toggle.
  for (auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Also sweeps out references whose toggle no longer exists.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; }),
                 toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Works on a copy because a value callback may enable, disable or regroup toggles, which edits
  // toggles_ and would invalidate the loop.
  auto copy = toggles_;
  for (auto& t : copy)
    if (t && t.get() != toggle) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Without this, the last toggle to go off would find no other one on and switch itself back on
  // in Toggle::Set. The group's own setting is restored after the loop.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& t : copy)
    if (t) t->Set(false, sendCallback);
  allowSwitchOff = old;
}

// ------------------------------------------------------------------ Toggle

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaves the old group before joining the new one, so the toggle isn't listed in both. An
  // inactive toggle only stores the group and registers in OnEnable.
  if (group_) group_->UnregisterToggle(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  if (group_) group_->RegisterToggle(this);
  ShowGraphic();
  Selectable::OnEnable();
}

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  bool before = isOn_;
  // Must be stored before the group is asked. When this toggle turns on, the others going off then
  // find one still on and accept it; stored later, each would switch itself back on.
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The last toggle on in a group that may not be all off stays on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      // Turning off the only active toggle ends here: the value returns to true, equals before,
      // and so raises no event.
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  ShowGraphic();
  if (sendCallback && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  // Only alpha changes, so the mark keeps its colour while hidden.
  if (Graphic* g = graphic.get()) g->tintColor.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

// ------------------------------------------------------------------ Slider

float Slider::ClampValue(float v) const {
  // The limits are sorted first, so a slider whose minimum exceeds its maximum still clamps to the
  // span between them.
  float c = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::nearbyint(c) : c;  // halves to even
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  // The visuals are refreshed separately because Set returns early when the value is unchanged,
  // although its place in the range has moved: 5 in 0 to 10 sits at 0.5, but at 0.25 once the
  // maximum is 20.
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool sendCallback) {
  float next = ClampValue(v);
  // Compares after clamping, so dragging on past an end raises no further events.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range has no meaningful fraction, so it reads as 0.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

// Places fill and handle through their anchors on the sliding axis alone, so they follow when the
// track is resized. At 0.25 the fill spans 0 to 0.25 and the handle sits at 0.25; in a reversed
// direction the fill spans 0.75 to 1 and the handle sits at 0.75.
void Slider::UpdateVisuals() {
  bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  float n = normalizedValue();
  auto place = [&](RectTransform* rt, bool isFill) {
    Vector2 amin = rt->anchorMin(), amax = rt->anchorMax();
    float lo = isFill ? (reverse ? 1.0f - n : 0.0f) : (reverse ? 1.0f - n : n);
    float hi = isFill ? (reverse ? 1.0f : n) : lo;
    if (horizontal) {
      amin.x = lo;
      amax.x = hi;
    } else {
      amin.y = lo;
      amax.y = hi;
    }
    rt->SetAnchors(amin, amax);
  };
  if (RectTransform* f = fillRect.get()) place(f, true);
  if (RectTransform* h = handleRect.get()) place(h, false);
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform* area = nullptr;
  // The handle's parent comes first because the handle travels within it, so the pointer and the
  // handle's anchor share one scale. The fill's parent and then the slider itself stand in when it
  // is absent.
  if (RectTransform* h = handleRect.get()) area = dynamic_cast<RectTransform*>(h->parent());
  if (!area) if (RectTransform* f = fillRect.get()) area = dynamic_cast<RectTransform*>(f->parent());
  if (!area) area = dynamic_cast<RectTransform*>(transform());
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, data.pressEventCamera(), local))
    return;
  Rect r = area->rect();
  bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // Fraction of the area measured from its left or bottom edge; a side without size gives 0
  // instead of a division by zero.
  float t = horizontal ? (r.width > 0 ? (local.x - r.xMin()) / r.width : 0.0f)
                       : (r.height > 0 ? (local.y - r.yMin()) / r.height : 0.0f);
  t = Mathf::Clamp01(t);
  // Reversed here just as in UpdateVisuals, so the handle lands under the pointer: pressing at
  // 0.75 of a right-to-left track gives 0.25.
  SetNormalizedValue(reverse ? 1.0f - t : t);
}

// Creates the child objects for the current direction, so direction must be set beforehand: the
// anchors across the track are chosen here, and UpdateVisuals only moves those along it.
void Slider::BuildParts(const SliderLook& look) {
  auto* own = dynamic_cast<RectTransform*>(transform());
  if (!own) return;
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const Rect r = own->rect();
  // Without a given length the handle is as long as the track is thick, measured once at this
  // moment.
  const float handle = look.handleLength > 0 ? look.handleLength : (horizontal ? r.height : r.width);
  auto part = [](GameObject* parent, const char* name, Vector2 min, Vector2 max, Vector2 sizeDelta) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetAnchors(min, max);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition({});
    return rt;
  };
  auto image = [](RectTransform* rt, const std::string& sprite, bool takesTouches) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = sprite;
    img->raycastTarget = takesTouches;
    return img;
  };
  // The track is the drag area: the event system hits it and hands the press
  // to the slider above it.
  image(part(gameObject(), "Background", {0, 0}, {1, 1}, {}), look.track, true);
  RectTransform* fillArea = part(gameObject(), "Fill Area", {0, 0}, {1, 1}, {});
  // With a zero size delta the fill's extent comes from its anchors alone, so it starts empty and
  // stretches across the track.
  RectTransform* fill = part(fillArea->gameObject(), "Fill", {0, 0}, horizontal ? Vector2{0, 1} : Vector2{1, 0}, {});
  image(fill, look.fill, false);
  // The handle's centre runs from end to end of the track, less half its
  // length at each end.
  const Vector2 inset = horizontal ? Vector2{-handle, 0} : Vector2{0, -handle};
  RectTransform* slideArea = part(gameObject(), "Handle Slide Area", {0, 0}, {1, 1}, inset);
  RectTransform* knob = part(slideArea->gameObject(), "Handle", {0, 0}, {0, 1},
                             horizontal ? Vector2{handle, 0} : Vector2{0, handle});
  // The knob was created for a horizontal track; a vertical one needs it stretched across the
  // width instead.
  if (!horizontal) knob->SetAnchors({0, 0}, {1, 0});
  targetGraphic = image(knob, look.handle, true);
  fillRect = fill;
  handleRect = knob;
  // The references are assigned just above because this call reaches the parts through them.
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
  // Tested before the base handler, so a slider that can't be used records no press. The value
  // jumps to the pressed point without waiting for a drag.
  if (!isActiveAndEnabled() || !IsInteractable() || data.button != InputButton::Left) return;
  Selectable::OnPointerDown(data);
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !IsInteractable() || data.button != InputButton::Left) return;
  UpdateDrag(data);
}

}  // namespace platform
