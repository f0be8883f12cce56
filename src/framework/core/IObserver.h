// Receiver of scoped notifications from an ObserverProvider.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/IObservable.h"

class ObserverProvider;

class IObserver {
 public:
  IObserver() = default;
  // A copy is a different observer with its own subscriptions (none).
  IObserver(const IObserver&) {}
  IObserver& operator=(const IObserver&) { return *this; }
  virtual ~IObserver() = default;

  // `scopes` are the notifier's own scopes, without the added default scope "".
  virtual void OnNotify(IObservable* data, const std::vector<std::string>& scopes) = 0;

 private:
  friend class ObserverProvider;
  // Expires with the observer, so a provider never calls one that was
  // destroyed without unsubscribing.
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};
