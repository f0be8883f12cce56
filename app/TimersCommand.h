#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {

// `strikeline timers [--json]`: every timer with its state and seconds left.
// `strikeline timers start ID [--json]`: starts it as the timer widget's start
// button does; exit 1 with one error line when the button would not take it.
void AddTimersCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);

}  // namespace strikeline::app
