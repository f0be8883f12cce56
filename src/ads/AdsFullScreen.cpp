// Full-screen ads: the pacing of interstitials, rewarded requests, and the
// completion that restores the game and answers whoever is waiting.
#include <chrono>
#include <utility>

#include "ads/AdmobAdapter.h"
#include "ads/AdsLog.h"
#include "ads/AdsManager.h"
#include "ads/AdsSetting.h"
#include "ads/ApplovinAdapter.h"
#include "ads/UnityAdapter.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/InternetConntectionWatcher.h"
#include "services/TrackingManager.h"

using ads_log::B;
using ads_log::F;
using ads_log::Z;
using strikeline::Clock;
using strikeline::Log;
using strikeline::Time;

namespace {

TrackingManager* Tracking() { return TrackingManager::Ins(); }

}  // namespace

// A forced request passes before the settings are read. Otherwise the wait runs from
// m_lastShowInter, which the constructor sets to its own time, so AD_INTERSTITIAL_INIT counts from
// the manager's creation. The comparison is strict: with 60 seconds set, a request at exactly 60
// is still refused and one just after it passes.
bool AdsManager::CanShowInter(bool force) const {
  if (force) return true;
  const AdsSetting& pacing = *AdsSetting::Ins();
  const auto now = Clock::UtcNow();
  if (m_showedAdsAtLeastOnce)
    return m_lastShowInter + std::chrono::seconds(pacing.AD_INTERSTITIAL_INTERVAL) < now &&
           m_freePassInter >= pacing.AD_INTERSTITIAL_FREE;
  return m_lastShowInter + std::chrono::seconds(pacing.AD_INTERSTITIAL_INIT) < now;
}

// Each path that shows nothing still goes through ShowVideoAdsDoneCallback, which answers the
// callback before this method returns. When an ad is shown, the callback stays in
// intersialCallback until the completion arrives.
void AdsManager::ShowInterstitial(bool force, std::function<void()> callback) {
  interstitialRequests_.push_back(force);
  lastRequestNetwork_ = AdsNetwork::NONE;
  currentTimeScale = Time::timeScale();
  Z("SHOW INTER SET TIMESCALE " + F(currentTimeScale));
  // A request still waiting for its ad to end is over as far as anyone can
  // tell: it is answered now rather than dropped.
  if (std::function<void()> earlier = std::exchange(intersialCallback, nullptr)) {
    Z("ShowInterstitial answers the earlier request");
    earlier();
  }
  intersialCallback = std::move(callback);
  if (!CanShowInter(force)) {
    Z("ShowInterstitial FREE NO SHOW!!!!");
    ++m_freePassInter;
    ShowVideoAdsDoneCallback(true, AdError::NONE);
    return;
  }
  std::shared_ptr<AdsDisplayObj> obj = GetAdsDisplayObj(AdsType::INTER);
  if (!obj) {
    Z("SHOW INTER START NULL");
    ++m_freePassInter;
    ShowVideoAdsDoneCallback(true, AdError::NONE);
    if (auto* t = Tracking()) t->sendTrackingAdsInterNoFill();
    return;
  }
  Z("SHOW INTER START " + obj->ToString());
  lastRequestNetwork_ = obj->adsNetworkObj->adsNetwork;
  if (obj->ShowAds) obj->ShowAds();
  if (auto* t = Tracking()) t->sendTrackingAdsInter();
  // The interval counts from the request, not from the moment the ad closes, so the time the ad
  // stays open is part of the wait.
  m_lastShowInter = Clock::UtcNow();
  m_bIsShowingRewardAds = false;
  m_showedAdsAtLeastOnce = true;
}

void AdsManager::ShowRewardedAds(RewardCallback cb) {
  lastRequestNetwork_ = AdsNetwork::NONE;
  currentTimeScale = Time::timeScale();
  // The connectivity watcher's immediate answer: the device's reachability, no probe.
  bool reachable = false;
  // The lambda writes to a local through a reference, so the watcher must call it before
  // returning. Without a watcher the engine's own reachability value decides.
  if (auto* watcher = InternetConntectionWatcher::Ins())
    watcher->CheckInternetImmediatelyNoPing([&reachable](bool ok) { reachable = ok; });
  else
    reachable = strikeline::Application::internetReachability() != strikeline::NetworkReachability::NotReachable;
  if (!reachable) {
    if (cb) cb(false, AdError::NO_INTERNET);
    return;
  }
  if (!IsRewardAdAvailable()) {
    if (cb) cb(false, AdError::NO_FILL);
    return;
  }
  _showRewardedVideoAds(std::move(cb));
  // A rewarded request also restarts the interstitial interval: with 90 seconds set, an unforced
  // interstitial is refused for the next 90 seconds.
  m_lastShowInter = Clock::UtcNow();
  m_showedAdsAtLeastOnce = true;
}

