#include "app/lib/TouchWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <utility>
#include <sstream>

#include "platform/engine/Scene.h"
#include "shell/popup/PopupManager.h"
#include "table/GamePopupManager.h"
#include "platform/services/Json.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widgets.h"

namespace app::touch {

using platform::GameObject;
using platform::Vector2;

namespace {

bool IsUnder(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// A rectangle of the UI toolkit: one under a canvas.
platform::RectTransform* UiRect(const GameObject& object) {
  return object.GetComponentInParent<platform::Canvas>(true) ? object.GetComponent<platform::RectTransform>() : nullptr;
}

// The camera a canvas is seen through (null for an overlay canvas).
const platform::Camera* CanvasCamera(const GameObject& object) {
  auto* canvas = object.GetComponentInParent<platform::Canvas>(true);
  const platform::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  return root && root->renderMode != platform::RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
}

// The sprite toolkit's camera that takes presses on the object's box
// collider, or null when the object is not one of that toolkit's.
platform::WidgetCamera* SpriteToolkitCamera(const GameObject& object) {
  auto* collider = object.GetComponent<platform::BoxCollider>();
  platform::WidgetCamera* widgets = platform::WidgetCamera::main();
  if (!collider || !widgets || !widgets->camera()) return nullptr;
  return widgets->camera()->cullingMask & (1 << object.layer()) ? widgets : nullptr;
}

// Whether a graphic at or under the UI control takes presses where it lies,
// covered or not: active, a tap target, and let through by its canvas groups
// and masks. A clear graphic counts: it still takes the touch.
bool TakesPresses(const GameObject& control) {
  for (auto* g : control.GetComponentsInChildren<platform::Graphic>()) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    auto* canvas = g->canvas();
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    auto* rect = g->rectTransform();
    if (!rect) continue;
    platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const platform::Vector3 mid{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                                (corners[0].z + corners[2].z) / 2};
    const platform::Camera* camera = CanvasCamera(*g->gameObject());
    if (g->Raycast(platform::RectTransformUtility::WorldToScreenPoint(camera, mid), camera)) return true;
  }
  return false;
}

// Whether a world object takes presses through the event system: a
// component of its own answers a press, click or drag.
bool HandlesPointer(const GameObject& object) {
  for (auto& c : object.components()) {
    auto* b = dynamic_cast<platform::Behaviour*>(c.get());
    if (b && !b->enabled()) continue;
    if (auto* s = dynamic_cast<platform::Selectable*>(c.get())) {
      if (s->IsInteractable()) return true;
      continue;
    }
    if (dynamic_cast<platform::IPointerClickHandler*>(c.get()) || dynamic_cast<platform::IPointerDownHandler*>(c.get()) ||
        dynamic_cast<platform::IBeginDragHandler*>(c.get()))
      return true;
  }
  return false;
}

// Whether a sprite-toolkit object answers its camera's messages.
bool HandlesWidgetMessages(const GameObject& object) {
  if (auto* button = object.GetComponent<platform::WidgetButton>(); button && button->enabled() && !button->isEnabled)
    return false;
  for (auto& c : object.components()) {
    auto* b = dynamic_cast<platform::Behaviour*>(c.get());
    if (b && !b->enabled()) continue;
    if (c->HasMessage("OnClick") || c->HasMessage("OnPress") || c->HasMessage("OnDrag")) return true;
  }
  return false;
}

// The control a press on the object goes to: the object itself, or the
// nearest control holding it (a toggle holds its word).
const GameObject* Holder(const GameObject& target) {
  for (const GameObject* o = &target; o; o = o->parent())
    if (o->GetComponent<platform::Selectable>() || o->GetComponent<platform::InputField>() ||
        o->GetComponent<platform::WidgetButton>())
      return o;
  return &target;
}

// The object's place on the screen, lower left and upper right: its
// rectangle (UI toolkit) or its box collider (sprite toolkit).
std::optional<std::pair<Vector2, Vector2>> ScreenRect(const GameObject& object) {
  auto* rect = UiRect(object);
  if (!rect) {
    platform::WidgetCamera* widgets = SpriteToolkitCamera(object);
    if (!widgets) return std::nullopt;
    const auto* box = object.GetComponent<platform::BoxCollider>();
    const platform::Vector3 half{box->size.x / 2, box->size.y / 2, 0};
    const platform::Vector3 a = widgets->camera()->WorldToScreenPoint(
        object.transform()->TransformPoint({box->center.x - half.x, box->center.y - half.y, box->center.z}));
    const platform::Vector3 b = widgets->camera()->WorldToScreenPoint(
        object.transform()->TransformPoint({box->center.x + half.x, box->center.y + half.y, box->center.z}));
    return std::pair{Vector2{std::min(a.x, b.x), std::min(a.y, b.y)}, Vector2{std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  platform::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const platform::Camera* camera = CanvasCamera(object);
  const Vector2 a = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Vector2 b = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  return std::pair{Vector2{std::min(a.x, b.x), std::min(a.y, b.y)}, Vector2{std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool CoversScreen(const GameObject& object) {
  auto r = ScreenRect(object);
  return r && r->first.x <= 1 && r->first.y <= 1 && r->second.x >= platform::Screen::width() - 1 &&
         r->second.y >= platform::Screen::height() - 1;
}

// What the UI toolkit's event system hits at the point, front first.
std::vector<platform::RaycastResult> UiHitsAt(Vector2 at) {
  std::vector<platform::RaycastResult> hits;
  if (auto* events = platform::EventSystem::current()) {
    platform::PointerEventData probe;
    probe.position = at;
    events->RaycastAll(probe, hits);
  }
  return hits;
}

// Whether the press at the point goes first to a layer over the whole
// screen (a window's dim or close area, a fade, a blocker): a window shown
// over the scene covers the control on purpose. A cover in front of such a
// layer is a cover all the same.
// A window's dim: a layer over the screen that is drawn, a quarter opaque
// or more (a clear blocker hides nothing).
bool Dims(const GameObject& object) {
  const auto* g = object.GetComponent<platform::Graphic>();
  return g && g->enabled() && g->color.a >= 0.25f && CoversScreen(object);
}

bool BeneathAScreenLayer(const GameObject& control, Vector2 at, const GameObject* holder) {
  const GameObject* front = FrontMostAt(control, at);
  if (front && !IsUnder(front, holder) && CoversScreen(*front)) return true;
  if (SpriteToolkitCamera(control)) return false;
  // Dimmed by a window's layer drawn in front of it, whatever the window
  // puts in front of that layer.
  for (const auto& hit : UiHitsAt(at)) {
    const GameObject* o = hit.gameObject.get();
    if (!o || IsUnder(o, holder)) return false;
    if (Dims(*o)) return true;
  }
  return false;
}

// A UI object whose own component answers a press, click or drag (not a
// control of the toolkit's, which is gathered as one).
bool HandlesUiPointer(const GameObject& object) {
  if (object.GetComponent<platform::Selectable>() || object.GetComponent<platform::InputField>()) return false;
  for (auto& c : object.components()) {
    auto* b = dynamic_cast<platform::Behaviour*>(c.get());
    if (b && !b->enabled()) continue;
    if (dynamic_cast<platform::IPointerClickHandler*>(c.get()) || dynamic_cast<platform::IPointerDownHandler*>(c.get()))
      return true;
  }
  return false;
}

// The nearest control at or above an object hit, in the toolkit it was hit in.
const GameObject* ControlHolding(const GameObject* hit, bool spriteToolkit) {
  for (const GameObject* o = hit; o; o = o->parent()) {
    if (spriteToolkit) {
      if (auto* button = o->GetComponent<platform::WidgetButton>()) return button->isEnabled ? o : nullptr;
      if (o->GetComponent<platform::BoxCollider>() && HandlesWidgetMessages(*o)) return o;
      continue;
    }
    if (auto* s = o->GetComponent<platform::Selectable>()) {
      if (s->IsInteractable()) return o;
      continue;
    }
    if (o->GetComponent<platform::InputField>() || HandlesUiPointer(*o)) return o;
    if (!UiRect(*o) && HandlesPointer(*o)) return o;
  }
  return nullptr;
}

}  // namespace

bool CoversTheScreen(const GameObject& object) { return CoversScreen(object); }

const GameObject* TopPopup() {
  if (GamePopupManager::OpenCount() > 0)
    if (GamePopupBase* top = GamePopupManager::Top()) return top->gameObject();
  if (PopupManager::IsExist())
    if (auto* manager = PopupManager::Instance(); manager && manager->ActiveCount() > 0)
      return manager->FindPopup(manager->ActiveTopName());
  return nullptr;
}

std::optional<Vector2> CentreOf(const GameObject& object) {
  if (UiRect(object)) return PressPoint(object);
  if (SpriteToolkitCamera(object)) return PressPoint(object);
  if (platform::WidgetCamera* widgets = platform::WidgetCamera::main();
      widgets && widgets->camera() && (widgets->camera()->cullingMask & (1 << object.layer())) &&
      object.GetComponent<platform::Widget>()) {
    const platform::Vector3 at = widgets->camera()->WorldToScreenPoint(object.transform()->position());
    return Vector2{at.x, at.y};
  }
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return std::nullopt;
  const platform::Vector3 at = camera->WorldToScreenPoint(object.transform()->position());
  return Vector2{at.x, at.y};
}

std::vector<const GameObject*> ControlsAt(Vector2 at) {
  std::vector<const GameObject*> out;
  if (const std::vector<platform::RaycastResult> hits = UiHitsAt(at); !hits.empty())
    if (const GameObject* c = ControlHolding(hits.front().gameObject.get(), false)) out.push_back(c);
  if (platform::WidgetCamera* widgets = platform::WidgetCamera::main(); widgets && widgets->camera()) {
    const platform::Camera* cam = widgets->camera();
    platform::RaycastHit hit;
    if (widgets->Raycast(at, cam->farClipPlane - cam->nearClipPlane, hit) && hit.collider)
      if (const GameObject* c = ControlHolding(hit.collider->gameObject(), true)) out.push_back(c);
  }
  return out;
}

bool OnScreen(Vector2 at) {
  return at.x >= 0 && at.y >= 0 && at.x < platform::Screen::width() && at.y < platform::Screen::height();
}

std::string PathOf(const GameObject* object) {
  if (!object) return "";
  std::string path = object->name();
  for (const GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

std::optional<Vector2> PressPoint(const GameObject& object) {
  if (auto* rect = UiRect(object)) {
    platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const platform::Vector3 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                                   (corners[0].z + corners[2].z) / 2};
    return platform::RectTransformUtility::WorldToScreenPoint(CanvasCamera(object), centre);
  }
  if (platform::WidgetCamera* widgets = SpriteToolkitCamera(object)) {
    const auto* box = object.GetComponent<platform::BoxCollider>();
    const platform::Vector3 at = widgets->camera()->WorldToScreenPoint(object.transform()->TransformPoint(box->center));
    return Vector2{at.x, at.y};
  }
  const platform::Camera* camera = platform::Camera::main();
  if (!camera || (!object.GetComponent<platform::Collider2D>() && !object.GetComponent<platform::Collider>()))
    return std::nullopt;
  const platform::Vector3 at = camera->WorldToScreenPoint(object.transform()->position());
  return Vector2{at.x, at.y};
}

GameObject* FrontMostAt(const GameObject& target, Vector2 at) {
  if (platform::WidgetCamera* widgets = SpriteToolkitCamera(target)) {
    const platform::Camera* cam = widgets->camera();
    platform::RaycastHit hit;
    if (!widgets->Raycast(at, cam->farClipPlane - cam->nearClipPlane, hit) || !hit.collider) return nullptr;
    return hit.collider->gameObject();
  }
  const std::vector<platform::RaycastResult> hits = UiHitsAt(at);
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

std::string WhyMissed(const GameObject& target, Vector2 at) {
  if (!OnScreen(at)) {
    char where[64];
    std::snprintf(where, sizeof where, "outside the screen (%.0f, %.0f)", at.x, at.y);
    return where;
  }
  const GameObject* front = FrontMostAt(target, at);
  if (!front) return "covered (nothing is hit there)";
  if (!IsUnder(front, Holder(target))) return "covered by \"" + PathOf(front) + "\"";
  return "";
}

bool ClicksOnRelease(const GameObject& target) {
  const GameObject* holder = Holder(target);
  if (!SpriteToolkitCamera(*holder)) return true;
  return holder->GetComponent<platform::WidgetButton>() || HandlesWidgetMessages(*holder);
}

std::optional<Vector2> VisiblePoint(const GameObject& target, Vector2 centre) {
  if (WhyMissed(target, centre).empty()) return centre;
  // The object's place on the screen: its rectangle, or its box collider's.
  const std::optional<std::pair<Vector2, Vector2>> place = ScreenRect(target);
  if (!place) return std::nullopt;
  for (float fy : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
    for (float fx : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
      const Vector2 at{place->first.x + (place->second.x - place->first.x) * fx,
                       place->first.y + (place->second.y - place->first.y) * fy};
      if (WhyMissed(target, at).empty()) return at;
    }
  return std::nullopt;
}

std::vector<Found> WalkControls() {
  std::vector<Found> out;
  std::set<const GameObject*> seen;
  // An open popup covers what lies beneath it on purpose: only its own
  // controls are walked then.
  const GameObject* popup = TopPopup();
  auto consider = [&](const GameObject* o) {
    if (popup && !IsUnder(o, popup)) return;
    if (!seen.insert(o).second) return;
    Found f{o, PathOf(o), ""};
    auto at = PressPoint(*o);
    f.why = at ? WhyMissed(*o, *at) : "no place on the screen";
    if (!f.why.empty() && at && BeneathAScreenLayer(*o, *at, Holder(*o))) return;
    // Round the centre, where a player taps it too: most of four points
    // halfway to its edges reach it.
    if (f.why.empty() && at && !CoversScreen(*o))
      if (const auto place = ScreenRect(*o)) {
        int missed = 0;
        std::string first;
        for (auto [fx, fy] : {std::pair{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}}) {
          const Vector2 p{place->first.x + (place->second.x - place->first.x) * fx,
                          place->first.y + (place->second.y - place->first.y) * fy};
          std::string why = WhyMissed(*o, p);
          if (why.empty()) continue;
          ++missed;
          if (first.empty()) first = why;
        }
        if (missed > 2) f.why = "round its centre " + first;
      }
    // A control over the whole screen (a dim that closes its window) takes
    // the taps around the window: near its corners.
    if (!f.why.empty() && CoversScreen(*o)) {
      const float w = static_cast<float>(platform::Screen::width()), h = static_cast<float>(platform::Screen::height());
      for (Vector2 corner : {Vector2{8, 8}, Vector2{w - 8, 8}, Vector2{8, h - 8}, Vector2{w - 8, h - 8}})
        if (WhyMissed(*o, corner).empty()) f.why.clear();
    }
    out.push_back(std::move(f));
  };
  for (platform::Scene* s : platform::SceneManager::loadedScenes())
    for (GameObject* root : s->GetRootGameObjects()) {
      if (!root->activeInHierarchy()) continue;
      // The UI toolkit's controls, with a graphic that takes the press.
      std::vector<const GameObject*> ui;
      for (auto* c : root->GetComponentsInChildren<platform::Selectable>())
        if (c->IsInteractable() && c->isActiveAndEnabled()) ui.push_back(c->gameObject());
      for (auto* f : root->GetComponentsInChildren<platform::InputField>())
        if (f->isActiveAndEnabled()) ui.push_back(f->gameObject());
      for (auto* t : root->GetComponentsInChildren<platform::Transform>())
        if (HandlesUiPointer(*t->gameObject())) ui.push_back(t->gameObject());
      for (const GameObject* c : ui)
        if (UiRect(*c) && TakesPresses(*c)) consider(c);
      // World objects and the sprite toolkit's: through their colliders.
      std::vector<const GameObject*> world;
      for (auto* c : root->GetComponentsInChildren<platform::Collider2D>())
        if (c->enabled()) world.push_back(c->gameObject());
      for (auto* c : root->GetComponentsInChildren<platform::Collider>())
        if (c->enabled()) world.push_back(c->gameObject());
      for (const GameObject* o : world) {
        if (UiRect(*o)) continue;
        if (SpriteToolkitCamera(*o) ? HandlesWidgetMessages(*o) : HandlesPointer(*o)) consider(o);
      }
    }
  return out;
}

bool Holds(const std::string& when, const GameObject* object) {
  if (when.empty()) return true;
  if (!object) return false;
  if (when == "clear") {
    for (auto* g : object->GetComponentsInChildren<platform::Graphic>())
      if (g->isActiveAndEnabled() && g->color.a * platform::CanvasGroups::EffectiveAlpha(g->gameObject()) > 0.01f)
        return false;
    for (auto* w : object->GetComponentsInChildren<platform::Widget>())
      if (w->isActiveAndEnabled() && w->color.a > 0.01f) return false;
    return true;
  }
  if (when == "off the screen") {
    const auto r = ScreenRect(*object);
    const float w = static_cast<float>(platform::Screen::width()), h = static_cast<float>(platform::Screen::height());
    return r && (r->second.x <= 0 || r->second.y <= 0 || r->first.x >= w || r->first.y >= h);
  }
  if (when == "outside its view") {
    // The nearest view that clips it: a mask, or a scroll view's viewport.
    for (const GameObject* up = object->parent(); up; up = up->parent()) {
      bool clips = up->GetComponent<platform::RectMask2D>() != nullptr;
      if (const GameObject* holder = up->parent())
        if (auto* scroll = holder->GetComponent<platform::ScrollRect>(); scroll && scroll->viewport)
          clips = clips || scroll->viewport->gameObject() == up;
      if (!clips) continue;
      const auto r = ScreenRect(*object), v = ScreenRect(*up);
      return r && v && (r->second.x <= v->first.x || r->first.x >= v->second.x || r->second.y <= v->first.y ||
                        r->first.y >= v->second.y);
    }
    return false;
  }
  if (when.starts_with("shown ")) {
    const GameObject* shown = GameObject::Find(when.substr(6));
    return shown && shown->activeInHierarchy();
  }
  return false;
}

bool Excused(const std::vector<OutOfReach>& table, const std::string& scene, const std::string& moment,
             const std::string& path, const GameObject* object) {
  return std::any_of(table.begin(), table.end(), [&](const OutOfReach& m) {
    if (m.scene != "*" && m.scene != scene) return false;
    if (m.moment != "*" && m.moment != moment) return false;
    bool matches = path == m.path;
    if (!m.path.empty() && m.path.back() == '*')
      matches = path.compare(0, m.path.size() - 1, m.path, 0, m.path.size() - 1) == 0;
    return matches && Holds(m.when, object);
  });
}

bool ReadOutOfReach(const std::string& file, std::vector<OutOfReach>& out, std::vector<OutOfReach>& sight,
                    std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = platform::ParseJson(text.str());
  if (!in || !parsed || !parsed.value->is_array()) {
    error = "cannot read the table " + file + (parsed ? ": it is not an array" : in ? ": " + parsed.error : "");
    return false;
  }
  out.clear();
  sight.clear();
  for (const platform::Json& row : *parsed.value) {
    if (!row.is_object() || !row.contains("path") || !row["path"].is_string()) {
      error = file + ": each row names a \"path\"";
      return false;
    }
    auto field = [&](const char* name, const char* fallback) {
      return row.contains(name) && row[name].is_string() ? row[name].get<std::string>() : std::string(fallback);
    };
    OutOfReach r{field("scene", "*"), row["path"].get<std::string>(), field("why", ""), field("moment", "*"),
                 field("when", "")};
    (field("check", "touch") == "sight" ? sight : out).push_back(std::move(r));
  }
  return true;
}

}  // namespace app::touch
