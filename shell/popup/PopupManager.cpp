/*
 * Serves popup opens from a queue and keeps the open popups in a stack whose last entry is the top
 * one. An open appends an order and starts a routine that resolves the id, builds the object,
 * sends it "Initialize", stacks it and scales it in. A close picks its target at once and starts
 * another routine, which runs the close actions and destroys the object. The flag isPlaying_ joins
 * the two: while orders are being served, new opening routines and closes wait frame by frame.
 * After each change, Resort copies the stack order to the sibling order and puts the dim layer
 * under the top popup.
 */
#include "shell/popup/PopupManager.h"

#include <algorithm>

#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "shell/effects/MonoFade.h"

using namespace platform;

namespace {

std::map<std::string, PopupInfo>& Registered() {
  // Being local to the function, the map is built on first use, so other static initializers can
  // register panels in whatever order they run.
  static std::map<std::string, PopupInfo> rows;
  return rows;
}

// Scales (and, with a target, moves) an object over time; ends with the end values.
Routine ScaleMove(Ref<GameObject> object, Vector3 fromScale, Vector3 toScale, const Vector3* fromPos,
                  const Vector3* toPos, float time) {
  // The positions are copied ahead of the first wait, so the loop does not read through the
  // caller's pointers.
  Vector3 startPos = fromPos ? *fromPos : Vector3::zero();
  Vector3 endPos = toPos ? *toPos : Vector3::zero();
  bool move = fromPos && toPos;
  if (!object) co_return;
  object->transform()->SetLocalScale(fromScale);
  float t = 0;
  while (true) {
    co_await NextFrame{};
    // The object may be destroyed during the frame just waited for; the Ref then tests false and
    // the routine ends without touching it.
    if (!object) co_return;
    t += Time::deltaTime();
    // A time of zero or less gives 1 at once and avoids the division. With time 0.2 and 0.05 s
    // elapsed k is 0.25; the clamp makes the last step land exactly on the end values.
    float k = time <= 0 ? 1.0f : std::min(1.0f, t / time);
    object->transform()->SetLocalScale(Vector3::Lerp(fromScale, toScale, k));
    if (move) object->transform()->SetPosition(Vector3::Lerp(startPos, endPos, k));
    if (k >= 1) co_return;
  }
}

}  // namespace

void PopupRegistry::Register(PopupInfo info) {
  // The id is copied first because the next line moves info, name included. An id registered again
  // replaces its earlier row.
  std::string id = info.name;
  Registered()[id] = std::move(info);
}

void PopupRegistry::Register(const std::string& id, std::function<GameObject*(Transform*)> builder, bool isUnique,
                             bool openAnimation) {
  PopupInfo info;
  info.name = id;
  info.popupTemplate = Template(id, std::move(builder));
  info.isUnique = isUnique;
  info.openAnimation = openAnimation;
  Register(std::move(info));
}

const PopupInfo* PopupRegistry::Find(const std::string& id) {
  auto it = Registered().find(id);
  return it == Registered().end() ? nullptr : &it->second;
}

std::vector<std::string> PopupRegistry::Ids() {
  std::vector<std::string> ids;
  for (const auto& [id, info] : Registered()) ids.push_back(id);
  return ids;
}

void PopupRegistry::ResetForTests() { Registered().clear(); }

void PopupManager::Awake() {
  m_memPopup.clear();
  for (auto& row : popupList) m_memPopup[row.name] = row;
  // Written second, so a name present in both lists resolves to the guildList row.
  for (auto& row : guildList) m_memPopup[row.name] = row;
  EnsureFade();
}

void PopupManager::OnDisable() {
  // Routines end with the host: the orders not yet served are dropped, and a
  // later enable starts from a free queue.
  isPlaying_ = false;
  DropQueue();
}

void PopupManager::OnDestroy() { DropQueue(); }

void PopupManager::DropQueue() {
  std::deque<Order> dropped;
  // The swap empties the member queue before callbacks run: an onDropped that opens a popup adds
  // to orderQueue, not to the deque being walked.
  dropped.swap(orderQueue);
  for (auto& order : dropped)
    if (order.onDropped) order.onDropped();
}

