#include "platform/ui/Widgets.h"

#include <algorithm>

#include "platform/ui/Input.h"
#include "platform/ui/RichText.h"

namespace platform {

float Widget::finalAlpha() const {
  float a = color.a;
  for (const GameObject* o = gameObject(); o; o = o->parent())
    for (auto* p : o->GetComponents<WidgetPanel>()) a *= p->alpha;
  return a;
}

bool WidgetSprite::MakePixelPerfect() {
  Vector2 size;
  if (!SpriteCatalog::TryGetSize(spriteName, size)) return false;
  SetDimensions(size.x, size.y);
  return true;
}

std::string WidgetLabel::printedText() const { return supportEncoding ? StripColorCodes(text) : text; }

float WidgetLabel::naturalWidth() const {
  ParsedRichText p = ParseRichText(printedText(), static_cast<float>(fontSize), color, false);
  return LayoutRichText(p, 0, 1, static_cast<float>(fontSize), {}, HorizontalAlign::Left, VerticalAlign::Top).width;
}

float WidgetLabel::naturalHeight() const {
  ParsedRichText p = ParseRichText(printedText(), static_cast<float>(fontSize), color, false);
  return LayoutRichText(p, 0, 1, static_cast<float>(fontSize), {}, HorizontalAlign::Left, VerticalAlign::Top).height;
}

void WidgetButton::Awake() {
  RegisterMessage("OnClick", [this] {
    if (isEnabled && isActiveAndEnabled()) onClick.Invoke();
  });
}

void WidgetButtonMessage::Awake() {
  RegisterMessage("OnClick", [this] {
    if (trigger == Trigger::OnClick) Send();
  });
  RegisterMessage("OnPress", [this](const Value& v) {
    bool down = v.value_or(false);
    if ((down && trigger == Trigger::OnPress) || (!down && trigger == Trigger::OnRelease)) Send();
  });
}

void WidgetButtonMessage::Send() {
  if (!isActiveAndEnabled() || functionName.empty()) return;
  GameObject* t = target ? target.get() : gameObject();
  t->SendMessage(functionName, Value{}, SendMessageOptions::DontRequireReceiver);
}

WidgetCamera* WidgetCamera::main() {
  auto cameras = EnabledInSceneOrder<WidgetCamera>();
  return cameras.empty() ? nullptr : cameras.front();
}

bool WidgetCamera::Raycast(Vector2 screen, float reach, RaycastHit& hit) const {
  Camera* cam = camera();
  if (!cam || !cam->enabled()) return false;
  Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  return Physics::Raycast(ray, hit, reach, cam->cullingMask);
}

std::string WidgetCamera::RaycastTag(Vector2 screen, float reach) const {
  RaycastHit hit;
  if (!Raycast(screen, reach, hit)) return {};
  return hit.collider->gameObject()->tag();
}

void WidgetCamera::Update() {
  Camera* cam = camera();
  if (!cam) return;
  bool touch = Input::touchCount() > 0;
  Vector2 pos = touch ? Input::GetTouch(0).position : Vector2(Input::mousePosition());
  bool down = touch ? Input::GetTouch(0).phase == TouchPhase::Began : Input::GetMouseButtonDown(0);
  bool up = touch ? (Input::GetTouch(0).phase == TouchPhase::Ended || Input::GetTouch(0).phase == TouchPhase::Canceled)
                  : Input::GetMouseButtonUp(0);
  float reach = cam->farClipPlane - cam->nearClipPlane;
  if (down) {
    RaycastHit hit;
    pressed_ = Raycast(pos, reach, hit) ? hit.collider->gameObject() : nullptr;
    pressPosition_ = lastPosition_ = pos;
    dragged_ = false;
    if (GameObject* p = pressed_.get()) p->SendMessage("OnPress", Value(true), SendMessageOptions::DontRequireReceiver);
  }
  if (GameObject* p = pressed_.get(); p && !(pos == lastPosition_)) {
    if (!dragged_ && (pos - pressPosition_).sqrMagnitude() >= dragThreshold * dragThreshold) dragged_ = true;
    if (dragged_) p->SendMessage("OnDrag", Value(pos - lastPosition_), SendMessageOptions::DontRequireReceiver);
  }
  lastPosition_ = pos;
  if (up) {
    if (GameObject* p = pressed_.get()) {
      p->SendMessage("OnPress", Value(false), SendMessageOptions::DontRequireReceiver);
      RaycastHit hit;
      bool same = Raycast(pos, reach, hit) && hit.collider->gameObject() == p;
      if (same && !dragged_ && pressed_) p->SendMessage("OnClick", SendMessageOptions::DontRequireReceiver);
    }
    pressed_ = nullptr;
  }
}

}  // namespace platform
