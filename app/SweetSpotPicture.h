// A level's sweet-spot map as a picture: a cell per aim and let-go, green
// where every pin falls, yellow to red as more pins stay up, grey where the
// run did not launch, the bot's own let-go framed in black; the pins left are
// written in each cell, the let-goes down the left, the aims (ms) along the top.
#pragma once

#include <string>

#include "gameplay/LevelBot.h"

namespace strikeline::app {

// Throws std::runtime_error naming the file when it cannot be written.
void WriteMapPng(const std::string& path, const LevelBot::SweetSpotMap& map, const LevelBot::Solution& best);

}  // namespace strikeline::app
