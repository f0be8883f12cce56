// What an economy run says, from the players' tallies: per day the share of
// players in each level band, the Cash earned and spent by source and sink,
// the ads seen per session, the players stuck and where; over the run the
// wheels' spins against their payouts and how soon a first look is bought.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EconomyPlayer.h"

namespace strikeline::app {

// The tallies in any order; the report is the same for the same players.
nlohmann::ordered_json EconomyReport(std::vector<PlayerTally> tallies, int days);

// The report as lines of text.
std::string EconomyText(const nlohmann::ordered_json& report);

}  // namespace strikeline::app
