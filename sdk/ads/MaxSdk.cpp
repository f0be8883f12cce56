/*
 * Plays the APPLOVIN network on top of AdsSimulation, keeping its state per run in the simulation.
 * Initialization has to finish before a load does anything; a load that succeeds puts the unit in
 * a ready set, and Show takes it out again. Outcomes reach the game through MaxSdkCallbacks. Load,
 * display and failure events wait in the simulation's queue and are not raised inside the call,
 * while the reward and hidden events run when the ad is closed.
 */
#include "sdk/ads/MaxSdk.h"

#include <map>
#include <set>

#include "sdk/ads/AdsSimulation.h"

namespace strikeline::sdk::applovin {
namespace {

using ads::AdsSimulation;
using ads::Network;

// Created at the first call to State(). Both kinds of load share one set, kept apart by a key
// prefix, while ready units have a set per kind, so one unit id can be ready as both.
struct MaxState {
  MaxSdkCallbacks callbacks;
  std::string sdkKey;
  bool initializing = false, initialized = false;
  std::set<std::string> loading, readyInter, readyRewarded;
  std::map<std::string, BannerPosition> banners;
  std::map<std::string, Color> bannerColors;
};

AdsSimulation& Sim() { return AdsSimulation::Get(); }
MaxState& State() { return Sim().State<MaxState>(); }
const ads::NetworkBehaviour& Behaviour() { return Sim().Behaviour(Network::APPLOVIN); }
// Passed as onWorker, so the events stay on the main thread.
constexpr bool kMain = false;

// 0 when an ad was found, else the failure's code.
int LoadOutcome() {
  // Both draws are made before either is looked at, so each load uses two numbers whatever its
  // outcome and later draws in a seeded run do not shift. A network error wins over a fill.
  const bool networkError = Sim().Chance(Network::APPLOVIN, Behaviour().loadFailure);
  const bool filled = Sim().Chance(Network::APPLOVIN, Behaviour().fill);
  if (networkError) return MaxSdk::kNetworkError;
  return filled ? 0 : MaxSdk::kNoFill;
}

void Load(const std::string& unit, bool rewarded) {
  MaxState& s = State();
  // Unit "abc" becomes "r:abc" or "i:abc".
  const std::string key = (rewarded ? "r:" : "i:") + unit;
  // Returns without any event before initialization, while the same load is under way, or when an
  // ad is already waiting. A caller must not count on an answer to every call.
  if (!s.initialized || s.loading.count(key) || (rewarded ? s.readyRewarded : s.readyInter).count(unit)) return;
  s.loading.insert(key);
  Sim().After(
      Behaviour().latency,
      [unit, rewarded, key] {
        // Looks the state up again when the event runs instead of holding a reference from the
        // time of the call.
        MaxState& st = State();
        // Cleared before the events, so a failure handler can ask for the same unit again at once.
        st.loading.erase(key);
        const int code = LoadOutcome();
        MaxSdkCallbacks& cb = st.callbacks;
        // The unit is marked ready before the event, so a handler may show the ad straight away.
        if (code == 0) {
          (rewarded ? st.readyRewarded : st.readyInter).insert(unit);
          if (rewarded)
            cb.OnRewardedAdLoadedEvent(unit);
          else
            cb.OnInterstitialLoadedEvent(unit);
        } else if (rewarded) {
          cb.OnRewardedAdLoadFailedEvent(unit, code);
        } else {
          cb.OnInterstitialLoadFailedEvent(unit, code);
        }
      },
      kMain);
}

// Takes the ad out of the ready set first, so a show that fails also uses it up and the unit must
// be loaded again. The failure draw is made even when nothing was ready.
void Show(const std::string& unit, bool rewarded) {
  MaxState& s = State();
  std::set<std::string>& ready = rewarded ? s.readyRewarded : s.readyInter;
  const bool wasReady = ready.erase(unit) > 0;
  const bool fails = Sim().Chance(Network::APPLOVIN, Behaviour().showFailure);
  if (!wasReady || fails) {
    // A missing ad gives kNotReady whatever the draw said; kDisplayFailed means an ad was there
    // and is now spent.
    const int code = wasReady ? MaxSdk::kDisplayFailed : MaxSdk::kNotReady;
    Sim().After(
        0,
        [unit, rewarded, code] {
          MaxSdkCallbacks& cb = State().callbacks;
          if (rewarded)
            cb.OnRewardedAdFailedToDisplayEvent(unit, code);
          else
            cb.OnInterstitialAdFailedToDisplayEvent(unit, code);
        },
        kMain);
    return;
  }
  // Read when the ad is shown, so settings replaced while it is up do not change its reward.
  const bool grants = Behaviour().grantsReward;
  Sim().ShowFullScreen(Network::APPLOVIN, rewarded, [unit, rewarded, grants] {
    MaxSdkCallbacks& cb = State().callbacks;
    if (!rewarded) {
      cb.OnInterstitialHiddenEvent(unit);
      return;
    }
    // The reward comes before the hidden event, so a handler of the latter already knows whether
    // one was given.
    if (grants) cb.OnRewardedAdReceivedRewardEvent(unit, Reward{"coins", 1});
    cb.OnRewardedAdHiddenEvent(unit);
  });
  Sim().After(
      0,
      [unit, rewarded] {
        MaxSdkCallbacks& cb = State().callbacks;
        if (rewarded)
          cb.OnRewardedAdDisplayedEvent(unit);
        else
          cb.OnInterstitialDisplayedEvent(unit);
      },
      kMain);
}

}  // namespace

MaxSdkCallbacks& MaxSdkCallbacks::Get() { return State().callbacks; }

void MaxSdk::SetSdkKey(const std::string& key) { State().sdkKey = key; }

void MaxSdk::InitializeSdk() {
  MaxState& s = State();
  // A repeated call, during or after initialization, does nothing and raises no second event.
  if (s.initializing || s.initialized) return;
  s.initializing = true;
  Sim().After(
      Behaviour().latency,
      [] {
        MaxState& st = State();
        st.initializing = false;
        st.initialized = true;
        // The key is checked when the event runs, so one set after InitializeSdk but before this
        // moment still counts. Without a key the event reports false, yet initialized is true and
        // loads work.
        st.callbacks.OnSdkInitializedEvent(SdkConfiguration{!st.sdkKey.empty()});
      },
      kMain);
}

bool MaxSdk::IsInitialized() { return State().initialized; }

void MaxSdk::LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, false); }
void MaxSdk::ShowInterstitial(const std::string& adUnitId) { Show(adUnitId, false); }
bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) { return State().readyInter.count(adUnitId) > 0; }
void MaxSdk::LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, true); }
void MaxSdk::ShowRewardedAd(const std::string& adUnitId) { Show(adUnitId, true); }
bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) { return State().readyRewarded.count(adUnitId) > 0; }

// Records the position only. Calling it again overwrites that, and a strip already up moves at the
// next ShowBanner.
void MaxSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  State().banners[adUnitId] = position;
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  State().bannerColors[adUnitId] = color;
}

void MaxSdk::ShowBanner(const std::string& adUnitId) {
  auto it = State().banners.find(adUnitId);
  if (it == State().banners.end()) return;  // never created
  Sim().SetBanner(Network::APPLOVIN, adUnitId, true, it->second == BannerPosition::TopCenter);
}

// The banner stays in the created list, so ShowBanner can bring it back in its place. The last
// argument has no effect when hiding.
void MaxSdk::HideBanner(const std::string& adUnitId) { Sim().SetBanner(Network::APPLOVIN, adUnitId, false, false); }

}  // namespace strikeline::sdk::applovin
