/*
 * Drives coroutines as tasks, each with a stack of nested frames whose last entry is the one to
 * resume. Awaiting a value turns it into a RoutineWait stored in the suspended frame's promise.
 * StartCoroutine runs a routine up to its first wait; after that ResumeRoutines tests the leaf's
 * wait on each pass and hands ready tasks to RunTask. Stopping goes through KillTask, which puts
 * off the destruction of a frame that is currently executing.
 */
#include "platform/engine/Routine.h"

#include <algorithm>
#include <string>

#include "platform/engine/EngineState.h"
#include "platform/engine/Log.h"

namespace platform {

using Kind = RoutineWait::Kind;

bool Coroutine::running() const {
  auto t = task_.lock();
  return t && !t->finished;
}

void Routine::WaitAwaiter::await_suspend(Handle h) noexcept {
  // The frame stamp keeps most waits from ending in the frame they began: suspended in frame 10, a
  // routine resumes in frame 11 at the earliest.
  wait.frame = State().frame;
  h.promise().wait = std::move(wait);
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
  detail::Task* task = parent.promise().task;
  child.promise().task = task;
  // Pushed before its first step, so that routines the child awaits in that step stack up above it
  // and the leaf stays last.
  task->stack.push_back(child);
  child.resume();
  // A stop requested during the child's step leaves the parent suspended, so that control returns
  // to RunTask, which then destroys the frames.
  if (task->stopRequested) return true;
  if (child.done()) {
    task->stack.pop_back();
    return false;  // finished in its first step: the parent goes on at once
  }
  return true;
}

void Routine::NestedAwaiter::await_resume() const {
  // An exception that escaped the child surfaces at the parent's co_await, where the parent can
  // catch it; uncaught, it climbs one level further.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) const {
  return WaitAwaiter{RoutineWait{Kind::NextFrame}};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) const {
  return WaitAwaiter{RoutineWait{Kind::EndOfFrame}};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) const {
  RoutineWait wait{Kind::ScaledTime};
  // With time at 12.0 and a wait of 0.5 seconds, the routine is due at 12.5 on the scaled clock.
  wait.until = State().time + w.seconds;
  return WaitAwaiter{std::move(wait)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) const {
  RoutineWait wait{Kind::RealTime};
  wait.until = State().realtime + w.seconds;
  return WaitAwaiter{std::move(wait)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) const {
  RoutineWait wait{Kind::Predicate};
  wait.done = std::move(w.predicate);
  return WaitAwaiter{std::move(wait)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) const {
  RoutineWait wait{Kind::Predicate};
  wait.done = [p = std::move(w.predicate)] { return !p(); };
  return WaitAwaiter{std::move(wait)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const Coroutine& c) const {
  RoutineWait wait{Kind::Other};
  wait.other = c.task();
  return WaitAwaiter{std::move(wait)};
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // On refusal the handle is empty and the routine's frame is destroyed with the parameter,
  // without having run a step.
  if (!routine.valid() || !gameObject() || !gameObject()->activeInHierarchy() || destroyRequested()) return {};
  auto& s = State();
  auto task = std::make_shared<detail::Task>();
  task->host = this;
  task->hostLife = life();
  task->root = routine.release();
  task->root.promise().task = task.get();
  task->stack.push_back(task->root);
  task->order = ++s.taskOrder;
  s.tasks.push_back(task);
  auto& mine = tasks_;
  // Drops finished entries when the list reaches 16, 32 and so on, so a host that keeps starting
  // short routines doesn't collect them without end.
  if (mine.size() >= 16 && mine.size() % 16 == 0)
    std::erase_if(mine, [](const std::shared_ptr<detail::Task>& t) { return t->finished; });
  mine.push_back(task);
  // Comes after both lists hold the task, so that a StopAllCoroutines called from the first step
  // already finds it.
  detail::RunTask(task);
  return Coroutine(task);
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
  auto task = routine.task().lock();
  if (!task || task->host != this) return;
  detail::KillTask(task);
}

void Behaviour::StopAllCoroutines() {
  // Destroying a frame runs the destructors of its locals, which may start or stop routines on
  // this host; the loop therefore works on a list of its own.
  auto tasks = std::move(tasks_);
  tasks_.clear();
  for (auto& t : tasks) detail::KillTask(t);
}

namespace detail {

namespace {

void Finish(Task& task) {
  task.finished = true;
  // The task is marked finished and its handles are emptied before the frame goes, so a stop
  // arriving from a destructor does nothing and ~Task can't destroy the root twice. Nested frames
  // go with the Routine objects that own them.
  task.stack.clear();
  if (task.root) {
    Routine::Handle root = std::exchange(task.root, {});
    root.destroy();
  }
}

void LogRoutineError(const Task& task, const std::exception_ptr& error) {
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string host = task.hostLife && task.hostLife->alive && task.host
                         ? task.host->TypeName() + " on \"" + task.host->name() + "\""
                         : std::string("a destroyed host");
  Log::DeveloperError("Exception in a routine of " + host + ": " + what);
}

bool Ready(const RoutineWait& w, const EngineState& s) {
  switch (w.kind) {
    case Kind::NextFrame: return s.frame > w.frame;
    // The small slack absorbs rounding: a wait until 12.5 is met at 12.4999995. The frame test
    // comes first, so even a wait of zero seconds lasts until the next frame.
    case Kind::ScaledTime: return s.frame > w.frame && s.time + 1e-6 >= w.until;
    case Kind::RealTime: return s.frame > w.frame && s.realtime + 1e-6 >= w.until;
    case Kind::EndOfFrame: return true;
    case Kind::Predicate: return s.frame > w.frame && (!w.done || w.done());
    case Kind::Other: {
      if (s.frame <= w.frame) return false;
      auto other = w.other.lock();
      // An expired or empty handle counts as ended, so waiting on one costs a single frame.
      return !other || other->finished;
    }
  }
  return true;
}

}  // namespace

void KillTask(const std::shared_ptr<Task>& task) {
  if (!task || task->finished) return;
  // A frame may be destroyed only while suspended, so a running task is just flagged; whoever set
  // running finishes it afterwards.
  if (task->running) task->stopRequested = true;
  else Finish(*task);
}

void RunTask(const std::shared_ptr<Task>& task) {
  if (task->finished || task->running) return;
  task->running = true;
  task->stack.back().resume();
  // Unwinds completed frames. With root, A and B on the stack, B's end pops it and resumes A, and
  // A's end resumes the root. The loop breaks once the leaf is suspended on a new wait, and an
  // error left in the root is logged since no parent can take it.
  while (!task->stopRequested) {
    Routine::Handle leaf = task->stack.back();
    if (!leaf.done()) break;
    if (task->stack.size() == 1) {
      if (leaf.promise().error) LogRoutineError(*task, leaf.promise().error);
      task->finished = true;
      break;
    }
    task->stack.pop_back();
    task->stack.back().resume();
  }
  task->running = false;
  if (task->stopRequested || task->finished) Finish(*task);
}

void ResumeRoutines(bool endOfFrame) {
  auto& s = State();
  // The count is fixed up front: routines started during this pass have already run their first
  // step and are first tested in a later pass.
  std::size_t n = s.tasks.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<Task> task = s.tasks[i];
    if (task->finished) continue;
    if (!task->hostLife->alive) {
      Finish(*task);
      continue;
    }
    const RoutineWait& w = task->stack.back().promise().wait;
    // The end-of-frame pass takes just the EndOfFrame waits, the other pass all the rest.
    if ((w.kind == Kind::EndOfFrame) != endOfFrame) continue;
    // A wait condition may stop this routine (deactivate or destroy its host):
    // marked running, it is finished only once the condition has returned.
    bool ready = false;
    task->running = true;
    try {
      ready = Ready(w, s);
    } catch (...) {
      LogRoutineError(*task, std::current_exception());
      // A condition that throws ends the routine; the exception is logged and not delivered into
      // the coroutine.
      task->stopRequested = true;
    }
    task->running = false;
    if (task->stopRequested) {
      Finish(*task);
      continue;
    }
    if (ready) RunTask(task);
  }
  // Finished tasks are removed outside the loop, which relies on stable indexes.
  if (endOfFrame) std::erase_if(s.tasks, [](const std::shared_ptr<Task>& t) { return t->finished; });
}

}  // namespace detail
}  // namespace platform