// Does nothing while a dim layer exists. It is called again before orders are served, since the
// Ref goes empty when the layer is destroyed.
void PopupManager::EnsureFade() {
  if (fade_) return;
  fade_ = gameObject()->GetComponentInChildren<MonoFade>(true);
  if (fade_) return;
  // The default dim layer: a full-size dark image with a transparent close
  // area that, while it catches taps, closes the top popup.
  GameObject* dim = GameObject::Create("MonoFade", gameObject());
  auto* rect = dim->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2::zero(), Vector2::one());
  rect->SetSizeDelta(Vector2::zero());
  auto* image = dim->AddComponent<Image>();
  image->raycastTarget = false;
  auto* fade = dim->AddComponent<MonoFade>();
  fade->SetFade(0);
  GameObject* area = GameObject::Create("CloseArea", dim);
  auto* areaRect = area->AddComponent<RectTransform>();
  areaRect->SetAnchors(Vector2::zero(), Vector2::one());
  areaRect->SetSizeDelta(Vector2::zero());
  auto* areaImage = area->AddComponent<Image>();
  areaImage->color = Color(0, 0, 0, 0);
  areaImage->raycastTarget = false;
  // The click handler holds a Ref instead of a bare pointer, so a tap after the manager is gone
  // does nothing.
  area->AddComponent<Button>()->onClick.Add([self = Ref<PopupManager>(this)] {
    if (self) self->OnClose();
  });
  fade->closeTrigger = areaImage;
  fade->SetInputBlock(0);
  fade_ = fade;
}

const PopupInfo* PopupManager::Lookup(const std::string& id) const {
  auto it = m_memPopup.find(id);
  if (it != m_memPopup.end()) return &it->second;
  return PopupRegistry::Find(id);
}

void PopupManager::Open(const std::string& id, Value arg, bool bClose, std::function<void()> closeAction,
                        std::function<void()> onDropped) {
  // A disabled manager refuses the order on the spot and tells the caller through onDropped.
  if (!isActiveAndEnabled()) {
    if (onDropped) onDropped();
    return;
  }
  orderQueue.push_back(Order{id, std::move(arg), bClose, std::move(closeAction), std::move(onDropped)});
  // Each open starts a routine, but the one being served drains the whole queue. The others wait
  // for isPlaying_, find the queue empty and end.
  StartCoroutine(OrderRoutine());
}

void PopupManager::OpenCheckDuplicate(const std::string& id, Value arg) {
  if (GameObject* open = FindPopup(id)) {
    open->SendMessage("Initialize", arg, SendMessageOptions::DontRequireReceiver);
    return;
  }
  Open(id, std::move(arg));
}

