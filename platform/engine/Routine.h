#pragma once
// Resumable routines: C++20 coroutines that a behaviour hosts and the engine
// resumes once per frame, after Update.
//
//   platform::Routine Blink(Image* img) {
//     img->SetVisible(false);
//     co_await platform::WaitForSeconds{0.5f};
//     img->SetVisible(true);
//   }
//   host->StartCoroutine(Blink(img));
//
// A routine can co_await: NextFrame, WaitForSeconds (scaled time),
// WaitForSecondsRealtime, WaitForEndOfFrame, WaitUntil / WaitWhile (a
// predicate checked once per frame), another Routine (run nested, inline from
// its first step), a Coroutine handle (until that routine ends), or any object
// with a `keepWaiting()` member (checked once per frame).
//
// With GCC 12 a temporary inside a co_await expression whose destructor does
// work can be destroyed twice. Give WaitUntil / WaitWhile a named wait when its
// predicate owns captured values (strings, shared pointers):
//   platform::WaitUntil ready{[name] { return Loaded(name); }};
//   co_await std::move(ready);
// A predicate capturing only references or pointers is safe inline.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Behaviour;
namespace detail {
struct Task;
struct Life;
}  // namespace detail

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

template <class T>
concept KeepWaiting = requires(T& t) {
  { t.keepWaiting() } -> std::convertible_to<bool>;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind : std::uint8_t { NextFrame, ScaledTime, RealTime, EndOfFrame, Predicate, Other };
  Kind kind = Kind::NextFrame;
  std::uint64_t frame = 0;  // the frame in which the routine suspended
  double until = 0;
  std::function<bool()> done;
  std::weak_ptr<detail::Task> other;
};

// Handle to a started routine: stop it, ask whether it ended, or co_await it.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}
  // True while the routine still runs.
  bool running() const;
  explicit operator bool() const { return !task_.expired(); }
  const std::weak_ptr<detail::Task>& task() const { return task_; }

 private:
  std::weak_ptr<detail::Task> task_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const;
  };

  struct promise_type {
    RoutineWait wait;
    detail::Task* task = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame) const;
    WaitAwaiter await_transform(WaitForEndOfFrame) const;
    WaitAwaiter await_transform(WaitForSeconds w) const;
    WaitAwaiter await_transform(WaitForSecondsRealtime w) const;
    WaitAwaiter await_transform(WaitUntil w) const;
    WaitAwaiter await_transform(WaitWhile w) const;
    WaitAwaiter await_transform(const Coroutine& c) const;
    NestedAwaiter await_transform(Routine&& r) const { return NestedAwaiter{r.h_}; }
    NestedAwaiter await_transform(Routine& r) const { return NestedAwaiter{r.h_}; }
    template <KeepWaiting T>
    WaitAwaiter await_transform(T& waitable) const {
      return await_transform(WaitWhile{[p = &waitable] { return static_cast<bool>(p->keepWaiting()); }});
    }
    template <KeepWaiting T>
    WaitAwaiter await_transform(T&& waitable) const {
      return await_transform(WaitWhile{[p = &waitable] { return static_cast<bool>(p->keepWaiting()); }});
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  // Hands the coroutine frame over (used when a routine is started).
  Handle release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {

// One started routine: the root frame and the stack of nested routines it is
// running, leaf last.
struct Task {
  Behaviour* host = nullptr;
  std::shared_ptr<Life> hostLife;
  Routine::Handle root;
  std::vector<Routine::Handle> stack;
  std::uint64_t order = 0;
  bool finished = false;
  bool running = false;
  bool stopRequested = false;

  ~Task() {
    if (root) root.destroy();
  }
};

}  // namespace detail

}  // namespace platform
