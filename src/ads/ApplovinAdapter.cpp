/*
 * Drives the interstitial and the rewarded ad through the same cycle of SDK events, and shows and
 * hides one banner. A loaded event marks the display object and adds it to the manager's priority
 * list; showing takes it out again, and closing or a failed display answers the manager's request
 * and starts the next load. A failed load moves to the next placement and retries after a delay.
 * Applovin_Init must come first, since the handlers use the display objects without a null test.
 */
#include "ads/ApplovinAdapter.h"

#include "ads/AdapterSupport.h"
#include "ads/AdsLog.h"
#include "sdk/ads/MaxSdk.h"

namespace applovin = strikeline::sdk::applovin;
using ads_log::Z;

namespace {

// The SDK raises all of its events on the main thread.
constexpr EventThread kEvents = EventThread::Main;

}  // namespace

ApplovinAdapter::ApplovinAdapter(AdsManager& ads, const strikeline::sdk::ads::NetworkSettings& settings)
    : ads_(ads),
      APPLOVIN_SDK_KEY(settings.appKey),
      APPLOVIN_ZONE_INTER(Placements(settings.inter)),
      APPLOVIN_ZONE_REWARD(Placements(settings.rewarded)),
      APPLOVIN_ZONE_BANNER(Placements(settings.banner)) {}

std::shared_ptr<AdsDisplayObj> ApplovinAdapter::Display(AdsType type) const {
  switch (type) {
    case AdsType::INTER:
      return APPLOVIN_INTER_OBJ;
    case AdsType::REWARDED:
      return APPLOVIN_REWARD_OBJ;
    case AdsType::BANNER:
      return APPLOVIN_BANNER_OBJ;
    case AdsType::NATIVE:
      break;
  }
  return nullptr;
}

bool ApplovinAdapter::Applovin_IsReadyInter() const { return APPLOVIN_INTER_OBJ && APPLOVIN_INTER_OBJ->IsLoaded(); }
bool ApplovinAdapter::Applovin_IsReadyReward() const { return APPLOVIN_REWARD_OBJ && APPLOVIN_REWARD_OBJ->IsLoaded(); }

// The display objects are made before the SDK starts, and the initialised handler is added before
// InitializeSdk, so the event finds both in place however soon it comes. The interstitial and
// rewarded objects stay out of their lists until their first loaded event.
void ApplovinAdapter::Applovin_Init() {
  APPLOVIN_INTER_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::INTER, AdsNetwork::APPLOVIN),
                                                       APPLOVIN_ZONE_INTER, 0, false, 0, 0);
  APPLOVIN_INTER_OBJ->ShowAds = [this] { Applovin_ShowInter(); };
  APPLOVIN_REWARD_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::REWARDED, AdsNetwork::APPLOVIN),
                                                        APPLOVIN_ZONE_REWARD, 0, false, 0, 0);
  APPLOVIN_REWARD_OBJ->ShowAds = [this] { Applovin_ShowReward(); };
  // The banner starts as loaded, because no handler in this adapter tracks its loading and would
  // set the flag later.
  APPLOVIN_BANNER_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::BANNER, AdsNetwork::APPLOVIN),
                                                        APPLOVIN_ZONE_BANNER, 0, true, 0, 0);
  APPLOVIN_BANNER_OBJ->ShowAds = [this] { Applovin_ShowBanner(); };
  APPLOVIN_BANNER_OBJ->HideAds = [this] { Applovin_HideBanner(); };
  ads_.AddAdsDisplayObj(AdsType::BANNER, APPLOVIN_BANNER_OBJ);
  const EventRoute on(ads_, *this, kEvents);
  applovin::MaxSdkCallbacks::Get().OnSdkInitializedEvent +=
      on([](ApplovinAdapter& a, const applovin::SdkConfiguration&) { a.Applovin_OnSdkInitializedEvent(); });
  applovin::MaxSdk::SetSdkKey(APPLOVIN_SDK_KEY);
  applovin::MaxSdk::InitializeSdk();
}

