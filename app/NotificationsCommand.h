#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline notifications plan [--now YYYY-MM-DDTHH:MM] [--custom SECONDS:TEXT]...
// [--seed S] [--json]`: plans the reminders as the pause handler does at that
// local time (writing <data>/notifications.json) and prints
// [{"id": n, "due": "YYYY-MM-DDTHH:MM", "text": "..."}].
void AddNotificationsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
