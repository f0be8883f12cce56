// A stand-in for the APPLOVIN network's SDK, served by the local simulation
// (AdsSimulation.h). Every event is raised on the main thread, at the start
// of a frame.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace strikeline::sdk::applovin {

struct SdkConfiguration {
  // False in the initialization event when no SDK key was set.
  bool isSuccessfullyInitialized = true;
};

struct Reward {
  std::string label;
  int amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

// The SDK's events, per run.
struct MaxSdkCallbacks {
  // Returns the events of the current run's simulation. Subscribe again in a new run, and do not
  // keep the reference past the old one.
  static MaxSdkCallbacks& Get();
  Event<SdkConfiguration> OnSdkInitializedEvent;
  Event<std::string> OnInterstitialLoadedEvent;
  // The string is the ad unit and the number is kNoFill or kNetworkError.
  Event<std::string, int> OnInterstitialLoadFailedEvent;
  // Carries kNotReady or kDisplayFailed, after a show that put nothing on screen.
  Event<std::string, int> OnInterstitialAdFailedToDisplayEvent;
  Event<std::string> OnInterstitialDisplayedEvent;
  Event<std::string> OnInterstitialHiddenEvent;
  Event<std::string> OnRewardedAdLoadedEvent;
  Event<std::string, int> OnRewardedAdLoadFailedEvent;
  Event<std::string, int> OnRewardedAdFailedToDisplayEvent;
  Event<std::string> OnRewardedAdDisplayedEvent;
  Event<std::string> OnRewardedAdClickedEvent;
  Event<std::string> OnRewardedAdHiddenEvent;
  // Raised at the close, just before OnRewardedAdHiddenEvent, and only if the network's settings
  // grant rewards.
  Event<std::string, Reward> OnRewardedAdReceivedRewardEvent;
};

class MaxSdk {
 public:
  // Error codes of the failure events.
  static constexpr int kNoFill = 204;
  // Takes precedence when a load both meets a network error and finds no ad.
  static constexpr int kNetworkError = -1000;
  static constexpr int kNotReady = -24;
  static constexpr int kDisplayFailed = -4205;

  static void SetSdkKey(const std::string& key);
  static void InitializeSdk();
  static bool IsInitialized();

  static void LoadInterstitial(const std::string& adUnitId);
  static void ShowInterstitial(const std::string& adUnitId);
  // True from a successful load until the next ShowInterstitial for the unit, whether or not that
  // show succeeds.
  static bool IsInterstitialReady(const std::string& adUnitId);
  static void LoadRewardedAd(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);

  static void CreateBanner(const std::string& adUnitId, BannerPosition position);
  static void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
  // Does nothing for a unit that CreateBanner has not seen.
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
};

}  // namespace strikeline::sdk::applovin
