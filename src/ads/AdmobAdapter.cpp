/*
 * Runs four ad formats through one network SDK and keeps the manager's lists in step with what can
 * be shown. Admob_Init makes the display objects, whose callbacks lead back into this adapter. A
 * load makes a new SDK object, attaches listeners through EventRoute and sends the request; for
 * all but the banner, the loaded event then lists the display object. Showing an interstitial or
 * rewarded ad takes its object off the list, and closing it moves to the next placement and loads
 * again. A flag for each of interstitial, rewarded and banner ads keeps a second request from
 * starting while one is pending.
 */
#include "ads/AdmobAdapter.h"

#include "ads/AdapterSupport.h"
#include "ads/AdsLog.h"
#include "sdk/ads/Admob.h"

namespace admob = strikeline::sdk::admob;
using ads_log::Z;

namespace {

// The SDK raises interstitial, rewarded and banner events on its worker
// thread, native-ad events on the main thread.
constexpr EventThread kFullScreenAndBannerEvents = EventThread::Worker;
// Listeners routed as Main run inside the SDK's own call, not at the next drain. Routing a worker
// event this way would let its handler change the flags and shared pointers, which have no lock,
// off the main thread.
constexpr EventThread kNativeEvents = EventThread::Main;

}  // namespace

// Only copies settings and builds the placement lists. The SDK is not started and the display
// objects stay empty until Admob_Init.
AdmobAdapter::AdmobAdapter(AdsManager& ads, const strikeline::sdk::ads::NetworkSettings& settings)
    : ads_(ads),
      ADMOB_APP_ID(settings.appKey),
      ADMOB_ZONE_INTER(Placements(settings.inter)),
      ADMOB_ZONE_REWARD(Placements(settings.rewarded)),
      ADMOB_ZONE_BANNER(Placements(settings.banner)),
      ADMOB_ZONE_NATIVE(Placements(settings.native)) {}

AdmobAdapter::~AdmobAdapter() = default;

std::shared_ptr<AdsDisplayObj> AdmobAdapter::Display(AdsType type) const {
  switch (type) {
    case AdsType::INTER:
      return ADMOB_INTER_OBJ;
    case AdsType::REWARDED:
      return ADMOB_REWARD_OBJ;
    case AdsType::BANNER:
      return ADMOB_BANNER_OBJ;
    case AdsType::NATIVE:
      // Native leaves the switch here and is answered by the last return, which also gives the
      // function a result on every path.
      break;
  }
  return ADMOB_NATIVE_OBJ;
}

// Asks the SDK object itself rather than the display object's isLoaded, and answers false before
// the first load has made one.
bool AdmobAdapter::Admob_IsReadyInter() const { return Admob_interAds && Admob_interAds->IsLoaded(); }
bool AdmobAdapter::Admob_IsReadyReward() const { return Admob_rewardAds && Admob_rewardAds->IsLoaded(); }

void AdmobAdapter::Admob_Init() {
  admob::MobileAds::Initialize(ADMOB_APP_ID);
  ADMOB_INTER_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::INTER, AdsNetwork::ADMOB),
                                                    ADMOB_ZONE_INTER, 0, false, 0, 0);
  // The callbacks capture a bare `this`, so they may run only while the adapter lives; the display
  // objects are shared with the manager and do not keep the adapter alive.
  ADMOB_INTER_OBJ->OnCheckLoaded = [this] { return Admob_IsReadyInter(); };
  ADMOB_INTER_OBJ->ShowAds = [this] { Admob_ShowInter(); };
  ADMOB_REWARD_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::REWARDED, AdsNetwork::ADMOB),
                                                     ADMOB_ZONE_REWARD, 0, false, 0, 0);
  ADMOB_REWARD_OBJ->OnCheckLoaded = [this] { return Admob_IsReadyReward(); };
  ADMOB_REWARD_OBJ->ShowAds = [this] { Admob_ShowReward(); };
  ADMOB_BANNER_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::BANNER, AdsNetwork::ADMOB),
                                                     ADMOB_ZONE_BANNER, 0, true, 0, 0);
  ADMOB_BANNER_OBJ->OnCheckLoaded = [this] { return Admob_IsReadyBanner(); };
  ADMOB_BANNER_OBJ->ShowAds = [this] { Admob_ShowBanner(); };
  ADMOB_BANNER_OBJ->HideAds = [this] { Admob_HideBanner(); };
  ADMOB_NATIVE_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::NATIVE, AdsNetwork::ADMOB),
                                                     ADMOB_ZONE_NATIVE, 0, false, 0, 0);
  ADMOB_NATIVE_OBJ->ShowAds = [this] { Admob_ShowNativeAds(); };
  // The banner is listed without a loaded ad because its ready check is always true; its view is
  // first requested when it is shown.
  ads_.AddAdsDisplayObj(AdsType::BANNER, ADMOB_BANNER_OBJ);
  // The loads come last because each reads its placement from the display object made above.
  Admob_LoadInter();
  Admob_LoadReward();
  Admob_LoadNativeAd();
}

