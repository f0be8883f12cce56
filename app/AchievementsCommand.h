#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {

// `strikeline achievements [--json]`: the groups and their achievements.
// `strikeline achievements claim ID [--json]`: claims as the claim button does;
// exit 1 with one error line, nothing paid, when ID is unknown or not claimable.
void AddAchievementsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);

}  // namespace strikeline::app
