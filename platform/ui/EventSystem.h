#pragma once
// Pointer events: raycasters find what lies under a screen point (UI graphics
// front-most first, then 2D and 3D colliders seen by a camera), and the event
// system turns the frame's input into enter, exit, down, up, click and drag
// notifications on the components that implement the handler interfaces.
// A notification goes to the hit object or its nearest parent that handles it.

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"

namespace platform {

class BaseRaycaster;
class Graphic;
class EventSystem;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;  // reads as absent once the raycaster is gone
  float distance = 0;
  int index = 0;  // order of the raycaster's own results
  int depth = 0;  // draw order inside a canvas (higher is in front)
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;
  bool isValid() const { return gameObject && module; }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used = false;
  void Use() { used = true; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
 public:
  // −1 left mouse button, −2 right, −3 middle; touches use their finger id.
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;

  PointerEventData() = default;
  explicit PointerEventData(EventSystem* /*system*/) {}
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
};

// Handler interfaces.
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData&) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData&) = 0; };

namespace ExecuteEvents {

// Components of the object that implement H (enabled ones, for behaviours).
template <class H>
std::vector<H*> Handlers(GameObject* target) {
  std::vector<H*> out;
  if (!target || !target->activeInHierarchy()) return out;
  for (auto& c : target->components()) {
    auto* h = dynamic_cast<H*>(c.get());
    if (!h) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
    out.push_back(h);
  }
  return out;
}

template <class H>
bool CanHandle(GameObject* target) {
  return !Handlers<H>(target).empty();
}

// Calls fn on every handler of the object; true when there was one.
template <class H, class Data>
bool Execute(GameObject* target, Data& data, void (H::*fn)(Data&)) {
  auto handlers = Handlers<H>(target);
  Ref<GameObject> alive(target);
  for (H* h : handlers) {
    if (!alive) break;
    (h->*fn)(data);
  }
  return !handlers.empty();
}

// The object itself or its nearest parent with a handler.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
  for (GameObject* o = root; o; o = o->parent())
    if (CanHandle<H>(o)) return o;
  return nullptr;
}

template <class H, class Data>
GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (H::*fn)(Data&)) {
  GameObject* handler = GetEventHandler<H>(root);
  if (handler) Execute<H>(handler, data, fn);
  return handler;
}

}  // namespace ExecuteEvents

class BaseRaycaster : public Behaviour {
 public:
  BaseRaycaster() { TrackEnabled(EnabledSetOf<BaseRaycaster>()); }
  virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
  virtual Camera* eventCamera() const = 0;
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }
};

// Hits the graphics of the canvas on its object (and of canvases below it
// that have no raycaster of their own), front-most first.
class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

 private:
  // Whether a graphic's rectangle holds the point depends on the ray and on
  // the transforms alone: the answers of the last ray are kept while neither
  // it nor the scene's layout changed (a pointer resting while the table
  // animates colours asks again every frame). Everything else (the
  // graphic's tap catching, canvas groups, filters, order) is read anew.
  struct Seen {
    Graphic* graphic;
    signed char inside;  // −1 not yet asked
  };
  bool remembered_ = false;
  std::uint64_t seenRevision_ = 0;
  Ray seenRay_;
  std::vector<Seen> seen_;  // the active graphics under this raycaster's object, in the set's order
};

// On a camera: hits 3D colliders along the camera's ray through the point.
class PhysicsRaycaster : public BaseRaycaster {
 public:
  int eventMask = -1;
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
};

// On a camera: hits 2D colliders, the top sprite (sorting layer, then order) first.
class Physics2DRaycaster : public PhysicsRaycaster {
 public:
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
};

class EventSystem : public Behaviour {
 public:
  // Pixels a press must move before it becomes a drag.
  int pixelDragThreshold = 10;

  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* selected);
  bool alreadySelecting() const { return selecting_; }

  // Every raycaster's hits at the event's position, front-most first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The pointer's state as last processed (null when unknown).
  const PointerEventData* GetPointer(int pointerId) const;

  void OnEnable() override;
  void OnDisable() override;
  // Only the current event system processes input.
  void Update() override {
    if (current() == this) Process();
  }
  // Turns this frame's input into notifications.
  void Process();

 private:
  PointerEventData& PointerData(int id, bool& created);
  void Raycast(PointerEventData& data);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* currentOver);

  bool stopped() const { return !isActiveAndEnabled(); }

  Ref<GameObject> selected_;
  bool selecting_ = false;
  mutable bool raycastersKnown_ = false;
  mutable std::uint64_t raycastersRevision_ = 0;
  mutable std::vector<BaseRaycaster*> raycasters_;
  std::map<int, PointerEventData> pointers_;
  // Pointers let go of by a disable from inside a handler while Process is
  // working on them; kept until Process returns.
  bool processing_ = false;
  std::vector<std::map<int, PointerEventData>> released_;
};

bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

}  // namespace platform
