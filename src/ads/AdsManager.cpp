#include "ads/AdsManager.h"

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/KeyInput.h"
#include "sdk/ads/Admob.h"
#include "sdk/ads/AdsSimulation.h"
#include "sdk/ads/MaxSdk.h"
#include "sdk/ads/UnityAds.h"
#include "services/InternetConntectionWatcher.h"
#include "services/TrackingManager.h"

using strikeline::Clock;
using strikeline::Log;
using strikeline::Ref;
using strikeline::Time;
namespace admob = strikeline::sdk::admob;
namespace applovin = strikeline::sdk::applovin;
namespace unityads = strikeline::sdk::unityads;

namespace {

void Z(const std::string& text) { Log::Info("ZORVA - " + text); }
std::string B(bool v) { return v ? "True" : "False"; }
std::string F(float v) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << v;
  return out.str();
}

TrackingManager* Tracking() { return TrackingManager::Ins(); }

std::vector<AdsPlacementObj> Placements(const std::vector<strikeline::sdk::ads::AdUnit>& units) {
  std::vector<AdsPlacementObj> out;
  for (const auto& u : units) out.emplace_back(u.placement, u.value);
  return out;
}

// Work for the main thread, from an SDK event that may arrive on another thread.
void Queued(Ref<AdsManager> self, std::function<void(AdsManager&)> work) {
  AdsManager::ExecuteOnMainThread().Enqueue([self, work = std::move(work)] {
    if (AdsManager* m = self.get()) work(*m);
  });
}

void MarkShown(AdsDisplayObj& obj) {
  if (obj.adsNetworkObj) obj.adsNetworkObj->lastShown = Clock::UtcNow();
}

}  // namespace

MainThreadQueue& AdsManager::ExecuteOnMainThread() {
  static MainThreadQueue queue;
  return queue;
}

AdsManager::AdsManager() : m_lastShowInter(Clock::UtcNow()) {
  using N = AdsNetwork;
  for (N n : {N::UNITY, N::ADMOB, N::IRONSRC, N::APPLOVIN}) m_ActiveAdsNetwork[n] = true;
  m_ActiveAdsBannerPosition[{N::ADMOB, AdsDisplayBannerPosition::BOTTOM}] = static_cast<int>(admob::AdPosition::Bottom);
  m_ActiveAdsBannerPosition[{N::ADMOB, AdsDisplayBannerPosition::TOP}] = static_cast<int>(admob::AdPosition::Top);
  m_ActiveAdsBannerPosition[{N::APPLOVIN, AdsDisplayBannerPosition::BOTTOM}] =
      static_cast<int>(applovin::BannerPosition::BottomCenter);
  m_ActiveAdsBannerPosition[{N::APPLOVIN, AdsDisplayBannerPosition::TOP}] =
      static_cast<int>(applovin::BannerPosition::TopCenter);
  for (auto* records : {&m_ActiveAdsNetworkInter, &m_ActiveAdsNetworkReward}) {
    (*records)[N::UNITY] = std::make_shared<AdsNetworkObj>(N::UNITY, 1);
    (*records)[N::ADMOB] = std::make_shared<AdsNetworkObj>(N::ADMOB, 2);
    (*records)[N::APPLOVIN] = std::make_shared<AdsNetworkObj>(N::APPLOVIN, 3);
    (*records)[N::IRONSRC] = std::make_shared<AdsNetworkObj>(N::IRONSRC, 4);
  }
  m_ActiveAdsNetworkBanner[N::ADMOB] = std::make_shared<AdsNetworkObj>(N::ADMOB, 1);
  m_ActiveAdsNetworkBanner[N::APPLOVIN] = std::make_shared<AdsNetworkObj>(N::APPLOVIN, 3);
  m_ActiveAdsNetworkNative[N::ADMOB] = std::make_shared<AdsNetworkObj>(N::ADMOB, 1);
  const auto defaults = strikeline::sdk::ads::AdNetworksSettings::Defaults();
  ADMOB_APP_ID = defaults.admob.appKey;
  ADMOB_ZONE_INTER = Placements(defaults.admob.inter);
  ADMOB_ZONE_REWARD = Placements(defaults.admob.rewarded);
  ADMOB_ZONE_BANNER = Placements(defaults.admob.banner);
  ADMOB_ZONE_NATIVE = Placements(defaults.admob.native);
  APPLOVIN_SDK_KEY = defaults.applovin.appKey;
  APPLOVIN_ZONE_INTER = Placements(defaults.applovin.inter);
  APPLOVIN_ZONE_REWARD = Placements(defaults.applovin.rewarded);
  APPLOVIN_ZONE_BANNER = Placements(defaults.applovin.banner);
  UNITY_GAME_ID = defaults.unity.appKey;
  UNITY_ZONE_INTER = Placements(defaults.unity.inter);
  UNITY_ZONE_REWARD = Placements(defaults.unity.rewarded);
}

void AdsManager::Awake() {
  strikeline::DontDestroyOnLoad(gameObject());
  // Work queued for a manager of an earlier run has nobody to run for.
  ExecuteOnMainThread().Clear();
}

void AdsManager::ReadSettings() {
  const auto& s = strikeline::sdk::ads::AdsSimulation::Get().Settings();
  ADMOB_APP_ID = s.admob.appKey;
  ADMOB_ZONE_INTER = Placements(s.admob.inter);
  ADMOB_ZONE_REWARD = Placements(s.admob.rewarded);
  ADMOB_ZONE_BANNER = Placements(s.admob.banner);
  ADMOB_ZONE_NATIVE = Placements(s.admob.native);
  APPLOVIN_SDK_KEY = s.applovin.appKey;
  APPLOVIN_ZONE_INTER = Placements(s.applovin.inter);
  APPLOVIN_ZONE_REWARD = Placements(s.applovin.rewarded);
  APPLOVIN_ZONE_BANNER = Placements(s.applovin.banner);
  UNITY_GAME_ID = s.unity.appKey;
  UNITY_ZONE_INTER = Placements(s.unity.inter);
  UNITY_ZONE_REWARD = Placements(s.unity.rewarded);
}

