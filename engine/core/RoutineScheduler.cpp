/*
 * Runs coroutines as tasks that sleep until a wait condition is met. Start resumes a new routine
 * up to its first wait; SetWait stores that wait in the task, and Run checks it on later passes
 * and resumes the innermost coroutine. The two awaiters keep the task's current handle on that
 * coroutine as calls nest and return. Stopping only sets a flag, and Collect destroys the frames
 * once no pass is under way.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace strikeline {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A finished child hands control straight to the routine that awaited it and makes that one
  // current, so the next Resume lands there. A root has no continuation: control returns to
  // Resume, which then finds root.done() true.
  auto& p = h.promise();
  if (p.continuation) {
    if (p.task) p.task->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  child.promise().continuation = parent;
  if (task) task->current = child;
  return child;
}

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  // Run wants a frame number above this one, so a NextFrame wait set in frame 10 is ready in frame
  // 11 at the earliest.
  wait.frame = Runtime::Current().time.frameCount;
  task->wait = std::move(wait);
  task->current = h;
}
double ScaledNow() { return Runtime::Current().time.time; }
double RealNow() { return Runtime::Current().time.unscaledTime; }
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineId RoutineScheduler::Start(Behaviour* owner, Routine routine, uint64_t frame) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->owner = owner;
  task->ownerKey = owner;
  task->root = h;
  task->current = h;
  task->wait.frame = frame;
  h.promise().task = task.get();
  RoutineTask& t = *task;
  tasks_.push_back(std::move(task));
  const RoutineId id{t.id};
  Resume(t);  // synchronously up to the first wait
  // The id even when it already ended: stopping it then does nothing. (No scan
  // of every routine here; starting many at once stays linear.)
  return id;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  // Cleared first, so the old wait can't fire again if the routine suspends without setting a new
  // one.
  task.wait.kind = RoutineWait::Kind::None;
  task.current.resume();
  task.running = false;
  if (task.root.done()) {
    if (auto err = task.root.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an error: ") + e.what());
      } catch (...) {
        Log::Error("routine ended by an error");
      }
    }
    task.stopped = true;
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id.value) t->stopped = true;
  Collect();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (auto& t : tasks_)
    if (t->ownerKey == owner) t->stopped = true;
  Collect();
}

void RoutineScheduler::StopEverything() {
  for (auto& t : tasks_) t->stopped = true;
  Collect();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](auto& t) { return t->id == id.value && !t->stopped; });
}

size_t RoutineScheduler::count() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->stopped; });
}

// Destroys stopped routines, except one that is executing right now: its
// frame is destroyed once it has suspended.
void RoutineScheduler::Collect() {
  if (runDepth_ > 0) return;
  std::vector<std::unique_ptr<RoutineTask>> dead;
  for (auto& t : tasks_)
    if (t->stopped && !t->running) dead.push_back(std::move(t));
  std::erase(tasks_, nullptr);
  // Frames go last, when tasks_ is whole again, because destructors in them may call back into the
  // scheduler.
  for (auto& t : dead) t->root.destroy();
}

void RoutineScheduler::Run(Phase phase, uint64_t frame, double scaledNow, double realNow) {
  // Routines started during the pass lie beyond count; Start has already run them to their first
  // wait.
  const size_t count = tasks_.size();
  ++runDepth_;
  for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.stopped || t.running) continue;
    if (!t.owner) {  // owner destroyed without the usual path
      t.stopped = true;
      continue;
    }
    const RoutineWait& w = t.wait;
    bool ready = false;
    // No frame check in this phase: a routine that began waiting earlier in the same frame resumes
    // at its end.
    if (phase == Phase::EndOfFrame) {
      ready = w.kind == RoutineWait::Kind::EndOfFrame;
    } else if (w.frame < frame) {
      switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
          ready = true;
          break;
        case RoutineWait::Kind::ScaledSeconds:
          ready = scaledNow >= w.until - 1e-9;
          break;
        case RoutineWait::Kind::RealSeconds:
          ready = realNow >= w.until - 1e-9;
          break;
        case RoutineWait::Kind::Until:
          ready = !w.predicate || w.predicate();
          break;
        default:
          break;
      }
    }
    // Tested again because the predicate itself may have stopped this routine.
    if (ready && !t.stopped) Resume(*tasks_[i]);
  }
  --runDepth_;
  Collect();
}

}  // namespace strikeline
