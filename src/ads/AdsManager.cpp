/*
 * Counts or records each request and answers those that carry a callback before returning.
 */
#include "ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"

using strikeline::Log;

void AdsManager::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

void AdsManager::InitAds() {
  ++initAdsCalls;
  Log::Info("ZORVA - InitAds");
}

void AdsManager::ShowBanner() {
  ++bannerRequests;
  if (bannerShown) {
    Log::Info("ZORVA - ShowBanner is showing banner");
    return;
  }
  Log::Info("ZORVA - ShowBanner");
  // No network serves a banner yet, so the next request tries again.
}

void AdsManager::ShowInterstitial(bool force, std::function<void()> callback) {
  interstitialRequests.push_back(force);
  Log::Info(std::string("ZORVA - ShowInterstitial force=") + (force ? "True" : "False"));
  // Runs inside this call, so the caller must be ready for its callback before it asks.
  if (callback) callback();
}

void AdsManager::ShowNativeAds(std::function<void(bool, std::any)> cb) {
  ++nativeRequests;
  // The answer is false with an empty ad, so a receiver must look at the flag before using the ad.
  if (cb) cb(false, std::any{});
}
