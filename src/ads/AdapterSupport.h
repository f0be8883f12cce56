// What the network adapters share: how an SDK event reaches its adapter, and
// the small steps every adapter takes (mark a display object shown, turn the
// settings' ad units into placements).
//
// Each adapter names, once, on which thread its SDK raises which events. An
// event raised on a worker thread is queued for the main thread's next drain
// (AdsManager::Update); one raised on the main thread acts at once. Either way
// nothing runs once the manager is gone: the route holds the manager by
// handle, and an adapter lives exactly as long as the manager that owns it.
#pragma once

#include <utility>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Objects.h"
#include "sdk/ads/AdNetworksFile.h"

enum class EventThread { Main, Worker };

template <class Adapter>
class EventRoute {
 public:
  EventRoute(AdsManager& ads, Adapter& adapter, EventThread thread) : ads_(&ads), adapter_(&adapter), thread_(thread) {}

  // A listener for an SDK event of any arguments: `work(adapter, arguments...)` on the main thread.
  template <class Work>
  auto operator()(Work work) const {
    return [ads = ads_, adapter = adapter_, thread = thread_, work = std::move(work)](auto... args) {
      auto act = [ads, adapter, work, args...] {
        if (ads.get()) work(*adapter, args...);
      };
      if (thread == EventThread::Worker)
        AdsManager::ExecuteOnMainThread().Enqueue(std::move(act));
      else
        act();
    };
  }

 private:
  strikeline::Ref<AdsManager> ads_;
  Adapter* adapter_;  // owned by the manager above
  EventThread thread_;
};

// Its network's ad of this type was shown now (the penalty's clock).
inline void MarkShown(AdsDisplayObj& obj) {
  if (obj.adsNetworkObj) obj.adsNetworkObj->lastShown = strikeline::Clock::UtcNow();
}

inline std::vector<AdsPlacementObj> Placements(const std::vector<strikeline::sdk::ads::AdUnit>& units) {
  std::vector<AdsPlacementObj> out;
  for (const auto& u : units) out.emplace_back(u.placement, u.value);
  return out;
}
