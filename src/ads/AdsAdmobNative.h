// The native-ad panel of a screen: asks the ad manager for a native ad,
// fills its widgets from it (the picture, the body or the star rating, the
// advertiser, the call to action, the AdChoices logo, the headline), tells
// the network which widget shows which part, and animates the panel in.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace strikeline::sdk::admob {
class UnifiedNativeAd;
}

class AdsAdmobNative : public strikeline::Behaviour {
  STRIKELINE_TYPE(AdsAdmobNative)
 public:
  using NativeAd = std::shared_ptr<strikeline::sdk::admob::UnifiedNativeAd>;

  AdsAdmobNative();
  ~AdsAdmobNative() override;

  bool hasShownAds = false;
  strikeline::Ref<strikeline::Sprite> testAdImage, testAdImageAlt, testAdChoices;
  strikeline::Ref<strikeline::GameObject> nativeAdPanel;
  strikeline::Ref<strikeline::Image> adChoices, adImage, adImageAlt;
  strikeline::Ref<strikeline::Text> adHeadline, adBodyText, adAdvertiser, adCallToAction;
  strikeline::Ref<strikeline::Image> adRatingOn, adRatingOff;
  int currentRetries = 0;
  int totalRetries = 5;
  int loadRequests = 0;  // trace: LoadAndShowNativeAds calls

  // Asks for an ad and shows or hides the panel; `callback` (may be empty)
  // receives whether an ad was shown. Ignored while an ad is shown.
  void LoadAndShowNativeAds(std::function<void(bool)> callback = {});
  // `ad` is the network's native ad (a NativeAd), or empty.
  void ShowNativeAds(const std::any& ad);
  // Releases the ad and hides the panel.
  void HideNativeAds();
  void LoadDataFromAds(const NativeAd& ad);
  const NativeAd& CurrentAd() const { return m_unifiedNativeAd; }

  static void Reflect(strikeline::TypeBuilder<AdsAdmobNative>& t);

 private:
  // A picture of the ad as an image asset of this panel.
  strikeline::Sprite* PictureFor(size_t slot, const std::string& texture, strikeline::Color color);
  // The parts of the panel LoadDataFromAds fills, in order.
  void ShowPicture(strikeline::sdk::admob::UnifiedNativeAd& ad);
  void ShowBodyOrRating(strikeline::sdk::admob::UnifiedNativeAd& ad);
  void ShowAdvertiser(strikeline::sdk::admob::UnifiedNativeAd& ad);
  void ShowAlwaysShownParts(strikeline::sdk::admob::UnifiedNativeAd& ad);
  NativeAd m_unifiedNativeAd;
  std::vector<std::unique_ptr<strikeline::Sprite>> pictures_;
};