void AdsManager::Update() {
  std::function<void()> action;
  while (ExecuteOnMainThread().TryDequeue(action)) {
    Log::Info("QELT- EVOKLE REWARD!!");
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("ZORVA - queued ad work failed: ") + e.what());
    }
  }
  // The debugging switches, on keys where there is a keyboard.
  const strikeline::KeyInput& keys = strikeline::KeyInput::Current();
  if (keys.WasPressed("Comma")) isTestNoFill = !isTestNoFill;
  if (keys.WasPressed("Slash")) isTestNative = !isTestNative;
}

void AdsManager::FixedUpdate() {
  if (!m_bForceChangeBanner) return;
  Z("SHOW BANNER AD FORCE CHANGE");
  HideBanner(true);
  ShowBanner();
  m_bForceChangeBanner = false;
}

void AdsManager::InitAds() {
  ++initAdsCalls;
  Z("InitAds");
  if (started_) return;  // the networks start once per run
  started_ = true;
  ReadSettings();
  if (m_ActiveAdsNetwork[AdsNetwork::UNITY]) UNITY_Init();
  if (m_ActiveAdsNetwork[AdsNetwork::APPLOVIN]) Applovin_Init();
  if (m_ActiveAdsNetwork[AdsNetwork::ADMOB]) Admob_Init();
}

