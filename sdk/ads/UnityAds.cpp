/*
 * Plays the UNITY network on top of AdsSimulation. The game never asks for a load: Initialize
 * starts a fetch for each known placement, and Show starts the next one once the ad is closed or
 * fails. The game polls IsReady and gets the result of a show through its own callback, which is
 * raised on the simulation's worker thread.
 */
#include "sdk/ads/UnityAds.h"

#include <set>

#include "sdk/ads/AdsSimulation.h"

namespace strikeline::sdk::unityads {
namespace {

using ads::AdsSimulation;
using ads::Network;

struct UnityState {
  bool initialized = false;
  std::string gameId;
  std::set<std::string> placements, ready, fetching;
};

AdsSimulation& Sim() { return AdsSimulation::Get(); }
UnityState& State() { return Sim().State<UnityState>(); }
const ads::NetworkBehaviour& Behaviour() { return Sim().Behaviour(Network::UNITY); }
// An empty name stands for the default placement; IsReady and Show both go through here so that
// they agree on it.
std::string Resolve(const std::string& placement) {
  return placement.empty() ? Advertisement::kDefaultPlacement : placement;
}

// Fetches until an ad is found, as the SDK does by itself.
void Fetch(const std::string& placement) {
  UnityState& s = State();
  // Keeps one fetch or one ready ad per placement, so repeated calls are harmless.
  if (s.fetching.count(placement) || s.ready.count(placement)) return;
  s.fetching.insert(placement);
  Sim().After(
      Behaviour().latency,
      [placement] {
        UnityState& st = State();
        // Has to come before the retry below, which would otherwise return at the check above and
        // end the fetching. Each retry waits the full latency again, and no failure is reported.
        st.fetching.erase(placement);
        const bool networkError = Sim().Chance(Network::UNITY, Behaviour().loadFailure);
        const bool filled = Sim().Chance(Network::UNITY, Behaviour().fill);
        if (!networkError && filled)
          st.ready.insert(placement);
        else
          Fetch(placement);
      },
      false);
}

}  // namespace

void Advertisement::Initialize(const std::string& gameId, bool /*testMode*/) {
  UnityState& s = State();
  // A second call is ignored, and the first game id stays.
  if (s.initialized) return;
  s.initialized = true;
  s.gameId = gameId;
  const ads::AdNetworksSettings& settings = Sim().Settings();
  // The set merges a placement listed more than once, so each is fetched once.
  s.placements.insert(kDefaultPlacement);
  for (const auto& u : settings.unity.inter) s.placements.insert(u.placement);
  for (const auto& u : settings.unity.rewarded) s.placements.insert(u.placement);
  for (const auto& p : s.placements) Fetch(p);
}

bool Advertisement::isInitialized() { return State().initialized; }

bool Advertisement::IsReady(const std::string& placement) { return State().ready.count(Resolve(placement)) > 0; }

void Advertisement::Show(const std::string& placement, const ShowOptions& options) {
  UnityState& s = State();
  const std::string p = Resolve(placement);
  // Copied because the callback runs after Show has returned, when the caller's options may be
  // gone.
  const auto callback = options.resultCallback;
  const bool wasReady = s.ready.erase(p) > 0;
  const bool fails = Sim().Chance(Network::UNITY, Behaviour().showFailure);
  if (!wasReady || fails) {
    // An unknown placement is not fetched, but its callback still gets Failed.
    if (s.placements.count(p)) Fetch(p);
    Sim().After(
        0,
        [callback] {
          if (callback) callback(ShowResult::Failed);
        },
        true);
    return;
  }
  bool rewarded = false;
  for (const auto& u : Sim().Settings().unity.rewarded) rewarded = rewarded || u.placement == p;
  Sim().ShowFullScreen(Network::UNITY, rewarded, [callback, p] {
    // The next fetch is under way before the game hears of the finish. Raise then runs the
    // callback at once and waits for it, so the close returns only after the callback has.
    Fetch(p);
    Sim().Raise(
        [callback] {
          if (callback) callback(ShowResult::Finished);
        },
        true);
  });
}

// False while another network's ad is on screen.
bool Advertisement::isShowing() {
  const auto& showing = Sim().Showing();
  return showing && showing->network == Network::UNITY;
}

}  // namespace strikeline::sdk::unityads
