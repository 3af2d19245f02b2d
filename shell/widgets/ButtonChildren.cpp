/*
 * Makes child graphics follow the state number of a button or toggle. Each frame the followers
 * read CurrentState from the parent and pass it to Follow, which picks a colour and moves the
 * graphic toward it. The image swap does the same with scale and sprite, and the marker of a
 * button is set once after a delay. Without a parent reference the colour followers do nothing.
 */
#include "shell/widgets/ButtonChildren.h"

#include "platform/engine/Chain.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/RichText.h"
#include "shell/widgets/ButtonOpenState.h"

using namespace platform;

Color StateColors::Pick(int state) const {
  switch (state) {
    case 1: return highlightedColor;
    case 2: return pressedColor;
    case 3: return selectedColor;
    case 4: return disableColor;
    default: return normalColor;
  }
}

void StateColorFollower::Follow(int state) {
  Graphic* g = m_target.get();
  if (!g) return;
  const Color want = Pick(state);
  if (smoothTime != 0) {
    Color c = g->color;
    // The m_ fields carry each channel's speed from one frame to the next; sharing or resetting
    // them would make the fade jerk.
    c.r = SmoothDamp(c.r, want.r, m_red, smoothTime);
    c.g = SmoothDamp(c.g, want.g, m_green, smoothTime);
    c.b = SmoothDamp(c.b, want.b, m_blue, smoothTime);
    c.a = SmoothDamp(c.a, want.a, m_alpha, smoothTime);
    g->color = c;
  } else {
    g->color = want;
  }
}

namespace {
// Looks only at the direct parent, not further up; null for a root object.
template <class P> P* OnParentObject(Component* c) {
  Transform* parent = c->transform()->parent();
  return parent ? parent->GetComponent<P>() : nullptr;
}
}  // namespace

// The parent is not looked up here: until SetupParent runs or parentBtn is assigned, SetState
// returns early.
void UGUIButtonChild::Awake() {
  m_target = GetComponent<Graphic>();
  text = GetComponent<RichTextLabel>();
}

void UGUIButtonChild::SetupParent() { parentBtn = OnParentObject<ButtonOpenState>(this); }

void UGUIButtonChild::SetState() {
  ButtonOpenState* parent = parentBtn.get();
  if (!parent) return;
  const int state = parent->CurrentState();
  // Fonts switch only when both names are given; with one missing the label could not be switched
  // back.
  if (RichTextLabel* label = text.get(); label && !disableFont.empty() && !otherFont.empty())
    label->font = state == 4 ? disableFont : otherFont;
  Follow(state);
}

void UGUIButtonChildText::Awake() {
  m_target = GetComponent<Graphic>();
  text = GetComponent<Text>();
}

void UGUIButtonChildText::SetupParent() { parentBtn = OnParentObject<ButtonOpenState>(this); }

void UGUIButtonChildText::Update() {
  if (ButtonOpenState* parent = parentBtn.get()) Follow(parent->CurrentState());
}

void UGUIToggleChild::Awake() {
  m_target = GetComponent<Graphic>();
  m_toggleState = OnParentObject<ToggleOpenState>(this);
}

void UGUIToggleChild::Update() {
  if (ToggleOpenState* parent = m_toggleState.get()) Follow(parent->CurrentState());
}

void UGUIButtonChildImageSwap::Update() {
  ButtonOpenState* parent = parentButton.get();
  // Without a parent the scale settles at normalScale, while the sprite is left alone.
  const int state = parent ? parent->CurrentState() : 0;
  if (useSize) {
    Vector2 want = normalScale;
    switch (state) {
      case 1: want = highLightScale; break;
      case 2: want = pressedScale; break;
      case 3: want = selectedScale; break;
      case 4: want = disabledScale; break;
      default: break;
    }
    const Vector3 s = transform()->localScale();
    const Vector2 now = SmoothDamp(Vector2{s.x, s.y}, want, m_refV, smoothTime, 100.0f);
    transform()->SetLocalScale({now.x, now.y, 0});
  }
  // Written only on a change, so a sprite set from elsewhere lasts until the next state.
  // currentState starts at −1, which makes the first state count as a change.
  if (useSwap && parent && state != currentState) {
    currentState = state;
    const std::string* sprite = nullptr;
    switch (state) {
      case 0: sprite = &normal; break;
      case 1: sprite = &highLight; break;
      case 2: sprite = &pressed; break;
      case 3: sprite = &selected; break;
      case 4: sprite = &disabled; break;
      default: break;
    }
    if (sprite)
      if (Image* img = image.get()) img->sprite = *sprite;
  }
}

// Needs normal and highLight filled in first, and overwrites the other three names.
void UGUIButtonChildImageSwap::FillAuto() {
  selected = normal;
  disabled = normal;
  pressed = highLight;
}

void ButtonCheckAndEnabler::OnEnable() {
  // Both references are read after the wait, so values assigned in the meantime count. A button
  // that changes later does not move the marker until the next enable.
  StartChain(this).Wait(0.1f).Call([this] {
    Button* b = target.get();
    GameObject* marker = enableTarget.get();
    if (b && marker) marker->SetActive(!b->IsInteractable());
  });
}