AdsManager::AdsList& AdsManager::List(AdsType type) {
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

// ---- the priority lists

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

// ---- full-screen ads

bool AdsManager::CanShowInter(bool force) const {
  if (force) return true;
  const auto now = Clock::UtcNow();
  if (m_showedAdsAtLeastOnce)
    return m_lastShowInter + std::chrono::seconds(AD_INTERSTITIAL_INTERVAL) < now &&
           m_freePassInter >= AD_INTERSTITIAL_FREE;
  return m_lastShowInter + std::chrono::seconds(AD_INTERSTITIAL_INIT) < now;
}

void AdsManager::ShowInterstitial(bool force, std::function<void()> callback) {
  interstitialRequests.push_back(force);
  lastRequestNetwork = AdsNetwork::NONE;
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
  lastRequestNetwork = obj->adsNetworkObj->adsNetwork;
  if (obj->ShowAds) obj->ShowAds();
  if (auto* t = Tracking()) t->sendTrackingAdsInter();
  m_lastShowInter = Clock::UtcNow();
  m_bIsShowingRewardAds = false;
  m_showedAdsAtLeastOnce = true;
}

void AdsManager::ShowRewardedAds(RewardCallback cb) {
  lastRequestNetwork = AdsNetwork::NONE;
  currentTimeScale = Time::timeScale();
  // The connectivity watcher's immediate answer: the device's reachability, no probe.
  bool reachable = false;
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
  lastRequestNetwork = AdsNetwork::NONE;
  currentTimeScale = Time::timeScale();
  Z("SHOW REWARD SET TIMESCALE " + F(currentTimeScale));
  rewardAdsCallback = cb;
  std::shared_ptr<AdsDisplayObj> obj = GetAdsDisplayObj(AdsType::REWARDED);
  if (obj) {
    Z("_showRewardedVideoAds " + obj->ToString());
    lastRequestNetwork = obj->adsNetworkObj->adsNetwork;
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
  rewardAdsCallback = nullptr;
  if (cb) cb(false, AdError::NO_FILL);
}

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
  for (const auto* obj : {&UNITY_INTER_OBJ, &UNITY_REWARD_OBJ, &APPLOVIN_INTER_OBJ, &APPLOVIN_REWARD_OBJ,
                          &ADMOB_INTER_OBJ, &ADMOB_REWARD_OBJ})
    if (*obj) return (*obj)->IsLoaded();
  return false;
}

void AdsManager::ShowVideoAdsDoneCallback(bool isSuccess, AdError error) {
  Z("SHOW VIDEO DONE RESET TIMESCALE " + B(isSuccess) + "|" + Name(error));
  ResumeAfterAd();
  // The request is over before its callbacks run, so that a callback may ask for the next ad.
  RewardCallback reward = std::move(rewardAdsCallback);
  std::function<void()> inter = std::move(intersialCallback);
  rewardAdsCallback = nullptr;
  intersialCallback = nullptr;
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

void AdsManager::PauseForAd() {
  Time::SetTimeScale(0);
  strikeline::AudioSystem::Get().SetPaused(true);
}

void AdsManager::ResumeAfterAd() {
  Time::SetTimeScale(currentTimeScale);
  strikeline::AudioSystem::Get().SetPaused(false);
}

strikeline::Routine AdsManager::PauseGame(int64_t sec, bool isNeedToReset) {
  Z("PauseGame " + std::to_string(sec) + "|" + B(isNeedToReset));
  PauseForAd();
  co_await strikeline::WaitForSecondsRealtime{static_cast<float>(sec)};
  if (isNeedToReset) ResumeAfterAd();
}

// ---- banners

void AdsManager::ShowBanner() {
  if (m_bIsShowingBannerAds) {
    Z("ShowBanner is showing banner");
    return;
  }
  Z("ShowBanner");
  ShowBanner_Internal();
}

void AdsManager::ShowBanner_Internal() {
  m_currentBannerAds = GetAdsDisplayObj(AdsType::BANNER);
  if (!m_currentBannerAds) {
    Z("ShowBanner_Internal m_currentBannerAds is null");
    if (auto* t = Tracking()) t->sendTrackingAdsBannerNoFill();
    return;
  }
  Z("ShowBanner_Internal " + m_currentBannerAds->ToString());
  if (m_previousBannerAds && m_previousBannerAds == m_currentBannerAds) {
    Z("ShowBanner_Internal next == previous " + m_currentBannerAds->ToString() +
      " == " + m_previousBannerAds->ToString());
    // Still up: only re-keyed.
    RemoveAdsDisplayObj(AdsType::BANNER, m_currentBannerAds);
    AddAdsDisplayObj(AdsType::BANNER, m_currentBannerAds);
  } else if (m_previousBannerAds) {
    Z("ShowBanner_Internal next != previous " + m_currentBannerAds->ToString() +
      " == " + m_previousBannerAds->ToString());
    if (m_previousBannerAds->HideAds) m_previousBannerAds->HideAds();
    if (m_currentBannerAds->ShowAds) m_currentBannerAds->ShowAds();
  } else if (m_currentBannerAds->ShowAds) {
    m_currentBannerAds->ShowAds();
  }
  if (auto* t = Tracking()) t->sendTrackingAdsBanner();
  m_bIsShowingBannerAds = true;
}

void AdsManager::HideBanner(bool instant) {
  Z("HideBanner");
  if (m_currentBannerAds) {
    m_previousBannerAds = m_currentBannerAds;
    if (instant) {
      m_previousBannerAds = nullptr;
      if (m_currentBannerAds->HideAds) m_currentBannerAds->HideAds();
    }
  }
  m_bIsShowingBannerAds = false;
  if (m_iBannerCouroutine) {
    Z("HideBanner stops the banner rotation");
    StopCoroutine(m_iBannerCouroutine);
    m_iBannerCouroutine = {};
  }
}

strikeline::Routine AdsManager::ShowBannerCouroutine(float waitTime) {
  co_await strikeline::WaitForSeconds{waitTime};
  Z("ShowBannerCouroutine rotates the banner");
  m_iBannerCouroutine = {};  // ending now: the hide below must not stop this routine
  HideBanner(false);
  ShowBanner();
}

// ---- native ads

void AdsManager::ShowNativeAds(std::function<void(bool, std::any)> cb) {
  if (isTestNative) {
    Z("SHOW NATIVE AD START TEST ");
    if (cb) cb(true, std::any{});
    if (auto* t = Tracking()) t->sendTrackingAdsNative();
    return;
  }
  std::shared_ptr<AdsDisplayObj> obj = GetAdsDisplayObj(AdsType::NATIVE);
  if (!obj) {
    Z("SHOW NATIVE AD START NULL");
    if (cb) cb(false, std::any{});
    if (auto* t = Tracking()) t->sendTrackingAdsNativeNoFill();
    return;
  }
  Z("SHOW NATIVE AD START " + obj->ToString());
  obj->ShowAdsCallback = std::move(cb);
  if (obj->ShowAds) obj->ShowAds();
  if (auto* t = Tracking()) t->sendTrackingAdsNative();
}

// ---- ADMOB

bool AdsManager::Admob_IsReadyInter() const { return Admob_interAds && Admob_interAds->IsLoaded(); }
bool AdsManager::Admob_IsReadyReward() const { return Admob_rewardAds && Admob_rewardAds->IsLoaded(); }

void AdsManager::Admob_Init() {
  admob::MobileAds::Initialize(ADMOB_APP_ID);
  ADMOB_INTER_OBJ =
      std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkInter[AdsNetwork::ADMOB], ADMOB_ZONE_INTER, 0, false, 0, 0);
  ADMOB_INTER_OBJ->OnCheckLoaded = [this] { return Admob_IsReadyInter(); };
  ADMOB_INTER_OBJ->ShowAds = [this] { Admob_ShowInter(); };
  ADMOB_REWARD_OBJ =
      std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkReward[AdsNetwork::ADMOB], ADMOB_ZONE_REWARD, 0, false, 0, 0);
  ADMOB_REWARD_OBJ->OnCheckLoaded = [this] { return Admob_IsReadyReward(); };
  ADMOB_REWARD_OBJ->ShowAds = [this] { Admob_ShowReward(); };
  ADMOB_BANNER_OBJ =
      std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkBanner[AdsNetwork::ADMOB], ADMOB_ZONE_BANNER, 0, true, 0, 0);
  ADMOB_BANNER_OBJ->OnCheckLoaded = [this] { return Admob_IsReadyBanner(); };
  ADMOB_BANNER_OBJ->ShowAds = [this] { Admob_ShowBanner(); };
  ADMOB_BANNER_OBJ->HideAds = [this] { Admob_HideBanner(); };
  ADMOB_NATIVE_OBJ =
      std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkNative[AdsNetwork::ADMOB], ADMOB_ZONE_NATIVE, 0, false, 0, 0);
  ADMOB_NATIVE_OBJ->ShowAds = [this] { Admob_ShowNativeAds(); };
  AddAdsDisplayObj(AdsType::BANNER, ADMOB_BANNER_OBJ);
  Admob_LoadInter();
  Admob_LoadReward();
  Admob_LoadNativeAd();
}

void AdsManager::Admob_LoadInter() {
  if (Admob_isLoadingInterAds) return;
  if (Admob_interAds) Admob_interAds->Destroy();
  Admob_interAds = std::make_shared<admob::InterstitialAd>(ADMOB_INTER_OBJ->adsPlacement.placement);
  const Ref<AdsManager> self(this);
  Admob_interAds->OnAdLoaded += [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleOnIntersialAdLoaded(); }); };
  Admob_interAds->OnAdFailedToLoad += [self](std::string message) {
    Queued(self, [message](AdsManager& m) { m.Admob_HandleOnIntersialAdFailedToLoad(message); });
  };
  Admob_interAds->OnAdOpening += [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleOnIntersialAdOpened(); }); };
  Admob_interAds->OnAdClosed += [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleOnIntersialAdClosed(); }); };
  Admob_interAds->OnAdLeavingApplication +=
      [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleOnIntersialAdLeavingApplication(); }); };
  Admob_interAds->LoadAd(admob::AdRequest::Builder().Build());
  Admob_isLoadingInterAds = true;
}

