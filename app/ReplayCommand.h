#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline replay FILE [--json]`: plays a run recorded by `sim --record FILE`
// again, input for input at the recorded frames, and prints what sim printed.
void AddReplayCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
