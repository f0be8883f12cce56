// Multicast event for hubs: any number of listeners, called in the order they
// were added. Raising with no listener does nothing. Listeners added or removed
// while the event is being raised take effect from the next raise.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace strikeline {

using ListenerId = unsigned long;

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerId Add(Callback callback) {
    const ListenerId id = ++lastId_;
    listeners_.push_back({id, std::move(callback)});
    return id;
  }
  void Remove(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { listeners_.clear(); }
  ListenerId operator+=(Callback callback) { return Add(std::move(callback)); }
  void operator-=(ListenerId id) { Remove(id); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) e.callback(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }
  size_t count() const { return listeners_.size(); }

 private:
  struct Entry {
    ListenerId id;
    Callback callback;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace strikeline
