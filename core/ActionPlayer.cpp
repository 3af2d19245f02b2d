/*
 * Starts queued actions in order and tracks the running ones by id. Update moves the front of
 * m_ready into m_current, fast-forwards the actions it replaces, and starts it as a PlayRoutine
 * coroutine once they have ended. PlayRoutine then sets the id's entry in m_playing to null, which
 * is what a waiting action looks for. An action without an id is never entered there, so it cannot
 * be cancelled or waited for.
 */
#include "core/ActionPlayer.h"

#include <stdexcept>

#include "platform/engine/Log.h"

namespace Kelvane {

platform::Routine FuncAction::ActionRoutine() {
  if (_func) _func();
  co_return;
}

ActionPlayer& ActionPlayer::Scene() {
  ActionPlayer* p = Instance();
  if (!p) throw std::logic_error("[ActionPlayer] the scene has no ActionPlayer");
  return *p;
}

void ActionPlayer::Play(std::shared_ptr<IAction> action) {
  // The player is looked up first, so a scene without one throws even for a null action, which is
  // otherwise ignored.
  ActionPlayer& p = Scene();
  if (action) p.m_ready.push_back(std::move(action));
}

void ActionPlayer::PushAction(std::function<void()> func, std::optional<std::string> id,
                              std::optional<std::vector<std::string>> cancelId) {
  Play(std::make_shared<FuncAction>(std::move(func), std::move(id), std::move(cancelId)));
}

bool ActionPlayer::Playing(const std::string& id) const {
  auto it = m_playing.find(id);
  // Finished ids keep a null entry, so finding the key alone does not mean playing.
  return it != m_playing.end() && it->second != nullptr;
}

void ActionPlayer::CancelPlaying(const std::string& id) {
  auto it = m_playing.find(id);
  if (it == m_playing.end() || !it->second) return;
  // Keep the action alive while its containers are cleared.
  std::shared_ptr<IAction> action = it->second;
  action->GetAllTimeContainerList().ClearAll();
}

void ActionPlayer::Cancel(const std::string& id) { Scene().CancelPlaying(id); }

void ActionPlayer::CancelInstant(const std::string& id) {
  ActionPlayer& p = Scene();
  p.CancelPlaying(id);
  // Must follow the cancel, which finds the action through this same entry.
  p.m_playing[id] = nullptr;
}

void ActionPlayer::ClearForce(const std::string& id) {
  ActionPlayer& p = Scene();
  if (auto it = p.m_playing.find(id); it != p.m_playing.end()) it->second = nullptr;
}

void ActionPlayer::AllClear() {
  ActionPlayer& p = Scene();
  // Collected first, so that the map is not being walked if clearing a container changes it.
  std::vector<std::shared_ptr<IAction>> playing;
  for (auto& [id, action] : p.m_playing)
    if (action) playing.push_back(action);
  for (auto& action : playing) action->GetAllTimeContainerList().ClearAll();
  p.m_current.reset();
  p.m_currentID.reset();
  p.m_currentCancel.reset();
  p.m_playing.clear();
}

bool ActionPlayer::IsPlaying(const std::string& id) {
  ActionPlayer* p = Instance();
  return p && p->Playing(id);
}

void ActionPlayer::Update() {
  if (pause) return;
  // One waiting action holds back the whole queue, which keeps the order.
  if (!m_current && !m_ready.empty()) {
    m_current = std::move(m_ready.front());
    m_ready.pop_front();
    // Keeps the action alive even if one of these calls resets m_current.
    std::shared_ptr<IAction> taken = m_current;
    m_currentCancel = taken->CancelID();
    m_currentID = taken->ID();
    if (m_currentCancel)
      for (const auto& id : *m_currentCancel) CancelPlaying(id);
    if (m_currentID && Playing(*m_currentID)) CancelPlaying(*m_currentID);
  }
  if (!m_current) return;

  // Checked again on each Update. If B replaces a running A with the same id, A is fast-forwarded
  // when B is taken, and B starts only after A's routine has emptied the entry.
  if (m_currentCancel)
    for (const auto& id : *m_currentCancel)
      if (Playing(id)) return;
  if (m_currentID && Playing(*m_currentID)) return;

  std::shared_ptr<IAction> starting = std::move(m_current);
  std::optional<std::string> id = std::move(m_currentID);
  m_current.reset();
  m_currentID.reset();
  m_currentCancel.reset();
  // Entered before the start: a routine that ends at once empties the entry, and entering it
  // afterwards would leave the id playing for good.
  if (id) m_playing[*id] = starting;
  StartCoroutine(PlayRoutine(std::move(starting), std::move(id)));
}

// The by-value pointer keeps the action alive until its routine ends, even after CancelInstant,
// ClearForce or AllClear dropped it from the map.
platform::Routine ActionPlayer::PlayRoutine(std::shared_ptr<IAction> action, std::optional<std::string> id) {
  // A failing action ends here: it is reported by name and its id stops
  // playing, so the actions queued behind it still run.
  std::string failure;
  try {
    co_await action->ActionRoutine();
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown exception";
  }
  if (!failure.empty()) {
    std::string name;
    // Log may throw too; catching it here makes sure the id is still released below.
    try {
      name = action->Log();
    } catch (...) {
      name = "?";
    }
    platform::Log::DeveloperError("[ActionPlayer] action \"" + name + "\" failed: " + failure);
  }
  if (id) m_playing[*id] = nullptr;
}

}  // namespace Kelvane
