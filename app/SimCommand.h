#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "gameplay/HeadlessPlayer.h"

namespace strikeline::app {
// "AIM[:DOWN[:UP]]" of `--turn` (sim, film, play); the error text when it is not one.
std::string ParseTurn(const std::string& text, TurnScript& out);
// Every `--turn` in order; throws the first one's error.
std::vector<TurnScript> ParseTurns(const std::vector<std::string>& texts);
// Adds `--turn AIM[:DOWN[:UP]]`, one a turn in order, to `cmd`; a bad one fails parsing.
CLI::Option* AddTurnOption(CLI::App& cmd, std::vector<std::string>& turns, const std::string& description);

// The highest saved level a command or a replay accepts (past the authored
// levels the game cycles through them again).
constexpr int kMaxSavedLevel = 1000000;
// Adds `--level N`, 1 to kMaxSavedLevel, to `cmd`; `level` is an int or an optional one.
template <typename Level>
CLI::Option* AddLevelOption(CLI::App& cmd, Level& level, const std::string& description) {
  return cmd.add_option("--level", level, description)->check(CLI::Range(1, kMaxSavedLevel));
}

// `strikeline sim --level N [--turn AIM[:DOWN[:UP]]]... [--json]`: plays the
// level headless with scripted turns and prints what happened.
void AddSimCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run);

// What one sim plays.
struct SimRun {
  std::vector<std::string> turns;  // AIM[:DOWN[:UP]] texts
  std::optional<int> level;
  std::string then;  // "", "next" or "retry"
  bool json = false;
  std::optional<uint64_t> seed;  // the random stream's start; none: from entropy
};
// Plays it in `common`'s data folder and prints the report; `printed` gets the
// same text, `inputs` every input given. With `recorded`, the inputs come at
// those frames (a replay). Returns the exit code.
int PlaySim(const CommonOptions& common, const SimRun& what, std::string* printed = nullptr,
            std::vector<PlayerInput>* inputs = nullptr, const std::vector<PlayerInput>* recorded = nullptr);
}  // namespace strikeline::app