void AdsManager::Admob_HandleOnIntersialAdLoaded() {
  Z("SHOW INTER AD VIDEO LOADED ADMOB");
  Admob_isLoadingInterAds = false;
  ADMOB_INTER_OBJ->isLoaded = true;
  AddAdsDisplayObj(AdsType::INTER, ADMOB_INTER_OBJ);
}

void AdsManager::Admob_HandleOnIntersialAdFailedToLoad(const std::string& message) {
  Z("SHOW INTER AD VIDEO FAILED TO LOAD ADMOB " + ADMOB_INTER_OBJ->adsPlacement.placement + "|" + message);
  Admob_isLoadingInterAds = false;
  StartCoroutine(Admob_RetryLoadIntersial(1));
}

void AdsManager::Admob_HandleOnIntersialAdOpened() {
  Z("SHOW INTER AD VIDEO OPEN ADMOB");
  PauseForAd();
  Admob_isLoadingInterAds = false;
  ADMOB_INTER_OBJ->isLoaded = false;
}

void AdsManager::Admob_HandleOnIntersialAdClosed() {
  Z("SHOW INTER AD VIDEO CLOSED ADMOB");
  Admob_isLoadingInterAds = false;
  ShowVideoAdsDoneCallback(true, AdError::NONE);
  ADMOB_INTER_OBJ->NextPlacement(true);
  Admob_LoadInter();
}

void AdsManager::Admob_HandleOnIntersialAdLeavingApplication() {
  Z("SHOW INTER AD VIDEO LEAVING APP ADMOB");
  Admob_isLoadingInterAds = false;
}

strikeline::Routine AdsManager::Admob_RetryLoadIntersial(float waitTime) {
  co_await strikeline::WaitForSeconds{waitTime};
  Z("SHOW INTER AD VIDEO RELOAD ADMOB");
  ADMOB_INTER_OBJ->NextPlacement(false);
  Admob_LoadInter();
}

void AdsManager::Admob_ShowInter() {
  MarkShown(*ADMOB_INTER_OBJ);
  RemoveAdsDisplayObj(AdsType::INTER, ADMOB_INTER_OBJ);
  if (Admob_interAds) Admob_interAds->Show();
}

void AdsManager::Admob_LoadReward() {
  if (Admob_isLoadingRewardAds) return;
  Admob_rewardAds = std::make_shared<admob::RewardedAd>(ADMOB_REWARD_OBJ->adsPlacement.placement);
  const Ref<AdsManager> self(this);
  Admob_rewardAds->OnAdLoaded +=
      [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleRewardBasedVideoLoaded(); }); };
  Admob_rewardAds->OnAdFailedToLoad += [self](std::string message) {
    Queued(self, [message](AdsManager& m) { m.Admob_HandleRewardBasedVideoFailedToLoad(message); });
  };
  Admob_rewardAds->OnAdFailedToShow +=
      [self](std::string) { Queued(self, [](AdsManager& m) { m.Admob_HandleRewardBasedVideoFailedToShow(); }); };
  Admob_rewardAds->OnAdOpening +=
      [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleRewardBasedVideoStarted(); }); };
  Admob_rewardAds->OnUserEarnedReward +=
      [self](admob::Reward) { Queued(self, [](AdsManager& m) { m.Admob_HandleRewardBasedVideoRewarded(); }); };
  Admob_rewardAds->OnAdClosed +=
      [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleRewardBasedVideoClosed(); }); };
  Admob_rewardAds->LoadAd(admob::AdRequest::Builder().Build());
  Admob_isLoadingRewardAds = true;
}

void AdsManager::Admob_HandleRewardBasedVideoLoaded() {
  Z("SHOW REWARD AD VIDEO LOADED ADMOB");
  Admob_isLoadingRewardAds = false;
  ADMOB_REWARD_OBJ->isLoaded = true;
  AddAdsDisplayObj(AdsType::REWARDED, ADMOB_REWARD_OBJ);
}

void AdsManager::Admob_HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Z("SHOW REWARD AD VIDEO FAIL TO LOAD ADMOB " + ADMOB_REWARD_OBJ->adsPlacement.placement + "|" + message);
  StartCoroutine(Admob_RetryLoadRewardVideos(1));
  Admob_isLoadingRewardAds = false;
  ADMOB_REWARD_OBJ->isLoaded = false;
}

void AdsManager::Admob_HandleRewardBasedVideoFailedToShow() {
  Z("SHOW REWARD AD FAILED ADMOB");
  StartCoroutine(Admob_GiveReward(false, AdError::SHOW_FAIL));
  Admob_isLoadingRewardAds = false;
  // The ad that failed is spent and its object left the list when it was
  // shown: load the next one, or this network serves no rewarded ad again.
  ADMOB_REWARD_OBJ->isLoaded = false;
  ADMOB_REWARD_OBJ->NextPlacement(false);
  Admob_LoadReward();
}

void AdsManager::Admob_HandleRewardBasedVideoStarted() {
  Z("SHOW REWARD AD VIDEO START ADMOB");
  PauseForAd();
  Admob_isLoadingRewardAds = false;
  ADMOB_REWARD_OBJ->isLoaded = false;
}

void AdsManager::Admob_HandleRewardBasedVideoRewarded() {
  Z("SHOW REWARD AD VIDEO REWARD ADMOB");
  Admob_isLoadingRewardAds = false;
  isFinishedRewardVideo = true;
}

void AdsManager::Admob_HandleRewardBasedVideoClosed() {
  Z("SHOW REWARD AD VIDEO CLOSED ADMOB");
  StartCoroutine(Admob_GiveReward(isFinishedRewardVideo, AdError::NONE));
  ADMOB_REWARD_OBJ->NextPlacement(true);
  Admob_LoadReward();
}

