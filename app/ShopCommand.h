#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "HeadlessGame.h"

namespace strikeline::app {
// `strikeline shop list|buy NAME|equip NAME [--json]`: the character shop,
// driven through its screen (tabs, tiles, buy button) headless.
void AddShopCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
// `strikeline cheat cash AMOUNT`: adds Cash when the constants enable cheats.
void AddCheatCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);
}  // namespace strikeline::app
