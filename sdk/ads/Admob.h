// A stand-in for the ADMOB network's SDK, served by the local simulation
// (AdsSimulation.h). Interstitial, rewarded and banner events are raised on
// the simulation's worker thread, as the real SDK may do; native ad events on
// the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace strikeline {
// Declared only by name, since this header handles GameObject just through pointers and Ref.
class GameObject;
}

namespace strikeline::sdk::admob {

class MobileAds {
 public:
  static void Initialize(const std::string& appId);
  static bool IsInitialized();
};

struct AdRequest {
  // The request carries no options: Build returns an empty AdRequest, so all requests are alike.
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

enum class AdPosition { Top, Bottom };

struct AdSize {
  int width = 320;
  int height = 50;
  // Gives the same 320 by 50 that a default AdSize has.
  static AdSize Banner() { return {320, 50}; }
};

struct Reward {
  std::string type;
  double amount = 0;
};

// One interstitial for one ad unit, with its own events. It should be owned by a shared_ptr from
// the start, because shared_from_this throws std::bad_weak_ptr on an object that no shared_ptr
// owns.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  Event<> OnAdLoaded;
  Event<std::string> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<> OnAdClosed;
  Event<> OnAdLeavingApplication;
  void LoadAd(const AdRequest& request);
  // Reads a plain flag without starting a load or taking a lock.
  bool IsLoaded() const { return loaded_; }
  void Show();
  // Only sets a flag. The object, its events and its ad unit id stay usable until the last owner
  // lets go.
  void Destroy() { destroyed_ = true; }
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  std::string adUnitId_;
  bool loaded_ = false, loading_ = false, destroyed_ = false;
};

// Differs from InterstitialAd in its events: a failed show has one of its own, and the reward
// arrives apart from the close, so a handler must not take OnAdClosed as proof that a reward was
// earned.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  Event<> OnAdLoaded;
  Event<std::string> OnAdFailedToLoad;
  Event<std::string> OnAdFailedToShow;
  Event<> OnAdOpening;
  Event<Reward> OnUserEarnedReward;
  Event<> OnAdClosed;
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  void Show();
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  std::string adUnitId_;
  bool loaded_ = false, loading_ = false;
};

// Shows itself once loaded, until hidden or destroyed.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // Stores its arguments and loads nothing, so IsShowing is false on a new view.
  BannerView(std::string adUnitId, AdSize size, AdPosition position)
      : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}
  Event<> OnAdLoaded;
  Event<std::string> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<> OnAdClosed;
  Event<> OnAdLeavingApplication;
  void LoadAd(const AdRequest& request);
  void Hide();
  void Destroy();
  // Worked out from three flags instead of being stored. A view with loaded_ and hidden_ both set
  // gives false, and once destroyed_ is set the other two no longer matter.
  bool IsShowing() const { return loaded_ && !hidden_ && !destroyed_; }
  const std::string& adUnitId() const { return adUnitId_; }
  AdPosition position() const { return position_; }

 private:
  void Publish() const;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false, hidden_ = false, destroyed_ = false;
};

// A picture of a native ad: a texture by name (procedural ones included) and a tint.
struct AdTexture {
  // The defaults give a plain white picture with a white tint, so a caller needs to set only what
  // differs.
  std::string texture = "white";
  Color color{1, 1, 1, 1};
  // Defaulted, so two pictures are equal only when both the texture name and the tint match.
  friend bool operator==(const AdTexture&, const AdTexture&) = default;
};

// Plain data for one native ad. Parts that an ad may lack have an empty form: no icon, no images,
// an empty text or a rating of 0. Code that displays the ad has to expect each of them.
struct NativeAdContent {
  std::optional<AdTexture> icon;
  std::vector<AdTexture> images;
  AdTexture adChoicesLogo{"white", Color{0.2f, 0.6f, 0.9f, 1}};
  std::string headline, body, advertiser, callToAction;
  double starRating = 0;  // 0 to 5; 0 or less: none
  std::string mediationAdapterClassName = "SimulatedAdmobAdapter";
};

