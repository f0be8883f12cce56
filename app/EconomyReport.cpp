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
  int from, to;
  std::string Name() const {
    return to > 0 ? std::to_string(from) + "-" + std::to_string(to) : std::to_string(from) + "+";
  }
};
const std::vector<Band> kBands = {{1, 5}, {6, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 0}};

double Round(double v, double unit = 0.01) { return std::round(v / unit) * unit; }

double Share(double part, double whole) { return whole > 0 ? Round(part / whole, 0.001) : 0; }

Json WheelJson(const WheelTally& w) {
  return {{"spins", w.spins},
          {"charged", Round(w.charged, 1)},
          {"paid", Round(w.paid, 1)},
          {"net", Round(w.paid - w.charged, 1)}};
}

std::string Number(double v, const char* format = "%.1f") {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

}  // namespace

Json EconomyReport(std::vector<PlayerTally> tallies, int days) {
  std::sort(tallies.begin(), tallies.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  const double players = static_cast<double>(tallies.size());
  Json perDay = Json::array();
  std::map<std::string, WheelTally> runWheels;
  for (int d = 0; d < days; ++d) {
    std::vector<int> inBand(kBands.size(), 0);
    CashFlow cash;
    double sessions = 0, plays = 0, wins = 0, inters = 0, rewarded = 0;
    int stuck = 0;
    std::map<int, int> stuckAt;
    std::map<std::string, WheelTally> wheels;
    for (const PlayerTally& t : tallies) {
      if (d >= static_cast<int>(t.days.size())) continue;
      const DayTally& day = t.days[static_cast<size_t>(d)];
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
      inters += day.interstitials;
      rewarded += day.rewarded;
      if (day.levelAtEnd == day.levelAtStart) {
        ++stuck;
        ++stuckAt[day.levelAtEnd];
      }
      for (const auto& [kind, w] : day.wheels) {
        for (auto* into : {&wheels[kind], &runWheels[kind]}) {
          into->spins += w.spins;
          into->charged += w.charged;
          into->paid += w.paid;
        }
      }
    }
    Json bands = Json::object();
    for (size_t b = 0; b < kBands.size(); ++b) bands[kBands[b].Name()] = Share(inBand[b], players);
    Json at = Json::object();
    for (const auto& [level, n] : stuckAt) at[std::to_string(level)] = n;
    Json wheelJson = Json::object();
    for (const auto& [kind, w] : wheels) wheelJson[kind] = WheelJson(w);
    const double n = std::max(players, 1.0);
    perDay.push_back({{"day", d + 1},
                      {"players_in_level_band", bands},
                      {"cash_per_player",
                       {{"earned",
                         {{"levels", Round(cash.levels / n, 0.1)},
                          {"wheel", Round(cash.wheel / n, 0.1)},
                          {"achievements", Round(cash.achievements / n, 0.1)}}},
                        {"spent", {{"shop", Round(cash.shop / n, 0.1)}, {"wheel", Round(cash.wheelSpent / n, 0.1)}}}}},
                      {"sessions_per_player", Round(sessions / n)},
                      {"levels_played_per_player", Round(plays / n)},
                      {"levels_won_per_player", Round(wins / n)},
                      {"interstitials_per_session", sessions > 0 ? Round(inters / sessions, 0.001) : 0},
                      {"rewarded_per_session", sessions > 0 ? Round(rewarded / sessions, 0.001) : 0},
                      {"stuck", {{"players", stuck}, {"share", Share(stuck, players)}, {"at_level", at}}},
                      {"wheels", wheelJson}});
  }
  std::vector<int> firstLook;
  for (const PlayerTally& t : tallies)
    if (t.firstLookDay) firstLook.push_back(*t.firstLookDay);
  std::sort(firstLook.begin(), firstLook.end());
  Json wheels = Json::object();
  for (const auto& [kind, w] : runWheels) wheels[kind] = WheelJson(w);
  return {{"players", tallies.size()},
          {"by_day", perDay},
          {"wheels", wheels},
          {"first_look",
           {{"bought_share", Share(static_cast<double>(firstLook.size()), players)},
            {"median_day", firstLook.empty() ? Json() : Json(firstLook[(firstLook.size() - 1) / 2])}}}};
}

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
    bool first = true;
    for (auto it = st["at_level"].begin(); it != st["at_level"].end(); ++it) {
      out << (first ? ", at level " : ", ") << it.key() << " x" << it.value().get<int>();
      first = false;
    }
    out << "\n";
  }
  out << "wheels over the run:";
  if (r["wheels"].empty()) out << " none spun";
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