// ---- interstitial

void AdmobAdapter::Admob_LoadInter() {
  // Without this a second call would destroy the ad that is still loading and replace it.
  if (Admob_isLoadingInterAds) return;
  if (Admob_interAds) Admob_interAds->Destroy();
  // Each load uses a new ad object, so the listeners below are attached once per ad and never pile
  // up.
  Admob_interAds = std::make_shared<admob::InterstitialAd>(ADMOB_INTER_OBJ->adsPlacement.placement);
  // The route can be a local: every listener made from it copies the manager handle, the adapter
  // pointer and the thread choice.
  const EventRoute on(ads_, *this, kFullScreenAndBannerEvents);
  Admob_interAds->OnAdLoaded += on([](AdmobAdapter& a) { a.Admob_HandleOnIntersialAdLoaded(); });
  Admob_interAds->OnAdFailedToLoad +=
      on([](AdmobAdapter& a, const std::string& message) { a.Admob_HandleOnIntersialAdFailedToLoad(message); });
  Admob_interAds->OnAdOpening += on([](AdmobAdapter& a) { a.Admob_HandleOnIntersialAdOpened(); });
  Admob_interAds->OnAdClosed += on([](AdmobAdapter& a) { a.Admob_HandleOnIntersialAdClosed(); });
  Admob_interAds->OnAdLeavingApplication +=
      on([](AdmobAdapter& a) { a.Admob_HandleOnIntersialAdLeavingApplication(); });
  Admob_interAds->LoadAd(admob::AdRequest::Builder().Build());
  // Setting the flag after LoadAd is early enough, since this ad's events wait for the main
  // thread's next drain and cannot clear it before it is set.
  Admob_isLoadingInterAds = true;
}

void AdmobAdapter::Admob_HandleOnIntersialAdLoaded() {
  Z("SHOW INTER AD VIDEO LOADED ADMOB");
  Admob_isLoadingInterAds = false;
  ADMOB_INTER_OBJ->isLoaded = true;
  // The interstitial becomes available to the manager only here, once its ad has arrived.
  ads_.AddAdsDisplayObj(AdsType::INTER, ADMOB_INTER_OBJ);
}

void AdmobAdapter::Admob_HandleOnIntersialAdFailedToLoad(const std::string& message) {
  Z("SHOW INTER AD VIDEO FAILED TO LOAD ADMOB " + ADMOB_INTER_OBJ->adsPlacement.placement + "|" + message);
  // Must be cleared before the retry runs, or Admob_LoadInter would return at once and the retries
  // would end.
  Admob_isLoadingInterAds = false;
  ads_.StartCoroutine(Admob_RetryLoadIntersial(1));
}

void AdmobAdapter::Admob_HandleOnIntersialAdOpened() {
  Z("SHOW INTER AD VIDEO OPEN ADMOB");
  // Opening pauses through the manager and marks the ad as used up; the result is reported later,
  // on close.
  ads_.PauseForAd();
  Admob_isLoadingInterAds = false;
  ADMOB_INTER_OBJ->isLoaded = false;
}

