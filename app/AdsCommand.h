#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline ads run [--fill NET=F,...] [--seed S] [--warmup SECONDS] [--interstitials N]
// [--rewarded M] [--gap SECONDS] [--force] [--json]`: the ad manager headless on the
// simulated networks, answering a scripted series of requests.
void AddAdsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
