/*
 * Turns mouse and touch input into events on scene objects. On each Process call, every handled
 * pointer gets its position, the raycasters find what lies under it, and the front-most hit drives
 * press, hover, scroll and drag in that order. The state of a pointer lives in pointers_ between
 * frames, so a release can be matched with its press. Handlers may disable the system in the
 * middle of this, so Process and its helpers ask stopped() after running them and leave early.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/SameBits.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Screen.h"

namespace platform {

// Without a module on the current hit there is no camera to report, so the result is null.
Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}
// Uses the hit stored at press time, so the camera stays the same while the pointer moves over
// other objects.
Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

// ------------------------------------------------------------ raycasters

Camera* GraphicRaycaster::eventCamera() const {
  auto* canvas = GetComponent<Canvas>();
  return canvas ? canvas->eventCamera() : nullptr;
}

// Only overlay canvases bring their own sorting order into the comparison between raycasters;
// other canvases use the base priority. RaycastComparer reads this when two hits come from
// different modules.
int GraphicRaycaster::sortOrderPriority() const {
  auto* canvas = GetComponent<Canvas>();
  if (canvas && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay)
    return canvas->effectiveSortingOrder();
  return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
  auto* canvas = GetComponent<Canvas>();
  if (canvas && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) return 0;
  return BaseRaycaster::renderOrderPriority();
}

// Works in stages: rectangle tests, whose answers are remembered, then filters and ownership for
// the graphics that were hit, then ordering. The hits are appended, so results may already hold
// those of other raycasters.
void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->enabled()) return;
  Camera* cam = eventCamera();
  Vector2 sp = data.position;
  // A null camera, as on an overlay canvas, has no viewport to check against.
  if (cam && !cam->pixelRect().Contains(sp)) return;
  GameObject* root = gameObject();
  if (!root->activeInHierarchy()) return;
  // The graphics this raycaster answers for: under its object, not inside a
  // nested canvas that is off or has a raycaster of its own.
  auto owned = [root](GameObject* o) {
    // Walks up to the root without testing the root's own canvas. A nested canvas with its own
    // raycaster reports its graphics itself, and counting them here too would give them twice.
    for (; o && o != root; o = o->parent()) {
      auto* nested = o->GetComponent<Canvas>();
      if (nested && (!nested->enabled() || o->GetComponent<GraphicRaycaster>())) return false;
    }
    return o == root;
  };
  // Tests ancestry only. The nested canvas checks in owned are left out of the remembered list and
  // run on each call.
  auto under = [root](const GameObject* o) {
    while (o && o != root) o = o->parent();
    return o == root;
  };
  // The ray the rectangles are tested against (overlay canvases: straight
  // into the screen at the point).
  const Ray ray = cam ? cam->ScreenPointToRay({sp.x, sp.y, 0}) : Ray{{sp.x, sp.y, -1000.0f}, {0, 0, 1}};
  // The remembered list holds while the scene revision and the exact bits of the ray are
  // unchanged, so a pointer at rest costs no new rectangle tests. The ray stands for both the
  // pointer position and the camera's view.
  if (!remembered_ || seenRevision_ != SceneRevision() || !SameBits(ray.origin, seenRay_.origin) ||
      !SameBits(ray.direction, seenRay_.direction)) {
    // The graphics to test are picked in a first, short loop, which asks for
    // their transforms ahead: the tests then find them in the cache instead
    // of waiting on each in turn.
    seen_.clear();
    for (Behaviour* b : EnabledSetOf<Graphic>().items()) {
      auto* g = static_cast<Graphic*>(b);
      if (!g->isActiveAndEnabled() || !under(g->gameObject())) continue;
      __builtin_prefetch(g->gameObject()->transform());
      // The -1 marks a rectangle not tested yet; the test later stores 0 or 1.
      seen_.push_back({g, -1});
    }
    remembered_ = true, seenRevision_ = SceneRevision(), seenRay_ = ray;
  }
  std::vector<Graphic*> hitGraphics;
  for (Seen& s : seen_) {
    Graphic* g = s.graphic;
    // Read on each call and before the rectangle test, so a graphic that becomes a target later is
    // tested then, even with the list unchanged.
    if (!g->raycastTarget) continue;
    if (s.inside < 0) {
      RectTransform* rt = g->rectTransform();
      s.inside = rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, sp, cam) ? 1 : 0;
    }
    if (s.inside) hitGraphics.push_back(g);
  }
  // Filters and ownership walk up the hierarchy or call into graphics, so they run only for
  // rectangles that contain the point, and their answers are not remembered.
  std::erase_if(hitGraphics, [&](Graphic* g) { return !g->PassesFilters(sp, cam) || !owned(g->gameObject()); });
  // Draw order: the order a walk of the canvas meets them.
  SortInSceneOrder(hitGraphics);
  std::vector<RaycastResult> hits;
  // Numbered in draw order, so a larger depth means drawn later and therefore further in front.
  int depth = 0;
  for (Graphic* g : hitGraphics) {
    GameObject* o = g->gameObject();
    RaycastResult r;
    r.gameObject = o;
    r.module = this;
    r.depth = depth++;
    // The graphic's own canvas may be a nested one without a raycaster, whose sorting order can
    // differ from that of the canvas here.
    Canvas* own = g->canvas();
    r.sortingOrder = own ? own->effectiveSortingOrder() : 0;
    r.sortingLayer = SortingLayer::GetLayerValueFromName(own ? own->sortingLayerName : "Default");
    r.screenPosition = sp;
    Vector3 world;
    // If no point on the rectangle's plane is found, worldPosition keeps its default.
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*g->rectTransform(), sp, cam, world))
      r.worldPosition = world;
    r.distance = cam ? Vector3::Distance(cam->transform()->position(), r.worldPosition) : 0.0f;
    hits.push_back(r);
  }
  // Front-most (drawn last) first.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    // The sorting order outranks depth: a graphic of order 1 and depth 0 comes before one of order
    // 0 and depth 5.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  for (auto& h : hits) {
    // The index continues from the hits already in results, which makes it a final tie-breaker
    // across graphic raycasters.
    h.index = static_cast<int>(results.size());
    results.push_back(h);
  }
}

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

// Hits carry no sorting layer or order of their own, so among hits of this raycaster the distance
// decides in RaycastComparer.
void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Camera* cam = eventCamera();
  if (!cam || !cam->enabled() || !cam->pixelRect().Contains(data.position)) return;
  Ray ray = cam->ScreenPointToRay({data.position.x, data.position.y, 0});
  // The search covers the depth between the clip planes: near 0.3 and far 1000 give 999.7.
  float reach = cam->farClipPlane - cam->nearClipPlane;
  int index = 0;
  // Combining the masks leaves out layers that the camera does not render, even if eventMask
  // includes them.
  for (auto& hit : Physics::RaycastAll(ray, reach, eventMask & cam->cullingMask)) {
    RaycastResult r;
    r.gameObject = hit.collider->gameObject();
    r.module = this;
    r.distance = hit.distance;
    r.worldPosition = hit.point;
    r.screenPosition = data.position;
    r.index = index++;
    results.push_back(r);
  }
}

void Physics2DRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Camera* cam = eventCamera();
  if (!cam || !cam->enabled() || !cam->pixelRect().Contains(data.position)) return;
  Ray ray = cam->ScreenPointToRay({data.position.x, data.position.y, 0});
  float reach = cam->farClipPlane - cam->nearClipPlane;
  std::vector<RaycastResult> hits;
  for (auto& hit : Physics2D::GetRayIntersectionAll(ray, reach, eventMask & cam->cullingMask)) {
    RaycastResult r;
    r.gameObject = hit.collider->gameObject();
    r.module = this;
    r.distance = hit.distance;
    r.worldPosition = hit.point;
    r.screenPosition = data.position;
    // A collider with a renderer on its object takes over that renderer's sort key, so flat
    // sprites are picked as they are drawn. Without one, the default layer and order remain.
    if (auto* renderer = hit.collider->GetComponent<Renderer>()) {
      SortKey key = EffectiveSortKey(*renderer);
      r.sortingLayer = key.layer;
      r.sortingOrder = key.order;
    }
    hits.push_back(r);
  }
  // The drawing order comes first, and distance only separates hits with equal layer and order.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.distance < b.distance;
  });
  int index = 0;
  for (auto& h : hits) {
    h.index = index++;
    results.push_back(h);
  }
}

// Orders hits front-most first. Camera depth and module priorities count only between different
// raycasters, and each later criterion is reached only when the earlier ones tie. Both hits need a
// module when their modules differ, since it is dereferenced.
bool RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module) {
    Camera* ca = a.module->eventCamera();
    Camera* cb = b.module->eventCamera();
    if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
    if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
      return a.module->sortOrderPriority() > b.module->sortOrderPriority();
    if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
      return a.module->renderOrderPriority() > b.module->renderOrderPriority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depth is a count within one raycaster, so values from two raycasters say nothing about each
  // other.
  if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// ------------------------------------------------------------ event system

namespace {
Ref<EventSystem>& Current() {
  static Ref<EventSystem> current;
  return current;
}
}  // namespace

// Keeps the remembered system while it is active and enabled. Otherwise it searches the scene and
// remembers the first enabled one, so the search is not repeated on each call.
EventSystem* EventSystem::current() {
  if (EventSystem* e = Current().get(); e && e->isActiveAndEnabled()) return e;
  for (EventSystem* e : FindObjectsOfType<EventSystem>())
    if (e->enabled()) {
      Current() = e;
      return e;
    }
  return nullptr;
}

void EventSystem::OnEnable() {
  Input::EnsureHooked();
  // A system that is already active stays current when a second one is enabled.
  if (!Current() || !Current()->isActiveAndEnabled()) Current() = this;
}

void EventSystem::OnDisable() {
  // A disabled system lets go of its pointers: nothing stays pressed or hovered.
  for (auto& [id, data] : pointers_) {
    // The order matters: handlers run while the pointer still holds its targets, and the fields
    // are cleared afterwards. No click or drop is sent, as the gesture was cut short.
    if (data.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    if (data.pointerDrag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    HandlePointerExitAndEnter(data, nullptr);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
  }
  // A handler of this frame's input may be the one disabling us: the pointer
  // Process holds stays alive until it returns.
  if (processing_) released_.push_back(std::move(pointers_));
  // After a move the container's content is unspecified, so it is cleared either way; outside
  // Process this is what drops the pointers.
  pointers_.clear();
  // Letting go here makes the next current() call look for another system.
  if (Current().get() == this) Current().reset();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // An OnSelect or OnDeselect handler that tries to change the selection is refused with a
  // warning, which prevents recursion and events out of order.
  if (selecting_) {
    Log::Warning("EventSystem: SetSelectedGameObject called while a selection is being made");
    return;
  }
  if (selected_.get() == selected) return;
  selecting_ = true;
  BaseEventData data;
  if (GameObject* old = selected_.get())
    ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
  // Changed between the two events: OnDeselect still sees the old object as selected, and OnSelect
  // already sees the new one.
  selected_ = selected;
  if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

// Clears results first, since each raycaster appends to it, then sorts the hits of all raycasters
// together.
void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  results.clear();
  // The raycasters in scene order, found again only when the scene's layout
  // changed (which their set and their order are part of).
  if (!raycastersKnown_ || raycastersRevision_ != SceneRevision()) {
    raycasters_ = EnabledInSceneOrder<BaseRaycaster>();
    raycastersKnown_ = true, raycastersRevision_ = SceneRevision();
  }
  for (BaseRaycaster* r : raycasters_) r->Raycast(data, results);
  std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

// Mouse hover is tracked on the left button's pointer, id -1; touches use their finger id. An
// unknown id gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pointerEnter;
}

// The pointer refers to the stored entry, so it must not be kept: a touch entry is erased at its
// release, and OnDisable drops them all.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

// The created flag tells the caller that there is no earlier position to measure a movement from.
PointerEventData& EventSystem::PointerData(int id, bool& created) {
  auto it = pointers_.find(id);
  created = it == pointers_.end();
  if (created) it = pointers_.emplace(id, PointerEventData{}).first;
  it->second.pointerId = id;
  return it->second;
}

void EventSystem::Raycast(PointerEventData& data) {
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  // Without hits the previous result is overwritten by an empty one, so no old target lingers.
  data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::Process() {
  struct Processing {
    EventSystem* self;
    // A destructor does this so that every early return also ends the processing state and frees
    // the pointers that OnDisable set aside.
    ~Processing() {
      self->processing_ = false;
      self->released_.clear();
    }
  } processing{this};
  processing_ = true;
  Canvas::RefreshAll();
  // While there are touches the mouse is not processed at all.
  if (Input::touchCount() > 0) {
    for (const Touch& t : Input::touches()) {
      bool created = false;
      PointerEventData& data = PointerData(t.fingerId, created);
      data.delta = created ? Vector2{} : t.position - data.position;
      data.position = t.position;
      data.button = InputButton::Left;
      data.used = false;
      bool pressed = t.phase == TouchPhase::Began;
      bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      if (pressed) data.delta = {};
      Raycast(data);
      // Press and release come before movement, so a touch that began this frame has its targets
      // set when the drag step looks at them.
      ProcessPress(data, pressed, released, true);
      if (stopped()) return;
      if (!released) {
        ProcessMove(data);
        if (stopped()) return;
        ProcessDrag(data);
        if (stopped()) return;
      } else {
        // The finger is gone after its release, so a later touch with the same id starts with
        // fresh state.
        pointers_.erase(t.fingerId);
      }
    }
    return;
  }
  Vector2 mouse = Vector2(Input::mousePosition());
  // Buttons 0, 1 and 2 map to the ids -1, -2 and -3, so each button keeps its own press and drag.
  static constexpr int kIds[3] = {-1, -2, -3};
  RaycastResult shared;
  for (int b = 0; b < 3; ++b) {
    bool created = false;
    PointerEventData& data = PointerData(kIds[b], created);
    data.delta = created ? Vector2{} : mouse - data.position;
    data.position = mouse;
    data.button = static_cast<InputButton>(b);
    data.scrollDelta = b == 0 ? Input::mouseScrollDelta() : Vector2{};
    data.used = false;
    // All three buttons are at the same position, so one raycast serves them. The left button must
    // come first in the loop, because it fills in the shared hit.
    if (b == 0) {
      Raycast(data);
      shared = data.pointerCurrentRaycast;
    } else {
      data.pointerCurrentRaycast = shared;
    }
    ProcessPress(data, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
    if (stopped()) return;
    if (b == 0) {
      ProcessMove(data);
      if (stopped()) return;
      if (data.scrollDelta.sqrMagnitude() > 0)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(), data,
                                                        &IScrollHandler::OnScroll);
      if (stopped()) return;
    }
    ProcessDrag(data);
    if (stopped()) return;
  }
}

// Compares the selectable object at or above the pressed one with the selection. Pressing a child
// of the selected object keeps it selected, while pressing empty space clears it. Selecting the
// new object is not done here.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver) {
  GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
  if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

// Handles both edges in one call, press first, so a button pressed and released within one frame
// still produces a down, an up and possibly a click.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // Kept apart from the current hit, which changes as the pointer moves.
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over);
    // A touch does not hover before it lands, so the enter events are sent here, ahead of
    // OnPointerDown.
    if (isTouch && data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    // Disabling the system has already released this pointer, so writing the press targets below
    // would set up a press that nobody ends.
    if (stopped()) return;
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not presses still becomes the pressed object, and so can
    // receive OnPointerUp.
    if (!newPressed) newPressed = newClick;
    double now = Time::unscaledTime();
    if (newPressed && newPressed == data.pointerPress.get() && now - data.clickTime < 0.3) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.pointerClick = newClick;
    // Only the candidate for a drag is recorded here; ProcessDrag starts it once the pointer has
    // moved far enough.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.get(), data,
                                                              &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
  if (released) {
    if (data.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    if (stopped()) return;
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the same handler at press and release: pressing button A and letting go over
    // button B clicks neither. A drag that took over the press has cleared eligibleForClick.
    if (data.pointerClick && data.pointerClick.get() == clickHandler && data.eligibleForClick)
      ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    if (stopped()) return;
    // The drop goes to what lies under the pointer and comes before OnEndDrag, so the receiver can
    // still read pointerDrag and dragging.
    if (data.pointerDrag && data.dragging)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
    if (stopped()) return;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (data.pointerDrag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    // Cleared only after OnEndDrag, which therefore still sees the drag as running.
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (isTouch) {
      // A lifted finger hovers over nothing, so everything it had entered gets its exit.
      HandlePointerExitAndEnter(data, nullptr);
    } else if (data.button == InputButton::Left && over != data.pointerEnter.get()) {
      // Hover belongs to the primary pointer; the other buttons share it.
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, over);
    }
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

// Starts a drag when needed and then sends OnDrag in the same call, so the movement that crosses
// the threshold is not lost.
void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.pointerDrag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold);
    // Measured from the press position rather than per frame, so slow movement adds up. Squares
    // avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and starts the drag.
    if (!data.useDragThreshold || (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
      if (stopped()) return;
      // Set after the handler, so OnBeginDrag itself still sees dragging as false.
      data.dragging = true;
    }
  }
  if (data.dragging && data.pointerDrag) {
    // When another object takes the drag, such as a scrolling list around a button, the pressed
    // one gets its OnPointerUp and loses the click. If both are the same object, the press stays
    // and a click remains possible at release.
    if (data.pointerPress != data.pointerDrag) {
      if (data.pointerPress)
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
  }
}

// Moves the hover from the old object to newEnter; a null newEnter ends all hovering. Parents
// count as hovered along with their children.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Iterates over a copy, because a handler may change the pointer's hovered list while it runs.
    auto hovered = data.hovered;
    for (auto& h : hovered)
      if (h) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data, &IPointerExitHandler::OnPointerExit);
    // With a new object but no old one, entries left in the list are sent their exits first, and
    // the code then goes on to enter the new chain.
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.get() == newEnter) return;
  // The deepest object both share keeps its hover.
  GameObject* common = nullptr;
  // Finds the nearest shared ancestor. Moving from button A to button B in one panel finds the
  // panel, so A gets an exit, B gets an enter and the panel gets neither.
  for (GameObject* a = data.pointerEnter.get(); a && !common; a = a->parent())
    for (GameObject* b = newEnter; b; b = b->parent())
      if (a == b) {
        common = a;
        break;
      }
  for (GameObject* t = data.pointerEnter.get(); t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit);
    auto& h = data.hovered;
    // Also drops references whose object is gone, so the list does not collect dead entries.
    h.erase(std::remove_if(h.begin(), h.end(), [&](const Ref<GameObject>& r) { return r.get() == t || !r; }), h.end());
  }
  // Switched between the two loops: exit handlers still see the old object in pointerEnter, and
  // enter handlers see the new one.
  data.pointerEnter = newEnter;
  for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(t);
  }
}

}  // namespace platform