void AdmobAdapter::Admob_HandleOnIntersialAdClosed() {
  Z("SHOW INTER AD VIDEO CLOSED ADMOB");
  Admob_isLoadingInterAds = false;
  // An interstitial has nothing to earn, so closing it always reports success.
  ads_.ShowVideoAdsDoneCallback(true, AdError::NONE);
  // The placement moves first because Admob_LoadInter reads it when it makes the next ad. The
  // argument is true after a shown ad and false after a failure.
  ADMOB_INTER_OBJ->NextPlacement(true);
  Admob_LoadInter();
}

void AdmobAdapter::Admob_HandleOnIntersialAdLeavingApplication() {
  Z("SHOW INTER AD VIDEO LEAVING APP ADMOB");
  Admob_isLoadingInterAds = false;
}

// Started with 1, it waits one second before trying the next placement. Each failed load starts
// another, so the attempts go on with no limit until one loads.
strikeline::Routine AdmobAdapter::Admob_RetryLoadIntersial(float waitTime) {
  co_await strikeline::WaitForSeconds{waitTime};
  Z("SHOW INTER AD VIDEO RELOAD ADMOB");
  ADMOB_INTER_OBJ->NextPlacement(false);
  Admob_LoadInter();
}

void AdmobAdapter::Admob_ShowInter() {
  MarkShown(*ADMOB_INTER_OBJ);
  // Taken off the list before Show, so the same ad cannot be picked again; the loaded event of the
  // next ad lists the object anew.
  ads_.RemoveAdsDisplayObj(AdsType::INTER, ADMOB_INTER_OBJ);
  if (Admob_interAds) Admob_interAds->Show();
}

// ---- rewarded

void AdmobAdapter::Admob_LoadReward() {
  if (Admob_isLoadingRewardAds) return;
  // As with the interstitial, a new object carries its own listeners; assigning it drops this
  // adapter's hold on the previous ad.
  Admob_rewardAds = std::make_shared<admob::RewardedAd>(ADMOB_REWARD_OBJ->adsPlacement.placement);
  const EventRoute on(ads_, *this, kFullScreenAndBannerEvents);
  Admob_rewardAds->OnAdLoaded += on([](AdmobAdapter& a) { a.Admob_HandleRewardBasedVideoLoaded(); });
  Admob_rewardAds->OnAdFailedToLoad +=
      on([](AdmobAdapter& a, const std::string& message) { a.Admob_HandleRewardBasedVideoFailedToLoad(message); });
  Admob_rewardAds->OnAdFailedToShow +=
      on([](AdmobAdapter& a, const std::string&) { a.Admob_HandleRewardBasedVideoFailedToShow(); });
  Admob_rewardAds->OnAdOpening += on([](AdmobAdapter& a) { a.Admob_HandleRewardBasedVideoStarted(); });
  Admob_rewardAds->OnUserEarnedReward +=
      on([](AdmobAdapter& a, const admob::Reward&) { a.Admob_HandleRewardBasedVideoRewarded(); });
  Admob_rewardAds->OnAdClosed += on([](AdmobAdapter& a) { a.Admob_HandleRewardBasedVideoClosed(); });
  Admob_rewardAds->LoadAd(admob::AdRequest::Builder().Build());
  Admob_isLoadingRewardAds = true;
}

void AdmobAdapter::Admob_HandleRewardBasedVideoLoaded() {
  Z("SHOW REWARD AD VIDEO LOADED ADMOB");
  Admob_isLoadingRewardAds = false;
  ADMOB_REWARD_OBJ->isLoaded = true;
  ads_.AddAdsDisplayObj(AdsType::REWARDED, ADMOB_REWARD_OBJ);
}

void AdmobAdapter::Admob_HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Z("SHOW REWARD AD VIDEO FAIL TO LOAD ADMOB " + ADMOB_REWARD_OBJ->adsPlacement.placement + "|" + message);
  // Starting the routine before the flag is cleared is fine: it waits a second first, and by then
  // this handler has finished.
  ads_.StartCoroutine(Admob_RetryLoadRewardVideos(1));
  Admob_isLoadingRewardAds = false;
  ADMOB_REWARD_OBJ->isLoaded = false;
}

