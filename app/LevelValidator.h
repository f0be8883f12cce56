// The level designer's check of the authored levels: the game configuration's
// level list and every level map it names, with what the level controller
// relies on without checking. Each problem names its file and field.
#pragma once

#include <string>
#include <vector>

namespace strikeline::app {

struct LevelProblem {
  std::string file;   // relative to the resource folder, "GameConfig.json"
  std::string field;  // "levelConfigs[2].reward", "TapZone", ...
  std::string problem;
  std::string Line() const { return file + ": " + field + ": " + problem; }
};

struct LevelCheck {
  int levels = 0;  // level configurations read
  std::vector<LevelProblem> problems;
};

// Reads the configuration and loads every level map, template, texture and
// sound the levels use (a runtime with the game's types must be current).
LevelCheck ValidateLevels();

}  // namespace strikeline::app
