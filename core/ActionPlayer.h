#pragma once
// The action player: a queue of animation actions started one per frame in
// order. Before an action starts, the running actions it replaces (its cancel
// ids and its own id) are fast-forwarded through their timing containers; it
// starts once none of them is still playing.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"

namespace Kelvane {

class IAction {
 public:
  virtual ~IAction() = default;
  // The animation; it ends when the animation is over. Driven by timing
  // containers, it finishes on the frame after they are cleared.
  virtual platform::Routine ActionRoutine() = 0;
  // A short text naming the action, for developer logs.
  virtual std::string Log() = 0;
  // The action's id, or none.
  virtual std::optional<std::string> ID() = 0;
  // The ids of the actions it replaces, or none.
  virtual std::optional<std::vector<std::string>> CancelID() = 0;
  // Every timing container the action uses, or none.
  virtual TimeSequence GetAllTimeContainerList() = 0;
};

// An action made from a plain callback: the routine calls it once and ends at
// once. Cancelling it changes nothing.
class FuncAction : public IAction {
 public:
  FuncAction(std::function<void()> func, std::optional<std::string> id,
             std::optional<std::vector<std::string>> cancelID)
      : _func(std::move(func)), _id(std::move(id)), _cancelID(std::move(cancelID)) {}

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "function action"; }
  std::optional<std::string> ID() override { return _id; }
  std::optional<std::vector<std::string>> CancelID() override { return _cancelID; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(TimeContainer()); }

  std::function<void()> _func;
  std::optional<std::string> _id;
  std::optional<std::vector<std::string>> _cancelID;
};

class ActionPlayer : public MonoSingleton<ActionPlayer> {
 public:
  // While set, nothing is taken or started. Process-wide.
  static inline bool pause = false;

  // Appends the action to the queue. The scene must hold a player.
  static void Play(std::shared_ptr<IAction> action);
  // Plays a FuncAction of the callback, id and cancel list.
  static void PushAction(std::function<void()> func, std::optional<std::string> id = std::nullopt,
                         std::optional<std::vector<std::string>> cancelId = std::nullopt);
  // Fast-forwards the containers of the action playing under id; the id stays
  // playing until its routine ends.
  static void Cancel(const std::string& id);
  // Cancel, then the id is not playing at once.
  static void CancelInstant(const std::string& id);
  // Marks id not playing; the action itself runs on.
  static void ClearForce(const std::string& id);
  // Fast-forwards every playing action, drops the waiting action and forgets
  // every playing id. The queue is kept.
  static void AllClear();

  // Whether an action is recorded as playing under id.
  static bool IsPlaying(const std::string& id);

  static void ResetForTests() {
    MonoSingleton<ActionPlayer>::ResetForTests();
    pause = false;
  }

  void Update() override;

  std::deque<std::shared_ptr<IAction>> m_ready;
  std::unordered_map<std::string, std::shared_ptr<IAction>> m_playing;
  std::shared_ptr<IAction> m_current;

 private:
  // The waiting action's ids, read once when it is taken.
  std::optional<std::string> m_currentID;
  std::optional<std::vector<std::string>> m_currentCancel;

  static ActionPlayer& Scene();
  void CancelPlaying(const std::string& id);
  bool Playing(const std::string& id) const;
  platform::Routine PlayRoutine(std::shared_ptr<IAction> action, std::optional<std::string> id);
};

}  // namespace Kelvane
