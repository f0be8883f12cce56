// What the ad manager has done and holds, for tools and tests: a read-only
// view of one manager, valid while that manager lives.
#pragma once

#include <vector>

#include "ads/AdsTypes.h"

class AdsManager;

class AdsTrace : public AdsEnums {
 public:
  explicit AdsTrace(const AdsManager& ads) : ads_(ads) {}

  // InitAds calls in this run (the networks start at the first).
  int InitAdsCalls() const;
  // The force flag of every interstitial request, in order.
  const std::vector<bool>& InterstitialRequests() const;
  bool IsInterstitialRequested() const { return !InterstitialRequests().empty(); }
  // The network of the ad the last full-screen request showed; NONE when it showed none.
  AdsNetwork LastRequestNetwork() const;
  // Interstitial requests answered without an ad.
  int FreePassInter() const;
  // A rewarded ad is in progress: further rewarded requests are refused.
  bool IsShowingRewardAds() const;
  // The debugging switches (the comma and slash keys): no rewarded fill, native ads without content.
  bool IsTestNoFill() const;
  bool IsTestNative() const;
  // The keys of the priority list of `type`, lowest first.
  std::vector<int> Keys(AdsType type) const;
  // The banner shown last; none before the first.
  const AdsDisplayObj* CurrentBanner() const;
  // The display object a network's adapter made for `type`; none before
  // InitAds started that network, or where it serves no such ad.
  const AdsDisplayObj* Display(AdsNetwork network, AdsType type) const;
  // The next physics step moves the banner to another network.
  bool IsForcingBannerChange() const;

 private:
  const AdsManager& ads_;
};
