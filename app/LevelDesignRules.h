// The level designer's rules that a level can be held to without playing it:
// the swing reaches every heading between its outer markers and out to the
// lane's edges, pickups stand
// clear of the rack, pins stand out from their lane and horizon, and missing
// on purpose never pays more than a first-turn clear. What only a played
// level shows (strike windows, the curve) is the bot table's.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/util/Range.h"

namespace strikeline::app {

// A problem of one map: the field (object path) and what is wrong.
using DesignProblem = std::function<void(const std::string& field, const std::string& what)>;

// The swing control's sweep (degrees of roll) and its safe sector.
struct SwingSweep {
  Range swing{-60, 60};
  Range safe{-20, 20};
};

// The least contrast (as for graphics on a screen, 1 to 21) of a pin against
// its lane and the horizon, fogged to the pin's distance from the start; a
// surface's colour is its material's times its texture's mean (lighting aside).
constexpr double kPinContrast = 3.0;
// A pickup this close in front of a pin, and this near its line, hides it
// from the camera behind the run (m).
constexpr float kPickupClearAhead = 9.0f;
constexpr float kPickupClearAside = 1.0f;
// How far short of the lane's edge the swing's outer reach may stop (m): the
// runner's half-width and a pin's; a run that far out still hits a pin there.
constexpr float kLaneEdgeSlack = 0.5f;

void CheckSwingReach(GameObject& map, const SwingSweep& sweep, const DesignProblem& problem);
void CheckPickupsClearOfPins(GameObject& map, const DesignProblem& problem);
// `textureMean`: the mean colour of a texture by name (white when unknown),
// which a surface's colour is multiplied by.
using TextureMean = std::function<Color(const std::string& texture)>;
void CheckPinContrast(GameObject& map, const TextureMean& textureMean, const DesignProblem& problem);

// The level's pay: a clear in the second turn (turn 1) after picking up every
// pickup must not pay more than a first-turn clear without any.
struct LevelPay {
  int reward = 0, maxTurn = 4, threeStarTurn = 1, twoStarTurn = 2;
  double twoStarRewardPercent = 0.5, oneStarRewardPercent = 0.2;
};
// An empty text when missing on purpose never pays more; otherwise why it does.
std::string MissingOnPurposePays(const LevelPay& pay, int pickups);

}  // namespace strikeline::app
