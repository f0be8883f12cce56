// The pieces of one scripted turn that the headless players share: stepping
// game time, watching how the turn went, and the finger of the run.
#pragma once

#include <functional>
#include <memory>

#include "gameplay/HeadlessPlayer.h"

class GameManager;

namespace TurnDriver {

inline constexpr int kFinger = 0;
inline constexpr double kRestartWait = 3.5;  // seconds: a turn over restarts 3 s after its end

// Frames until `done` holds or `seconds` of game time have passed; true when it held.
bool StepGameTime(double seconds, const std::function<bool()>& done);
// The level controller has taken its decision on the turn (not still waiting on the boost blend).
bool Decided(const GameManager* gm);
// A report of the current turn, filled in by the character's callbacks (which keep working as before).
std::shared_ptr<TurnReport> WatchTurn(GameManager* gm);
// The run after Play: one finger down and up at the scripted times. True when the turn was decided
// within the turn limit.
bool RunFingers(const TurnScript& turn, GameManager* gm);
// Adds the turn to the report with `pinsStanding` and the diamonds picked up so far.
void Record(PlayReport& report, TurnReport turn, const GameManager* gm, int pinsStanding);
// The level is over: its result and stars.
void RecordResult(PlayReport& report, const GameManager* gm);

}  // namespace TurnDriver
