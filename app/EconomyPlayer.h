// One simulated player of the economy run: a skill, a session habit and a few
// simple choices drawn from the run's seed, played through the real game
// headless on a profile of its own, day after day on the pinned clock. Only
// the tallies come back; the profile goes with the player.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/util/TempFolder.h"
#include "gameplay/HeadlessPlayer.h"

namespace strikeline::app {

// What a player is like, drawn once (EconomyPlayer.cpp names the distributions).
struct PlayerHabits {
  double aimError = 0;     // s: spread of the swing press around the bot's
  double timingError = 0;  // s: spread of the touch and the let-go around the bot's
  int sessionsPerDay = 0;
  double minutesPerSession = 0;  // of game time, the ads and a look at the result in it
  double spinAbove = 0;          // Cash kept back: the cash wheel is spun only above it
  double adChance = 0;           // chance of watching a rewarded ad when one is offered
};

// Cash moved in one day, by where it came from or went.
struct CashFlow {
  double levels = 0, wheel = 0, achievements = 0;  // earned
  double shop = 0, wheelSpent = 0;                 // spent
};

// One wheel's spins of a day: how many, what they cost and paid (Cash).
struct WheelTally {
  int spins = 0;
  double charged = 0, paid = 0;
};

struct DayTally {
  int levelAtStart = 0, levelAtEnd = 0;  // the saved level
  int sessions = 0, plays = 0, wins = 0;
  int interstitials = 0;  // shown
  int rewarded = 0;       // watched to the end
  int looksBought = 0;
  CashFlow cash;
  std::map<std::string, WheelTally> wheels;  // "cash", "premium", "free", "free_ad"
};

struct PlayerTally {
  int index = 0;
  PlayerHabits habits;
  std::vector<DayTally> days;
  std::optional<int> firstLookDay;  // from 1
};

struct EconomyRun {
  CommonOptions common;  // --now: the start of day 1
  // Where the data folder points between games: the game looks at its folder
  // again as the next one starts, and would bring a removed profile back.
  std::filesystem::path parking;
  uint64_t seed = 1;
  int days = 1;
};

// The bot's plan of every level a player reaches, solved on a returning
// player's profile (as `bot` does) and kept in the run's folder, so the worker
// processes solve each level about once between them.
// A profile folder of its own, removed (after the data folder is parked) when it goes.
class ThrowAwayProfile {
 public:
  ThrowAwayProfile(const std::string& prefix, std::filesystem::path parking)
      : folder_(prefix), parking_(std::move(parking)) {}
  ~ThrowAwayProfile();
  ThrowAwayProfile(const ThrowAwayProfile&) = delete;
  ThrowAwayProfile& operator=(const ThrowAwayProfile&) = delete;
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::filesystem::path parking_;
};

class LevelPlans {
 public:
  LevelPlans(const CommonOptions& common, const std::filesystem::path& parking);
  const std::vector<TurnScript>& For(int level);

 private:
  CommonOptions common_;
  std::filesystem::path parking_;
  ThrowAwayProfile profile_;
  std::map<int, std::vector<TurnScript>> plans_;
};

// Draws player `index` of the run and plays its days. Throws std::runtime_error
// when the game does not come up as authored.
PlayerTally PlayPlayer(const EconomyRun& run, int index, LevelPlans& plans);

nlohmann::ordered_json ToJson(const PlayerTally& tally);
PlayerTally TallyFromJson(const nlohmann::ordered_json& json);

}  // namespace strikeline::app
