// The APPLOVIN network's adapter: interstitial, rewarded and banner ads
// through the network's SDK. Loading starts once the SDK reports that it is
// initialised; all of the SDK's events come on the main thread
// (ApplovinAdapter.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "engine/core/Routine.h"

namespace strikeline::sdk::ads {
struct NetworkSettings;
}

class AdsManager;

class ApplovinAdapter : public AdsEnums {
 public:
  ApplovinAdapter(AdsManager& ads, const strikeline::sdk::ads::NetworkSettings& settings);

  // Makes the three display objects (the banner's into its list at once) and starts the SDK.
  void Applovin_Init();
  // This network's display object for `type`, or none (no native ads; nothing before Applovin_Init).
  std::shared_ptr<AdsDisplayObj> Display(AdsType type) const;

  bool Applovin_IsReadyInter() const;
  bool Applovin_IsReadyReward() const;
  bool Applovin_IsReadyBanner() const { return true; }

  static constexpr const char* APPLOVIN_REWARDAD_USERNAME = "strikeline_player0";

 private:
  void Applovin_InitializeInterstitialAds();
  void Applovin_InitializeRewardedAds();
  void Applovin_InitializeBannerAds();
  void Applovin_LoadInterstitial();
  void Applovin_LoadRewardedAd();
  // A load after `seconds` of game time: the retry of a failed one.
  strikeline::Routine Applovin_LoadAfter(float seconds, bool rewarded);
  void Applovin_ShowInter();
  void Applovin_ShowReward();
  void Applovin_ShowBanner();
  void Applovin_HideBanner();

  void Applovin_OnSdkInitializedEvent();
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

  AdsManager& ads_;
  std::string APPLOVIN_SDK_KEY;
  std::vector<AdsPlacementObj> APPLOVIN_ZONE_INTER, APPLOVIN_ZONE_REWARD, APPLOVIN_ZONE_BANNER;
  std::shared_ptr<AdsDisplayObj> APPLOVIN_INTER_OBJ, APPLOVIN_REWARD_OBJ, APPLOVIN_BANNER_OBJ;
};
