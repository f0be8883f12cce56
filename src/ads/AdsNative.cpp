// Native ads for the native-ad panel: the best loaded one is handed to the
// asker by its network's adapter.
#include "ads/AdsLog.h"
#include "ads/AdsManager.h"
#include "services/TrackingManager.h"

using ads_log::Z;

void AdsManager::ShowNativeAds(std::function<void(bool, std::any)> cb) {
  if (isTestNative) {
    Z("SHOW NATIVE AD START TEST ");
    if (cb) cb(true, std::any{});
    if (auto* t = TrackingManager::Ins()) t->sendTrackingAdsNative();
    return;
  }
  std::shared_ptr<AdsDisplayObj> obj = GetAdsDisplayObj(AdsType::NATIVE);
  if (!obj) {
    Z("SHOW NATIVE AD START NULL");
    if (cb) cb(false, std::any{});
    if (auto* t = TrackingManager::Ins()) t->sendTrackingAdsNativeNoFill();
    return;
  }
  Z("SHOW NATIVE AD START " + obj->ToString());
  obj->ShowAdsCallback = std::move(cb);
  if (obj->ShowAds) obj->ShowAds();
  if (auto* t = TrackingManager::Ins()) t->sendTrackingAdsNative();
}
