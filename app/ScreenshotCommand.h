#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline screenshot --out FILE.png [--view V] [--level N] [--size WxH]`:
// the game driven to one of its views, one frame rendered into a PNG.
void AddScreenshotCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
