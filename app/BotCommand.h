#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline bot --levels A-B [--jobs N] [--table] [--json]`: solves each level
// with the level bot (plans played through the headless player) and prints
// the plans, which `sim --level n --turn ...` replays to the same result.
void AddBotCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