strikeline::Routine AdsManager::Admob_RetryLoadRewardVideos(float waitTime) {
  co_await strikeline::WaitForSeconds{waitTime};
  Z("SHOW REWARD AD RELOAD ADMOB");
  ADMOB_REWARD_OBJ->NextPlacement(false);
  Admob_LoadReward();
}

strikeline::Routine AdsManager::Admob_GiveReward(bool isSuccess, AdError error) {
  co_await strikeline::EndOfFrame{};
  ShowVideoAdsDoneCallback(isSuccess, error);
}

void AdsManager::Admob_ShowReward() {
  MarkShown(*ADMOB_REWARD_OBJ);
  RemoveAdsDisplayObj(AdsType::REWARDED, ADMOB_REWARD_OBJ);
  if (Admob_rewardAds) Admob_rewardAds->Show();
}

void AdsManager::Admob_ShowBanner() {
  Z("SHOW BANNER AD ADMOB");
  MarkShown(*ADMOB_BANNER_OBJ);
  RemoveAdsDisplayObj(AdsType::BANNER, ADMOB_BANNER_OBJ);
  AddAdsDisplayObj(AdsType::BANNER, ADMOB_BANNER_OBJ);
  Admob_LoadBanner();
}

void AdsManager::Admob_LoadBanner() {
  if (Admob_isLoadingBannerAds) return;
  if (Admob_bannerAds) Admob_bannerAds->Destroy();
  const auto position =
      static_cast<admob::AdPosition>(m_ActiveAdsBannerPosition[{AdsNetwork::ADMOB, AdsDisplayBannerPosition::BOTTOM}]);
  Admob_bannerAds =
      std::make_shared<admob::BannerView>(ADMOB_BANNER_OBJ->adsPlacement.placement, admob::AdSize::Banner(), position);
  const Ref<AdsManager> self(this);
  Admob_bannerAds->OnAdLoaded += [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleOnBannerAdLoaded(); }); };
  Admob_bannerAds->OnAdFailedToLoad +=
      [self](std::string) { Queued(self, [](AdsManager& m) { m.Admob_HandleOnBannerAdFailedToLoad(); }); };
  Admob_bannerAds->OnAdOpening += [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleOnBannerAdOpened(); }); };
  Admob_bannerAds->OnAdClosed += [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleOnBannerAdClosed(); }); };
  Admob_bannerAds->OnAdLeavingApplication +=
      [self] { Queued(self, [](AdsManager& m) { m.Admob_HandleOnBannerAdLeavingApplication(); }); };
  Admob_bannerAds->LoadAd(admob::AdRequest::Builder().Build());
  Admob_isLoadingBannerAds = true;
}

void AdsManager::Admob_HandleOnBannerAdLoaded() {
  Z("SHOW BANNER AD LOADED ADMOB");
  Admob_isLoadingBannerAds = false;
  Admob_CheckShowBanner();
  ADMOB_BANNER_OBJ->RecordLoaded();
}

void AdsManager::Admob_HandleOnBannerAdFailedToLoad() {
  Z("SHOW BANNER AD FAILED ADMOB");
  Admob_isLoadingBannerAds = false;
  Admob_loadBannerRoutine = StartCoroutine(Admob_RetryLoadBanner(1));
}

void AdsManager::Admob_HandleOnBannerAdOpened() {
  Z("SHOW BANNER AD OPENED ADMOB");
  Admob_isLoadingBannerAds = false;
}

void AdsManager::Admob_HandleOnBannerAdClosed() {
  Z("SHOW BANNER AD CLOSED ADMOB");
  Admob_isLoadingBannerAds = false;
}

void AdsManager::Admob_HandleOnBannerAdLeavingApplication() {
  Z("SHOW BANNER AD LEAVING APP ADMOB");
  Admob_isLoadingBannerAds = false;
}

void AdsManager::Admob_HideBanner() {
  Z("HIDE BANNER AD ADMOB");
  if (Admob_bannerAds) Admob_bannerAds->Hide();
}

bool AdsManager::Admob_CheckShowBanner() {
  if (m_currentBannerAds && m_currentBannerAds == ADMOB_BANNER_OBJ) return true;
  Z("SHOW BANNER AD RELOAD ADMOB NO MORE SHOWING");
  ADMOB_BANNER_OBJ->RecordForceChangeNetwork();
  if (ADMOB_BANNER_OBJ->HideAds) ADMOB_BANNER_OBJ->HideAds();
  if (Admob_loadBannerRoutine) {
    StopCoroutine(Admob_loadBannerRoutine);
    Admob_loadBannerRoutine = {};
  }
  return false;
}

strikeline::Routine AdsManager::Admob_RetryLoadBanner(float waitTime) {
  co_await strikeline::WaitForSeconds{waitTime};
  Admob_loadBannerRoutine = {};  // ending in this pass: the checks below must not stop it
  Z("SHOW BANNER AD RELOAD ADMOB");
  if (!Admob_CheckShowBanner()) co_return;
  if (ADMOB_BANNER_OBJ->IsHitMaxReload()) {
    Z("SHOW BANNER AD RELOAD ADMOB FAILED TOO MUCH");
    ADMOB_BANNER_OBJ->NextPlacement(false);
    m_bForceChangeBanner = true;
    Admob_isLoadingBannerAds = false;
    ADMOB_BANNER_OBJ->RecordForceChangeNetwork();
    co_return;
  }
  ADMOB_BANNER_OBJ->RecordReloadFailed();
  ADMOB_BANNER_OBJ->NextPlacement(false);
  Admob_LoadBanner();
}

