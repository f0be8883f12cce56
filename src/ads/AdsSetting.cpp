/*
 * Lists the pacing fields under the names they have in the settings file and rejects a negative
 * value in them.
 */
#include "ads/AdsSetting.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/ReadContext.h"

// Zero is accepted and means no wait or no free requests. The check stops at the first negative
// field: an AD_INTERSTITIAL_FREE of -1 is reported as "/AD_INTERSTITIAL_FREE".
void AdsSetting::OnLoaded() {
  const std::pair<const char*, int> fields[] = {{"AD_INTERSTITIAL_INTERVAL", AD_INTERSTITIAL_INTERVAL},
                                                {"AD_INTERSTITIAL_FREE", AD_INTERSTITIAL_FREE},
                                                {"AD_INTERSTITIAL_INIT", AD_INTERSTITIAL_INIT}};
  for (const auto& [name, value] : fields)
    if (value < 0) throw strikeline::AssetError("AdsSetting.json", std::string("/") + name, "expected 0 or more");
}

void AdsSetting::Reflect(strikeline::TypeBuilder<AdsSetting>& t) {
  t.Field("AD_INTERSTITIAL_INTERVAL", &AdsSetting::AD_INTERSTITIAL_INTERVAL)
      .Field("AD_INTERSTITIAL_FREE", &AdsSetting::AD_INTERSTITIAL_FREE)
      .Field("AD_INTERSTITIAL_INIT", &AdsSetting::AD_INTERSTITIAL_INIT);
}