void ApplovinAdapter::Applovin_OnSdkInitializedEvent() {
  Z("MAX SDK Initialized");
  Applovin_InitializeInterstitialAds();
  Applovin_InitializeRewardedAds();
  Applovin_InitializeBannerAds();
}

// Handlers are added before the first load, so its result cannot be missed. The ad unit id that
// comes with each event is ignored: there is one interstitial object, and each event is taken to
// be about it.
void ApplovinAdapter::Applovin_InitializeInterstitialAds() {
  auto& cb = applovin::MaxSdkCallbacks::Get();
  const EventRoute on(ads_, *this, kEvents);
  cb.OnInterstitialLoadedEvent +=
      on([](ApplovinAdapter& a, const std::string&) { a.Applovin_OnInterstitialLoadedEvent(); });
  cb.OnInterstitialLoadFailedEvent +=
      on([](ApplovinAdapter& a, const std::string&, int code) { a.Applovin_OnInterstitialFailedEvent(code); });
  cb.OnInterstitialAdFailedToDisplayEvent +=
      on([](ApplovinAdapter& a, const std::string&, int code) { a.Applovin_InterstitialFailedToDisplayEvent(code); });
  cb.OnInterstitialDisplayedEvent +=
      on([](ApplovinAdapter& a, const std::string&) { a.Applovin_OnInterstitialDisplayedEvent(); });
  cb.OnInterstitialHiddenEvent +=
      on([](ApplovinAdapter& a, const std::string&) { a.Applovin_OnInterstitialDismissedEvent(); });
  Applovin_LoadInterstitial();
}

void ApplovinAdapter::Applovin_InitializeRewardedAds() {
  auto& cb = applovin::MaxSdkCallbacks::Get();
  const EventRoute on(ads_, *this, kEvents);
  cb.OnRewardedAdLoadedEvent +=
      on([](ApplovinAdapter& a, const std::string&) { a.Applovin_OnRewardedAdLoadedEvent(); });
  cb.OnRewardedAdLoadFailedEvent +=
      on([](ApplovinAdapter& a, const std::string&, int code) { a.Applovin_OnRewardedAdFailedEvent(code); });
  cb.OnRewardedAdFailedToDisplayEvent +=
      on([](ApplovinAdapter& a, const std::string&, int code) { a.Applovin_OnRewardedAdFailedToDisplayEvent(code); });
  cb.OnRewardedAdDisplayedEvent +=
      on([](ApplovinAdapter& a, const std::string&) { a.Applovin_OnRewardedAdDisplayedEvent(); });
  cb.OnRewardedAdClickedEvent +=
      on([](ApplovinAdapter& a, const std::string&) { a.Applovin_OnRewardedAdClickedEvent(); });
  cb.OnRewardedAdHiddenEvent +=
      on([](ApplovinAdapter& a, const std::string&) { a.Applovin_OnRewardedAdDismissedEvent(); });
  cb.OnRewardedAdReceivedRewardEvent += on([](ApplovinAdapter& a, const std::string&, const applovin::Reward&) {
    a.Applovin_OnRewardedAdReceivedRewardEvent();
  });
  Applovin_LoadRewardedAd();
}

// The position passes to the SDK's enum by its number, so the manager's numbers have to match the
// SDK's.
void ApplovinAdapter::Applovin_InitializeBannerAds() {
  const auto position = static_cast<applovin::BannerPosition>(
      ads_.BannerPosition(AdsNetwork::APPLOVIN, AdsDisplayBannerPosition::BOTTOM));
  applovin::MaxSdk::CreateBanner(APPLOVIN_BANNER_OBJ->adsPlacement.placement, position);
  applovin::MaxSdk::SetBannerBackgroundColor(APPLOVIN_BANNER_OBJ->adsPlacement.placement,
                                             strikeline::Color{0, 0, 0, 1});
}

