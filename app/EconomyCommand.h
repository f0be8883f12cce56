#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline economy --players N --days D [--seed S] [--jobs N] [--json]`:
// simulated players through the real game headless, each on a throw-away
// profile, and what the economy did to them day by day (EconomyReport.h).
void AddEconomyCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