void AdmobAdapter::Admob_HandleRewardBasedVideoFailedToShow() {
  Z("SHOW REWARD AD FAILED ADMOB");
  // The routine stops at its end-of-frame wait, so the caller hears of the failure only after the
  // state below is reset and the next load requested.
  ads_.StartCoroutine(Admob_GiveReward(false, AdError::SHOW_FAIL));
  // Has to be false by the time Admob_LoadReward runs below, which otherwise returns without
  // loading.
  Admob_isLoadingRewardAds = false;
  // The ad that failed is spent and its object left the list when it was
  // shown: load the next one, or this network serves no rewarded ad again.
  ADMOB_REWARD_OBJ->isLoaded = false;
  ADMOB_REWARD_OBJ->NextPlacement(false);
  Admob_LoadReward();
}

void AdmobAdapter::Admob_HandleRewardBasedVideoStarted() {
  Z("SHOW REWARD AD VIDEO START ADMOB");
  ads_.PauseForAd();
  Admob_isLoadingRewardAds = false;
  ADMOB_REWARD_OBJ->isLoaded = false;
}

void AdmobAdapter::Admob_HandleRewardBasedVideoRewarded() {
  Z("SHOW REWARD AD VIDEO REWARD ADMOB");
  Admob_isLoadingRewardAds = false;
  // Earning the reward only records it; the caller is told when the ad closes.
  ads_.RecordRewardGranted();
}

void AdmobAdapter::Admob_HandleRewardBasedVideoClosed() {
  Z("SHOW REWARD AD VIDEO CLOSED ADMOB");
  // The grant is read now, before the routine waits. A reward earned gives (true, NONE), closing
  // early gives (false, NONE), and an ad that could not be shown gives (false, SHOW_FAIL) from the
  // handler above.
  ads_.StartCoroutine(Admob_GiveReward(ads_.IsRewardGranted(), AdError::NONE));
  ADMOB_REWARD_OBJ->NextPlacement(true);
  Admob_LoadReward();
}

strikeline::Routine AdmobAdapter::Admob_RetryLoadRewardVideos(float waitTime) {
  co_await strikeline::WaitForSeconds{waitTime};
  Z("SHOW REWARD AD RELOAD ADMOB");
  ADMOB_REWARD_OBJ->NextPlacement(false);
  Admob_LoadReward();
}

strikeline::Routine AdmobAdapter::Admob_GiveReward(bool isSuccess, AdError error) {
  // Waiting lets the SDK event handler finish before the caller's callback runs. Both parameters
  // are taken by value, so they survive the wait.
  co_await strikeline::EndOfFrame{};
  ads_.ShowVideoAdsDoneCallback(isSuccess, error);
}

void AdmobAdapter::Admob_ShowReward() {
  MarkShown(*ADMOB_REWARD_OBJ);
  // Same order as for the interstitial: off the list first, then shown.
  ads_.RemoveAdsDisplayObj(AdsType::REWARDED, ADMOB_REWARD_OBJ);
  if (Admob_rewardAds) Admob_rewardAds->Show();
}

// ---- banner

void AdmobAdapter::Admob_ShowBanner() {
  Z("SHOW BANNER AD ADMOB");
  MarkShown(*ADMOB_BANNER_OBJ);
  // Unlike the full-screen ads, the banner stays listed while it shows: it is taken out and put
  // straight back, after its lastShown has changed.
  ads_.RemoveAdsDisplayObj(AdsType::BANNER, ADMOB_BANNER_OBJ);
  ads_.AddAdsDisplayObj(AdsType::BANNER, ADMOB_BANNER_OBJ);
  Admob_LoadBanner();
}