void ApplovinAdapter::Applovin_LoadInterstitial() {
  // Cleared before the request, so the object does not count as loaded while a new ad is on its
  // way.
  APPLOVIN_INTER_OBJ->isLoaded = false;
  applovin::MaxSdk::LoadInterstitial(APPLOVIN_INTER_OBJ->adsPlacement.placement);
}

void ApplovinAdapter::Applovin_LoadRewardedAd() {
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  applovin::MaxSdk::LoadRewardedAd(APPLOVIN_REWARD_OBJ->adsPlacement.placement);
}

// The manager runs this coroutine while it uses this adapter's members, so the adapter has to
// outlive the wait. The placement is read when the wait ends, not when it starts.
strikeline::Routine ApplovinAdapter::Applovin_LoadAfter(float seconds, bool rewarded) {
  co_await strikeline::WaitForSeconds{seconds};
  if (rewarded)
    Applovin_LoadRewardedAd();
  else
    Applovin_LoadInterstitial();
}

// ---- interstitial

void ApplovinAdapter::Applovin_OnInterstitialLoadedEvent() {
  Z("LOAD INTER SUCCESS APPLOVIN");
  APPLOVIN_INTER_OBJ->isLoaded = true;
  ads_.AddAdsDisplayObj(AdsType::INTER, APPLOVIN_INTER_OBJ);
}

void ApplovinAdapter::Applovin_OnInterstitialFailedEvent(int errorCode) {
  Z("LOAD INTER FAILED APPLOVIN " + std::to_string(errorCode));
  APPLOVIN_INTER_OBJ->isLoaded = false;
  // The placement moves on before the retry: with two placements, a failure at index 0 makes the
  // load 3 s later ask for index 1, and a failure there goes back to 0.
  APPLOVIN_INTER_OBJ->NextPlacement(false);
  ads_.StartCoroutine(Applovin_LoadAfter(3, false));
}

// The same placement is loaded again at once, without the 3 s wait of a failed load. Nothing is
// resumed here, because this adapter pauses the game only on the displayed event.
void ApplovinAdapter::Applovin_InterstitialFailedToDisplayEvent(int errorCode) {
  Z("SHOW INTER FAILED APPLOVIN " + std::to_string(errorCode));
  APPLOVIN_INTER_OBJ->isLoaded = false;
  Applovin_LoadInterstitial();
  // The request that showed it still gets its one answer.
  ads_.ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
}

void ApplovinAdapter::Applovin_OnInterstitialDisplayedEvent() {
  Z("SHOW INTER SUCCESS APPLOVIN");
  ads_.KeepTimeScale();
  ads_.PauseForAd();
}

void ApplovinAdapter::Applovin_OnInterstitialDismissedEvent() {
  Z("SHOW INTER DONE APPLOVIN");
  // The game is resumed before the request is answered, so the caller's code does not run in the
  // paused state. The next load comes last and uses the placement that NextPlacement leaves.
  ads_.ResumeAfterAd();
  ads_.ShowVideoAdsDoneCallback(true, AdError::NONE);
  APPLOVIN_INTER_OBJ->isLoaded = false;
  APPLOVIN_INTER_OBJ->NextPlacement(true);
  Applovin_LoadInterstitial();
}

void ApplovinAdapter::Applovin_ShowInter() {
  Z("SHOW INTER AD START APPLOVIN");
  MarkShown(*APPLOVIN_INTER_OBJ);
  // Out of the list before the show, so the same ad is not offered again while it is in use; the
  // next loaded event puts it back.
  ads_.RemoveAdsDisplayObj(AdsType::INTER, APPLOVIN_INTER_OBJ);
  applovin::MaxSdk::ShowInterstitial(APPLOVIN_INTER_OBJ->adsPlacement.placement);
}

// ---- rewarded

