// The ad manager's entry points that the boot sequence and the screens call.
// For now it only keeps a trace of what was asked and answers every request
// at once with no ad shown; the ads work (networks, pacing, queue) fills it in
// behind the same operations.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "framework/core/SingletonMono.h"

class AdsManager : public SingletonMono<AdsManager> {
  STRIKELINE_TYPE(AdsManager)
 public:
  // Starts the ad networks; called once by the boot sequence.
  void InitAds();
  // Shows a banner unless one is up.
  void ShowBanner();
  // Asks for an interstitial; `callback` (may be empty) is answered once, when
  // the ad has closed or at once when none is shown.
  void ShowInterstitial(bool force, std::function<void()> callback);
  // Asks for a native ad; answers (true, the ad) or (false, nothing).
  void ShowNativeAds(std::function<void(bool, std::any)> cb);

  // The trace: how often each entry point was called, and the force flag of
  // every interstitial request in order.
  int initAdsCalls = 0;
  int bannerRequests = 0;
  int nativeRequests = 0;
  std::vector<bool> interstitialRequests;
  bool bannerShown = false;
  bool IsInterstitialRequested() const { return !interstitialRequests.empty(); }

  void Awake() override;
};
