#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline spin --wheel ID [--count K] [--seed S] [--json]`: K spins of the
// lucky-spin wheel as its button makes them, headless.
void AddSpinCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
