// A run with the ad manager on the simulated networks, quick to load and to close.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "GameTypes.h"
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/ads/AdsSimulation.h"

namespace strikeline::test {

// Whether a line that begins with `prefix` was written.
inline bool HasLineStarting(const LogCapture& log, const std::string& prefix) {
  for (const LogLine& l : log.lines())
    if (l.text.rfind(prefix, 0) == 0) return true;
  return false;
}

inline sdk::ads::AdNetworksSettings QuickNetworks() {
  auto s = sdk::ads::AdNetworksSettings::Defaults();
  for (auto* n : {&s.admob, &s.applovin, &s.unity}) {
    n->behaviour.latency = 0.1;
    n->behaviour.adSeconds = 1;
  }
  return s;
}

class AdsRun : public ::testing::Test {
 protected:
  AdsRun() {
    RegisterGameTypes();
    run = std::make_unique<Runtime>();
  }
  AdsManager& Ads() { return *AdsManager::Ins(); }
  // Starts the networks with these settings and lets the first loads come in.
  void Start(const sdk::ads::AdNetworksSettings& settings, double settle = 1) {
    sdk::ads::AdsSimulation::Get().Configure(settings);
    Ads().InitAds();
    run->StepSeconds(settle);
  }
  std::unique_ptr<Runtime> run;
};

}  // namespace strikeline::test
