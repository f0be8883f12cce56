// The priority lists: insertion under the network's key (with the penalty for
// a recent show), removal, and selection of the best loaded display object.
#include <chrono>
#include <stdexcept>
#include <utility>

#include "ads/AdsLog.h"
#include "ads/AdsManager.h"

using ads_log::Z;
using strikeline::Clock;

const AdsManager::AdsList& AdsManager::List(AdsType type) const {
  switch (type) {
    case AdsType::BANNER:
      return m_BannerAdsList;
    case AdsType::INTER:
      return m_InterAdsList;
    case AdsType::REWARDED:
      return m_RewardAdsList;
    case AdsType::NATIVE:
      break;
  }
  return m_NativeAdsList;
}

// Casting const away is valid because this overload runs only on a non-const manager.
// std::as_const selects the const overload; without it the method would call itself forever.
AdsManager::AdsList& AdsManager::List(AdsType type) { return const_cast<AdsList&>(std::as_const(*this).List(type)); }

// The key is the network's base value plus its penalty plus the placement value. With base 2,
// placement 0 and a show five minutes ago, the first insertion gives 27 and another within the
// window 52; once the last show is more than 15 minutes old, the key is 2 again. Failures are
// logged, not passed to the caller.
void AdsManager::AddAdsDisplayObj(AdsType type, const std::shared_ptr<AdsDisplayObj>& obj) {
  try {
    if (!obj || !obj->adsNetworkObj) throw std::invalid_argument("the display object or its network record is none");
    AdsNetworkObj& r = *obj->adsNetworkObj;
    const auto now = Clock::UtcNow();
    if (r.lastShown < now - std::chrono::minutes(AD_ROTATOR_TIMER_MINUTE)) {
      if (r.extraWeight > 0) r.extraWeight = 0;
    } else {
      r.extraWeight += AD_EXTRA_WEIGHT_PER_SHOWN;
    }
    const int key = r.value + r.extraWeight + obj->adsPlacement.value;
    Z("AddAdsDisplayObj " + std::string(Name(type)) + "|" + Name(r.adsNetwork) + "|" + obj->adsPlacement.placement +
      "|" + std::to_string(obj->adsPlacement.value) + "|" + std::to_string(r.value) + "|" +
      std::to_string(r.extraWeight) + "|" + std::to_string(key));
    AdsList& list = List(type);
    // Two objects can reach the same key: base 1 with placement 2 and base 3 with placement 0 both
    // give 3. The one already listed keeps its place.
    if (list.count(key)) return;  // taken: stays out until a later insertion
    list[key] = obj;
  } catch (const std::exception& e) {
    Z(std::string("AddAdsDisplayObj Error ") + e.what());
  }
}

void AdsManager::RemoveAdsDisplayObj(AdsType type, const std::shared_ptr<AdsDisplayObj>& obj) {
  try {
    if (!obj || !obj->adsNetworkObj) throw std::invalid_argument("the display object or its network record is none");
    Z("RemoveAdsDisplayObj " + std::string(Name(type)) + "|" + Name(obj->adsNetworkObj->adsNetwork) + "|" +
      std::to_string(obj->adsPlacement.value));
    AdsList& list = List(type);
    // Searches by object rather than by key, since the penalty may have changed after insertion
    // and a recomputed key could miss the entry.
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->second == obj) {
        list.erase(it);
        return;
      }
    throw std::out_of_range("the object is not in the " + std::string(Name(type)) + " list");
  } catch (const std::exception& e) {
    Z(std::string("RemoveAdsDisplayObj Error ") + e.what());
  }
}

// The map iterates in ascending key order, so the first loaded object has the lowest key. It stays
// in the list; taking it out is up to the caller. With nothing loaded, the exception ends in the
// log and the result is null.
std::shared_ptr<AdsDisplayObj> AdsManager::GetAdsDisplayObj(AdsType type) {
  try {
    for (const auto& [key, obj] : List(type)) {
      if (!obj || !obj->IsLoaded()) continue;
      if (type == AdsType::BANNER && obj->noShownCount >= AD_BANNER_ROTATION_FAILED_MAX) continue;
      Z("GetAdsDisplayObj " + std::string(Name(type)) + "|" + std::to_string(key) + "|" + obj->ToString());
      return obj;
    }
    throw std::out_of_range("no loaded " + std::string(Name(type)) + " ad");
  } catch (const std::exception& e) {
    Z(std::string("GetAdsDisplayObj Error ") + e.what());
  }
  return nullptr;
}
