// Follows the currency and inventory records for the achievements that count a
// balance or an amount: each such goal's progress is the highest value seen while
// tracking runs (and at every start), so spending never lowers it. The tracking
// does not mark the achievement record; its progress is written with the record's
// next write.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/IObserver.h"
#include "framework/core/SingletonMono.h"

class Currency;
class Item;

class AchievementHandler : public SingletonMono<AchievementHandler>, public IObserver {
  STRIKELINE_TYPE(AchievementHandler)
 public:
  // Record class name -> the handler of that record's notifications.
  std::map<std::string, std::function<void(const std::vector<std::string>&)>> handlers;

  // Starts tracking: subscribes to every currency and inventory notification and
  // brings every goal up to the current balances and amounts. Safe to call again.
  void Init();
  // Tracking starts when the component is made (placed in a scene or by Ins).
  void Awake() override { Init(); }
  // No unsubscribing when it goes: a record never calls an observer that is gone.
  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;

 private:
  void HandleUserCurrencyChanged(const std::vector<std::string>& scopes);
  void HandleUserInventoryChanged(const std::vector<std::string>& scopes);
  void UpdateValueProgress(Currency& currency);
  void UpdateValueProgress(Item& item);
};
