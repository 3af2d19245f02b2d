#pragma once
// Named timing containers: one duration and the progress of the step that
// plays it, registered by name so that every step of a name can be
// fast-forwarded at once.
//
// A container is a handle: copies share one container, and a default-made
// handle is none. The process-wide lists hold containers weakly, so a
// container that nothing refers to any more (and that therefore nobody can
// play) is released; every clear still reaches every container that a handle
// keeps alive.
//
// The contract of a routine that plays a container:
//   1. duration 0: go to step 4;
//   2. each frame while t < 1: t += frame time / time, apply progress t, wait a frame;
//   3. t >= 1 (by time or by a clear): leave the loop;
//   4. t = 1, apply the end state, call the completion callback, Complete().

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct TimeContainerList;

class TimeContainer {
 public:
  struct Body {
    float t = 0;             // progress: 0 when made, 1 or more when done
    float time = 0;          // duration in seconds
    std::string _id;         // the list the container is registered in
    bool m_neverCencel = false;
    bool m_cancel = false;   // set by a clear
    // Where it sits in its list while registered.
    bool m_registered = false;
    std::size_t m_slot = 0;
    TimeContainerList* m_list = nullptr;
  };

  class Stack;
  class StackSum;

  // None.
  TimeContainer() = default;
  // A new container of `time` seconds registered in the list `id`.
  TimeContainer(std::string id, float time, bool neverCancel);
  // A bare number of seconds: a new cancellable container in "AutoBinding".
  TimeContainer(float seconds);

  explicit operator bool() const { return body_ != nullptr; }
  Body* operator->() const { return body_.get(); }
  Body& operator*() const { return *body_; }
  bool operator==(const TimeContainer& o) const { return body_ == o.body_; }

  // Fast-forwards this container (t = 1), never-cancel or not.
  void Clear() const;
  // Removes this container from its list; a second call changes nothing.
  void Complete() const;

  // Fast-forwards every container of the list named exactly m_listName,
  // sparing never-cancel ones unless forceClear. An unknown name does nothing.
  static void Clear(const std::string& m_listName, bool forceClear);
  // When a list named exactly m_listName exists: Clear of every list whose
  // name contains it (that list included). Otherwise nothing.
  static void ContainClear(const std::string& m_listName, bool forceClear);
  // Clear(name, false) of every list.
  static void AllClear();
  // Containers of the list with 0 < t < 1; 0 for an unknown name.
  static int GetActiveContainerCount(const std::string& id);
  // Duration of the first container of the list; -1 when unknown or empty.
  static float GetTCIDForStandardTime(const std::string& id);
  // Registered containers of the list that are still alive (diagnostics).
  static std::size_t GetRegisteredCount(const std::string& id);

  // Forgets every list: a clean process state for tests.
  static void ResetForTests();

 private:
  std::shared_ptr<Body> body_;
};

// A supply of equal containers handed out one per step. A handle: copies
// share one stack.
class TimeContainer::Stack {
 public:
  Stack() = default;
  Stack(int count, float time, const std::string& id);
  Stack(const std::string& id, float time, int count);
  // A bare number of seconds: 10 containers in "StackAutoBinding".
  Stack(float seconds);

  explicit operator bool() const { return state_ != nullptr; }

  // The last container pushed that was not handed out yet. Once all were
  // handed out, a container already done (t = 1, in no list), with a logged
  // warning naming the stack: a routine sized short still runs to its end.
  TimeContainer Pop() const;
  void Push(const TimeContainer& container) const;
  // Containers not yet handed out.
  int Count() const;
  // Every container the stack was built with or given, in insertion order.
  const std::vector<TimeContainer>& List() const;

 private:
  struct State {
    std::string m_id;  // the list its own containers are registered in
    std::vector<TimeContainer> m_stack;
    std::vector<TimeContainer> m_list;
  };
  std::shared_ptr<State> state_;
};

// A container sequence: a single container, a stack, a stack sum, a plain list
// of containers, or none. Walking yields its containers in order; entries may
// be none.
class TimeSequence {
 public:
  TimeSequence() = default;
  TimeSequence(std::nullptr_t) {}
  TimeSequence(TimeContainer c) : v_(std::move(c)) {}
  TimeSequence(TimeContainer::Stack s) : v_(std::move(s)) {}
  TimeSequence(TimeContainer::StackSum s);
  TimeSequence(std::vector<TimeContainer> list) : v_(std::move(list)) {}

  bool empty() const { return v_.index() == 0; }

  template <class F> void ForEach(F&& visit) const;
  // Clear() on every present container.
  void ClearAll() const {
    ForEach([](const TimeContainer& c) {
      if (c) c.Clear();
    });
  }
  std::vector<TimeContainer> ToVector() const {
    std::vector<TimeContainer> out;
    ForEach([&](const TimeContainer& c) { out.push_back(c); });
    return out;
  }

 private:
  std::variant<std::monostate, TimeContainer, TimeContainer::Stack, std::shared_ptr<const std::vector<TimeSequence>>,
               std::vector<TimeContainer>>
      v_;
  friend class TimeContainer::StackSum;
};

// The concatenation of several container sequences; absent entries are
// skipped. A handle: copies share the same entries.
class TimeContainer::StackSum {
 public:
  StackSum() : _stacks(std::make_shared<std::vector<TimeSequence>>()) {}
  StackSum(std::initializer_list<TimeSequence> sequences)
      : _stacks(std::make_shared<std::vector<TimeSequence>>(sequences)) {}
  explicit StackSum(std::vector<TimeSequence> sequences)
      : _stacks(std::make_shared<std::vector<TimeSequence>>(std::move(sequences))) {}

  const std::vector<TimeSequence>& Entries() const { return *_stacks; }

 private:
  friend class TimeSequence;
  std::shared_ptr<const std::vector<TimeSequence>> _stacks;
};

inline TimeSequence::TimeSequence(TimeContainer::StackSum s) : v_(std::move(s._stacks)) {}

template <class F>
void TimeSequence::ForEach(F&& visit) const {
  switch (v_.index()) {
    case 1: visit(std::get<1>(v_)); break;
    case 2: {
      const auto& stack = std::get<2>(v_);
      if (stack)
        for (const auto& c : stack.List()) visit(c);
      break;
    }
    case 3: {
      const auto& entries = std::get<3>(v_);
      if (entries)
        for (const auto& e : *entries) e.ForEach(visit);
      break;
    }
    case 4:
      for (const auto& c : std::get<4>(v_)) visit(c);
      break;
    default: break;
  }
}
