/*
 * Keeps a list of observers per scope and calls them on Notify, named scopes first. Each entry
 * pairs a raw pointer with a weak handle on the observer's life, so the pointer is followed only
 * while that handle is live.
 */
#include "framework/core/ObserverProvider.h"

#include <algorithm>

namespace {
const std::string kDefaultScope;
}  // namespace

std::vector<ObserverProvider::Entry>& ObserverProvider::GetByScope(const std::string& scope) {
  return observerMaps[scope];
}

void ObserverProvider::Subcribe(IObserver* observer, const std::vector<std::string>& scopes) {
  if (observer == nullptr) return;
  static const std::vector<std::string> kDefaultOnly{kDefaultScope};
  for (const std::string& scope : scopes.empty() ? kDefaultOnly : scopes) {
    auto& list = GetByScope(scope);
    // Dead entries go first, since a new observer can be allocated at a destroyed one's address.
    std::erase_if(list, [](const Entry& e) { return e.alive.expired(); });
    const bool present = std::any_of(list.begin(), list.end(), [observer](const Entry& e) { return e.Is(observer); });
    if (!present) list.push_back(Entry{observer, observer->alive_});
  }
}

void ObserverProvider::Unsubcribe(IObserver* observer) {
  for (auto& [scope, list] : observerMaps) {
    std::erase_if(list, [observer](const Entry& e) { return e.observer == observer || e.alive.expired(); });
  }
}

// Notifying {"a"} runs "a" and then the default scope; an observer subscribed to both is called
// twice.
void ObserverProvider::Notify(IObservable* data, const std::vector<std::string>& scopes) {
  std::vector<std::string> sequence = scopes;
  if (std::find(sequence.begin(), sequence.end(), kDefaultScope) == sequence.end()) sequence.push_back(kDefaultScope);

  for (const std::string& scope : sequence) {
    // Works on a copy, because OnNotify may subscribe or unsubscribe and so change the list during
    // the loop.
    const std::vector<Entry> turn = GetByScope(scope);
    for (const Entry& entry : turn) {
      // Checked per call: an earlier observer may have destroyed this one.
      if (entry.alive.expired()) continue;
      entry.observer->OnNotify(data, scopes);
    }
  }
}
