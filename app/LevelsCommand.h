#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline levels list`: one line per configured level.
void AddLevelsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
