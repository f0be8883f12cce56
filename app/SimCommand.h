#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline sim --level N [--turn AIM[:DOWN[:UP]]]... [--json]`: plays the
// level headless with scripted turns and prints what happened.
void AddSimCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
