// The one manager through which the game asks for ads: priority lists of
// display objects per ad type (lowest key first; a show pushes that network
// back by a penalty for 15 minutes, so the networks take turns), pacing of
// interstitials (by AdsSetting), pausing the game while a full-screen ad runs, banners that
// move away from failing networks, and native ads for the native-ad panel.
//
// Its code, by concern: AdsManager.cpp (start-up, the frame hooks, what the
// adapters ask), AdsPriorityLists.cpp (insertion, removal, selection),
// AdsFullScreen.cpp (interstitial pacing, rewarded ads, the completion),
// AdsBanners.cpp, AdsNative.cpp. Each network's SDK is reached through its
// adapter (AdmobAdapter.h, ApplovinAdapter.h, UnityAdapter.h), which also
// says which of that SDK's events come on a worker thread. Tools and tests
// read what the manager did through Trace() (AdsTrace.h).
//
// Everything runs on the main thread; SDK events from other threads are put
// into ExecuteOnMainThread() and run in the next Update.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTrace.h"
#include "ads/AdsTypes.h"
#include "ads/MainThreadQueue.h"
#include "framework/core/SingletonMono.h"

class AdmobAdapter;
class ApplovinAdapter;
class UnityAdapter;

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
  static constexpr bool AD_SHOW_BANNER = true;
  static constexpr int AD_INTERSTITIAL_RESUME_DELAY = 60;

  // The queue drained once per frame; safe to enqueue from any thread.
  static MainThreadQueue& ExecuteOnMainThread();

  AdsManager();
  ~AdsManager() override;

  // ---- What the game asks.

  // Starts the networks whose m_ActiveAdsNetwork flag is on: UNITY, APPLOVIN, ADMOB.
  void InitAds();
  // Whether InitAds has started the networks in this run.
  bool AdsStarted() const { return started_; }
  // `callback` (may be empty) is answered once: when the ad has closed, or at once when none is shown.
  void ShowInterstitial(bool force, std::function<void()> callback);
  // The pacing test of ShowInterstitial: forced requests pass; others wait as
  // AdsSetting says (AdsSetting.h).
  bool CanShowInter(bool force) const;
  // `cb` gets (true, error) when the reward is to be granted.
  void ShowRewardedAds(RewardCallback cb);
  // ShowRewardedAds without its reachability and availability checks.
  void _showRewardedVideoAds(RewardCallback cb);
  bool IsRewardAdAvailable() const;
  // For a host that gates a feature behind a rewarded ad (the lucky spin's
  // onRequestAd): shows one and runs `action` only when the reward is granted;
  // otherwise `refused` (may be empty) learns why.
  void RunAfterRewardedAd(std::function<void()> action, std::function<void(AdError)> refused = {});
  bool HasShowAdsThisTime() const { return m_showedAdsAtLeastOnce; }
  void ShowBanner();
  void HideBanner(bool instant);
  strikeline::Routine ShowBannerCouroutine(float waitTime);
  // (true, the native ad) or (false, nothing).
  void ShowNativeAds(std::function<void(bool, std::any)> cb);
  strikeline::Routine PauseGame(int64_t sec, bool isNeedToReset);

  bool IsShowingBannerAds() const { return m_bIsShowingBannerAds; }
  void SetIsShowingBannerAds(bool v) { m_bIsShowingBannerAds = v; }
  strikeline::WallTime TimeShowThisBanner() const { return m_iTimeShowThisBanner; }
  void SetTimeShowThisBanner(strikeline::WallTime t) { m_iTimeShowThisBanner = t; }
  bool IsShowingNativeAds() const { return m_IsShowingNativeAds; }
  void SetIsShowingNativeAds(bool v) { m_IsShowingNativeAds = v; }

  // What the manager did and holds, read-only, for tools and tests.
  AdsTrace Trace() const;

  // ---- What the network adapters report and ask.

  // The priority lists of each ad type.
  void AddAdsDisplayObj(AdsType type, const std::shared_ptr<AdsDisplayObj>& obj);
  void RemoveAdsDisplayObj(AdsType type, const std::shared_ptr<AdsDisplayObj>& obj);
  std::shared_ptr<AdsDisplayObj> GetAdsDisplayObj(AdsType type);
  // The completion of a full-screen ad: restores the game and answers the pending callbacks.
  void ShowVideoAdsDoneCallback(bool isSuccess, AdError error);
  // The record of `network` for `type` that its display object shares.
  std::shared_ptr<AdsNetworkObj> NetworkRecord(AdsType type, AdsNetwork network);
  // The network SDK's own value (its enumeration as a number) for a banner position.
  int BannerPosition(AdsNetwork network, AdsDisplayBannerPosition position);
  // A full-screen ad opened: time scale 0 and sound paused until ResumeAfterAd.
  void PauseForAd();
  // The time scale of the last request (or of KeepTimeScale) and sound again.
  void ResumeAfterAd();
  // The present time scale is the one ResumeAfterAd restores.
  void KeepTimeScale();
  // The network granted the reward of the rewarded ad on screen; the completion passes it on.
  void RecordRewardGranted() { isFinishedRewardVideo = true; }
  bool IsRewardGranted() const { return isFinishedRewardVideo; }
  // The banner shown last, or none.
  const std::shared_ptr<AdsDisplayObj>& CurrentBanner() const { return m_currentBannerAds; }
  // The next physics step hides the banner and shows the best one again.
  void ForceChangeBanner() { m_bForceChangeBanner = true; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  friend class AdsTrace;
  AdsList& List(AdsType type);
  const AdsList& List(AdsType type) const;
  void ShowBanner_Internal();

  std::map<AdsNetwork, bool> m_ActiveAdsNetwork;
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

  // The adapters of the networks InitAds started.
  std::unique_ptr<UnityAdapter> unity_;
  std::unique_ptr<ApplovinAdapter> applovin_;
  std::unique_ptr<AdmobAdapter> admob_;
  bool started_ = false;

  // For the trace: InitAds calls, the force flag of every interstitial
  // request, and the network of the ad the last full-screen request showed.
  int initAdsCalls_ = 0;
  std::vector<bool> interstitialRequests_;
  AdsNetwork lastRequestNetwork_ = AdsNetwork::NONE;
};
