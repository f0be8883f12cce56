// Display names for made-up players (leaderboards, fake opponents).
#pragma once

#include <string>
#include <vector>

class FakeName {
 public:
  static constexpr int kNameCount = 1138;

  // A uniformly drawn entry of nameList().
  static std::string RandomName();
  // The fixed table: 1138 distinct nicknames of 1 to 20 characters (letters,
  // digits, blanks and punctuation), the same on every run. Built on first use.
  static const std::vector<std::string>& nameList();
};
