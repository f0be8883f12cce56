// The ad manager's pacing of unforced interstitials, authored in
// "AdsSetting.json" so a designer can change it without the code:
// { "type": "AdsSetting", "AD_INTERSTITIAL_INTERVAL": 90, "AD_INTERSTITIAL_FREE": 0,
//   "AD_INTERSTITIAL_INIT": 60 }
// A forced request (the end-of-level view's) is never paced.
#pragma once

#include "framework/core/SingletonScriptObject.h"

class AdsSetting : public SingletonScriptObject<AdsSetting> {
  STRIKELINE_TYPE(AdsSetting)
 public:
  int AD_INTERSTITIAL_INTERVAL = 90;  // s after an interstitial or a rewarded request
  int AD_INTERSTITIAL_FREE = 0;       // requests answered without an ad before the next may show
  int AD_INTERSTITIAL_INIT = 60;      // s after the manager starts, before anything was shown

  // Rejects negative values, naming the field.
  void OnLoaded() override;

  static void Reflect(strikeline::TypeBuilder<AdsSetting>& t);
};