// Owns its content by value, and the texture and text getters hand out references or pointers into
// it, which are valid only while this ad lives. Destroy leaves the content in place, so the
// getters still answer afterwards.
class UnifiedNativeAd {
 public:
  explicit UnifiedNativeAd(NativeAdContent content) : content_(std::move(content)) {}
  // Null when the ad has no icon, so check before use. Otherwise it points into content_ and must
  // not outlive the ad.
  const AdTexture* GetIconTexture() const { return content_.icon ? &*content_.icon : nullptr; }
  const std::vector<AdTexture>& GetImageTextures() const { return content_.images; }
  const AdTexture& GetAdChoicesLogoTexture() const { return content_.adChoicesLogo; }
  const std::string& GetHeadlineText() const { return content_.headline; }
  const std::string& GetBodyText() const { return content_.body; }
  const std::string& GetAdvertiserText() const { return content_.advertiser; }
  const std::string& GetCallToActionText() const { return content_.callToAction; }
  double GetStarRating() const { return content_.starRating; }
  const std::string& MediationAdapterClassName() const { return content_.mediationAdapterClassName; }

  // The scene objects that display each part; false when the object is none
  // or the ad was destroyed.
  bool RegisterIconImageGameObject(GameObject* object) { return Register(object, "icon"); }
  int RegisterImageGameObjects(const std::vector<GameObject*>& objects);
  bool RegisterAdChoicesLogoGameObject(GameObject* object) { return Register(object, "adChoices"); }
  bool RegisterHeadlineTextGameObject(GameObject* object) { return Register(object, "headline"); }
  bool RegisterBodyTextGameObject(GameObject* object) { return Register(object, "body"); }
  bool RegisterCallToActionGameObject(GameObject* object) { return Register(object, "callToAction"); }
  bool RegisterAdvertiserTextGameObject(GameObject* object) { return Register(object, "advertiser"); }
  // Marks the ad without clearing registered_ or the content.
  void Destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }
  // The parts registered so far, by name ("icon", "image", "headline", ...).
  std::vector<std::string> RegisteredParts() const;

 private:
  bool Register(GameObject* object, const std::string& part);
  NativeAdContent content_;
  // A list of pairs and not a map, so one part name can stand beside several objects.
  std::vector<std::pair<std::string, Ref<GameObject>>> registered_;
  bool destroyed_ = false;
};

class AdLoader : public std::enable_shared_from_this<AdLoader> {
 public:
  // Collects the choices for a loader, for example Builder(id).ForUnifiedNativeAd().Build().
  // Without ForUnifiedNativeAd the loader is built with unified set to false.
  class Builder {
   public:
    explicit Builder(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    // Returns the builder itself so that calls can be chained.
    Builder& ForUnifiedNativeAd() {
      unified_ = true;
      return *this;
    }
    // Makes a new loader on each call and leaves the builder unchanged. make_shared gives the
    // loader the shared owner that shared_from_this relies on.
    std::shared_ptr<AdLoader> Build() const { return std::make_shared<AdLoader>(adUnitId_, unified_); }

   private:
    std::string adUnitId_;
    bool unified_ = false;
  };
  AdLoader(std::string adUnitId, bool unified) : adUnitId_(std::move(adUnitId)), unified_(unified) {}
  // The ad comes as a shared_ptr, so a handler that wants it after the event keeps a copy of the
  // pointer.
  Event<std::shared_ptr<UnifiedNativeAd>> OnUnifiedNativeAdLoaded;
  Event<std::string> OnAdFailedToLoad;
  Event<> OnNativeAdClosed;
  void LoadAd(const AdRequest& request);

 private:
  std::string adUnitId_;
  bool unified_;
};

// The sample ads the simulated network serves, in turn by its random source.
std::vector<NativeAdContent> SampleNativeAds();

}  // namespace strikeline::sdk::admob