void ApplovinAdapter::Applovin_OnRewardedAdLoadedEvent() {
  Z("LOAD REWARD SUCCESS APPLOVIN");
  APPLOVIN_REWARD_OBJ->isLoaded = true;
  ads_.AddAdsDisplayObj(AdsType::REWARDED, APPLOVIN_REWARD_OBJ);
}

void ApplovinAdapter::Applovin_OnRewardedAdFailedEvent(int errorCode) {
  Z("LOAD REWARD FAILED APPLOVIN " + std::to_string(errorCode));
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  APPLOVIN_REWARD_OBJ->NextPlacement(false);
  ads_.StartCoroutine(Applovin_LoadAfter(3, true));
}

void ApplovinAdapter::Applovin_OnRewardedAdFailedToDisplayEvent(int errorCode) {
  Z("SHOW REWARD FAILED APPLOVIN " + std::to_string(errorCode));
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  Applovin_LoadRewardedAd();
  ads_.ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
}

void ApplovinAdapter::Applovin_OnRewardedAdDisplayedEvent() {
  Z("SHOW REWARD SUCCESS APPLOVIN");
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  ads_.KeepTimeScale();
  ads_.PauseForAd();
}

void ApplovinAdapter::Applovin_OnRewardedAdClickedEvent() { Z("SHOW REWARD CLICKED APPLOVIN"); }

void ApplovinAdapter::Applovin_OnRewardedAdDismissedEvent() {
  Z("SHOW REWARD DONE APPLOVIN");
  ads_.ResumeAfterAd();
  // The answer depends on whether the reward event was recorded before the ad closed. An ad closed
  // without a reward answers false with AdError::NONE, which tells it apart from a failed display
  // with SHOW_FAIL.
  ads_.ShowVideoAdsDoneCallback(ads_.IsRewardGranted(), AdError::NONE);
  APPLOVIN_REWARD_OBJ->isLoaded = false;
  APPLOVIN_REWARD_OBJ->NextPlacement(true);
  Applovin_LoadRewardedAd();
}

// Records the reward and leaves the answer to the dismissed event, so the request is not answered
// while the ad is still open.
void ApplovinAdapter::Applovin_OnRewardedAdReceivedRewardEvent() {
  Z("SHOW REWARD REWARD USER APPLOVIN");
  ads_.RecordRewardGranted();
}

void ApplovinAdapter::Applovin_ShowReward() {
  Z("SHOW REWARD AD START APPLOVIN");
  MarkShown(*APPLOVIN_REWARD_OBJ);
  ads_.RemoveAdsDisplayObj(AdsType::REWARDED, APPLOVIN_REWARD_OBJ);
  applovin::MaxSdk::ShowRewardedAd(APPLOVIN_REWARD_OBJ->adsPlacement.placement);
}

// ---- banner

void ApplovinAdapter::Applovin_ShowBanner() {
  Z("SHOW BANNER AD APPLOVIN");
  MarkShown(*APPLOVIN_BANNER_OBJ);
  // The banner goes straight back into its list, unlike the full-screen ads, since no loaded event
  // would return it later.
  ads_.RemoveAdsDisplayObj(AdsType::BANNER, APPLOVIN_BANNER_OBJ);
  ads_.AddAdsDisplayObj(AdsType::BANNER, APPLOVIN_BANNER_OBJ);
  // NextPlacement(true) keeps the index unless it is at the end, where it goes to 0, so from the
  // starting index 0 it stays there. As long as nothing else moves the index, showing and hiding
  // use the placement that Applovin_InitializeBannerAds created.
  APPLOVIN_BANNER_OBJ->NextPlacement(true);
  applovin::MaxSdk::ShowBanner(APPLOVIN_BANNER_OBJ->adsPlacement.placement);
}

void ApplovinAdapter::Applovin_HideBanner() {
  Z("HIDE BANNER AD APPLOVIN");
  applovin::MaxSdk::HideBanner(APPLOVIN_BANNER_OBJ->adsPlacement.placement);
}