void AdmobAdapter::Admob_LoadBanner() {
  if (Admob_isLoadingBannerAds) return;
  // Hiding keeps the old view, so it is destroyed here before a new one takes its place.
  if (Admob_bannerAds) Admob_bannerAds->Destroy();
  // The manager's position is cast straight to the SDK's enum, so the numbers of the two must
  // agree.
  const auto position =
      static_cast<admob::AdPosition>(ads_.BannerPosition(AdsNetwork::ADMOB, AdsDisplayBannerPosition::BOTTOM));
  Admob_bannerAds =
      std::make_shared<admob::BannerView>(ADMOB_BANNER_OBJ->adsPlacement.placement, admob::AdSize::Banner(), position);
  const EventRoute on(ads_, *this, kFullScreenAndBannerEvents);
  Admob_bannerAds->OnAdLoaded += on([](AdmobAdapter& a) { a.Admob_HandleOnBannerAdLoaded(); });
  Admob_bannerAds->OnAdFailedToLoad +=
      on([](AdmobAdapter& a, const std::string&) { a.Admob_HandleOnBannerAdFailedToLoad(); });
  Admob_bannerAds->OnAdOpening += on([](AdmobAdapter& a) { a.Admob_HandleOnBannerAdOpened(); });
  Admob_bannerAds->OnAdClosed += on([](AdmobAdapter& a) { a.Admob_HandleOnBannerAdClosed(); });
  Admob_bannerAds->OnAdLeavingApplication += on([](AdmobAdapter& a) { a.Admob_HandleOnBannerAdLeavingApplication(); });
  Admob_bannerAds->LoadAd(admob::AdRequest::Builder().Build());
  Admob_isLoadingBannerAds = true;
}

void AdmobAdapter::Admob_HandleOnBannerAdLoaded() {
  Z("SHOW BANNER AD LOADED ADMOB");
  Admob_isLoadingBannerAds = false;
  // The manager may have moved to another banner while this one loaded; the check then hides the
  // view. The load is recorded either way.
  Admob_CheckShowBanner();
  ADMOB_BANNER_OBJ->RecordLoaded();
}

void AdmobAdapter::Admob_HandleOnBannerAdFailedToLoad() {
  Z("SHOW BANNER AD FAILED ADMOB");
  Admob_isLoadingBannerAds = false;
  // The id is kept so that Admob_CheckShowBanner can stop a retry that is still waiting.
  Admob_loadBannerRoutine = ads_.StartCoroutine(Admob_RetryLoadBanner(1));
}

void AdmobAdapter::Admob_HandleOnBannerAdOpened() {
  Z("SHOW BANNER AD OPENED ADMOB");
  Admob_isLoadingBannerAds = false;
}

void AdmobAdapter::Admob_HandleOnBannerAdClosed() {
  Z("SHOW BANNER AD CLOSED ADMOB");
  Admob_isLoadingBannerAds = false;
}

void AdmobAdapter::Admob_HandleOnBannerAdLeavingApplication() {
  Z("SHOW BANNER AD LEAVING APP ADMOB");
  Admob_isLoadingBannerAds = false;
}

void AdmobAdapter::Admob_HideBanner() {
  Z("HIDE BANNER AD ADMOB");
  if (Admob_bannerAds) Admob_bannerAds->Hide();
}

bool AdmobAdapter::Admob_CheckShowBanner() {
  // The first test keeps "no current banner" from matching a display object that is itself still
  // empty.
  if (ads_.CurrentBanner() && ads_.CurrentBanner() == ADMOB_BANNER_OBJ) return true;
  Z("SHOW BANNER AD RELOAD ADMOB NO MORE SHOWING");
  ADMOB_BANNER_OBJ->RecordForceChangeNetwork();
  if (ADMOB_BANNER_OBJ->HideAds) ADMOB_BANNER_OBJ->HideAds();
  // A retry left waiting would have no banner to reload for, so it is stopped and its id cleared.
  if (Admob_loadBannerRoutine) {
    ads_.StopCoroutine(Admob_loadBannerRoutine);
    Admob_loadBannerRoutine = {};
  }
  return false;
}

