// The rules the run of levels is tuned to, held against what the bot's table
// measured of each level: the curve (strike share and widest window fall from
// block to block, every fifth level easier than the one before, no other
// neighbour much easier), a window wide enough and short of holding too long,
// a second turn that can still clear, and no one aim that strikes on many
// levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace LevelRules {

struct Settings {
  int breatherEvery = 5;        // every fifth level clears a larger share than the one before
  double maxRise = 0.10;        // of the share, from any other level to the next
  int block = 10;               // levels whose mean share and window may not rise over the block's before
  double minWindow = 0.06;      // s of aim
  double minMargin = 0.05;      // s from the widest window's let-go to the held-too-long edge
  double minSecondTurn = 0.05;  // share of second turns that clear
  double aimReach = 0.02;       // s either side of one aim
  double maxAimShare = 0.25;    // of the levels measured, the most one aim may strike on
  int aimFrom = 8;              // levels measured, fewer: a quarter is a level or two and says nothing of the run
};

// One level as the table measured it.
struct Figures {
  int level = 0;
  bool cleared = false;
  double share = 0;                  // of the sampled first turns, the share that clears
  double window = 0;                 // widest strike window, s
  std::optional<double> aim;         // its middle, s
  std::optional<double> margin;      // s to the held-too-long edge
  std::optional<double> secondTurn;  // share of second turns that clear
};

struct Broken {
  std::string rule;         // "cleared", "window", "margin", "second turn", "breather", "rise", "fall", "aim"
  std::vector<int> levels;  // the levels it names
  std::string text;         // one line: which levels and by how much
};

// The rules `levels` (ascending; neighbours where the numbers follow) break:
// each level's own first, then the neighbours', the blocks' (whole blocks
// only) and the aims' (over all the levels given, when there are aimFrom).
std::vector<Broken> Check(const std::vector<Figures>& levels, const Settings& settings = {});

}  // namespace LevelRules
