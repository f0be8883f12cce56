// The native-ad panel of a screen: asks the ad manager for a native ad and
// shows the panel while it holds one. For now no ad is ever served, so the
// panel stays hidden; the native-ads work fills in the ad's widgets.
#pragma once

#include <any>
#include <functional>

#include "engine/core/Behaviour.h"

class AdsAdmobNative : public strikeline::Behaviour {
  STRIKELINE_TYPE(AdsAdmobNative)
 public:
  bool hasShownAds = false;
  int loadRequests = 0;  // trace: LoadAndShowNativeAds calls

  // Asks for an ad and shows or hides the panel; `callback` (may be empty)
  // receives whether an ad was shown. Ignored while an ad is shown.
  void LoadAndShowNativeAds(std::function<void(bool)> callback = {});
  void ShowNativeAds(const std::any& ad);
  // Releases the ad and hides the panel.
  void HideNativeAds();

 private:
  std::any m_unifiedNativeAd;
};