strikeline::Routine AdmobAdapter::Admob_RetryLoadBanner(float waitTime) {
  co_await strikeline::WaitForSeconds{waitTime};
  Admob_loadBannerRoutine = {};  // ending in this pass: the checks below must not stop it
  Z("SHOW BANNER AD RELOAD ADMOB");
  // Ownership is checked again after the wait, since the manager may have changed banners
  // meanwhile.
  if (!Admob_CheckShowBanner()) co_return;
  // The limit is tested before this failure is recorded. Once it is reached, the manager is told
  // to change banners and no new load is requested here; below it, the next placement is tried.
  if (ADMOB_BANNER_OBJ->IsHitMaxReload()) {
    Z("SHOW BANNER AD RELOAD ADMOB FAILED TOO MUCH");
    ADMOB_BANNER_OBJ->NextPlacement(false);
    ads_.ForceChangeBanner();
    Admob_isLoadingBannerAds = false;
    ADMOB_BANNER_OBJ->RecordForceChangeNetwork();
    co_return;
  }
  ADMOB_BANNER_OBJ->RecordReloadFailed();
  ADMOB_BANNER_OBJ->NextPlacement(false);
  Admob_LoadBanner();
}

// ---- native

void AdmobAdapter::Admob_LoadNativeAd() {
  Z("SHOW NATIVE AD LOAD ADMOB");
  Admob_nativeLoader = admob::AdLoader::Builder(ADMOB_NATIVE_OBJ->adsPlacement.placement).ForUnifiedNativeAd().Build();
  const EventRoute on(ads_, *this, kNativeEvents);
  // The ad arrives as an argument of this event, whereas the other formats load into the object
  // that made the request.
  Admob_nativeLoader->OnUnifiedNativeAdLoaded +=
      on([](AdmobAdapter& a, const std::shared_ptr<admob::UnifiedNativeAd>& ad) {
        a.Admob_HandleOnUnifiedNativeAdLoaded(ad);
      });
  Admob_nativeLoader->OnAdFailedToLoad +=
      on([](AdmobAdapter& a, const std::string& message) { a.Admob_HandleOnUnifiedNativeAdFailedToLoad(message); });
  Admob_nativeLoader->OnNativeAdClosed += on([](AdmobAdapter& a) { a.Admob_HandleOnNativeAdClosed(); });
  Admob_nativeLoader->LoadAd(admob::AdRequest::Builder().Build());
}

void AdmobAdapter::Admob_HandleOnUnifiedNativeAdLoaded(const std::shared_ptr<admob::UnifiedNativeAd>& ad) {
  Z("SHOW NATIVE AD LOADED ADMOB " + (ad ? ad->MediationAdapterClassName() : std::string()));
  // Kept until Admob_ShowNativeAds hands it to whoever asked for the ad.
  Admob_unifiedNativeAd = ad;
  ADMOB_NATIVE_OBJ->isLoaded = true;
  ads_.AddAdsDisplayObj(AdsType::NATIVE, ADMOB_NATIVE_OBJ);
}

void AdmobAdapter::Admob_HandleOnUnifiedNativeAdFailedToLoad(const std::string& message) {
  Z("SHOW NATIVE AD FAILED ADMOB " + message);
  Admob_LoadNativeAd();
}

void AdmobAdapter::Admob_ShowNativeAds() {
  Z("SHOW NATIVE AD ADMOB");
  MarkShown(*ADMOB_NATIVE_OBJ);
  ads_.RemoveAdsDisplayObj(AdsType::NATIVE, ADMOB_NATIVE_OBJ);
  ads_.AddAdsDisplayObj(AdsType::NATIVE, ADMOB_NATIVE_OBJ);
  // The receiver must cast to this exact type, a shared pointer to UnifiedNativeAd. The handover
  // comes before the next load because native events act at once and may replace the stored ad.
  if (ADMOB_NATIVE_OBJ->ShowAdsCallback) ADMOB_NATIVE_OBJ->ShowAdsCallback(true, std::any(Admob_unifiedNativeAd));
  ADMOB_NATIVE_OBJ->isLoaded = false;
  Admob_LoadNativeAd();
}
