// A scripted player of the whole flow, for headless runs: boots the program
// (boot scene, loading steps, the game scene), presses start on the main
// menu, waits for the in-game view to enable the swing control (after its
// intro), plays the scripted turns as the headless player does, reads what
// the end-of-level view paid and, if asked, presses next or retry there.
// Runs inside the current runtime and steps it itself; nothing waits in real
// time, and the same script gives the same report.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/HeadlessPlayer.h"

// The end-of-level button to press after the turns.
enum class EndButton { None, Next, Retry };

struct FlowReport {
  PlayReport play;
  int coins = 0;                              // what the end-of-level view paid; 0 on a loss or without an end
  double cashAfter = 0;                       // the "Cash" balance after the run
  std::optional<int> savedLevelAfter;         // with a button pressed
  std::optional<bool> interstitialRequested;  // with a button pressed: by that press
};

// The run cannot do what was asked (no end view, or a button the shown panel
// does not offer). The text is one line for the player.
class FlowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScreenFlowPlayer {
 public:
  // Longest the boot may take, and the longest wait for a screen, game seconds.
  static constexpr double kBootLimit = 30;
  static constexpr double kScreenLimit = 10;

  // With `level`, stores it as the saved level first (and writes the record).
  // Throws std::runtime_error when the program does not come up as authored,
  // FlowError when `then` cannot be pressed.
  static FlowReport Play(const std::vector<TurnScript>& script, std::optional<int> level = std::nullopt,
                         EndButton then = EndButton::None);
};
