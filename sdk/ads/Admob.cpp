/*
 * Answers the ad classes' calls from the shared AdsSimulation instead of a real network. After the
 * network's latency a load draws its outcome by chance, updates the ad's flags and then raises the
 * event on the worker thread. Showing a full-screen ad spends the loaded ad, hands its closing
 * step to the simulation and raises the opening event. Native ads differ: their answers go
 * straight to the handler on the main thread. Pending callbacks hold a shared pointer, so an ad
 * must be owned by one before it is loaded or shown.
 */
#include "sdk/ads/Admob.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "sdk/ads/AdsSimulation.h"

namespace strikeline::sdk::admob {
namespace {

using ads::AdsSimulation;
using ads::Network;

struct AdmobState {
  bool initialized = false;
  std::string appId;
};

AdsSimulation& Sim() { return AdsSimulation::Get(); }
double Latency() { return Sim().Behaviour(Network::ADMOB).latency; }

// The answer of a load: empty when an ad was found, else the failure's message.
std::string LoadOutcome() {
  AdsSimulation& sim = Sim();
  const ads::NetworkBehaviour& b = sim.Behaviour(Network::ADMOB);
  // Both chances are asked before either is acted on, so each load makes the same two calls in the
  // same order. When both go wrong, the network error is the one reported.
  const bool networkError = sim.Chance(Network::ADMOB, b.loadFailure);
  const bool filled = sim.Chance(Network::ADMOB, b.fill);
  if (networkError) return "Network error (simulated)";
  if (!filled) return "No fill (simulated)";
  return "";
}

constexpr bool kWorker = true;
constexpr bool kMain = false;

// A load's answer comes on the main thread after the network's latency.
void AfterLatency(std::function<void()> answer) { Sim().After(Latency(), std::move(answer), kMain); }

// Raises a load's outcome (LoadOutcome()) on the worker thread; the ad's own
// state is set before, so that a handler sees it.
template <class Ad>
void RaiseLoadOutcome(const std::shared_ptr<Ad>& ad, const std::string& failure) {
  if (failure.empty())
    Sim().Raise([ad] { ad->OnAdLoaded(); }, kWorker);
  else
    Sim().Raise([ad, failure] { ad->OnAdFailedToLoad(failure); }, kWorker);
}

}  // namespace

void MobileAds::Initialize(const std::string& appId) {
  auto& s = Sim().State<AdmobState>();
  s.initialized = true;
  s.appId = appId;
}

bool MobileAds::IsInitialized() { return Sim().State<AdmobState>().initialized; }

void InterstitialAd::LoadAd(const AdRequest&) {
  // A second call while one is pending or an ad is ready does nothing, so a load gives at most one
  // answer.
  if (loading_ || loaded_ || destroyed_) return;
  loading_ = true;
  auto self = shared_from_this();
  AfterLatency([self] {
    self->loading_ = false;
    if (self->destroyed_) return;
    const std::string failure = LoadOutcome();
    if (failure.empty()) self->loaded_ = true;
    RaiseLoadOutcome(self, failure);
  });
}

void InterstitialAd::Show() {
  // This network reports no failure to show an interstitial: one that is not
  // loaded does not show.
  if (!loaded_ || destroyed_) return;
  // One load serves one show. Clearing the flag here lets the next LoadAd start while this ad is
  // still up.
  loaded_ = false;
  auto self = shared_from_this();
  Sim().ShowFullScreen(Network::ADMOB, false, [self] { Sim().Raise([self] { self->OnAdClosed(); }, kWorker); });
  Sim().Raise([self] { self->OnAdOpening(); }, kWorker);
}

void RewardedAd::LoadAd(const AdRequest&) {
  if (loading_ || loaded_) return;
  loading_ = true;
  auto self = shared_from_this();
  AfterLatency([self] {
    self->loading_ = false;
    const std::string failure = LoadOutcome();
    if (failure.empty()) self->loaded_ = true;
    RaiseLoadOutcome(self, failure);
  });
}

void RewardedAd::Show() {
  auto self = shared_from_this();
  AdsSimulation& sim = Sim();
  const ads::NetworkBehaviour& b = sim.Behaviour(Network::ADMOB);
  const bool wasLoaded = loaded_;
  loaded_ = false;
  // The chance is asked only for a loaded ad. Either way the ad is spent, and unlike the
  // interstitial this one reports why it did not show.
  if (!wasLoaded || sim.Chance(Network::ADMOB, b.showFailure)) {
    const std::string why = wasLoaded ? "Show failure (simulated)" : "The ad is not loaded";
    sim.After(
        0, [self, why] { self->OnAdFailedToShow(why); }, kWorker);
    return;
  }
  // Copied now, so the callback uses the setting as it was when the ad was shown.
  const bool grants = b.grantsReward;
  sim.ShowFullScreen(Network::ADMOB, true, [self, grants] {
    // Raised ahead of the closing event; without the grant, closing is all the caller hears.
    if (grants) Sim().Raise([self] { self->OnUserEarnedReward(Reward{"coins", 1}); }, kWorker);
    Sim().Raise([self] { self->OnAdClosed(); }, kWorker);
  });
  sim.Raise([self] { self->OnAdOpening(); }, kWorker);
}

void BannerView::LoadAd(const AdRequest&) {
  // A pending load is not checked for, so two calls in a row give two answers.
  if (destroyed_) return;
  auto self = shared_from_this();
  AfterLatency([self] {
    if (self->destroyed_) return;
    const std::string failure = LoadOutcome();
    if (failure.empty()) {
      self->loaded_ = true;
      self->Publish();
    }
    RaiseLoadOutcome(self, failure);
  });
}

void BannerView::Hide() {
  hidden_ = true;
  Publish();
}

void BannerView::Destroy() {
  // Also silences a load still waiting, whose callback checks this flag.
  destroyed_ = true;
  Publish();
}

// Passes on the banner's state as it is at the call, so callers set their flag first.
void BannerView::Publish() const {
  Sim().SetBanner(Network::ADMOB, adUnitId_, IsShowing(), position_ == AdPosition::Top);
}

int UnifiedNativeAd::RegisterImageGameObjects(const std::vector<GameObject*>& objects) {
  int n = 0;
  // Counts what was accepted: two objects and a null give 2, and any list gives 0 once the ad is
  // destroyed.
  for (GameObject* g : objects) n += Register(g, "image") ? 1 : 0;
  return n;
}

bool UnifiedNativeAd::Register(GameObject* object, const std::string& part) {
  if (!object || destroyed_) return false;
  registered_.emplace_back(part, Ref<GameObject>(object));
  return true;
}

std::vector<std::string> UnifiedNativeAd::RegisteredParts() const {
  std::vector<std::string> out;
  // A part whose handle reads as empty is left out; one registered twice is listed twice.
  for (const auto& [part, object] : registered_)
    if (object) out.push_back(part);
  return out;
}

void AdLoader::LoadAd(const AdRequest&) {
  auto self = shared_from_this();
  AfterLatency([self] {
    // A loader without unified_ fails after the same latency, without drawing a chance.
    const std::string failure = self->unified_ ? LoadOutcome() : "The loader serves no unified native ads";
    if (!failure.empty()) {
      self->OnAdFailedToLoad(failure);
      return;
    }
    const std::vector<NativeAdContent> samples = SampleNativeAds();
    const int pick = Sim().Pick(Network::ADMOB, static_cast<int>(samples.size()));
    self->OnUnifiedNativeAdLoaded(std::make_shared<UnifiedNativeAd>(samples[static_cast<size_t>(pick)]));
  });
}

// The second sample has no icon, advertiser or star rating and the fourth no rating, so code
// showing them meets ads with absent parts.
std::vector<NativeAdContent> SampleNativeAds() {
  std::vector<NativeAdContent> out;
  NativeAdContent a;
  a.icon = AdTexture{"white", Color{0.95f, 0.55f, 0.15f, 1}};
  a.images = {AdTexture{"checker", Color{0.95f, 0.7f, 0.4f, 1}}};
  a.headline = "Tower Stack 3D";
  a.body = "Stack the blocks higher than your friends.";
  a.advertiser = "Pinfall Studio";
  a.callToAction = "INSTALL";
  a.starRating = 4.5;
  out.push_back(a);
  NativeAdContent b;
  b.images = {AdTexture{"checker", Color{0.45f, 0.75f, 0.5f, 1}}};
  b.headline = "Cafe Rush";
  b.body = "Bake, serve and grow your own cafe.";
  b.callToAction = "PLAY NOW";
  out.push_back(b);
  NativeAdContent c;
  c.icon = AdTexture{"white", Color{0.3f, 0.45f, 0.95f, 1}};
  c.images = {AdTexture{"checker", Color{0.5f, 0.6f, 0.95f, 1}}};
  c.headline = "Kart Drift Mania";
  c.body = "Drift through a hundred tracks.";
  c.advertiser = "Wheelhouse Games";
  c.callToAction = "INSTALL";
  c.starRating = 3.5;
  out.push_back(c);
  NativeAdContent d;
  d.icon = AdTexture{"white", Color{0.6f, 0.3f, 0.8f, 1}};
  d.images = {AdTexture{"checker", Color{0.8f, 0.6f, 0.9f, 1}}};
  d.headline = "WordWise";
  d.body = "Learn a language in five minutes a day.";
  d.advertiser = "Lumen Apps";
  d.callToAction = "OPEN";
  out.push_back(d);
  return out;
}

}  // namespace strikeline::sdk::admob
