/*
 * Offers the interstitial and the rewarded ad to the manager from UNITY_Init onwards and asks the
 * SDK about readiness whenever the loaded state is read. Both show methods go through
 * UNITY_ShowAd, which either starts the SDK's show or queues a failure for the main thread. The
 * result of a show comes back through EventRoute to UNITY_AdCallbackHandler, which answers the
 * manager's request.
 */
#include "ads/UnityAdapter.h"

#include "ads/AdapterSupport.h"
#include "ads/AdsLog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "sdk/ads/UnityAds.h"

namespace unityads = strikeline::sdk::unityads;
using ads_log::Z;
using strikeline::Time;

namespace {

// The SDK raises a show's result on its worker thread.
constexpr EventThread kShowResults = EventThread::Worker;

}  // namespace

UnityAdapter::UnityAdapter(AdsManager& ads, const strikeline::sdk::ads::NetworkSettings& settings)
    : ads_(ads),
      UNITY_GAME_ID(settings.appKey),
      UNITY_ZONE_INTER(Placements(settings.inter)),
      UNITY_ZONE_REWARD(Placements(settings.rewarded)) {}

std::shared_ptr<AdsDisplayObj> UnityAdapter::Display(AdsType type) const {
  if (type == AdsType::INTER) return UNITY_INTER_OBJ;
  if (type == AdsType::REWARDED) return UNITY_REWARD_OBJ;
  return nullptr;
}

// Before UNITY_Init there is no object, so the answer is false and the SDK is not asked.
bool UnityAdapter::UNITY_IsReadyInter() const {
  return UNITY_INTER_OBJ && unityads::Advertisement::IsReady(UNITY_INTER_OBJ->adsPlacement.placement);
}
bool UnityAdapter::UNITY_IsReadyReward() const {
  return UNITY_REWARD_OBJ && unityads::Advertisement::IsReady(UNITY_REWARD_OBJ->adsPlacement.placement);
}

void UnityAdapter::UNITY_Init() {
  unityads::Advertisement::Initialize(UNITY_GAME_ID, false);
  // The loaded flag is set from the start and not cleared in this adapter, so OnCheckLoaded
  // decides whether the ad counts as loaded; the interstitial below works the same way.
  UNITY_REWARD_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::REWARDED, AdsNetwork::UNITY),
                                                     UNITY_ZONE_REWARD, 0, true, 0, 0);
  UNITY_REWARD_OBJ->OnCheckLoaded = [this] { return UNITY_IsReadyReward(); };
  UNITY_REWARD_OBJ->ShowAds = [this] { UNITY_ShowReward(); };
  ads_.AddAdsDisplayObj(AdsType::REWARDED, UNITY_REWARD_OBJ);
  UNITY_INTER_OBJ = std::make_shared<AdsDisplayObj>(ads_.NetworkRecord(AdsType::INTER, AdsNetwork::UNITY),
                                                    UNITY_ZONE_INTER, 0, true, 0, 0);
  UNITY_INTER_OBJ->OnCheckLoaded = [this] { return UNITY_IsReadyInter(); };
  UNITY_INTER_OBJ->ShowAds = [this] { UNITY_ShowInter(); };
  ads_.AddAdsDisplayObj(AdsType::INTER, UNITY_INTER_OBJ);
}

void UnityAdapter::UNITY_ShowInter() {
  Z("SHOW INTER AD START UNITY");
  MarkShown(*UNITY_INTER_OBJ);
  ads_.RemoveAdsDisplayObj(AdsType::INTER, UNITY_INTER_OBJ);
  UNITY_ShowAd(UNITY_INTER_OBJ->adsPlacement.placement);
  // The object returns to its list without waiting for the show's result: no loaded event is
  // handled here that could bring it back, and IsLoaded asks the SDK afresh.
  ads_.AddAdsDisplayObj(AdsType::INTER, UNITY_INTER_OBJ);
}

void UnityAdapter::UNITY_ShowReward() {
  Z("SHOW REWARD AD START UNITY");
  MarkShown(*UNITY_REWARD_OBJ);
  ads_.RemoveAdsDisplayObj(AdsType::REWARDED, UNITY_REWARD_OBJ);
  UNITY_ShowAd(UNITY_REWARD_OBJ->adsPlacement.placement);
  ads_.AddAdsDisplayObj(AdsType::REWARDED, UNITY_REWARD_OBJ);
}

void UnityAdapter::UNITY_ShowAd(const std::string& zone) {
  UNITY_CURRENT_ZONE = zone;
  unityads::ShowOptions options;
  options.resultCallback = EventRoute(ads_, *this, kShowResults)(
      [](UnityAdapter& u, unityads::ShowResult result) { u.UNITY_AdCallbackHandler(static_cast<int>(result)); });
  if (unityads::Advertisement::IsReady(zone)) {
    strikeline::AudioSystem::Get().SetPaused(true);
    unityads::Advertisement::Show(zone, options);
    return;
  }
  // Nothing shows; the request still gets its one answer, in the next drain
  // (the caller has not finished marking the request as under way yet).
  Z("SHOW AD UNITY NOT READY " + zone);
  const strikeline::Ref<AdsManager> owner(&ads_);
  AdsManager::ExecuteOnMainThread().Enqueue([owner, this] {
    // The manager may be destroyed before the drain, so owner is tested before this adapter or
    // ads_ is touched.
    if (!owner) return;
    UNITY_CURRENT_ZONE = "";
    ads_.ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
  });
}

void UnityAdapter::UNITY_AdCallbackHandler(int result) {
  switch (static_cast<unityads::ShowResult>(result)) {
    case unityads::ShowResult::Finished:
    case unityads::ShowResult::Skipped:
      ads_.ShowVideoAdsDoneCallback(true, AdError::NONE);
      break;
    // A result other than Finished or Skipped, even a number outside the enum, ends as a failed
    // show.
    default:
      ads_.ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL);
      break;
  }
  UNITY_CURRENT_ZONE = "";
}

// Waits by frames, because a wait in scaled game time would not end at scale 0. With no ad
// showing, the loop does not run and the scale comes back in the same step.
strikeline::Routine UnityAdapter::UNITY_WaitForAd() {
  const float scale = Time::timeScale();
  Time::SetTimeScale(0);
  while (unityads::Advertisement::isShowing()) co_await strikeline::NextFrame{};
  Time::SetTimeScale(scale);
}
