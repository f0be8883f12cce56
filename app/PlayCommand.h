#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline play [--level N] [--frames N --report]`: the game in a window,
// or a short headless demo of levels 1 to 3 where there is no display.
void AddPlayCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
