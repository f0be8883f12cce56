// The ADMOB network's adapter: interstitial, rewarded, banner and native ads
// through the network's SDK. Its display objects go into the manager's
// priority lists as their ads load; its interstitial, rewarded and banner
// events come on the SDK's worker thread, its native-ad events on the main
// thread (AdmobAdapter.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "engine/core/Routine.h"

namespace strikeline::sdk::admob {
class InterstitialAd;
class RewardedAd;
class BannerView;
class UnifiedNativeAd;
class AdLoader;
}  // namespace strikeline::sdk::admob
namespace strikeline::sdk::ads {
struct NetworkSettings;
}

class AdsManager;

class AdmobAdapter : public AdsEnums {
 public:
  AdmobAdapter(AdsManager& ads, const strikeline::sdk::ads::NetworkSettings& settings);
  ~AdmobAdapter();

  // Starts the SDK, makes the four display objects (the banner's into its
  // list at once) and starts the interstitial, rewarded and native loads.
  void Admob_Init();
  // This network's display object for `type`, or none before Admob_Init.
  std::shared_ptr<AdsDisplayObj> Display(AdsType type) const;

  bool Admob_IsReadyInter() const;
  bool Admob_IsReadyReward() const;
  bool Admob_IsReadyBanner() const { return true; }
  bool Admob_IsReadyNative() const { return Admob_isNativeAdsLoaded; }

 private:
  void Admob_LoadInter();
  void Admob_LoadReward();
  // A fresh banner view for the current placement, unless one is loading.
  void Admob_LoadBanner();
  void Admob_LoadNativeAd();
  void Admob_ShowInter();
  void Admob_ShowReward();
  void Admob_ShowBanner();
  void Admob_HideBanner();
  void Admob_ShowNativeAds();
  // Whether this network's banner is still the manager's; if not, it is given up and hidden.
  bool Admob_CheckShowBanner();
  strikeline::Routine Admob_RetryLoadIntersial(float waitTime);
  strikeline::Routine Admob_RetryLoadRewardVideos(float waitTime);
  strikeline::Routine Admob_RetryLoadBanner(float waitTime);
  strikeline::Routine Admob_GiveReward(bool isSuccess, AdError error);

  void Admob_HandleOnIntersialAdLoaded();
  void Admob_HandleOnIntersialAdFailedToLoad(const std::string& message);
  void Admob_HandleOnIntersialAdOpened();
  void Admob_HandleOnIntersialAdClosed();
  void Admob_HandleOnIntersialAdLeavingApplication();
  void Admob_HandleRewardBasedVideoLoaded();
  void Admob_HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void Admob_HandleRewardBasedVideoFailedToShow();
  void Admob_HandleRewardBasedVideoStarted();
  void Admob_HandleRewardBasedVideoRewarded();
  void Admob_HandleRewardBasedVideoClosed();
  void Admob_HandleOnBannerAdLoaded();
  void Admob_HandleOnBannerAdFailedToLoad();
  void Admob_HandleOnBannerAdOpened();
  void Admob_HandleOnBannerAdClosed();
  void Admob_HandleOnBannerAdLeavingApplication();
  void Admob_HandleOnUnifiedNativeAdLoaded(const std::shared_ptr<strikeline::sdk::admob::UnifiedNativeAd>& ad);
  void Admob_HandleOnUnifiedNativeAdFailedToLoad(const std::string& message);
  void Admob_HandleOnNativeAdClosed() {}

  AdsManager& ads_;
  std::string ADMOB_APP_ID;
  std::vector<AdsPlacementObj> ADMOB_ZONE_INTER, ADMOB_ZONE_REWARD, ADMOB_ZONE_BANNER, ADMOB_ZONE_NATIVE;
  std::shared_ptr<AdsDisplayObj> ADMOB_INTER_OBJ, ADMOB_REWARD_OBJ, ADMOB_BANNER_OBJ, ADMOB_NATIVE_OBJ;
  std::shared_ptr<strikeline::sdk::admob::InterstitialAd> Admob_interAds;
  std::shared_ptr<strikeline::sdk::admob::RewardedAd> Admob_rewardAds;
  std::shared_ptr<strikeline::sdk::admob::BannerView> Admob_bannerAds;
  std::shared_ptr<strikeline::sdk::admob::UnifiedNativeAd> Admob_unifiedNativeAd;
  std::shared_ptr<strikeline::sdk::admob::AdLoader> Admob_nativeLoader;
  bool Admob_isLoadingInterAds = false, Admob_isLoadingRewardAds = false, Admob_isLoadingBannerAds = false,
       Admob_isLoadingNativeAds = false;
  strikeline::RoutineId Admob_loadBannerRoutine;
  bool Admob_isNativeAdsLoaded = false;
  std::function<void(std::shared_ptr<strikeline::sdk::admob::UnifiedNativeAd>)> Admob_unifiedNativeAdCallback;
};