Routine PopupManager::OrderRoutine() {
  while (isPlaying_) co_await NextFrame{};
  // No wait lies between seeing the flag free and taking it, so two routines resumed in the same
  // frame cannot both pass.
  isPlaying_ = true;
  EnsureFade();
  while (!orderQueue.empty()) {
    // The order leaves the deque before any callback or wait, as both may let other code push to
    // or swap the queue.
    Order order = std::move(orderQueue.front());
    orderQueue.pop_front();
    const PopupInfo* info = Lookup(order.id);
    if (!info || !info->popupTemplate) {
      Log::DeveloperError("PopupManager: no popup registered as \"" + order.id + "\"");
      if (order.onDropped) order.onDropped();
      continue;
    }
    // For a unique popup already open, the order only sends it the new argument. The open one
    // keeps its place in the stack and its own close action.
    if (info->isUnique) {
      if (GameObject* open = FindPopup(order.id)) {
        open->SendMessage("Initialize", order.arg, SendMessageOptions::DontRequireReceiver);
        continue;
      }
    }
    // Copied before the panel is built and initialized: that code may register popups and change
    // the row info points to.
    bool openAnimation = info->openAnimation;
    if (fade_) fade_->transform()->SetAsLastSibling();
    GameObject* object = Instantiate(info->popupTemplate, transform());
    if (!object) {
      Log::DeveloperError("PopupManager: the template of \"" + order.id + "\" built nothing");
      if (order.onDropped) order.onDropped();
      continue;
    }
    object->transform()->SetLocalPosition(Vector3::zero());
    object->transform()->SetLocalScale(Vector3::one());
    // "Initialize" may destroy the popup it was sent to. The Ref shows this afterwards, and such a
    // popup is not stacked.
    Ref<GameObject> ref(object);
    if (order.arg.empty())
      object->SendMessage("Initialize", SendMessageOptions::DontRequireReceiver);
    else
      object->SendMessage("Initialize", order.arg, SendMessageOptions::DontRequireReceiver);
    if (!ref) continue;
    // Read before stacking, so the dim layer fades in for the first popup and stays as it is for
    // those above it.
    bool wasEmpty = m_popupStack.empty();
    if (wasEmpty && fade_) fade_->Fade(fade_->fadeDefaultValue, 0.3f);
    // Copied because order is moved into the stack entry below.
    bool closable = order.bClose;
    // The insert request serves one popup: the next one stacked goes to the bottom and clears the
    // flag. The input block is then left to Resort, which sets it from the top popup.
    if (isInsert) {
      isInsert = false;
      m_popupStack.insert(m_popupStack.begin(), Entry{std::move(order), ref});
      if (fade_) fade_->transform()->SetAsFirstSibling();
    } else {
      m_popupStack.push_back(Entry{std::move(order), ref});
      if (fade_) fade_->SetInputBlock(closable ? 2 : 1);
    }
    // Without the animation, 0.001 s still passes through ScaleMove: a 0.016 s frame gives 16,
    // clamped to 1, so full size is reached after one frame.
    float time = openAnimation ? openScaleTime : 0.001f;
    Vector3 full = Vector3::one();
    co_await ScaleMove(ref, full * 0.7f, full, nullptr, nullptr, time);
    Resort();
  }
  // Cleared only once the queue is empty, so a waiting close goes on after all queued opens, not
  // just the current one.
  isPlaying_ = false;
}

int PopupManager::IndexOf(const GameObject* object) const {
  for (std::size_t i = 0; i < m_popupStack.size(); ++i)
    if (m_popupStack[i].object.get() == object) return static_cast<int>(i);
  return -1;
}

void PopupManager::Resort() {
  // Popups whose object went (a scene object destroyed from outside) leave the stack.
  std::erase_if(m_popupStack, [](const Entry& e) { return !e.object; });
  // With A, B, C stacked the popups take places 0, 1, 2; the dim layer then goes to 2 and pushes C
  // to 3, giving A, B, dim, C.
  for (std::size_t i = 0; i < m_popupStack.size(); ++i)
    m_popupStack[i].object->transform()->SetSiblingIndex(static_cast<int>(i));
  if (!fade_) return;
  if (!m_popupStack.empty()) fade_->SetInputBlock(m_popupStack.back().order.bClose ? 2 : 1);
  fade_->transform()->SetSiblingIndex(m_popupStack.empty() ? 0 : static_cast<int>(m_popupStack.size()) - 1);
}

void PopupManager::Close(const std::string& targetId, std::function<void()> closeAction) {
  if (m_popupStack.empty()) return;
  const Entry* target = nullptr;
  if (targetId.empty()) {
    target = &m_popupStack.back();
  } else {
    // The match is by part of the id, lowest popup first: "CheckBuy" also finds an open
    // "CheckBuyVIP".
    for (auto& e : m_popupStack)
      if (e.order.id.find(targetId) != std::string::npos) {
        target = &e;
        break;
      }
  }
  if (!target) return;
  // The object is passed, not its index, because the stack may change while the routine waits.
  StartCoroutine(CloseRoutine(target->object, std::move(closeAction)));
}

void PopupManager::CloseExact(const std::string& id, std::function<void()> closeAction) {
  if (GameObject* target = FindPopup(id)) StartCoroutine(CloseRoutine(Ref<GameObject>(target), std::move(closeAction)));
}

