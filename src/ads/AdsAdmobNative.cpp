/*
 * Requests a native ad and switches the panel's game object according to the answer, keeping the
 * ad only while it is shown.
 */
#include "ads/AdsAdmobNative.h"

#include "ads/AdsManager.h"
#include "engine/core/Log.h"

using strikeline::Log;

void AdsAdmobNative::LoadAndShowNativeAds(std::function<void(bool)> callback) {
  ++loadRequests;
  Log::Info("ZORVA - AdsAdmobNative LoadAndShowNativeAds Visible");
  if (hasShownAds) {
    Log::Info("ZORVA - AdsAdmobNative LoadAndShowNativeAds Visible hasShownAds true");
    // The callback is not called on this path, nor when there is no ad manager.
    return;
  }
  AdsManager* ads = AdsManager::Ins();
  if (!ads) return;
  strikeline::Ref<AdsAdmobNative> self(this);
  ads->ShowNativeAds([self, callback](bool isLoaded, std::any ad) {
    // The answer may come after the panel is gone; the reference then tests false, and the
    // callback is dropped too.
    if (!self) return;
    Log::Info(std::string("ZORVA - AdsAdmobNative LoadAndShowNativeAds isLoaded=") + (isLoaded ? "True" : "False"));
    if (isLoaded)
      self->ShowNativeAds(ad);
    else
      self->HideNativeAds();
    if (callback) callback(isLoaded);
  });
}

void AdsAdmobNative::ShowNativeAds(const std::any& ad) {
  m_unifiedNativeAd = ad;
  hasShownAds = true;
  gameObject().SetActive(true);
}

void AdsAdmobNative::HideNativeAds() {
  m_unifiedNativeAd.reset();
  gameObject().SetActive(false);
  hasShownAds = false;
}