void AdsManager::_showRewardedVideoAds(RewardCallback cb) {
  if (m_bIsShowingRewardAds) {
    Log::Info("QELT - ADS SHOWING!!");
    // Not shown: this request gets its one answer; the one in progress keeps its own.
    if (cb) cb(false, AdError::SHOW_FAIL);
    return;
  }
  lastRequestNetwork_ = AdsNetwork::NONE;
  currentTimeScale = Time::timeScale();
  Z("SHOW REWARD SET TIMESCALE " + F(currentTimeScale));
  // Copied rather than moved, because the no-fill path below still needs cb to answer the caller.
  rewardAdsCallback = cb;
  std::shared_ptr<AdsDisplayObj> obj = GetAdsDisplayObj(AdsType::REWARDED);
  if (obj) {
    Z("_showRewardedVideoAds " + obj->ToString());
    lastRequestNetwork_ = obj->adsNetworkObj->adsNetwork;
    // In progress from here, so that an adapter that ends the ad at once is seen ending it.
    m_bIsShowingRewardAds = true;
    if (obj->ShowAds) obj->ShowAds();
    if (auto* t = Tracking()) {
      t->SetCurrentAdSdk(Name(obj->adsNetworkObj->adsNetwork));
      t->sendTrackingAdsRewarded();
    }
    m_showedAdsAtLeastOnce = true;
    return;
  }
  if (auto* t = Tracking()) t->sendTrackingAdsRewardedNoFill();
  // Emptied before cb runs, so a later completion cannot answer this request again and a new
  // request made inside cb keeps its own callback.
  rewardAdsCallback = nullptr;
  if (cb) cb(false, AdError::NO_FILL);
}

// One of the two functions runs per answer, and an empty one is skipped. Without a connection, for
// example, ShowRewardedAds answers (false, NO_INTERNET) and refused receives NO_INTERNET, while
// action is dropped unrun.
void AdsManager::RunAfterRewardedAd(std::function<void()> action, std::function<void(AdError)> refused) {
  ShowRewardedAds([action = std::move(action), refused = std::move(refused)](bool rewarded, AdError error) {
    if (rewarded) {
      if (action) action();
    } else if (refused) {
      refused(error);
    }
  });
}

bool AdsManager::IsRewardAdAvailable() const {
  if (isTestNoFill) return false;
  // The first display object an adapter made, in this order, answers.
  const std::shared_ptr<AdsDisplayObj> candidates[] = {unity_ ? unity_->Display(AdsType::INTER) : nullptr,
                                                       unity_ ? unity_->Display(AdsType::REWARDED) : nullptr,
                                                       applovin_ ? applovin_->Display(AdsType::INTER) : nullptr,
                                                       applovin_ ? applovin_->Display(AdsType::REWARDED) : nullptr,
                                                       admob_ ? admob_->Display(AdsType::INTER) : nullptr,
                                                       admob_ ? admob_->Display(AdsType::REWARDED) : nullptr};
  for (const auto& obj : candidates)
    if (obj) return obj->IsLoaded();
  return false;
}

// Restores the game first, then moves the callbacks out, clears the request's state, and only then
// answers. Running a callback earlier would let the clearing below wipe out the state of a request
// that the callback has just started.
void AdsManager::ShowVideoAdsDoneCallback(bool isSuccess, AdError error) {
  Z("SHOW VIDEO DONE RESET TIMESCALE " + B(isSuccess) + "|" + Name(error));
  ResumeAfterAd();
  // The request is over before its callbacks run, so that a callback may ask for the next ad.
  RewardCallback reward = std::move(rewardAdsCallback);
  std::function<void()> inter = std::move(intersialCallback);
  // A moved-from std::function has an unspecified value, so both slots are emptied explicitly;
  // otherwise a later completion might find an old callback there.
  rewardAdsCallback = nullptr;
  intersialCallback = nullptr;
  // A reward granted earlier through RecordRewardGranted counts even if the ad then ends with
  // isSuccess false: false with the flag set gives true. The flag has to be read here, before it
  // is reset for the next ad.
  const bool rewarded = isSuccess || isFinishedRewardVideo;
  const bool finished = isFinishedRewardVideo;
  m_bIsShowingRewardAds = false;
  m_thisRewardType = AdsRewardType::NONE;
  isDisplayRewardIntersial = false;
  isFinishedRewardVideo = false;
  if (reward) {
    Z("SHOW REWARD DONE CALLBACK " + B(isSuccess) + "|" + B(finished) + "|" + Name(error));
    reward(rewarded, error);
  }
  if (inter) {
    Z("SHOW INTER DONE CALLBACK " + B(isSuccess) + "|" + Name(error));
    inter();
  }
}

// Does not record the time scale itself: resuming restores the one kept by the last request or by
// KeepTimeScale. With isNeedToReset false the game stays paused after the wait, until something
// else calls ResumeAfterAd.
strikeline::Routine AdsManager::PauseGame(int64_t sec, bool isNeedToReset) {
  Z("PauseGame " + std::to_string(sec) + "|" + B(isNeedToReset));
  PauseForAd();
  // Real time is needed because PauseForAd has set the time scale to 0, and a wait counted in
  // scaled time would not advance.
  co_await strikeline::WaitForSecondsRealtime{static_cast<float>(sec)};
  if (isNeedToReset) ResumeAfterAd();
}
