// A scripted player for headless runs: loads the game scene, and for every
// scripted turn presses the swing control, touches and lets go at given game
// times, then reports what happened. Runs inside the current runtime and
// steps it itself; nothing waits in real time, and the same script gives the
// same report.
#pragma once

#include <optional>
#include <string>
#include <vector>

// One turn of the script. Times in seconds of scaled game time.
struct TurnScript {
  float aim = 0;              // after the swing control is enabled: the press
  std::optional<float> down;  // after Play: one finger touches the screen
  std::optional<float> up;    // after Play: it is lifted (none: held to the turn's end)
};

struct TurnReport {
  int turn = 0;
  std::optional<float> angle;      // heading given to Play, degrees
  std::string outcome = "no_run";  // "launched", "failed" or "no_run"
  std::optional<float> scale;      // launch scale, when launched
  int pinsStanding = 0;
  int diamonds = 0;  // picked up so far in the level
};

struct PlayReport {
  int level = 0;                      // the saved level
  int configLevel = 0;                // the configured level played
  std::string result = "unfinished";  // "win", "loss" or "unfinished"
  int stars = 0;
  int pinsTotal = 0;
  std::vector<TurnReport> turns;
};

class HeadlessPlayer {
 public:
  // Longest a turn may take (aiming to its end), seconds of game time.
  static constexpr double kTurnLimit = 120;

  // With `level`, stores it as the saved level first (and writes the record).
  // Throws std::runtime_error when the game scene cannot be loaded.
  static PlayReport Play(const std::vector<TurnScript>& script, std::optional<int> level = std::nullopt);
};
