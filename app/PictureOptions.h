// What the commands that draw pictures (screenshot, film) share: the `--size`
// option (play's window takes it too) and a data folder of their own when none is given.
#pragma once

#include <optional>
#include <string>

#include "HeadlessGame.h"
#include "engine/util/TempFolder.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace strikeline::app {

// "WxH" with each side 1..maxSide.
bool ParseSize(const std::string& text, int maxSide, int& width, int& height);

// Adds `--size WxH` (each side 1..maxSide) to `cmd`; a bad value fails parsing.
CLI::Option* AddSizeOption(CLI::App& cmd, std::string& size, int maxSide, const std::string& description);

// `common`, its data folder a fresh one in `scratch` (named after `prefix`) when
// it names none: a picture leaves the player's own profile alone.
CommonOptions WithScratchDataDir(const CommonOptions& common, std::optional<TempFolder>& scratch,
                                 const std::string& prefix);

}  // namespace strikeline::app
