// Scoped publish/subscribe. Observers subscribe to scope names; the default
// scope "" receives every notification.
//
//   provider.Subcribe(&widget, {"Cash"});
//   provider.Notify(&record, {"Cash"});   // widget once, then the "" observers
//
// Observers are not owned. One that is destroyed without unsubscribing is
// skipped from then on, and its entries are dropped at the next change.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/IObservable.h"
#include "framework/core/IObserver.h"

class ObserverProvider {
 public:
  // Appends the observer to each scope's list unless it is already there; no
  // scopes means the default scope "" only.
  void Subcribe(IObserver* observer, const std::vector<std::string>& scopes = {});
  // Removes the observer from every scope.
  void Unsubcribe(IObserver* observer);
  // Calls OnNotify(data, scopes) on each observer of each given scope in
  // order, then on the observers of "" (unless "" was given). An observer in
  // several of the scopes is called once per scope. Each scope's list is read
  // when its turn comes, so subscribing or unsubscribing from inside OnNotify
  // takes effect from the next scope. An exception from an observer ends the
  // notification and reaches the caller.
  void Notify(IObservable* data, const std::vector<std::string>& scopes = {});

 private:
  struct Entry {
    IObserver* observer;
    std::weak_ptr<char> alive;
    bool Is(const IObserver* other) const { return observer == other && !alive.expired(); }
  };

  // The list for a scope, created empty on first use and never removed.
  std::vector<Entry>& GetByScope(const std::string& scope);

  std::map<std::string, std::vector<Entry>, std::less<>> observerMaps;
};
