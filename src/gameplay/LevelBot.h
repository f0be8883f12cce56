// The level designer's solving bot: for one level it searches the heading
// (the moment of the swing press) and the touch timing of every turn, one
// turn after another, by playing plans through the headless player; nothing
// about the rules is computed on the side. The search is coarse to fine: the
// touch timing first (where the tap zone lies in time, and how the launch
// scale grows with a later let-go), then a grid of aims and scales tried from
// the middle outwards, then a finer look around the best, then let-goes a
// little later than the scale line gives. A first turn that clears is then
// moved to the middle of its strike window.
//
// The trials come from a caller-given function so the bot stays apart from
// how a run is set up (a fresh game per trial: the same result as `sim`).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/HeadlessPlayer.h"

namespace LevelBot {

// One plan played from a fresh start of level `level`.
using Trial = std::function<PlayReport(int level, const std::vector<TurnScript>& plan)>;

struct Solution {
  int level = 0;
  bool cleared = false;
  int turnsUsed = 0;
  int stars = 0;
  std::vector<std::string> plan;  // "AIM:DOWN:UP" per turn, as `sim --turn` takes them
  int trials = 0;                 // plans played to find it
};

// A turn as `sim --turn` writes it; times with three decimals.
std::string Format(const TurnScript& turn);
// The turn that text stands for, exactly as `sim` reads it.
TurnScript Parse(const std::string& text);

// A plan whose first turn clears aims at the middle of the run of aims that
// clear at its let-go, not at the first aim the search tried.
Solution Solve(int level, const Trial& trial);

// The sweet spots of a level's first turn: pins left for every aim of the
// grid (0.30-0.70 s by 0.025) and every let-go from the bot's touch (by 0.05 s,
// lined up with the bot's own let-go), up to the last let-go that launches
// at some aim and the first that launches at none (the edge), and always those
// within 0.1 s of the bot's.
struct SweetSpotMap {
  int level = 0;
  int pinsTotal = 0;
  float down = 0;             // the touch of every cell, s after the run's first physics step
  std::vector<float> aims;    // columns, s
  std::vector<float> letGos;  // rows, earliest first, s after the run's first physics step
  // pins[row][column]: standing after the turn; -1 when the run did not launch.
  std::vector<std::vector<int>> pins;
  int samples = 0;
};

// The map of `best`'s level (Solve's answer; an empty map when it found no touch).
SweetSpotMap Map(const Solution& best, const Trial& trial);

// What the designer's difficulty table shows of one level.
struct Difficulty {
  int level = 0;
  int bestStars = 0;
  double clearFraction = 0;  // of the sampled first-turn plans, the share that clears every pin
  // Seconds of aim around the bot's best one that clear every pin, added up, at
  // the let-go of the map where they add up to most (strikeLetGo).
  double strikeWindow = 0;
  float strikeLetGo = 0;
  // The middle of that window's longest run of clearing aims, s into the sweep
  // (none without a first-turn clear).
  std::optional<float> strikeAim;
  // The last let-go that still launches at strikeAim, to 2 ms; held any longer,
  // the run fails as held too long.
  std::optional<float> heldTooLongAt;
  // Of the second turns after first turns that leave pins, the share that
  // clears: secondTurnFirsts first turns taken from the map's cells within
  // 0.1 s of the bot's let-go, spread over how many pins they leave, each
  // followed by the same coarse grid of second turns (none without such a cell).
  std::optional<double> secondTurnShare;
  int secondTurnFirsts = 0;
  int secondTurnCells = 0;  // second turns played after each
  int samples = 0;
  // Mean stars of a player whose every aim is that far (s, within a frame)
  // from the bot's best turn for the pins still standing, early and late by
  // turns; the first turn tried both ways.
  std::vector<std::pair<double, double>> starsByAimError;
  SweetSpotMap map;  // its samples are among `samples`
};

// Maps the first turn, takes the share of cells within 0.1 s of the bot's
// let-go that clear, looks for the widest strike window at every let-go of the
// map where some aim clears and for the held-too-long edge at its aim, plays
// second turns after first turns that leave pins, and plays the level as the
// bot would with worse aims. `best` is Solve's answer.
Difficulty Measure(const Solution& best, const Trial& trial);

}  // namespace LevelBot