void AdsManager::Admob_LoadNativeAd() {
  Z("SHOW NATIVE AD LOAD ADMOB");
  Admob_nativeLoader = admob::AdLoader::Builder(ADMOB_NATIVE_OBJ->adsPlacement.placement).ForUnifiedNativeAd().Build();
  const Ref<AdsManager> self(this);
  // This network raises its native events on the main thread: they act at once.
  Admob_nativeLoader->OnUnifiedNativeAdLoaded += [self](std::shared_ptr<admob::UnifiedNativeAd> ad) {
    if (AdsManager* m = self.get()) m->Admob_HandleOnUnifiedNativeAdLoaded(ad);
  };
  Admob_nativeLoader->OnAdFailedToLoad += [self](std::string message) {
    if (AdsManager* m = self.get()) m->Admob_HandleOnUnifiedNativeAdFailedToLoad(message);
  };
  Admob_nativeLoader->OnNativeAdClosed += [self] {
    if (AdsManager* m = self.get()) m->Admob_HandleOnNativeAdClosed();
  };
  Admob_nativeLoader->LoadAd(admob::AdRequest::Builder().Build());
}

void AdsManager::Admob_HandleOnUnifiedNativeAdLoaded(const std::shared_ptr<admob::UnifiedNativeAd>& ad) {
  Z("SHOW NATIVE AD LOADED ADMOB " + (ad ? ad->MediationAdapterClassName() : std::string()));
  Admob_unifiedNativeAd = ad;
  ADMOB_NATIVE_OBJ->isLoaded = true;
  AddAdsDisplayObj(AdsType::NATIVE, ADMOB_NATIVE_OBJ);
}

void AdsManager::Admob_HandleOnUnifiedNativeAdFailedToLoad(const std::string& message) {
  Z("SHOW NATIVE AD FAILED ADMOB " + message);
  Admob_LoadNativeAd();
}

void AdsManager::Admob_ShowNativeAds() {
  Z("SHOW NATIVE AD ADMOB");
  MarkShown(*ADMOB_NATIVE_OBJ);
  RemoveAdsDisplayObj(AdsType::NATIVE, ADMOB_NATIVE_OBJ);
  AddAdsDisplayObj(AdsType::NATIVE, ADMOB_NATIVE_OBJ);
  if (ADMOB_NATIVE_OBJ->ShowAdsCallback) ADMOB_NATIVE_OBJ->ShowAdsCallback(true, std::any(Admob_unifiedNativeAd));
  ADMOB_NATIVE_OBJ->isLoaded = false;
  Admob_LoadNativeAd();
}

// ---- APPLOVIN

bool AdsManager::Applovin_IsReadyInter() const { return APPLOVIN_INTER_OBJ && APPLOVIN_INTER_OBJ->IsLoaded(); }
bool AdsManager::Applovin_IsReadyReward() const { return APPLOVIN_REWARD_OBJ && APPLOVIN_REWARD_OBJ->IsLoaded(); }

void AdsManager::Applovin_Init() {
  APPLOVIN_INTER_OBJ = std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkInter[AdsNetwork::APPLOVIN],
                                                       APPLOVIN_ZONE_INTER, 0, false, 0, 0);
  APPLOVIN_INTER_OBJ->ShowAds = [this] { Applovin_ShowInter(); };
  APPLOVIN_REWARD_OBJ = std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkReward[AdsNetwork::APPLOVIN],
                                                        APPLOVIN_ZONE_REWARD, 0, false, 0, 0);
  APPLOVIN_REWARD_OBJ->ShowAds = [this] { Applovin_ShowReward(); };
  APPLOVIN_BANNER_OBJ = std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkBanner[AdsNetwork::APPLOVIN],
                                                        APPLOVIN_ZONE_BANNER, 0, true, 0, 0);
  APPLOVIN_BANNER_OBJ->ShowAds = [this] { Applovin_ShowBanner(); };
  APPLOVIN_BANNER_OBJ->HideAds = [this] { Applovin_HideBanner(); };
  AddAdsDisplayObj(AdsType::BANNER, APPLOVIN_BANNER_OBJ);
  const Ref<AdsManager> self(this);
  applovin::MaxSdkCallbacks::Get().OnSdkInitializedEvent += [self](applovin::SdkConfiguration) {
    AdsManager* m = self.get();
    if (!m) return;
    Z("MAX SDK Initialized");
    m->Applovin_InitializeInterstitialAds();
    m->Applovin_InitializeRewardedAds();
    m->Applovin_InitializeBannerAds();
  };
  applovin::MaxSdk::SetSdkKey(APPLOVIN_SDK_KEY);
  applovin::MaxSdk::InitializeSdk();
}

// All of this network's events arrive on the main thread and act at once.
void AdsManager::Applovin_InitializeInterstitialAds() {
  auto& cb = applovin::MaxSdkCallbacks::Get();
  const Ref<AdsManager> self(this);
  cb.OnInterstitialLoadedEvent += [self](std::string) {
    if (AdsManager* m = self.get()) m->Applovin_OnInterstitialLoadedEvent();
  };
  cb.OnInterstitialLoadFailedEvent += [self](std::string, int code) {
    if (AdsManager* m = self.get()) m->Applovin_OnInterstitialFailedEvent(code);
  };
  cb.OnInterstitialAdFailedToDisplayEvent += [self](std::string, int code) {
    if (AdsManager* m = self.get()) m->Applovin_InterstitialFailedToDisplayEvent(code);
  };
  cb.OnInterstitialDisplayedEvent += [self](std::string) {
    if (AdsManager* m = self.get()) m->Applovin_OnInterstitialDisplayedEvent();
  };
  cb.OnInterstitialHiddenEvent += [self](std::string) {
    if (AdsManager* m = self.get()) m->Applovin_OnInterstitialDismissedEvent();
  };
  Applovin_LoadInterstitial();
}

