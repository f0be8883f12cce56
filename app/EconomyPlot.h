// The economy report's main curves as a picture, a column per day (numbered
// under each panel), each panel's scale written at its left. Top: the Cash a
// player earned that day (green) and spent (red). Middle: the wheels' net
// payout a player (blue, from the middle line: above it the wheels paid more
// than they took). Bottom: the players by level band stacked to 100 %, the
// lowest band lightest, and a black bar at the share of players stuck.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace strikeline::app {

// Throws std::runtime_error naming the file when it cannot be written.
void WriteEconomyPlot(const std::string& path, const nlohmann::ordered_json& report);

}  // namespace strikeline::app
