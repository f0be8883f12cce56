// The one manager through which the game asks for ads: priority lists of
// display objects per ad type (lowest key first; a show pushes that network
// back by a penalty for 15 minutes, so the networks take turns), pacing of
// interstitials, pausing the game while a full-screen ad runs, banners that
// move away from failing networks, and the adapters of the three networks.
//
// SDK events that may arrive on other threads are put into ExecuteOnMainThread()
// and run in the next Update; everything else runs on the main thread.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "ads/MainThreadQueue.h"
#include "framework/core/SingletonMono.h"

namespace strikeline::sdk::admob {
class InterstitialAd;
class RewardedAd;
class BannerView;
class UnifiedNativeAd;
class AdLoader;
}  // namespace strikeline::sdk::admob

class AdsManager : public SingletonMono<AdsManager>, public AdsEnums {
  STRIKELINE_TYPE(AdsManager)
 public:
  using AdsList = std::map<int, std::shared_ptr<AdsDisplayObj>>;
  using RewardCallback = std::function<void(bool, AdError)>;

  static constexpr int AD_ROTATOR_TIMER_MINUTE = 15;
  static constexpr int AD_EXTRA_WEIGHT_PER_SHOWN = 25;
  static constexpr int AD_BANNER_ROTATION_SEC = 60;
  static constexpr int AD_BANNER_LOAD_FAILED_MAX = 3;
  static constexpr int AD_BANNER_ROTATION_FAILED_MAX = 999;
  static constexpr AdsDisplayBannerPosition AD_BANNER_POSITION = AdsDisplayBannerPosition::BOTTOM;
  static constexpr int AD_INTERSTITIAL_INTERVAL = 90;
  static constexpr int AD_INTERSTITIAL_FREE = 0;
  static constexpr int AD_INTERSTITIAL_INIT = 60;
  static constexpr bool AD_SHOW_BANNER = true;
  static constexpr int AD_INTERSTITIAL_RESUME_DELAY = 60;

  // The queue drained once per frame; safe to enqueue from any thread.
  static MainThreadQueue& ExecuteOnMainThread();

  AdsManager();

  // Starts the networks whose m_ActiveAdsNetwork flag is on: UNITY, APPLOVIN, ADMOB.
  void InitAds();
  // `callback` (may be empty) is answered once: when the ad has closed, or at once when none is shown.
  void ShowInterstitial(bool force, std::function<void()> callback);
  bool CanShowInter(bool force) const;
  // `cb` gets (true, error) when the reward is to be granted.
  void ShowRewardedAds(RewardCallback cb);
  void _showRewardedVideoAds(RewardCallback cb);
  bool IsRewardAdAvailable() const;
  // For a host that gates a feature behind a rewarded ad (the lucky spin's
  // onRequestAd): shows one and runs `action` only when the reward is granted;
  // otherwise `refused` (may be empty) learns why.
  void RunAfterRewardedAd(std::function<void()> action, std::function<void(AdError)> refused = {});
  bool HasShowAdsThisTime() const { return m_showedAdsAtLeastOnce; }
  // Whether InitAds has started the networks in this run.
  bool AdsStarted() const { return started_; }
  void ShowBanner();
  void HideBanner(bool instant);
  strikeline::Routine ShowBannerCouroutine(float waitTime);
  // (true, the native ad) or (false, nothing).
  void ShowNativeAds(std::function<void(bool, std::any)> cb);
  // The adapters' completion of a full-screen ad: restores the game and answers the pending callbacks.
  void ShowVideoAdsDoneCallback(bool isSuccess, AdError error);

  void AddAdsDisplayObj(AdsType type, const std::shared_ptr<AdsDisplayObj>& obj);
  void RemoveAdsDisplayObj(AdsType type, const std::shared_ptr<AdsDisplayObj>& obj);
  std::shared_ptr<AdsDisplayObj> GetAdsDisplayObj(AdsType type);
  strikeline::Routine PauseGame(int64_t sec, bool isNeedToReset);

  bool IsShowingBannerAds() const { return m_bIsShowingBannerAds; }
  void SetIsShowingBannerAds(bool v) { m_bIsShowingBannerAds = v; }
  strikeline::WallTime TimeShowThisBanner() const { return m_iTimeShowThisBanner; }
  void SetTimeShowThisBanner(strikeline::WallTime t) { m_iTimeShowThisBanner = t; }
  bool IsShowingNativeAds() const { return m_IsShowingNativeAds; }
  void SetIsShowingNativeAds(bool v) { m_IsShowingNativeAds = v; }

  AdsList& List(AdsType type);

