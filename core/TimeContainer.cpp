/*
 * Keeps a process-wide map from names to lists of weak references, so that containers can be
 * fast-forwarded by name without being owned. Building a container appends its body to the list of
 * its id, and the body records its list and slot so that Complete can drop the entry without a
 * search. Clears only write t and m_cancel; the routine playing the container has to notice t and
 * then call Complete. A stack creates its containers up front, hands them out from the back and
 * keeps a second handle to each.
 */
#include "core/TimeContainer.h"

#include <algorithm>
#include <map>

#include "platform/engine/Log.h"

// One named list: weak references in registration order. Completed entries
// are reset in place (O(1)); the list is compacted once dead entries outnumber
// the live ones, so it stays proportional to the containers still alive.
struct TimeContainerList {
  std::vector<std::weak_ptr<TimeContainer::Body>> items;
  std::size_t liveAfterCompact = 0;

  // Slides the live entries down in their existing order and rewrites each m_slot, because
  // Complete finds its entry by that index. Expired references and those reset by Complete both
  // fail to lock and drop out here.
  void Compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto body = items[i].lock();
      if (!body) continue;
      body->m_slot = out;
      if (out != i) items[out] = std::move(items[i]);
      ++out;
    }
    items.resize(out);
    liveAfterCompact = out;
  }

  void Append(const std::shared_ptr<TimeContainer::Body>& body) {
    // The next compaction waits for 32 slots and for twice the survivors of the last one: after 20
    // survivors it runs at 40 slots, after 5 at 32. It must come before m_slot is taken, since it
    // changes items.size().
    if (items.size() >= 32 && items.size() >= 2 * liveAfterCompact) Compact();
    body->m_slot = items.size();
    body->m_list = this;
    body->m_registered = true;
    items.emplace_back(body);
  }

  // The locked pointer keeps each body alive during its call. f must not add a container to this
  // list, as growth would invalidate the loop.
  template <class F> void ForEachLive(F&& f) const {
    for (const auto& w : items)
      if (auto body = w.lock()) f(*body);
  }
};

namespace {

using List = TimeContainerList;

// Lists are never removed. Kept apart from static destruction order: handles
// may outlive it at process exit.
std::map<std::string, List, std::less<>>& Lists() {
  // Map elements keep their addresses when names are added, which the m_list pointers in the
  // bodies rely on.
  static auto* lists = new std::map<std::string, List, std::less<>>();
  return *lists;
}

void ClearList(const List& list, bool forceClear) {
  list.ForEachLive([&](TimeContainer::Body& body) {
    if (!forceClear && body.m_neverCencel) return;
    body.t = 1;
    body.m_cancel = true;
  });
}

}  // namespace

TimeContainer::TimeContainer(std::string id, float time, bool neverCancel) : body_(std::make_shared<Body>()) {
  body_->time = time;
  body_->m_neverCencel = neverCancel;
  body_->_id = std::move(id);
  // The id is read back from the body because the parameter has been moved from.
  Lists()[body_->_id].Append(body_);
}

TimeContainer::TimeContainer(float seconds) : TimeContainer("AutoBinding", seconds, false) {}

void TimeContainer::Clear() const {
  if (!body_) return;
  body_->t = 1;
  body_->m_cancel = true;
}

void TimeContainer::Complete() const {
  if (!body_ || !body_->m_registered) return;
  body_->m_registered = false;
  // Lists are never removed while containers are registered in them.
  auto& items = body_->m_list->items;
  auto& slot = items[body_->m_slot];
  // When neither side orders before the other, both share one control block, so only a slot that
  // refers to this body is reset. The hole stays until the next compaction, which keeps the other
  // slots' indexes valid.
  if (!slot.owner_before(body_) && !body_.owner_before(slot)) slot.reset();
}

void TimeContainer::Clear(const std::string& m_listName, bool forceClear) {
  auto& lists = Lists();
  auto it = lists.find(m_listName);
  if (it != lists.end()) ClearList(it->second, forceClear);
}

void TimeContainer::ContainClear(const std::string& m_listName, bool forceClear) {
  auto& lists = Lists();
  // With lists "Intro" and "IntroText", the name "Intro" clears both, but "Int" clears neither
  // because no list has exactly that name.
  if (lists.find(m_listName) == lists.end()) return;
  for (auto& [name, list] : lists)
    if (name.find(m_listName) != std::string::npos) ClearList(list, forceClear);
}

void TimeContainer::AllClear() {
  for (auto& [name, list] : Lists()) ClearList(list, false);
}

int TimeContainer::GetActiveContainerCount(const std::string& id) {
  auto& lists = Lists();
  auto it = lists.find(id);
  if (it == lists.end()) return 0;
  int count = 0;
  it->second.ForEachLive([&](const Body& body) {
    if (body.t > 0 && body.t < 1) ++count;
  });
  return count;
}

float TimeContainer::GetTCIDForStandardTime(const std::string& id) {
  auto& lists = Lists();
  auto it = lists.find(id);
  if (it == lists.end()) return -1;
  for (const auto& w : it->second.items)
    if (auto body = w.lock()) return body->time;
  return -1;
}

std::size_t TimeContainer::GetRegisteredCount(const std::string& id) {
  auto& lists = Lists();
  auto it = lists.find(id);
  if (it == lists.end()) return 0;
  std::size_t count = 0;
  it->second.ForEachLive([&](const Body&) { ++count; });
  return count;
}

void TimeContainer::ResetForTests() {
  // Surviving handles must be unregistered first; otherwise a later Complete would follow m_list
  // into a destroyed list.
  for (auto& [name, list] : Lists())
    list.ForEachLive([](Body& body) { body.m_registered = false; });
  Lists().clear();
}

// --- Stack -------------------------------------------------------------------

TimeContainer::Stack::Stack(int count, float time, const std::string& id) : state_(std::make_shared<State>()) {
  state_->m_id = id;
  // A negative count would turn into a huge size in reserve; zero or less just gives an empty
  // stack.
  if (count > 0) {
    state_->m_stack.reserve(static_cast<std::size_t>(count));
    state_->m_list.reserve(static_cast<std::size_t>(count));
  }
  for (int i = 0; i < count; ++i) Push(TimeContainer(id, time, false));
}

TimeContainer::Stack::Stack(const std::string& id, float time, int count) : Stack(count, time, id) {}

TimeContainer::Stack::Stack(float seconds) : Stack(10, seconds, "StackAutoBinding") {}

TimeContainer TimeContainer::Stack::Pop() const {
  if (!state_) return {};
  if (state_->m_stack.empty()) {
    platform::Log::Warning("time stack \"" + state_->m_id + "\" is exhausted; a step plays done at once");
    TimeContainer done(state_->m_id, 0, false);
    // Clear sets t to 1 so that a loop on t < 1 ends at once, and Complete removes the list entry
    // the constructor just made.
    done.Clear();
    done.Complete();
    return done;
  }
  TimeContainer c = std::move(state_->m_stack.back());
  state_->m_stack.pop_back();
  return c;
}

// m_list keeps its handle after Pop, so a container lives at least as long as the stack's state.
void TimeContainer::Stack::Push(const TimeContainer& container) const {
  if (!state_) return;
  state_->m_stack.push_back(container);
  state_->m_list.push_back(container);
}

int TimeContainer::Stack::Count() const { return state_ ? static_cast<int>(state_->m_stack.size()) : 0; }

const std::vector<TimeContainer>& TimeContainer::Stack::List() const {
  static const std::vector<TimeContainer> none;
  return state_ ? state_->m_list : none;
}
