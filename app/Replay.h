// Replay files of `strikeline sim --record FILE`, played by `strikeline replay
// FILE`: the turns asked for, every input the player gave with its frame, the
// profile the run started from and the clock it started at, and what the run
// printed. A replay plays on a throw-away copy of that profile, so it repeats
// the run frame for frame and leaves every profile alone.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "gameplay/HeadlessPlayer.h"

namespace strikeline::app {

struct ReplayFile {
  std::string version;                         // of the program that recorded it
  std::optional<int> level;                    // --level
  std::vector<std::string> turns;              // --turn texts
  std::string then;                            // "", "next" or "retry"
  bool json = false;                           // the run printed JSON
  std::int64_t clockStart = 0;                 // the run's wall clock at its start, seconds since 1970 (UTC)
  std::uint64_t seed = 0;                      // the random stream's start
  std::map<std::string, std::string> profile;  // file name -> bytes, the data folder's files at the start
  std::vector<PlayerInput> inputs;
  std::string printed;  // what the run printed, one JSON object or its lines
};

// The data folder's own files (records, preferences), not its subfolders.
std::map<std::string, std::string> SnapshotProfile(const std::filesystem::path& dir);
void RestoreProfile(const std::map<std::string, std::string>& files, const std::filesystem::path& dir);

// Writes the file whole or not at all; throws std::runtime_error naming it.
void WriteReplay(const ReplayFile& replay, const std::filesystem::path& path);
// Throws std::runtime_error with one line naming the file and what is wrong
// (unreadable, not a replay, another version, a damaged field).
ReplayFile ReadReplay(const std::filesystem::path& path);

}  // namespace strikeline::app