void AdsManager::Applovin_InitializeRewardedAds() {
  auto& cb = applovin::MaxSdkCallbacks::Get();
  const Ref<AdsManager> self(this);
  cb.OnRewardedAdLoadedEvent += [self](std::string) {
    if (AdsManager* m = self.get()) m->Applovin_OnRewardedAdLoadedEvent();
  };
  cb.OnRewardedAdLoadFailedEvent += [self](std::string, int code) {
    if (AdsManager* m = self.get()) m->Applovin_OnRewardedAdFailedEvent(code);
  };
  cb.OnRewardedAdFailedToDisplayEvent += [self](std::string, int code) {
    if (AdsManager* m = self.get()) m->Applovin_OnRewardedAdFailedToDisplayEvent(code);
  };
  cb.OnRewardedAdDisplayedEvent += [self](std::string) {
    if (AdsManager* m = self.get()) m->Applovin_OnRewardedAdDisplayedEvent();
  };
  cb.OnRewardedAdClickedEvent += [self](std::string) {
    if (AdsManager* m = self.get()) m->Applovin_OnRewardedAdClickedEvent();
  };
  cb.OnRewardedAdHiddenEvent += [self](std::string) {
    if (AdsManager* m = self.get()) m->Applovin_OnRewardedAdDismissedEvent();
  };
  cb.OnRewardedAdReceivedRewardEvent += [self](std::string, applovin::Reward) {
    if (AdsManager* m = self.get()) m->Applovin_OnRewardedAdReceivedRewardEvent();
  };
  Applovin_LoadRewardedAd();
}

void AdsManager::Applovin_InitializeBannerAds() {
  const auto position = static_cast<applovin::BannerPosition>(
      m_ActiveAdsBannerPosition[{AdsNetwork::APPLOVIN, AdsDisplayBannerPosition::BOTTOM}]);
  applovin::MaxSdk::CreateBanner(APPLOVIN_BANNER_OBJ->adsPlacement.placement, position);
  applovin::MaxSdk::SetBannerBackgroundColor(APPLOVIN_BANNER_OBJ->adsPlacement.placement,
                                             strikeline::Color{0, 0, 0, 1});
}

void AdsManager::Applovin_LoadInterstitial() {
  APPLOVIN_INTER_OBJ->isLoaded = false;
  applovin::MaxSdk::LoadInterstitial(APPLOVIN_INTER_OBJ->adsPlacement.placement);
}

void AdsManager::Applovin_LoadRewardedAd() {
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  applovin::MaxSdk::LoadRewardedAd(APPLOVIN_REWARD_OBJ->adsPlacement.placement);
}

strikeline::Routine AdsManager::Applovin_LoadAfter(float seconds, bool rewarded) {
  co_await strikeline::WaitForSeconds{seconds};
  if (rewarded)
    Applovin_LoadRewardedAd();
  else
    Applovin_LoadInterstitial();
}

void AdsManager::Applovin_OnInterstitialLoadedEvent() {
  Z("LOAD INTER SUCCESS APPLOVIN");
  APPLOVIN_INTER_OBJ->isLoaded = true;
  AddAdsDisplayObj(AdsType::INTER, APPLOVIN_INTER_OBJ);
}

void AdsManager::Applovin_OnInterstitialFailedEvent(int errorCode) {
  Z("LOAD INTER FAILED APPLOVIN " + std::to_string(errorCode));
  APPLOVIN_INTER_OBJ->isLoaded = false;
  APPLOVIN_INTER_OBJ->NextPlacement(false);
  StartCoroutine(Applovin_LoadAfter(3, false));
}

void AdsManager::Applovin_InterstitialFailedToDisplayEvent(int errorCode) {
  Z("SHOW INTER FAILED APPLOVIN " + std::to_string(errorCode));
  APPLOVIN_INTER_OBJ->isLoaded = false;
  Applovin_LoadInterstitial();
  // The request that showed it still gets its one answer.
  ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
}

void AdsManager::Applovin_OnInterstitialDisplayedEvent() {
  Z("SHOW INTER SUCCESS APPLOVIN");
  currentTimeScale = Time::timeScale();
  PauseForAd();
}

void AdsManager::Applovin_OnInterstitialDismissedEvent() {
  Z("SHOW INTER DONE APPLOVIN");
  ResumeAfterAd();
  ShowVideoAdsDoneCallback(true, AdError::NONE);
  APPLOVIN_INTER_OBJ->isLoaded = false;
  APPLOVIN_INTER_OBJ->NextPlacement(true);
  Applovin_LoadInterstitial();
}

void AdsManager::Applovin_OnRewardedAdLoadedEvent() {
  Z("LOAD REWARD SUCCESS APPLOVIN");
  APPLOVIN_REWARD_OBJ->isLoaded = true;
  AddAdsDisplayObj(AdsType::REWARDED, APPLOVIN_REWARD_OBJ);
}

void AdsManager::Applovin_OnRewardedAdFailedEvent(int errorCode) {
  Z("LOAD REWARD FAILED APPLOVIN " + std::to_string(errorCode));
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  APPLOVIN_REWARD_OBJ->NextPlacement(false);
  StartCoroutine(Applovin_LoadAfter(3, true));
}

void AdsManager::Applovin_OnRewardedAdFailedToDisplayEvent(int errorCode) {
  Z("SHOW REWARD FAILED APPLOVIN " + std::to_string(errorCode));
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  Applovin_LoadRewardedAd();
  ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
}

void AdsManager::Applovin_OnRewardedAdDisplayedEvent() {
  Z("SHOW REWARD SUCCESS APPLOVIN");
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  currentTimeScale = Time::timeScale();
  PauseForAd();
}

void AdsManager::Applovin_OnRewardedAdClickedEvent() { Z("SHOW REWARD CLICKED APPLOVIN"); }

void AdsManager::Applovin_OnRewardedAdDismissedEvent() {
  Z("SHOW REWARD DONE APPLOVIN");
  ResumeAfterAd();
  ShowVideoAdsDoneCallback(isFinishedRewardVideo, AdError::NONE);
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  APPLOVIN_REWARD_OBJ->NextPlacement(true);
  Applovin_LoadRewardedAd();
}

