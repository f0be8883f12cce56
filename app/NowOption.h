// The global `--now YYYY-MM-DDTHH:MM[:SS]`: the run's wall clock starts at that
// local time (the environment's time zone) instead of the real time, so a
// headless run that reads the clock (timers, cool-downs, notification plans)
// gives the same result every time. Every command reads it through CommonOptions.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace CLI {
class App;
}

namespace strikeline::app {

// The moment a local date and time names; none, with `error` set, when the text is
// not of the form YYYY-MM-DDTHH:MM[:SS] or names no real date.
std::optional<WallTime> ParseNow(const std::string& text, std::string* error = nullptr);

// The same moment written back as local YYYY-MM-DDTHH:MM:SS.
std::string FormatLocal(WallTime at);

// Adds `--now` to `app`; a valid value lands in `now`, a bad one fails parsing
// (one error line, exit 2).
void AddNowOption(CLI::App& app, std::optional<WallTime>& now);

}  // namespace strikeline::app
