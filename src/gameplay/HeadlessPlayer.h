// The one scripted player for headless runs (sim, play's demo, screenshot,
// the level bot, replays). It plays as a person does, with fingers on the
// screen that the game and its UI read from the frame's touches (what the
// window feeds from the mouse): it boots the program (boot scene, loading
// steps, the game scene), taps start on the main menu, and for every scripted
// turn waits for the in-game view to enable the swing control, presses it,
// touches and lets go at the scripted game times (counted from the run's
// first physics step; each touch meets the world between the physics steps
// it came between, so a plan ends alike at any frame rate or time scale);
// the last turn is played
// until the next turn starts or the level ends. Then it reads what the
// end-of-level view paid and, if asked, presses next or retry there.
// Runs inside the current runtime and steps it itself; nothing waits in real
// time, and the same script gives the same report wherever it is played.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// One turn of the script. Times in seconds of scaled game time.
struct TurnScript {
  float aim = 0;              // after the swing control is enabled: the press
  std::optional<float> down;  // after the run's first physics step: one finger touches the screen
  std::optional<float> up;    // after it: the finger is lifted (none: held to the turn's end)
};

struct TurnReport {
  int turn = 0;
  std::optional<float> angle;      // heading given to Play, degrees
  std::string outcome = "no_run";  // "launched", "failed" or "no_run"
  std::optional<float> scale;      // launch scale, when launched
  int pinsStanding = 0;
  int diamonds = 0;  // picked up so far in the level
};

// The end-of-level button to press after the turns; Onward: next on a win,
// retry on a loss, as a player who keeps playing does.
enum class EndButton { None, Next, Retry, Onward };

// The equipped items that dress the character, by name ("" for an id that
// names no item).
struct Look {
  std::string skin, form, trail;
};

class UserSaveData;
// What the record dresses the character in (none for no record).
Look EquippedLook(const UserSaveData* save);

struct PlayReport {
  int level = 0;                      // the saved level
  int configLevel = 0;                // the configured level played
  std::string result = "unfinished";  // "win", "loss" or "unfinished"
  int stars = 0;
  int pinsTotal = 0;
  Look look;  // what the level's character wore
  std::vector<TurnReport> turns;
  int coins = 0;                              // what the end-of-level view paid; 0 on a loss or without an end
  double cashAfter = 0;                       // the "Cash" balance after the run
  std::optional<int> savedLevelAfter;         // with a button pressed
  std::optional<bool> interstitialRequested;  // with a button pressed: by that press
};

// One input the player gave, at the frame it was given (frames counted from
// the runtime's first frame). Kinds: "start", "swing", "down", "up", "next",
// "retry".
struct PlayerInput {
  std::int64_t frame = 0;
  std::string kind;
  std::optional<double> at;  // a touch of the run: its moment on the physics steps' clock
};

// The run cannot do what was asked (no end view, or a button the shown panel
// does not offer). The text is one line for the player.
class FlowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayOptions {
  std::optional<int> level;  // stored as the saved level first (and the record written)
  // false: the program is up and shows the main menu (after BootToMainMenu or an
  // earlier Play that pressed an end button), so the boot is not run again.
  bool boot = true;
  EndButton then = EndButton::None;
  // Hears every input as it is given.
  std::function<void(const PlayerInput&)> onInput;
  // A replay: the inputs come at these frames instead of by the script's
  // times (the script still gives the turns).
  const std::vector<PlayerInput>* recorded = nullptr;
  // Called after every frame the player steps (a film, a progress meter).
  std::function<void()> onFrame;
  // Stop this many game seconds after the first press of the swing control
  // (a picture of a run); the report then holds no turn.
  std::optional<double> stopAfterPress;
  // Real seconds of a frame: the player's frame rate.
  float frameSeconds = 1.0f / 60.0f;
};

class HeadlessPlayer {
 public:
  // Longest the boot may take, the longest wait for a screen and the longest
  // a run may take (Play to its decision), seconds of game time.
  static constexpr double kBootLimit = 30;
  static constexpr double kScreenLimit = 10;
  static constexpr double kTurnLimit = 120;
  // The finger of the run's touch (the middle of the screen); presses of
  // buttons and of the swing control use another, as a second finger would.
  static constexpr int kFinger = 1;

  // Throws std::runtime_error when the program does not come up as authored
  // (or a replay's input never comes), FlowError when `then` cannot be pressed.
  static PlayReport Play(const std::vector<TurnScript>& script, const PlayOptions& options);
  static PlayReport Play(const std::vector<TurnScript>& script, std::optional<int> level = std::nullopt,
                         EndButton then = EndButton::None) {
    PlayOptions options;
    options.level = level;
    options.then = then;
    return Play(script, options);
  }
};