void AdsManager::Applovin_OnRewardedAdReceivedRewardEvent() {
  Z("SHOW REWARD REWARD USER APPLOVIN");
  isFinishedRewardVideo = true;
}

void AdsManager::Applovin_ShowInter() {
  Z("SHOW INTER AD START APPLOVIN");
  MarkShown(*APPLOVIN_INTER_OBJ);
  RemoveAdsDisplayObj(AdsType::INTER, APPLOVIN_INTER_OBJ);
  applovin::MaxSdk::ShowInterstitial(APPLOVIN_INTER_OBJ->adsPlacement.placement);
}

void AdsManager::Applovin_ShowReward() {
  Z("SHOW REWARD AD START APPLOVIN");
  MarkShown(*APPLOVIN_REWARD_OBJ);
  RemoveAdsDisplayObj(AdsType::REWARDED, APPLOVIN_REWARD_OBJ);
  applovin::MaxSdk::ShowRewardedAd(APPLOVIN_REWARD_OBJ->adsPlacement.placement);
}

void AdsManager::Applovin_ShowBanner() {
  Z("SHOW BANNER AD APPLOVIN");
  MarkShown(*APPLOVIN_BANNER_OBJ);
  RemoveAdsDisplayObj(AdsType::BANNER, APPLOVIN_BANNER_OBJ);
  AddAdsDisplayObj(AdsType::BANNER, APPLOVIN_BANNER_OBJ);
  APPLOVIN_BANNER_OBJ->NextPlacement(true);
  applovin::MaxSdk::ShowBanner(APPLOVIN_BANNER_OBJ->adsPlacement.placement);
}

void AdsManager::Applovin_HideBanner() {
  Z("HIDE BANNER AD APPLOVIN");
  applovin::MaxSdk::HideBanner(APPLOVIN_BANNER_OBJ->adsPlacement.placement);
}

// ---- UNITY

bool AdsManager::UNITY_IsReadyInter() const {
  return UNITY_INTER_OBJ && unityads::Advertisement::IsReady(UNITY_INTER_OBJ->adsPlacement.placement);
}
bool AdsManager::UNITY_IsReadyReward() const {
  return UNITY_REWARD_OBJ && unityads::Advertisement::IsReady(UNITY_REWARD_OBJ->adsPlacement.placement);
}

void AdsManager::UNITY_Init() {
  unityads::Advertisement::Initialize(UNITY_GAME_ID, false);
  UNITY_REWARD_OBJ =
      std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkReward[AdsNetwork::UNITY], UNITY_ZONE_REWARD, 0, true, 0, 0);
  UNITY_REWARD_OBJ->OnCheckLoaded = [this] { return UNITY_IsReadyReward(); };
  UNITY_REWARD_OBJ->ShowAds = [this] { UNITY_ShowReward(); };
  AddAdsDisplayObj(AdsType::REWARDED, UNITY_REWARD_OBJ);
  UNITY_INTER_OBJ =
      std::make_shared<AdsDisplayObj>(m_ActiveAdsNetworkInter[AdsNetwork::UNITY], UNITY_ZONE_INTER, 0, true, 0, 0);
  UNITY_INTER_OBJ->OnCheckLoaded = [this] { return UNITY_IsReadyInter(); };
  UNITY_INTER_OBJ->ShowAds = [this] { UNITY_ShowInter(); };
  AddAdsDisplayObj(AdsType::INTER, UNITY_INTER_OBJ);
}

void AdsManager::UNITY_ShowInter() {
  Z("SHOW INTER AD START UNITY");
  MarkShown(*UNITY_INTER_OBJ);
  RemoveAdsDisplayObj(AdsType::INTER, UNITY_INTER_OBJ);
  UNITY_ShowAd(UNITY_INTER_OBJ->adsPlacement.placement);
  AddAdsDisplayObj(AdsType::INTER, UNITY_INTER_OBJ);
}

void AdsManager::UNITY_ShowReward() {
  Z("SHOW REWARD AD START UNITY");
  MarkShown(*UNITY_REWARD_OBJ);
  RemoveAdsDisplayObj(AdsType::REWARDED, UNITY_REWARD_OBJ);
  UNITY_ShowAd(UNITY_REWARD_OBJ->adsPlacement.placement);
  AddAdsDisplayObj(AdsType::REWARDED, UNITY_REWARD_OBJ);
}

void AdsManager::UNITY_ShowAd(const std::string& zone) {
  UNITY_CURRENT_ZONE = zone;
  const Ref<AdsManager> self(this);
  unityads::ShowOptions options;
  options.resultCallback = [self](unityads::ShowResult result) {
    const int r = static_cast<int>(result);
    Queued(self, [r](AdsManager& m) { m.UNITY_AdCallbackHandler(r); });
  };
  if (unityads::Advertisement::IsReady(zone)) {
    strikeline::AudioSystem::Get().SetPaused(true);
    unityads::Advertisement::Show(zone, options);
    return;
  }
  // Nothing shows; the request still gets its one answer, in the next drain
  // (the caller has not finished marking the request as under way yet).
  Z("SHOW AD UNITY NOT READY " + zone);
  Queued(self, [](AdsManager& m) {
    m.UNITY_CURRENT_ZONE = "";
    m.ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
  });
}

void AdsManager::UNITY_AdCallbackHandler(int result) {
  switch (static_cast<unityads::ShowResult>(result)) {
    case unityads::ShowResult::Finished:
    case unityads::ShowResult::Skipped:
      ShowVideoAdsDoneCallback(true, AdError::NONE);
      break;
    default:
      ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
      break;
  }
  UNITY_CURRENT_ZONE = "";
}

strikeline::Routine AdsManager::UNITY_WaitForAd() {
  const float scale = Time::timeScale();
  Time::SetTimeScale(0);
  while (unityads::Advertisement::isShowing()) co_await strikeline::NextFrame{};
  Time::SetTimeScale(scale);
}
