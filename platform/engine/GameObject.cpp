/*
 * Keeps the object tree and delivers its lifecycle callbacks. An object is owned by exactly one
 * list, its parent's children or its scene's roots, so reparenting, destroying at once and keeping
 * across loads all take the holder out of that list and then move it or drop it. Adding a
 * component, changing an active or enabled flag and closing the outermost BuildScope all lead to
 * Awake or OnEnable, which queue the behaviour in pendingStart. Callbacks may destroy or move
 * objects, so the code around them walks snapshots of Ref and tests each one again. The queues,
 * the behaviour registry and the scenes are shared through State().
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/EngineState.h"
#include "platform/engine/Log.h"
#include "platform/engine/SameBits.h"
#include "platform/engine/ScratchVectors.h"

namespace platform {
namespace {

// The list that owns the object. A root has no parent to ask, so its scene pointer must be set.
std::vector<std::unique_ptr<GameObject>>& ContainerOf(GameObject* go) {
  if (GameObject* p = EngineAccess::parent(*go)) return EngineAccess::children(*p);
  return EngineAccess::roots(*EngineAccess::scene(*go));
}

// Hands ownership to the caller: dropping the result frees the whole subtree. Only the list
// changes here, while the object's parent and scene pointers keep their old values until the
// caller sets them. Null means the object was not in its list.
std::unique_ptr<GameObject> Unlink(GameObject* go) {
  auto& container = ContainerOf(go);
  auto it = std::find_if(container.begin(), container.end(), [go](auto& p) { return p.get() == go; });
  if (it == container.end()) return nullptr;
  detail::SceneChanged();
  std::unique_ptr<GameObject> holder = std::move(*it);
  container.erase(it);
  return holder;
}

// Every object stores its scene itself, so a moved subtree needs the new one written into each
// descendant.
void SetSceneRecursive(GameObject* go, Scene* scene) {
  EngineAccess::scene(*go) = scene;
  for (auto& c : go->children()) SetSceneRecursive(c.get(), scene);
}

// Descendants are told as well, although their direct parent is the same, because their chain of
// ancestors has changed.
void NotifyParentChanged(GameObject* go) {
  EngineAccess::ParentChanged(*go->transform());
  for (auto& c : go->children()) NotifyParentChanged(c.get());
}

}  // namespace

// ---------------------------------------------------------------- Component

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// A reference is returned, so a component without an object needs a string that outlives the call.
const std::string& Component::name() const {
  static const std::string empty;
  return gameObject_ ? gameObject_->name() : empty;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::RegisterMessage(std::string name, MessageHandler handler) {
  // Shared so that CallMessage can keep a handler alive while a new registration replaces it.
  auto shared = std::make_shared<const MessageHandler>(std::move(handler));
  for (auto& [n, h] : messages_)
    if (n == name) {
      // A second registration under a name replaces the first, so a component has at most one
      // handler for each name.
      h = std::move(shared);
      return;
    }
  messages_.emplace_back(std::move(name), std::move(shared));
}

// Wraps the handler in one that drops the argument, so both forms live in the same table.
void Component::RegisterMessage(std::string name, std::function<void()> handler) {
  RegisterMessage(std::move(name), MessageHandler([h = std::move(handler)](const Value&) { h(); }));
}

bool Component::HasMessage(std::string_view name) const {
  for (auto& [n, h] : messages_)
    if (n == name) return true;
  return false;
}

// The result says that a handler was found, not what it did. An exception from the handler goes on
// to the caller.
bool Component::CallMessage(std::string_view name, const Value& arg) {
  for (auto& [n, h] : messages_)
    if (n == name) {
      const std::shared_ptr<const MessageHandler> handler = h;  // the handler may re-register itself
      (*handler)(arg);
      return true;
    }
  return false;
}

// ---------------------------------------------------------------- Behaviour

std::uint64_t detail::sceneRevision = 0;

// An index of SIZE_MAX means "not in a set", which makes a repeated Add harmless.
void detail::EnabledSet::Add(Behaviour* b) {
  if (b->trackedIndex_ != SIZE_MAX) return;
  detail::SceneChanged();
  b->trackedIndex_ = items_.size();
  items_.push_back(b);
}

// Removes in constant time by moving the last item into the gap, so the order is not kept: taking
// A out of A, B, C leaves C, B, and C's index becomes 0.
void detail::EnabledSet::Remove(Behaviour* b) {
  std::size_t i = b->trackedIndex_;
  if (i >= items_.size() || items_[i] != b) return;
  detail::SceneChanged();
  items_[i] = items_.back();
  items_[i]->trackedIndex_ = i;
  items_.pop_back();
  // Must come last: when b is itself the last item, the index written for the moved item above was
  // b's own.
  b->trackedIndex_ = SIZE_MAX;
}

// The pointer test keeps a behaviour that was never registered, or whose slot has been cleared,
// from writing to a slot that is not its own.
void Behaviour::SyncRunningSlot() {
  auto& s = State();
  if (registryIndex_ < s.behaviours.size() && s.behaviours[registryIndex_].behaviour == this)
    s.behaviours[registryIndex_].running = started_ && enableDelivered_;
}

// The one place where the flag, the running slot and the tracked set change together. Callers use
// it before they run OnEnable or OnDisable, so a callback that switches the behaviour again sees
// the new state.
void Behaviour::SetEnableDelivered(bool delivered) {
  enableDelivered_ = delivered;
  SyncRunningSlot();
  if (!tracked_) return;
  if (delivered) tracked_->Add(this);
  else tracked_->Remove(this);
}

Behaviour::~Behaviour() {
  if (tracked_) tracked_->Remove(this);
  auto& s = State();
  // After a teardown the slot is already null, and this test then keeps the hole from being
  // counted twice.
  if (registryIndex_ < s.behaviours.size() && s.behaviours[registryIndex_].behaviour == this) {
    s.behaviours[registryIndex_].behaviour = nullptr;
    ++s.behaviourHoles;
  }
}

void Behaviour::FixedUpdate() { State().emptyPhaseOf = this; }
void Behaviour::Update() { State().emptyPhaseOf = this; }
void Behaviour::LateUpdate() { State().emptyPhaseOf = this; }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  detail::SceneChanged();
  enabled_ = enabled;
  // On an inactive object only the flag is stored. Propagate looks at it when the object becomes
  // active.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  if (enabled) {
    if (!awoken_) {
      // Inside a build the wake-up waits for the outermost BuildScope. AwakeBehaviour delivers
      // OnEnable too, since enabled_ is already true by now.
      if (State().buildDepth > 0) State().pendingAwake.emplace_back(this);
      else detail::AwakeBehaviour(this);
    } else if (!enableDelivered_) {
      SetEnableDelivered(true);
      detail::GuardCall("OnEnable", this, [&] { OnEnable(); });
      // However often the behaviour is switched before its start, startQueued_ allows it a single
      // entry in the queue.
      if (!started_ && !startQueued_) {
        startQueued_ = true;
        State().pendingStart.emplace_back(this);
      }
    }
  } else if (enableDelivered_) {
    SetEnableDelivered(false);
    detail::GuardCall("OnDisable", this, [&] { OnDisable(); });
  }
}

// A single call is stored as a repeating one with a rate of 0.
void Behaviour::Invoke(std::string name, float delay) { InvokeRepeating(std::move(name), delay, 0.0f); }

void Behaviour::InvokeRepeating(std::string name, float delay, float repeatRate) {
  // The due moment is on the `time` clock, not unscaledTime: at time 10 a delay of 0.5 gives 10.5.
  State().invokes.push_back({Ref<Behaviour>(this), std::move(name), State().time + delay, repeatRate, false});
}

// Entries are marked, not erased, so cancelling from inside an invoked method moves nothing in the
// list.
void Behaviour::CancelInvoke() {
  for (auto& e : State().invokes)
    if (e.target.get() == this) e.cancelled = true;
}

void Behaviour::CancelInvoke(std::string_view name) {
  for (auto& e : State().invokes)
    if (e.target.get() == this && e.name == name) e.cancelled = true;
}

bool Behaviour::IsInvoking(std::string_view name) const {
  for (auto& e : State().invokes)
    if (!e.cancelled && e.target.get() == this && e.name == name) return true;
  return false;
}

// ---------------------------------------------------------------- Transform

void Transform::SetLocalPosition(Vector3 p) {
  // SceneChanged is skipped when SameBits finds the same value, but OnTransformChanged runs either
  // way.
  if (!SameBits(p, localPosition_)) detail::SceneChanged();
  localPosition_ = p;
  OnTransformChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
  if (!SameBits(q, localRotation_)) detail::SceneChanged();
  localRotation_ = q;
  OnTransformChanged();
}
void Transform::SetLocalScale(Vector3 s) {
  if (!SameBits(s, localScale_)) detail::SceneChanged();
  localScale_ = s;
  OnTransformChanged();
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

// Scales, then rotates, then moves, and hands the result up to the parent. With scale 2, no
// rotation, position (1,0,0) and no parent, (3,0,0) becomes (6,0,0) and then (7,0,0).
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the outermost ancestor inwards, with the steps reversed: (7,0,0) less
// (1,0,0) is (6,0,0), and divided by scale 2 it is (3,0,0). An axis with scale 0 has no inverse
// and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
  Transform* p = parent();
  // The local position is already in the parent's space, so this transform's own rotation and
  // scale play no part.
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  Transform* p = parent();
  // rotation() is the parent's times the local one, so the parent's inverse has to stand on the
  // left.
  SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

// Multiplies the scales axis by axis up the chain. Rotations between the levels are not taken into
// account.
Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

// Moves the object and its subtree under another parent, or to the roots of its current scene when
// newParent is null. The callbacks come at the end, when ownership, scene and local values already
// agree.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = gameObject();
  GameObject* np = newParent ? newParent->gameObject() : nullptr;
  if (np == go->parent()) return;
  // Climbs from the new parent to its root. Meeting the object on the way, or at the first step,
  // would mean a cycle in which the subtree owns itself.
  for (GameObject* a = np; a; a = a->parent())
    if (a == go) {
      Log::DeveloperError("SetParent: an object cannot become a child of itself or of its descendants");
      return;
    }
  // World values are computed through the old ancestors, so they must be read before the object is
  // unlinked.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  bool wasActive = go->activeInHierarchy();
  detail::SceneChanged();

  std::unique_ptr<GameObject> holder = Unlink(go);
  if (!holder) return;
  // Set only after Unlink, which finds the owning list through the old parent.
  EngineAccess::parent(*go) = np;
  if (np) {
    SetSceneRecursive(go, np->scene());
    EngineAccess::children(*np).push_back(std::move(holder));
  } else {
    EngineAccess::roots(*go->scene()).push_back(std::move(holder));
  }

  // Solves for local values that give the saved world ones under the new parent: a world scale of
  // 6 below a parent scale of 2 becomes 3. The fields are written directly, so OnTransformChanged
  // runs once, below, and not once per value.
  if (worldPositionStays) {
    localRotation_ = np ? Quaternion::Inverse(newParent->rotation()) * wr : wr;
    localPosition_ = np ? newParent->InverseTransformPoint(wp) : wp;
    Vector3 ps = np ? newParent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  NotifyParentChanged(go);
  OnTransformChanged();

  // An active object moved below an inactive parent goes inactive, and the reverse. Activate and
  // Deactivate run only if the effective state differs from the one before the move.
  bool nowActive = go->activeSelf() && (!np || np->activeInHierarchy());
  if (nowActive != wasActive) {
    if (nowActive) detail::Activate(go);
    else detail::Deactivate(go);
  }
}

Transform* Transform::root() const {
  GameObject* go = gameObject();
  while (go->parent()) go = go->parent();
  return go->transform();
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& c = gameObject()->children();
  // An index out of range gives null, not an error.
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return c[static_cast<std::size_t>(index)]->transform();
}

// For a root this is its position among the scene's roots.
int Transform::GetSiblingIndex() const {
  GameObject* go = gameObject();
  auto& container = ContainerOf(go);
  for (std::size_t i = 0; i < container.size(); ++i)
    if (container[i].get() == go) return static_cast<int>(i);
  return 0;
}

// The index is clamped to the list and means the final position: moving A to 2 in A, B, C, D first
// leaves B, C, D and then gives B, C, A, D.
void Transform::SetSiblingIndex(int index) {
  GameObject* go = gameObject();
  auto& container = ContainerOf(go);
  int current = GetSiblingIndex();
  int last = static_cast<int>(container.size()) - 1;
  index = std::clamp(index, 0, std::max(last, 0));
  if (index == current) return;
  detail::SceneChanged();
  std::unique_ptr<GameObject> holder = std::move(container[static_cast<std::size_t>(current)]);
  container.erase(container.begin() + current);
  container.insert(container.begin() + index, std::move(holder));
  OnTransformChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(ContainerOf(gameObject()).size()) - 1); }

// Goes down one path part at a time and takes the first child of that name, with no way back: if
// two children are called "a", "a/b" looks only in the first. Inactive children match too, and an
// empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (auto& c : at->gameObject()->children())
      if (c->name() == part) {
        next = c->transform();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

// A transform counts as a child of itself, because the climb starts here.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

// --------------------------------------------------------------- GameObject

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Components go from the last back to the first, so the transform, which sits at index 0, outlives
// the others.
GameObject::~GameObject() {
  // Children first, then components; each component's destructor marks it gone.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Create(std::move(name), parent ? parent->transform() : nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  detail::SceneChanged();
  auto t = std::make_unique<Transform>();
  EngineAccess::SetGameObject(*t, raw);
  raw->transform_ = t.get();
  raw->components_.push_back(std::move(t));
  // A child takes over its parent's effective state, so under an inactive parent it starts
  // inactive and its behaviours are not woken yet.
  if (parent) {
    GameObject* p = parent->gameObject();
    raw->parent_ = p;
    raw->scene_ = p->scene_;
    raw->activeInHierarchy_ = p->activeInHierarchy_;
    p->children_.push_back(std::move(go));
  } else {
    Scene* scene = SceneManager::GetActiveScene();
    raw->scene_ = scene;
    EngineAccess::roots(*scene).push_back(std::move(go));
  }
  return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  detail::SceneChanged();
  EngineAccess::SetGameObject(*raw, this);
  // An object has one transform, kept at index 0. A new one takes over the local values and that
  // place, which ends the old one, so pointers to the old transform must not be kept.
  if (auto* t = dynamic_cast<Transform*>(raw); t && transform_) {
    t->localPosition_ = transform_->localPosition_;
    t->localRotation_ = transform_->localRotation_;
    t->localScale_ = transform_->localScale_;
    components_[0] = std::move(component);  // the old transform goes
    transform_ = t;
    EngineAccess::ParentChanged(*t);
    return;
  }
  components_.push_back(std::move(component));
  detail::OnComponentAdded(raw);
}

// activeSelf_ is the object's own setting and activeInHierarchy_ the effective one. Below an
// inactive parent only the first changes, and no callback runs.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  detail::SceneChanged();
  activeSelf_ = active;
  bool now = active && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  if (now) detail::Activate(this);
  else detail::Deactivate(this);
}

namespace detail {
// The components a message goes to, leased per nesting depth.
static ScratchVectors<Ref<Component>>& ScratchComponents() {
  static ScratchVectors<Ref<Component>> scratch;
  return scratch;
}
}  // namespace detail

bool GameObject::SendMessage(std::string_view name, const Value& arg, SendMessageOptions options) {
  bool received = false;
  if (activeInHierarchy_) {
    auto lease = detail::ScratchComponents().Take();
    // The receivers are gathered before any handler runs, as a handler may add or destroy
    // components. One destroyed on the way is skipped through its Ref.
    std::vector<Ref<Component>>& targets = lease.items;
    for (auto& c : components_)
      if (c->HasMessage(name)) targets.emplace_back(c.get());
    for (auto& t : targets)
      if (Component* c = t.get()) received |= c->CallMessage(name, arg);
  }
  if (!received && options == SendMessageOptions::RequireReceiver)
    Log::DeveloperError("SendMessage " + std::string(name) + " has no receiver! (object \"" + name_ + "\")");
  return received;
}

// Gathers the active part of the subtree, parents first, and stops at an inactive object with all
// below it. SendMessage checks the state again, so an object switched off by an earlier handler
// gets nothing. A missing receiver is reported once for the whole tree.
void GameObject::BroadcastMessage(std::string_view name, const Value& arg, SendMessageOptions options) {
  std::vector<Ref<GameObject>> objects;
  std::function<void(GameObject*)> collect = [&](GameObject* o) {
    if (!o->activeInHierarchy_) return;
    objects.emplace_back(o);
    for (auto& c : o->children_) collect(c.get());
  };
  collect(this);
  bool received = false;
  for (auto& o : objects)
    if (GameObject* g = o.get()) received |= g->SendMessage(name, arg, SendMessageOptions::DontRequireReceiver);
  if (!received && options == SendMessageOptions::RequireReceiver)
    Log::DeveloperError("BroadcastMessage " + std::string(name) + " has no receiver! (object \"" + name_ + "\")");
}

// A name with a slash is taken as a path from a root: "/A/B" splits into the root "A" and the rest
// "B". Without a slash the first active object of that name in walk order is the result. The
// visitor returns false to end the walk.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  std::string_view path = nameOrPath;
  if (path.front() == '/') path.remove_prefix(1);
  std::size_t slash = path.find('/');
  GameObject* found = nullptr;
  if (slash != std::string_view::npos) {
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = path.substr(slash + 1);
    detail::ForEachLoadedObject([&](GameObject* o) {
      if (o->parent_ || o->name_ != rootName) return true;
      if (Transform* t = o->transform()->Find(rest); t && t->gameObject()->activeInHierarchy()) {
        found = t->gameObject();
        return false;
      }
      // Another root may have the same name and hold the path, so the search goes on.
      return true;
    });
    return found;
  }
  detail::ForEachLoadedObject([&](GameObject* o) {
    if (o->activeInHierarchy_ && o->name_ == path) {
      found = o;
      return false;
    }
    return true;
  });
  return found;
}

// ------------------------------------------------------- object operations

GameObject* Instantiate(const Template& original, Transform* parent) {
  if (!original) {
    Log::DeveloperError("Instantiate: the template is empty");
    return nullptr;
  }
  GameObject* root = nullptr;
  {
    // Holds back Awake until the builder is done and the clone has its name. It closes before the
    // return, so an active clone is awake when the caller gets it.
    BuildScope scope;
    root = original.builder()(parent);
    if (root && !original.name().empty()) root->SetName(original.name() + "(Clone)");
  }
  return root;
}

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* root = nullptr;
  {
    // Keeps the depth above 0 when the inner Instantiate closes its own scope (1, 2, then 1
    // again), so Awake already sees the final position and rotation.
    BuildScope scope;
    root = Instantiate(original, parent);
    if (root) {
      root->transform()->SetPosition(position);
      root->transform()->SetRotation(rotation);
    }
  }
  return root;
}

// Only marks and queues the object, and no callback runs here. At time 4 a delay of 2 makes it due
// at 6.
void Destroy(GameObject* object, float delay) {
  if (!object) return;
  EngineAccess::destroyRequested(*object) = true;
  State().destroys.push_back({Ref<Object>(object), false, State().time + delay});
}

void Destroy(Component* component, float delay) {
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::DeveloperError("Destroy: a transform cannot be removed from its object");
    return;
  }
  EngineAccess::destroyRequested(*component) = true;
  State().destroys.push_back({Ref<Object>(component), true, State().time + delay});
}

void DestroyImmediate(GameObject* object) {
  if (!object) return;
  Ref<GameObject> ref(object);
  detail::TearDown(object);
  // A callback in TearDown may have destroyed the object already, so the pointer is used only
  // while the Ref still holds.
  if (ref) Unlink(object);  // the holder goes here, freeing the tree
}

void DestroyImmediate(Component* component) {
  if (!component || dynamic_cast<Transform*>(component)) return;
  Ref<Component> ref(component);
  detail::TearDownComponent(component);
  if (!ref) return;
  // The list is searched only now, since OnDisable or OnDestroy may have changed it or removed the
  // component.
  auto& list = EngineAccess::components(*component->gameObject());
  auto it = std::find_if(list.begin(), list.end(), [component](auto& p) { return p.get() == component; });
  if (it != list.end()) list.erase(it);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The persistent scene owns roots, so a child cannot be moved alone and its whole tree goes with
  // it. The active state stays the same, so no lifecycle callback is due.
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  if (root != object) Log::Warning("DontDestroyOnLoad applies to root objects; its root is kept instead");
  Scene* persistent = SceneManager::persistentScene();
  if (root->scene() == persistent) return;
  std::unique_ptr<GameObject> holder = Unlink(root);
  if (!holder) return;
  SetSceneRecursive(root, persistent);
  EngineAccess::roots(*persistent).push_back(std::move(holder));
}

BuildScope::BuildScope() { ++State().buildDepth; }

BuildScope::~BuildScope() {
  auto& s = State();
  // Builds nest, and an inner scope leaves its entries to the outermost one.
  if (--s.buildDepth > 0) return;
  // Awake (and OnEnable) for everything built, in the order it was added. The
  // list is taken first: an Awake that builds more (Instantiate) wakes only
  // what it built, within its own call, and not the rest of this build.
  std::vector<Ref<Component>> pending = std::move(s.pendingAwake);
  // A moved-from vector has no promised content, so it is emptied explicitly before an Awake can
  // add to it.
  s.pendingAwake.clear();
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (!c) continue;
    auto* b = EngineAccess::AsBehaviour(c);
    // An entry may be queued twice or woken in the meantime. An object that is inactive by now is
    // left for Propagate, which wakes it on activation.
    if (!b || EngineAccess::awoken(*b) || !c->gameObject()->activeInHierarchy()) continue;
    detail::AwakeBehaviour(b);
  }
}

// Comparing these keys element by element gives the order of a depth-first walk. Component 2 on
// the first child of the second root in scene 0 is pushed as 2, 0, 1, 2, 0 and reversed to 0, 2,
// 1, 0, 2.
std::vector<std::uint32_t> SceneOrderKey(const Component* component) {
  // Read backwards: the scene, each sibling index + 1 from the root down,
  // then 0 and the component's index (an object's own components come before
  // its children).
  std::vector<std::uint32_t> key;
  const GameObject* go = component->gameObject();
  // A component without an object sorts behind those in loaded scenes.
  if (!go) return {UINT32_MAX};
  const auto& comps = go->components();
  std::uint32_t own = 0;
  while (own < comps.size() && comps[own].get() != component) ++own;
  key.push_back(own);
  key.push_back(0);
  static const std::vector<std::unique_ptr<GameObject>> none;
  for (const GameObject* o = go; o; o = o->parent()) {
    const auto& siblings = o->parent() ? o->parent()->children() : o->scene() ? EngineAccess::roots(*o->scene()) : none;
    std::uint32_t i = 0;
    while (i < siblings.size() && siblings[i].get() != o) ++i;
    key.push_back(i + 1);
  }
  auto& s = State();
  std::uint32_t scene = UINT32_MAX;
  for (std::uint32_t i = 0; i < s.scenes.size(); ++i)
    if (s.scenes[i].get() == go->scene()) scene = i;
  // The persistent scene counts as the one after the last loaded scene, the same order in which
  // ForEachLoadedObject visits them.
  if (s.persistent && go->scene() == s.persistent.get()) scene = static_cast<std::uint32_t>(s.scenes.size());
  key.push_back(scene);
  std::reverse(key.begin(), key.end());
  return key;
}

// Gathers first and sends afterwards, because handlers may change the lists that the walk reads.
void SendMessageToAll(std::string_view name, const Value& arg) {
  std::vector<Ref<GameObject>> objects;
  detail::ForEachLoadedObject([&](GameObject* o) {
    if (o->activeInHierarchy()) objects.emplace_back(o);
    return true;
  });
  for (auto& o : objects)
    if (GameObject* g = o.get()) g->SendMessage(name, arg, SendMessageOptions::DontRequireReceiver);
}

// ---------------------------------------------------------------- lifecycle

namespace detail {

void LogStepException(const char* what, const Behaviour* b, const char* message) {
  std::string text = std::string("Exception in ") + what;
  if (b) text += " of " + b->TypeName() + " on \"" + b->name() + "\"";
  text += ": ";
  text += message;
  Log::DeveloperError(text);
}

// The position in the registry is the creation order. A behaviour on an inactive object is
// registered but stays asleep until Propagate reaches it.
void OnComponentAdded(Component* component) {
  auto* b = EngineAccess::AsBehaviour(component);
  if (!b) return;
  auto& s = State();
  EngineAccess::registryIndex(*b) = s.behaviours.size();
  s.behaviours.push_back({b, 0});
  if (!component->gameObject()->activeInHierarchy()) return;
  if (s.buildDepth > 0) s.pendingAwake.emplace_back(component);
  else AwakeBehaviour(b);
}

void AwakeBehaviour(Behaviour* b) {
  Ref<Behaviour> ref(b);
  // Set before the call, so switching the object off and on inside Awake cannot wake the behaviour
  // a second time.
  EngineAccess::awoken(*b) = true;
  GuardCall("Awake", b, [&] { b->Awake(); });
  // Awake may have destroyed or disabled the behaviour, or toggled its object so that OnEnable was
  // already delivered. A disabled behaviour on an active object thus gets Awake without OnEnable.
  if (!ref || !b->isActiveAndEnabled() || EngineAccess::enableDelivered(*b)) return;
  EngineAccess::SetEnableDelivered(*b, true);
  GuardCall("OnEnable", b, [&] { b->OnEnable(); });
  if (ref && !EngineAccess::started(*b) && !EngineAccess::startQueued(*b)) {
    EngineAccess::startQueued(*b) = true;
    State().pendingStart.emplace_back(b);
  }
}

namespace {

void StopTasks(Behaviour* b) {
  // The walk uses a local list, so nothing that happens in KillTask can change it underneath.
  auto tasks = std::move(EngineAccess::tasks(*b));
  EngineAccess::tasks(*b).clear();
  for (auto& t : tasks) KillTask(t);
}

// Delivers the callbacks of one object becoming (in)active in the hierarchy,
// then of its children that are active themselves.
void Propagate(GameObject* go, bool active) {
  Ref<GameObject> ref(go);
  EngineAccess::activeInHierarchy(*go) = active;
  auto& comps = EngineAccess::components(*go);
  static ScratchVectors<Ref<Behaviour>> behaviourScratch;
  static ScratchVectors<Ref<GameObject>> childScratch;
  auto behaviourLease = behaviourScratch.Take();
  std::vector<Ref<Behaviour>>& behaviours = behaviourLease.items;
  for (auto& c : comps)
    if (auto* b = EngineAccess::AsBehaviour(c.get())) behaviours.emplace_back(b);
  for (auto& r : behaviours) {
    Behaviour* b = r.get();
    // A callback may flip the object back, and that nested call has then handled the behaviours
    // itself. The outer pass must stop delivering, or they would get callbacks for a state that no
    // longer holds.
    if (!b || !ref || go->activeInHierarchy() != active) continue;
    if (active) {
      if (!EngineAccess::awoken(*b)) {
        if (State().buildDepth > 0) State().pendingAwake.emplace_back(b);
        else AwakeBehaviour(b);
      } else if (b->enabled() && !EngineAccess::enableDelivered(*b)) {
        EngineAccess::SetEnableDelivered(*b, true);
        GuardCall("OnEnable", b, [&] { b->OnEnable(); });
        if (r && !EngineAccess::started(*b) && !EngineAccess::startQueued(*b)) {
          EngineAccess::startQueued(*b) = true;
          State().pendingStart.emplace_back(b);
        }
      }
    } else {
      if (EngineAccess::enableDelivered(*b)) {
        EngineAccess::SetEnableDelivered(*b, false);
        GuardCall("OnDisable", b, [&] { b->OnDisable(); });
      }
      // Runs after OnDisable, so routines started there stop too. Going inactive ends routines,
      // whereas SetEnabled(false) does not stop them here.
      if (r) StopTasks(b);
    }
  }
  if (!ref || go->activeInHierarchy() != active) return;
  auto childLease = childScratch.Take();
  std::vector<Ref<GameObject>>& children = childLease.items;
  for (auto& c : go->children()) children.emplace_back(c.get());
  for (auto& c : children) {
    GameObject* child = c.get();
    // By its turn a child may be gone, moved elsewhere or already switched by a callback. One with
    // activeSelf off was inactive before and stays so, and its subtree is left alone.
    if (child && child->parent() == go && child->activeSelf() && child->activeInHierarchy() != active)
      Propagate(child, active);
  }
}

void CollectSubtree(GameObject* go, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(go);
  for (auto& c : go->children()) CollectSubtree(c.get(), out);
}

// The slot is nulled, not erased, because the other behaviours find theirs by stored index.
void Unregister(Behaviour* b) {
  auto& s = State();
  std::size_t i = EngineAccess::registryIndex(*b);
  if (i < s.behaviours.size() && s.behaviours[i].behaviour == b) {
    s.behaviours[i].behaviour = nullptr;
    ++s.behaviourHoles;
  }
}

}  // namespace

void Activate(GameObject* root) { Propagate(root, true); }
void Deactivate(GameObject* root) { Propagate(root, false); }

// Ends one component without freeing it. OnDestroy goes only to a behaviour that had its Awake,
// and the Ref is tested after each callback that may have destroyed it.
void TearDownComponent(Component* c) {
  auto* b = EngineAccess::AsBehaviour(c);
  if (!b) return;
  Ref<Behaviour> ref(b);
  if (EngineAccess::enableDelivered(*b)) {
    EngineAccess::SetEnableDelivered(*b, false);
    GuardCall("OnDisable", b, [&] { b->OnDisable(); });
  }
  if (!ref) return;
  StopTasks(b);
  if (EngineAccess::awoken(*b)) GuardCall("OnDestroy", b, [&] { b->OnDestroy(); });
  if (ref) {
    StopTasks(b);  // OnDestroy may have started one
    Unregister(b);
  }
}

// Runs the final callbacks for a subtree, while freeing the objects is left to the caller.
void TearDown(GameObject* object) {
  std::vector<Ref<GameObject>> subtree;
  CollectSubtree(object, subtree);
  // The whole subtree is marked before the first callback, so each callback finds every object in
  // it marked.
  for (auto& o : subtree) {
    if (GameObject* g = o.get()) EngineAccess::destroyRequested(*g) = true;
  }
  // OnDisable everywhere first, then OnDestroy. The components are taken
  // first: an OnDisable may add or destroy components.
  for (auto& o : subtree) {
    GameObject* g = o.get();
    if (!g) continue;
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& c : EngineAccess::components(*g))
      if (auto* b = EngineAccess::AsBehaviour(c.get())) behaviours.emplace_back(b);
    for (auto& r : behaviours)
      if (Behaviour* b = r.get(); b && EngineAccess::enableDelivered(*b)) {
        EngineAccess::SetEnableDelivered(*b, false);
        GuardCall("OnDisable", b, [&] { b->OnDisable(); });
      }
  }
  // TearDownComponent repeats OnDisable only for a behaviour that was enabled again during the
  // first pass.
  for (auto& o : subtree) {
    GameObject* g = o.get();
    if (!g) continue;
    std::vector<Ref<Component>> comps;
    for (auto& c : EngineAccess::components(*g)) comps.emplace_back(c.get());
    for (auto& r : comps)
      if (Component* c = r.get()) TearDownComponent(c);
  }
}

// Visits parents before children, inactive objects included, and a false from visit ends the walk
// across all scenes. It reads the live lists, so visit must not add, move or destroy objects.
void ForEachLoadedObject(const std::function<bool(GameObject*)>& visit) {
  auto& s = State();
  std::function<bool(GameObject*)> walk = [&](GameObject* o) {
    if (!visit(o)) return false;
    for (auto& c : o->children())
      if (!walk(c.get())) return false;
    return true;
  };
  for (auto& scene : s.scenes)
    for (auto& r : EngineAccess::roots(*scene))
      if (!walk(r.get())) return;
  if (s.persistent)
    for (auto& r : EngineAccess::roots(*s.persistent))
      if (!walk(r.get())) return;
}

}  // namespace detail
}  // namespace platform
