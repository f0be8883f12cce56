/*
 * Answers questions about the ad manager by reading its members and its adapters' display objects
 * at the moment of the call; nothing is cached or changed here. Objects come back as raw pointers
 * that own nothing, so a caller should use them at once and not keep them.
 */
#include "ads/AdsTrace.h"

#include "ads/AdmobAdapter.h"
#include "ads/AdsManager.h"
#include "ads/ApplovinAdapter.h"
#include "ads/UnityAdapter.h"

int AdsTrace::InitAdsCalls() const { return ads_.initAdsCalls_; }
const std::vector<bool>& AdsTrace::InterstitialRequests() const { return ads_.interstitialRequests_; }
AdsTrace::AdsNetwork AdsTrace::LastRequestNetwork() const { return ads_.lastRequestNetwork_; }
int AdsTrace::FreePassInter() const { return ads_.m_freePassInter; }
bool AdsTrace::IsShowingRewardAds() const { return ads_.m_bIsShowingRewardAds; }
bool AdsTrace::IsTestNoFill() const { return ads_.isTestNoFill; }
bool AdsTrace::IsTestNative() const { return ads_.isTestNative; }
bool AdsTrace::IsForcingBannerChange() const { return ads_.m_bForceChangeBanner; }
const AdsDisplayObj* AdsTrace::CurrentBanner() const { return ads_.m_currentBannerAds.get(); }

std::vector<int> AdsTrace::Keys(AdsType type) const {
  std::vector<int> keys;
  for (const auto& [key, obj] : ads_.List(type)) keys.push_back(key);
  return keys;
}

// An adapter that was never created counts as having no display object, so its pointer is tested
// before it is asked.
const AdsDisplayObj* AdsTrace::Display(AdsNetwork network, AdsType type) const {
  switch (network) {
    case AdsNetwork::ADMOB:
      return ads_.admob_ ? ads_.admob_->Display(type).get() : nullptr;
    case AdsNetwork::APPLOVIN:
      return ads_.applovin_ ? ads_.applovin_->Display(type).get() : nullptr;
    case AdsNetwork::UNITY:
      return ads_.unity_ ? ads_.unity_->Display(type).get() : nullptr;
    default:
      return nullptr;
  }
}
