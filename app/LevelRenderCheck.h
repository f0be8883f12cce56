// `levels validate --render`: every configured level shown as the player
// aims in it and rendered off screen at 540x960 (the scene, without the
// interface); a pin that other objects hide, or whose colour does not stand
// out from the lane under it and from what is behind it, is a problem naming
// the level's map and the pin. Needs the windowed build and a display.
#pragma once

#include <string>
#include <vector>

#include "LevelValidator.h"

namespace strikeline::app {

// A pin's colour should lie at least this far from its surroundings (CIELAB
// distance: about 2 is just seen, 10 tells apart at a glance), and at most
// this share of what the rack leaves of it be hidden.
inline constexpr float kLeastPinDifference = 10;
inline constexpr float kMostPinHidden = 0.25f;

// What the render of one level measured: its least readable pin.
struct LevelRender {
  int level = 0;
  std::string file;           // the level map, "Levels/Level3.json"
  std::string pin;            // the pin that stands out least
  float difference = 0;       // its colour difference, the lower of its two sides
  float differenceBelow = 0;  // from the lane under it
  float differenceAbove = 0;  // from what is behind it
  float mostHidden = 0;       // the largest share of a pin hidden, 0..1
};

// Adds the problems of every level to `check` (one line for a level whose
// pins do not stand out, naming the worst; one for each pin hidden) and
// returns the measures; the current runtime is a headless game on a scratch
// profile (it is played to each level's aim). Throws std::runtime_error (one
// line) when there is no display.
std::vector<LevelRender> CheckLevelsOnRender(LevelCheck& check);

}  // namespace strikeline::app