Routine PopupManager::CloseRoutine(Ref<GameObject> target, std::function<void()> closeAction) {
  while (isPlaying_) co_await NextFrame{};
  int index = IndexOf(target.get());
  if (index < 0 || !target) co_return;  // closed meanwhile: each popup closes once
  // Noted now, since the close actions and the flight below can change the stack size.
  const bool fadedOut = m_popupStack.size() == 1 && fade_;
  if (fadedOut) fade_->Fade(0, 0.3f);
  const PopupInfo* info = Lookup(m_popupStack[index].order.id);
  if (info && info->closePos) {
    Vector3 from = target->transform()->position();
    Vector3 to = info->closePos->position();
    co_await ScaleMove(target, target->transform()->localScale(), Vector3::zero(), &from, &to, 0.2f);
    // The flight took several frames, so the old index may point at another popup or past the end.
    index = IndexOf(target.get());
    if (index < 0) co_return;
  }
  // Held in a local, the close action survives even if its entry leaves the stack while it runs.
  // The entry itself stays stacked during both actions.
  Order order = std::move(m_popupStack[index].order);
  if (order.closeAction) order.closeAction();
  if (closeAction) closeAction();
  // The actions may have opened or closed popups, so the index is looked up once more before
  // erasing.
  index = IndexOf(target.get());
  if (index >= 0) m_popupStack.erase(m_popupStack.begin() + index);
  if (target) {
    // Moved behind the others, so that if it is still a child when Resort runs, it takes none of
    // the low sibling places.
    target->transform()->SetAsLastSibling();
    Destroy(target.get());
  }
  Resort();
  // A popup opened meanwhile (by a close action, or during the flight out)
  // found the stack not empty and left the dim layer fading out under it.
  if (fadedOut && fade_ && !m_popupStack.empty()) fade_->Fade(fade_->fadeDefaultValue, 0.3f);
}

void PopupManager::BackSeqClose() {
  // The top popup's bClose decides here; Close itself does not look at it.
  if (m_popupStack.empty() || !m_popupStack.back().order.bClose) return;
  Close();
}

void PopupManager::AllClose() {
  // A snapshot from top to bottom: popups opened later are not in it and stay open. The routine
  // finishes each close before the next, and a target already gone is passed over.
  std::vector<Ref<GameObject>> targets;
  for (auto it = m_popupStack.rbegin(); it != m_popupStack.rend(); ++it) targets.push_back(it->object);
  if (!targets.empty()) StartCoroutine(AllCloseRoutine(std::move(targets)));
}

Routine PopupManager::AllCloseRoutine(std::vector<Ref<GameObject>> targets) {
  for (auto& target : targets) co_await CloseRoutine(target, nullptr);
}

void PopupManager::CloseAllPopup() {
  // Sets up one close per popup open now. All fire after the same 0.2 s, and each picks whichever
  // popup is on top at that moment.
  for (std::size_t i = 0; i < m_popupStack.size(); ++i)
    StartChain().Wait(0.2f).Call([] {
      if (auto* pm = PopupManager::Instance()) pm->Close();
    });
}

void PopupManager::InappPopupsClose() {
  // Each name closes at most one popup, by Close's partial match; names that match nothing are
  // passed over.
  for (const char* id : {"Shop", "VIP", "SaveGold", "SpecialBuy", "Inapp", "MessagePopup", "CheckBuy", "CheckBuyVIP"})
    Close(id);
}

std::string PopupManager::ActiveTopName() const {
  return m_popupStack.empty() ? std::string("nothing") : m_popupStack.back().order.id;
}

bool PopupManager::IsOpen(const std::string& id) const { return FindPopup(id) != nullptr; }

bool PopupManager::IsOpenOrQueued(const std::string& id) const {
  if (IsOpen(id)) return true;
  return std::any_of(orderQueue.begin(), orderQueue.end(), [&](const Order& o) { return o.id == id; });
}

GameObject* PopupManager::FindPopup(const std::string& id) const {
  // The test for a live object matters because an entry whose object was destroyed from outside
  // stays in the stack until the next Resort.
  for (auto& e : m_popupStack)
    if (e.order.id == id && e.object) return e.object.get();
  return nullptr;
}

const std::vector<std::string> PopupManager::StackIds() const {
  std::vector<std::string> ids;
  for (auto& e : m_popupStack) ids.push_back(e.order.id);
  return ids;
}

void PopupManager::SendToPopup(const std::string& id, const std::string& methodName, const Value& arg) {
  if (GameObject* popup = FindPopup(id)) popup->SendMessage(methodName, arg, SendMessageOptions::DontRequireReceiver);
}
