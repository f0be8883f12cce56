/*
 * Fills a table of nicknames by drawing from a private, fixed-seed number stream: each candidate
 * picks a pattern, then the words that fill it, and is kept if it is new and short enough. The
 * table is built once, and RandomName then picks from it with the engine's random stream, so
 * building it takes nothing from that stream. Since the draws form one sequence, changing a word
 * table, a pattern or the seed changes the names that follow.
 */
#include "framework/util/FakeName.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "engine/util/Random.h"

namespace {

// Words are picked by index, so their order counts as much as their spelling: sorting or extending
// a table gives other names.
constexpr std::array<std::string_view, 40> kAdjectives = {
    "Dark",   "Lucky",  "Silent", "Crazy", "Golden", "Iron",  "Swift",   "Mighty", "Red",    "Blue",
    "Shadow", "Frost",  "Neon",   "Turbo", "Rapid",  "Wild",  "Happy",   "Sneaky", "Cosmic", "Royal",
    "Savage", "Tiny",   "Big",    "Epic",  "Lazy",   "Fuzzy", "Atomic",  "Hyper",  "Mega",   "Ultra",
    "Super",  "Grumpy", "Jolly",  "Brave", "Sly",    "Toxic", "Crimson", "Silver", "Funky",  "Salty"};

constexpr std::array<std::string_view, 40> kNouns = {
    "Wolf",   "Tiger",  "Strike", "Pin",    "Bowler", "Ninja",  "Dragon", "Falcon", "Panda",   "Ghost",
    "Knight", "Rider",  "Storm",  "Hunter", "Fox",    "Bear",   "Shark",  "Viper",  "Phoenix", "Rocket",
    "Spare",  "Gutter", "Alley",  "Ball",   "Comet",  "Blade",  "Titan",  "Wizard", "Pirate",  "Cobra",
    "Hawk",   "Monkey", "Potato", "Taco",   "Cookie", "Noodle", "Pickle", "Waffle", "Badger",  "Otter"};

constexpr std::array<std::string_view, 30> kFirstNames = {
    "Alex", "Sam",  "Max",  "Leo",  "Mia", "Zoe",  "Kai",  "Ben",  "Lily", "Nina",
    "Omar", "Ivan", "Yuki", "Luca", "Ana", "Tom",  "Eva",  "Jack", "Rosa", "Finn",
    "Hugo", "Ella", "Liam", "Noah", "Ava", "Maya", "Theo", "Iris", "Ezra", "Jade"};

constexpr std::array<std::string_view, 24> kSyllables = {"ka",  "zu", "mi", "ro",  "xa",  "vel", "dor", "tin",
                                                         "bo",  "ra", "lo", "qui", "nex", "ty",  "sha", "ven",
                                                         "gor", "pi", "lu", "an",  "ze",  "mo",  "ri",  "ju"};

constexpr std::array<std::string_view, 6> kTitles = {"Mr ", "Lil ", "The ", "Dr ", "Sir ", "Big "};
constexpr std::string_view kMarks = "!?*~";
constexpr std::string_view kInitials = "QZKXJV";

// A fixed 64-bit linear congruential stream: the table must not depend on the
// game's random stream or on the platform.
class NameStream {
 public:
  // Returns a value in [0, bound); bound must not be 0. The state wraps modulo 2^64, and the upper
  // 31 bits are used because the low bits of such a generator repeat with short periods.
  uint32_t Next(uint32_t bound) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state_ >> 33) % bound;
  }
  template <class Table>
  std::string Pick(const Table& table) {
    return std::string(table[Next(static_cast<uint32_t>(table.size()))]);
  }

 private:
  uint64_t state_ = 0x1138u;
};

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// Joins two or three syllables of two or three letters each, so the result has 4 to 9 letters:
// "ka" and "zu" make "Kazu".
std::string MadeUpName(NameStream& s) {
  std::string name;
  const uint32_t syllables = 2 + s.Next(2);
  for (uint32_t i = 0; i < syllables; ++i) name += s.Pick(kSyllables);
  return Capitalised(name);
}

// The draw of 0 to 13 selects the pattern, with 13 going to the default branch. Each further draw
// advances the shared stream, so adding one to a pattern shifts every later candidate.
std::string Candidate(NameStream& s) {
  switch (s.Next(14)) {
    case 0:
      return s.Pick(kAdjectives) + s.Pick(kNouns);
    case 1:
      // The number is 10 to 99, so it has two digits.
      return s.Pick(kAdjectives) + s.Pick(kNouns) + std::to_string(10 + s.Next(90));
    case 2:
      return s.Pick(kFirstNames) + "_" + s.Pick(kNouns);
    case 3:
      return "xX" + s.Pick(kNouns) + "Xx";
    case 4:
      // The first draw chooses between 1970 to 2014 and an unpadded 0 to 99.
      return s.Pick(kFirstNames) + std::to_string(s.Next(2) ? 1970 + s.Next(45) : s.Next(100));
    case 5:
      return Lower(s.Pick(kAdjectives)) + "." + Lower(s.Pick(kNouns));
    case 6:
      return MadeUpName(s);
    case 7:
      return s.Pick(kTitles) + s.Pick(kNouns);
    case 8:
      return s.Pick(kNouns) + "-" + s.Pick(kNouns);
    case 9:
      return MadeUpName(s) + " " + std::string(1, kInitials[s.Next(kInitials.size())]) + ".";
    case 10:
      return s.Pick(kAdjectives) + " " + s.Pick(kFirstNames);
    case 11:
      return Lower(s.Pick(kNouns)) + "_" + std::to_string(s.Next(1000));
    case 12: {
      const char mark = kMarks[s.Next(kMarks.size())];
      return std::string(1, mark) + s.Pick(kNouns) + std::string(1, mark);
    }
    default: {
      // The odd very short name: a letter, or a syllable with a cheer.
      if (s.Next(4) == 0) return std::string(1, static_cast<char>('A' + s.Next(26)));
      return Capitalised(s.Pick(kSyllables)) + (s.Next(2) ? "!" : "");
    }
  }
}

std::vector<std::string> BuildNameList() {
  std::vector<std::string> names;
  names.reserve(FakeName::kNameCount);
  std::unordered_set<std::string> seen;
  NameStream stream;
  // Ends once enough distinct names exist, which the patterns must be able to supply; adjective
  // plus noun alone has 40 * 40 = 1600 pairs. A larger kNameCount only appends, leaving the
  // earlier entries as they were.
  while (names.size() < static_cast<size_t>(FakeName::kNameCount)) {
    std::string name = Candidate(stream);
    // The insert comes last so that only accepted names enter the set; its second result is false
    // for a duplicate. The longest pattern now gives 7 + 7 + 2 = 16 characters, so the limit
    // matters once longer words are added.
    if (name.empty() || name.size() > 20 || !seen.insert(name).second) continue;
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

const std::vector<std::string>& FakeName::nameList() {
  // Initialised on the first call, even with several threads calling, and then kept, so the
  // returned reference stays valid.
  static const std::vector<std::string> names = BuildNameList();
  return names;
}

std::string FakeName::RandomName() {
  const auto& names = nameList();
  return names[static_cast<size_t>(strikeline::Random::Range(0, static_cast<int>(names.size())))];
}
