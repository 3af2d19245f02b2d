/*
 * Measures widgets and labels, edits the focused text input, and turns pointer input into named
 * messages. The camera's update finds the collider drawn front-most under a press, remembers its
 * object, and sends it the press, drag, release and click messages; buttons and inputs register
 * handlers for these when they awake. One focus reference is shared by all inputs: a press on an
 * input sets it, while a press elsewhere, Escape, Return or disabling clears it. Text is handled
 * in whole UTF-8 characters, so neither the limit nor Backspace splits a well-formed one.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/Input.h"
#include "platform/ui/RichText.h"

namespace platform {

// Walks from its own object up to the root, so nested panels multiply: a colour alpha of 0.5 under
// two panels of 0.5 gives 0.125.
float Widget::finalAlpha() const {
  float a = color.a;
  for (const GameObject* o = gameObject(); o; o = o->parent())
    for (auto* p : o->GetComponents<WidgetPanel>()) a *= p->alpha;
  return a;
}

bool WidgetSprite::MakePixelPerfect() {
  Vector2 size;
  // An unknown sprite leaves the width and height as they were.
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

// ---- WidgetInput ----

namespace {

// A single reference for all inputs: focusing one takes the focus from the one before it without a
// further call.
Ref<WidgetInput>& Focused() {
  static Ref<WidgetInput> focused;
  return focused;
}

std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length of a UTF-8 sequence: 0xC3 starts two bytes, 0xE2 three. A
    // byte that is no valid lead counts as one character, so the loop always advances.
    std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    // A sequence cut off by the end of the string is taken as far as it goes.
    n = std::min(n, s.size() - i);
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

WidgetInput* WidgetInput::selection() { return Focused().get(); }

void WidgetInput::Select(bool on) {
  if (!on) {
    if (isSelected()) Focused().reset();
    return;
  }
  // An input that is inactive or disabled can't take the focus; one that has it already isn't
  // blanked again.
  if (isSelected() || !isActiveAndEnabled()) return;
  Focused() = this;
  // An empty value also passes this test, but Set then finds no change and raises nothing. A value
  // of two blanks becomes empty and raises onChange.
  if (std::all_of(value.begin(), value.end(), [](char c) { return c == ' '; })) Set("");
}

void WidgetInput::Awake() {
  RegisterMessage("OnPress", [this](const Value& down) {
    if (down.value_or(false)) Select(true);
  });
}

void WidgetInput::SetValue(std::string text) { Set(std::move(text)); }

void WidgetInput::Set(std::string text) {
  std::string kept;
  int n = 0;
  // The limit counts characters, not bytes: with a limit of 2, "aéb" keeps "aé", which is three
  // bytes.
  for (const std::string& c : Characters(text)) {
    if (characterLimit > 0 && n >= characterLimit) break;
    kept += c;
    ++n;
  }
  const bool changed = kept != value;
  value = std::move(kept);
  // The label is brought up to date before onChange is raised, so listeners find the value and the
  // label in step.
  Refresh();
  if (changed) onChange.Invoke();
}

void WidgetInput::Refresh() {
  WidgetLabel* l = label.get();
  if (!l) return;
  l->text = value;
  if (l->width <= 0 || l->naturalWidth() <= static_cast<float>(l->width)) return;
  // Wider than the label: the end of the text, where the typing is.
  const std::vector<std::string> chars = Characters(value);
  // Drops one more leading character each round until the rest fits. naturalWidth measures the
  // label's own text, so each tail has to be assigned before it is measured. The last character
  // stays even when it alone is too wide.
  for (std::size_t from = 1; from < chars.size(); ++from) {
    std::string tail;
    for (std::size_t i = from; i < chars.size(); ++i) tail += chars[i];
    l->text = tail;
    if (l->naturalWidth() <= static_cast<float>(l->width)) return;
  }
}

void WidgetInput::Update() {
  if (!isSelected()) return;
  // Escape keeps the value as edited so far and drops whatever was typed in this same frame.
  if (Input::GetKeyDown(KeyCode::Escape)) {
    Select(false);
    return;
  }
  bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
  // The frame's characters are applied to a copy, so several keys in one frame raise onChange at
  // most once.
  std::string text = value;
  for (const std::string& c : Characters(Input::inputString())) {
    if (c == "\b") {
      std::vector<std::string> chars = Characters(text);
      if (!chars.empty()) chars.pop_back();
      text.clear();
      for (const auto& k : chars) text += k;
    } else if (c == "\n" || c == "\r") {
      submit = true;
    } else if (c.size() > 1 || static_cast<unsigned char>(c[0]) >= 0x20) {
      text += c;  // one line: no tabs or other control characters
    }
  }
  // Stored before Submit, so onSubmit listeners read a value that includes this frame's typing.
  if (text != value) Set(std::move(text));
  if (submit) {
    Submit();
    Select(false);
  }
}

void WidgetInput::OnDisable() { Select(false); }

// ---- buttons ----

void WidgetButton::Awake() {
  RegisterMessage("OnClick", [this] {
    if (isEnabled && isActiveAndEnabled()) onClick.Invoke();
  });
}

void WidgetButtonMessage::Awake() {
  // The trigger is read when the message arrives, so it may be changed after Awake.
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

namespace {

// Where a widget is drawn in the toolkit's order: its panel's depth, then its own.
std::pair<int, int> DrawOrder(const Widget& w) {
  // Pairs compare the panel's depth first: {1, 0} lies above {0, 99}.
  const WidgetPanel* panel = w.panel();
  return {panel ? panel->depth : 0, w.depth};
}

// Where a collider's object is drawn: its own widget's place, else its
// lowest widget's (a button drawn by its children), else the bottom of its
// panel (a bare blocker).
std::pair<int, int> DrawOrder(const GameObject& object) {
  if (auto* own = object.GetComponent<Widget>(); own && own->enabled()) return DrawOrder(*own);
  std::optional<std::pair<int, int>> lowest;
  for (const Widget* w : object.GetComponentsInChildren<Widget>())
    if (w->enabled() && (!lowest || DrawOrder(*w) < *lowest)) lowest = DrawOrder(*w);
  if (lowest) return *lowest;
  const WidgetPanel* panel = object.GetComponentInParent<WidgetPanel>(true);
  // The smallest int puts a bare blocker under the widgets of its own panel, yet still above those
  // of panels with a lower depth.
  return {panel ? panel->depth : 0, std::numeric_limits<int>::min()};
}

}  // namespace

bool WidgetCamera::Raycast(Vector2 screen, float reach, RaycastHit& hit) const {
  Camera* cam = camera();
  if (!cam || !cam->enabled()) return false;
  Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  // The collider drawn front-most takes the press, as the toolkit draws by
  // depth and not by distance: a window drawn over another takes the presses
  // where it shows. Of colliders drawn at the same depth the nearest.
  const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, reach, cam->cullingMask);
  const RaycastHit* best = nullptr;
  std::pair<int, int> bestOrder;
  for (const RaycastHit& h : hits) {
    const std::pair<int, int> order = DrawOrder(*h.collider->gameObject());
    // Strictly greater, so of hits with the same order the one listed first is kept.
    if (!best || order > bestOrder) {
      best = &h;
      bestOrder = order;
    }
  }
  if (!best) return false;
  hit = *best;
  return true;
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
  // While a finger is down the first touch replaces the mouse for position, press and release
  // alike.
  Vector2 pos = touch ? Input::GetTouch(0).position : Vector2(Input::mousePosition());
  bool down = touch ? Input::GetTouch(0).phase == TouchPhase::Began : Input::GetMouseButtonDown(0);
  bool up = touch ? (Input::GetTouch(0).phase == TouchPhase::Ended || Input::GetTouch(0).phase == TouchPhase::Canceled)
                  : Input::GetMouseButtonUp(0);
  float reach = cam->farClipPlane - cam->nearClipPlane;
  if (down) {
    RaycastHit hit;
    // A press that hits nothing leaves this null, and the drag, release and click steps below are
    // then skipped.
    pressed_ = Raycast(pos, reach, hit) ? hit.collider->gameObject() : nullptr;
    // A press anywhere but on the input being edited ends its edit (a press
    // on an input focuses it, by its "OnPress").
    if (WidgetInput* focused = WidgetInput::selection(); focused && focused->gameObject() != pressed_.get())
      focused->Select(false);
    // Setting both positions keeps the press frame itself from counting as a move.
    pressPosition_ = lastPosition_ = pos;
    dragged_ = false;
    if (GameObject* p = pressed_.get()) p->SendMessage("OnPress", Value(true), SendMessageOptions::DontRequireReceiver);
  }
  if (GameObject* p = pressed_.get(); p && !(pos == lastPosition_)) {
    // Compares squared lengths: with a threshold of 10, a move of (6, 8) from the press point
    // gives 100 and starts the drag. Once set, the flag holds until the next press, so moving back
    // doesn't restore the click.
    if (!dragged_ && (pos - pressPosition_).sqrMagnitude() >= dragThreshold * dragThreshold) dragged_ = true;
    if (dragged_) p->SendMessage("OnDrag", Value(pos - lastPosition_), SendMessageOptions::DontRequireReceiver);
  }
  lastPosition_ = pos;
  if (up) {
    if (GameObject* p = pressed_.get()) {
      // The release goes out before the click. The ray is cast again after it, so the click
      // depends on what lies under the pointer once the release handlers have run, and pressed_ is
      // tested again for the same reason.
      p->SendMessage("OnPress", Value(false), SendMessageOptions::DontRequireReceiver);
      RaycastHit hit;
      bool same = Raycast(pos, reach, hit) && hit.collider->gameObject() == p;
      if (same && !dragged_ && pressed_) p->SendMessage("OnClick", SendMessageOptions::DontRequireReceiver);
    }
    pressed_ = nullptr;
  }
}

}  // namespace platform