  // Core state.
  std::map<AdsNetwork, bool> m_ActiveAdsNetwork;
  // The SDK's own position value (its enumeration as a number) per network and position.
  std::map<std::pair<AdsNetwork, AdsDisplayBannerPosition>, int> m_ActiveAdsBannerPosition;
  std::map<AdsNetwork, std::shared_ptr<AdsNetworkObj>> m_ActiveAdsNetworkInter, m_ActiveAdsNetworkReward,
      m_ActiveAdsNetworkBanner, m_ActiveAdsNetworkNative;
  AdsList m_InterAdsList, m_RewardAdsList, m_BannerAdsList, m_NativeAdsList;
  RewardCallback rewardAdsCallback;
  std::function<void()> intersialCallback;
  std::function<void()> skipRewardAdCallback;
  bool isDisplayRewardIntersial = false;
  bool isFinishedRewardVideo = false;
  AdsRewardType m_thisRewardType = AdsRewardType::NONE;
  float currentTimeScale = 1.0f;
  bool m_bIsShowingRewardAds = false;
  strikeline::WallTime m_lastShowInter;
  bool m_showedAdsAtLeastOnce = false;
  int m_freePassInter = 0;
  bool m_bIsShowingBannerAds = false;
  std::shared_ptr<AdsDisplayObj> m_currentBannerAds, m_previousBannerAds;
  bool m_bForceChangeBanner = false;
  strikeline::RoutineId m_iBannerCouroutine;
  strikeline::WallTime m_iTimeShowThisBanner = strikeline::WallTime::min();
  bool m_IsShowingNativeAds = false;
  bool isTestNoFill = false;
  bool isTestNative = false;

  // ADMOB.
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
  bool Admob_IsReadyInter() const;
  bool Admob_IsReadyReward() const;
  bool Admob_IsReadyBanner() const { return true; }
  bool Admob_IsReadyNative() const { return Admob_isNativeAdsLoaded; }

  void Admob_Init();
  void Admob_LoadInter();
  void Admob_LoadReward();
  void Admob_LoadBanner();
  void Admob_LoadNativeAd();
  void Admob_ShowInter();
  void Admob_ShowReward();
  void Admob_ShowBanner();
  void Admob_HideBanner();
  void Admob_ShowNativeAds();
  bool Admob_CheckShowBanner();
  strikeline::Routine Admob_RetryLoadIntersial(float waitTime);
  strikeline::Routine Admob_RetryLoadRewardVideos(float waitTime);
  strikeline::Routine Admob_RetryLoadBanner(float waitTime);
  strikeline::Routine Admob_GiveReward(bool isSuccess, AdError error);

  // APPLOVIN.
  std::string APPLOVIN_SDK_KEY;
  static constexpr const char* APPLOVIN_REWARDAD_USERNAME = "strikeline_player0";
  std::vector<AdsPlacementObj> APPLOVIN_ZONE_INTER, APPLOVIN_ZONE_REWARD, APPLOVIN_ZONE_BANNER;
  std::shared_ptr<AdsDisplayObj> APPLOVIN_INTER_OBJ, APPLOVIN_REWARD_OBJ, APPLOVIN_BANNER_OBJ;
  bool Applovin_IsReadyInter() const;
  bool Applovin_IsReadyReward() const;
  bool Applovin_IsReadyBanner() const { return true; }

  void Applovin_Init();
  void Applovin_InitializeInterstitialAds();
  void Applovin_InitializeRewardedAds();
  void Applovin_InitializeBannerAds();
  void Applovin_LoadInterstitial();
  void Applovin_LoadRewardedAd();
  void Applovin_ShowInter();
  void Applovin_ShowReward();
  void Applovin_ShowBanner();
  void Applovin_HideBanner();

  // UNITY.
  std::string UNITY_GAME_ID;
  std::vector<AdsPlacementObj> UNITY_ZONE_INTER, UNITY_ZONE_REWARD;
  std::string UNITY_CURRENT_ZONE;
  std::shared_ptr<AdsDisplayObj> UNITY_INTER_OBJ, UNITY_REWARD_OBJ;
  bool UNITY_IsReadyInter() const;
  bool UNITY_IsReadyReward() const;

  void UNITY_Init();
  void UNITY_ShowInter();
  void UNITY_ShowReward();
  void UNITY_ShowAd(const std::string& zone);
  strikeline::Routine UNITY_WaitForAd();

  // A trace for tools and tests: the force flag of every interstitial
  // request, and the network of the ad each full-screen request showed.
  int initAdsCalls = 0;
  std::vector<bool> interstitialRequests;
  bool IsInterstitialRequested() const { return !interstitialRequests.empty(); }
  AdsNetwork lastRequestNetwork = AdsNetwork::NONE;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // The adapters' event work, on the main thread.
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
  void Applovin_OnInterstitialLoadedEvent();
  void Applovin_OnInterstitialFailedEvent(int errorCode);
  void Applovin_InterstitialFailedToDisplayEvent(int errorCode);
  void Applovin_OnInterstitialDisplayedEvent();
  void Applovin_OnInterstitialDismissedEvent();
  void Applovin_OnRewardedAdLoadedEvent();
  void Applovin_OnRewardedAdFailedEvent(int errorCode);
  void Applovin_OnRewardedAdFailedToDisplayEvent(int errorCode);
  void Applovin_OnRewardedAdDisplayedEvent();
  void Applovin_OnRewardedAdClickedEvent();
  void Applovin_OnRewardedAdDismissedEvent();
  void Applovin_OnRewardedAdReceivedRewardEvent();
  void UNITY_AdCallbackHandler(int result);
  strikeline::Routine Applovin_LoadAfter(float seconds, bool rewarded);

  void ReadSettings();
  void PauseForAd();
  void ResumeAfterAd();
  void ShowBanner_Internal();
  bool started_ = false;
};
