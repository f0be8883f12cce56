// Threads where the build has them. The browser build without pthreads has
// none: a thread started there fails, so work meant for a worker runs on the
// calling thread instead (sdk::MainThread, sdk::ads::WorkerThread).
#pragma once

#include <thread>
#include <type_traits>
#include <utility>

namespace strikeline {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
// A thread joined when it is destroyed or replaced; the stop token of
// std::jthread (absent from libc++ 13) is not used here.
class JoiningThread {
 public:
  JoiningThread() noexcept = default;
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, JoiningThread>) explicit JoiningThread(F&& f)
      : thread_(std::forward<F>(f)) {}
  JoiningThread(JoiningThread&&) noexcept = default;
  JoiningThread& operator=(JoiningThread&& other) noexcept {
    if (this != &other) {
      if (thread_.joinable()) thread_.join();
      thread_ = std::move(other.thread_);
    }
    return *this;
  }
  ~JoiningThread() {
    if (thread_.joinable()) thread_.join();
  }

  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }
  std::thread::id get_id() const noexcept { return thread_.get_id(); }

 private:
  std::thread thread_;
};
#endif

}  // namespace strikeline
