#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"
#include "LevelRenderCheck.h"

namespace strikeline::app {
// Renders every level and adds what it finds (LevelRenderCheck.h): given by
// the executable, which knows whether it can draw.
using RenderLevelCheck = std::vector<LevelRender> (*)(LevelCheck&);

// `strikeline levels list`: one line per configured level. `levels validate`:
// the static check, and with `--render` the rendered one.
void AddLevelsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run, RenderLevelCheck render);
}  // namespace strikeline::app
