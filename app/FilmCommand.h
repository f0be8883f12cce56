#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline film --level N [--turn AIM[:DOWN[:UP]]]... [--every S] [--size WxH] --out FILE.gif|DIR`:
// the run played as sim plays it, a frame rendered every S seconds of game
// time from the start press on, into an animated GIF or numbered PNGs.
void AddFilmCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
