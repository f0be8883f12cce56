#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline remote show [--url URL] [--json]`: runs the remote configuration's
// start-up (defaults, one fetch with the 12-hour cache, the version check) and
// prints "force_update" and "latest_version" with where each value came from.
void AddRemoteCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
