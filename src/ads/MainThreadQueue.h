// Work handed to the main thread by ad SDK events that arrive on other
// threads: first in, first out, one lock around enqueue and dequeue.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

class MainThreadQueue {
 public:
  void Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
  }
  // The oldest action, or false when there is none.
  bool TryDequeue(std::function<void()>& out) {
    std::lock_guard lock(mutex_);
    if (actions_.empty()) return false;
    out = std::move(actions_.front());
    actions_.pop_front();
    return true;
  }
  size_t Count() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    actions_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};
