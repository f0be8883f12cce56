// Step-wise routines as C++20 coroutines:
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.5f};   // scaled game time
//     co_await NextFrame{};
//     co_await WaitUntil{[&] { return ready; }};
//     co_await Other();                // runs another routine to its end
//   }
//   behaviour.StartCoroutine(Blink());
//
// A wait never ends in the frame it began (EndOfFrame ends at the end of the
// current frame). Scaled waits do not advance while the time scale is 0.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace strikeline {

struct RoutineTask;

struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until, EndOfFrame };
  Kind kind = Kind::None;
  double until = 0;  // scaled or unscaled time at which the wait ends
  std::function<bool()> predicate;
  uint64_t frame = 0;  // frame in which the wait began
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the awaiting one, to its end.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() const& noexcept { return {handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Token of a started routine; stale once the routine has ended.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;
};

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait);
double ScaledNow();
double RealNow();
}  // namespace detail

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {RoutineWait::Kind::ScaledSeconds, detail::ScaledNow() + seconds, {}, 0});
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {RoutineWait::Kind::RealSeconds, detail::RealNow() + seconds, {}, 0});
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, {RoutineWait::Kind::NextFrame, 0, {}, 0}); }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, {RoutineWait::Kind::EndOfFrame, 0, {}, 0}); }
  void await_resume() const noexcept {}
};

// Tested once per frame, after the frame's updates.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, {RoutineWait::Kind::Until, 0, predicate, 0}); }
  void await_resume() const noexcept {}
};

}  // namespace strikeline
