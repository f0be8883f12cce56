/*
 * Adds the players' day tallies up into one DaySums per day, turns each into JSON, and gathers the
 * wheels of all days into totals for the run. EconomyText then works from that JSON alone, so the
 * text shows the values as already rounded there. Sums are kept unrounded until they are written
 * out, so rounding errors do not pile up over players or days.
 */
#include "EconomyReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace strikeline::app {

namespace {

using Json = nlohmann::ordered_json;

// Level bands of the report: [from, to], the last open.
struct Band {
  // Both ends are inclusive; to = 0 marks the open band, which is named "41+" rather than "41-0".
  int from, to;
  std::string Name() const {
    return to > 0 ? std::to_string(from) + "-" + std::to_string(to) : std::to_string(from) + "+";
  }
};
// Bands must stay in rising order without gaps or overlaps: Add tests each one separately, so an
// overlap would count a player twice and a gap would lose one. The report keeps this order, and
// the plot stacks and shades by it.
const std::vector<Band> kBands = {{1, 5}, {6, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 0}};

// Rounds to the nearest multiple of unit: 12.34 with unit 0.1 becomes 12.3.
double Round(double v, double unit = 0.01) { return std::round(v / unit) * unit; }

// A fraction, not a percentage, to three decimals: 1 of 3 is 0.333. An empty whole gives 0 instead
// of a division by zero.
double Share(double part, double whole) { return whole > 0 ? Round(part / whole, 0.001) : 0; }

Json WheelJson(const WheelTally& w) {
  return {{"spins", w.spins},
          {"charged", Round(w.charged, 1)},
          {"paid", Round(w.paid, 1)},
          {"net", Round(w.paid - w.charged, 1)}};
}

// The format must take exactly one double.
std::string Number(double v, const char* format = "%.1f") {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// Adds into what is already there; a kind met for the first time starts from a zeroed tally. It
// serves both steps, players into a day and days into the run.
void AddWheels(const std::map<std::string, WheelTally>& from, std::map<std::string, WheelTally>& into) {
  for (const auto& [kind, w] : from) {
    WheelTally& sum = into[kind];
    sum.spins += w.spins;
    sum.charged += w.charged;
    sum.paid += w.paid;
  }
}

Json WheelsJson(const std::map<std::string, WheelTally>& wheels) {
  // Made an object up front, so that no spins gives {} and not null.
  Json out = Json::object();
  for (const auto& [kind, w] : wheels) out[kind] = WheelJson(w);
  return out;
}

// One day of the report: every player's tally of that day added up.
struct DaySums {
  std::vector<int> inBand = std::vector<int>(kBands.size(), 0);  // players by saved level at the day's end
  CashFlow cash;
  double sessions = 0, plays = 0, wins = 0, interstitials = 0, rewarded = 0;
  int stuck = 0;               // players who gained no level
  std::map<int, int> stuckAt;  // level -> players stuck there
  std::map<std::string, WheelTally> wheels;

  // Called once for each player who has a tally for this day.
  void Add(const DayTally& day) {
    for (size_t b = 0; b < kBands.size(); ++b)
      if (day.levelAtEnd >= kBands[b].from && (kBands[b].to == 0 || day.levelAtEnd <= kBands[b].to)) ++inBand[b];
    cash.levels += day.cash.levels;
    cash.wheel += day.cash.wheel;
    cash.achievements += day.cash.achievements;
    cash.shop += day.cash.shop;
    cash.wheelSpent += day.cash.wheelSpent;
    sessions += day.sessions;
    plays += day.plays;
    wins += day.wins;
    interstitials += day.interstitials;
    rewarded += day.rewarded;
    // Compares the saved level at both ends of the day, so a player who played and won without
    // moving it counts as stuck too.
    if (day.levelAtEnd == day.levelAtStart) {
      ++stuck;
      ++stuckAt[day.levelAtEnd];
    }
    AddWheels(day.wheels, wheels);
  }

  // players is the number in the whole run, not the number added to this day, so a player with
  // fewer days still counts in the averages and shares.
  Json ToJson(int dayNumber, double players) const {
    Json bands = Json::object();
    for (size_t b = 0; b < kBands.size(); ++b) bands[kBands[b].Name()] = Share(inBand[b], players);
    Json at = Json::object();
    // The map is sorted by number and the JSON keeps insertion order, so level 9 comes before
    // level 10 although the keys are text.
    for (const auto& [level, count] : stuckAt) at[std::to_string(level)] = count;
    // At least 1, so a run without players gives zeros.
    const double n = std::max(players, 1.0);
    auto perPlayer = [n](double v) { return Round(v / n, 0.1); };
    // Divides by the day's sessions of all players together, so those who play more weigh more; a
    // day without sessions gives 0.
    auto perSession = [this](double v) { return sessions > 0 ? Round(v / sessions, 0.001) : 0; };
    return {{"day", dayNumber},
            {"players_in_level_band", bands},
            {"cash_per_player",
             {{"earned",
               {{"levels", perPlayer(cash.levels)},
                {"wheel", perPlayer(cash.wheel)},
                {"achievements", perPlayer(cash.achievements)}}},
              {"spent", {{"shop", perPlayer(cash.shop)}, {"wheel", perPlayer(cash.wheelSpent)}}}}},
            {"sessions_per_player", Round(sessions / n)},
            {"levels_played_per_player", Round(plays / n)},
            {"levels_won_per_player", Round(wins / n)},
            {"interstitials_per_session", perSession(interstitials)},
            {"rewarded_per_session", perSession(rewarded)},
            {"stuck", {{"players", stuck}, {"share", Share(stuck, players)}, {"at_level", at}}},
            {"wheels", WheelsJson(wheels)}};
  }
};

// The share of players who bought a look, and the median day of their first.
Json FirstLookJson(const std::vector<PlayerTally>& tallies) {
  std::vector<int> firstLook;
  for (const PlayerTally& t : tallies)
    if (t.firstLookDay) firstLook.push_back(*t.firstLookDay);
  std::sort(firstLook.begin(), firstLook.end());
  // The share is taken over all players, the median over the buyers only. With an even count the
  // lower middle is used, so the median is always a day that occurred: 2, 3, 5, 9 gives index 1,
  // day 3. Without buyers it is null, which EconomyText leaves out.
  return {{"bought_share", Share(static_cast<double>(firstLook.size()), static_cast<double>(tallies.size()))},
          {"median_day", firstLook.empty() ? Json() : Json(firstLook[(firstLook.size() - 1) / 2])}};
}

}  // namespace

// Takes the tallies by value so that it can sort its own copy.
Json EconomyReport(std::vector<PlayerTally> tallies, int days) {
  // Floating-point sums can depend on the order of adding, so a fixed order by index keeps the
  // report the same however the tallies arrive.
  std::sort(tallies.begin(), tallies.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  const double players = static_cast<double>(tallies.size());
  Json perDay = Json::array();
  std::map<std::string, WheelTally> runWheels;
  for (int d = 0; d < days; ++d) {
    DaySums sums;
    for (const PlayerTally& t : tallies)
      if (d < static_cast<int>(t.days.size())) sums.Add(t.days[static_cast<size_t>(d)]);
    // Adds the unrounded sums, so the run's totals can differ slightly from the sum of the rounded
    // days.
    AddWheels(sums.wheels, runWheels);
    perDay.push_back(sums.ToJson(d + 1, players));
  }
  return {{"players", tallies.size()},
          {"by_day", perDay},
          {"wheels", WheelsJson(runWheels)},
          {"first_look", FirstLookJson(tallies)}};
}

// Expects the layout EconomyReport builds: a key renamed there must be renamed here too.
std::string EconomyText(const Json& r) {
  std::ostringstream out;
  for (const Json& d : r["by_day"]) {
    out << "day " << d["day"].get<int>() << ": players at levels";
    for (auto it = d["players_in_level_band"].begin(); it != d["players_in_level_band"].end(); ++it)
      out << " " << it.key() << " " << Number(it.value().get<double>() * 100, "%.0f") << "%";
    out << "\n";
    const Json& e = d["cash_per_player"]["earned"];
    const Json& s = d["cash_per_player"]["spent"];
    out << "  Cash a player: earned " << Number(e["levels"]) << " from levels, " << Number(e["wheel"])
        << " from wheels, " << Number(e["achievements"]) << " from achievements; spent " << Number(s["shop"])
        << " in the shop, " << Number(s["wheel"]) << " on wheels\n";
    out << "  a player: " << Number(d["sessions_per_player"], "%.2f") << " sessions, "
        << Number(d["levels_played_per_player"], "%.2f") << " levels played, "
        << Number(d["levels_won_per_player"], "%.2f")
        << " won; a session: " << Number(d["interstitials_per_session"], "%.3f") << " interstitials, "
        << Number(d["rewarded_per_session"], "%.3f") << " rewarded ads\n";
    const Json& st = d["stuck"];
    out << "  stuck (no level gained): " << st["players"].get<int>() << " players ("
        << Number(st["share"].get<double>() * 100, "%.0f") << "%)";
    // The first level brings the words "at level", later ones only a comma: ", at level 7 x3, 9
    // x1". With nobody stuck the line ends after the percentage.
    bool first = true;
    for (auto it = st["at_level"].begin(); it != st["at_level"].end(); ++it) {
      out << (first ? ", at level " : ", ") << it.key() << " x" << it.value().get<int>();
      first = false;
    }
    out << "\n";
  }
  out << "wheels over the run:";
  if (r["wheels"].empty()) out << " none spun";
  // Kinds come in alphabetical order from the map behind them; %+.0f prints the sign of a gain as
  // well.
  for (auto it = r["wheels"].begin(); it != r["wheels"].end(); ++it)
    out << "\n  " << it.key() << ": " << it.value()["spins"].get<int>() << " spins, charged "
        << Number(it.value()["charged"], "%.0f") << ", paid " << Number(it.value()["paid"], "%.0f") << " (net "
        << Number(it.value()["net"], "%+.0f") << ")";
  out << "\n";
  const Json& look = r["first_look"];
  out << "first look bought by " << Number(look["bought_share"].get<double>() * 100, "%.0f") << "% of players";
  if (!look["median_day"].is_null()) out << ", median day " << look["median_day"].get<int>();
  out << "\n";
  return out.str();
}

}  // namespace strikeline::app
