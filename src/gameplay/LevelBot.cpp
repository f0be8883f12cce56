#include "gameplay/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

namespace LevelBot {

namespace {

constexpr float kStraightAim = 0.5f;  // the pointer passes the middle half way through its first sweep
constexpr float kFrame = 1.0f / 60;   // the pointer's sweep moves once a frame
// Where the touch is looked for: from this long after Play, in these steps, up to the last.
constexpr double kFirstDown = 0.40, kDownStep = 0.15, kLastDown = 4.0;
constexpr double kProbeHold = 0.05;  // the first let-go, just after the touch
// Let-goes that lie past the tap zone's middle (where the scale starts to grow
// again), the latest first: the two latest that launch give the line.
constexpr double kLongHolds[] = {0.45, 0.3, 0.6, 0.2};
// Aims of the coarse grid, the middle first (an early clear ends the search).
constexpr float kAims[] = {0.50f, 0.45f, 0.55f, 0.40f, 0.60f, 0.35f, 0.65f, 0.30f,
                           0.70f, 0.22f, 0.78f, 0.14f, 0.86f, 0.06f, 0.94f};
constexpr double kScales[] = {1.15, 0.95, 1.30};
// Later turns have fewer pins, and every trial replays the turns before.
constexpr size_t kLaterAims = 11;
constexpr size_t kLaterScales = 2;

struct Outcome {
  int pins = 1 << 20;  // standing at the end of the searched turn
  bool cleared = false;
  bool launched = false;
  std::optional<float> scale;
  PlayReport report;
};

// How the let-go moves the launch scale: a line through two trials.
struct Timing {
  float down = 0;
  double u0 = 0, s0 = 0, u1 = 0, s1 = 0;
  float UpFor(double scale) const {
    if (s1 == s0) return static_cast<float>(u1);
    const double up = u0 + (scale - s0) * (u1 - u0) / (s1 - s0);
    return static_cast<float>(std::max(up, static_cast<double>(down) + 0.02));
  }
};

class Search {
 public:
  // `knownDown`: a touch known to work on this level, tried first.
  Search(int level, const Trial& trial, double knownDown = 0) : level_(level), trial_(trial), knownDown_(knownDown) {}

  int trials = 0;

  // Plays the prefix and then `turn` as the turn searched.
  Outcome Try(const std::vector<TurnScript>& prefix, const TurnScript& turn) {
    std::vector<TurnScript> plan = prefix;
    plan.push_back(Parse(Format(turn)));
    ++trials;
    Outcome o;
    o.report = trial_(level_, plan);
    const PlayReport& r = o.report;
    if (r.turns.empty()) return o;
    const TurnReport& last = r.turns.back();
    o.pins = last.pinsStanding;
    o.cleared = r.result == "win";
    o.launched = r.turns.size() == plan.size() && last.outcome == "launched";
    o.scale = last.scale;
    return o;
  }

  // Where the tap zone lies in time and how the let-go sets the scale.
  std::optional<Timing> FindTiming() {
    Timing t;
    std::optional<Outcome> probe;
    // From the earliest touch on, whatever level was solved before: a level's
    // plan depends on that level alone, so any order of solving gives it.
    std::vector<double> downs;
    if (knownDown_ > 0) downs.push_back(knownDown_);
    for (double d = kFirstDown; d <= kLastDown + 1e-9; d += kDownStep) downs.push_back(d);
    for (double d : downs) {
      const float down = Round(d);
      Outcome o = Try({}, {kStraightAim, down, Round(d + kProbeHold)});
      if (o.launched && o.scale) {
        t.down = down;
        t.u0 = Round(d + kProbeHold);
        t.s0 = *o.scale;
        probe = o;
        break;
      }
    }
    if (!probe) return std::nullopt;
    std::vector<std::pair<double, double>> points;  // let-go, scale
    for (double hold : kLongHolds) {
      const float up = Round(t.down + hold);
      Outcome o = Try({}, {kStraightAim, t.down, up});
      if (o.launched && o.scale) points.emplace_back(up, *o.scale);
      if (points.size() == 2) break;
    }
    if (points.size() == 2 && points[0].second != points[1].second) {
      if (points[0].first < points[1].first) std::swap(points[0], points[1]);
      t.u1 = points[0].first;
      t.s1 = points[0].second;
      t.u0 = points[1].first;
      t.s0 = points[1].second;
    } else {
      t.u1 = t.u0;
      t.s1 = t.s0;
    }
    return t;
  }

  // The best turn after `prefix`: the fewest pins standing (a clear ends the search).
  std::pair<TurnScript, Outcome> BestTurn(const std::vector<TurnScript>& prefix, const Timing& timing) {
    const bool first = prefix.empty();
    const size_t aims = first ? std::size(kAims) : kLaterAims;
    const size_t scales = first ? std::size(kScales) : kLaterScales;
    TurnScript best;
    Outcome bestOutcome;
    double bestScale = kScales[0];
    struct Tried {
      float aim;
      double scale;
      int pins;
    };
    std::vector<Tried> tried;
    // `up`: a let-go of its own instead of the scale's.
    auto consider = [&](float aim, double scale, std::optional<float> up = std::nullopt) {
      const TurnScript turn{Round(aim), timing.down, Round(up.value_or(timing.UpFor(scale)))};
      Outcome o = Try(prefix, turn);
      tried.push_back({aim, scale, o.pins});
      if (o.cleared || o.pins < bestOutcome.pins) {
        best = turn;
        bestOutcome = std::move(o);
        bestScale = scale;
      }
      return bestOutcome.cleared;
    };
    for (size_t a = 0; a < aims; ++a)
      for (size_t s = 0; s < scales; ++s)
        if (consider(kAims[a], kScales[s])) return {best, bestOutcome};
    // Finer around the two most promising aims: every frame of the sweep
    // between them and their grid neighbours (the pointer moves once a frame).
    std::stable_sort(tried.begin(), tried.end(), [](const Tried& x, const Tried& y) { return x.pins < y.pins; });
    std::vector<Tried> seeds;
    for (const Tried& t : tried)
      if (seeds.size() < 2 && (seeds.empty() || std::fabs(seeds[0].aim - t.aim) > 0.01f)) seeds.push_back(t);
    for (const Tried& seed : seeds)
      for (float frames : {1.0f, -1.0f, 2.0f, -2.0f})
        if (consider(seed.aim + frames * kFrame, seed.scale)) return {best, bestOutcome};
    const double scale = bestScale;
    for (double ds : {0.08, -0.08})
      if (consider(best.aim, scale + ds)) return {best, bestOutcome};
    // Later let-goes than the scale line gives, by 0.05 s, at the two aims and
    // a frame either side: a rack that only falls to a faster run, just short
    // of holding too long.
    const float bestUp = best.up.value_or(timing.UpFor(scale));
    for (float later : {0.05f, 0.10f, 0.15f})
      for (const Tried& seed : seeds)
        for (float frames : {0.0f, 1.0f, -1.0f})
          if (consider(seed.aim + frames * kFrame, seed.scale, bestUp + later)) return {best, bestOutcome};
    return {best, bestOutcome};
  }

  static float Round(double v) { return static_cast<float>(std::round(v * 1000.0) / 1000.0); }

 private:
  int level_;
  const Trial& trial_;
  double knownDown_;
};

}  // namespace

std::string Format(const TurnScript& turn) {
  char buf[96];
  if (turn.down && turn.up)
    std::snprintf(buf, sizeof buf, "%.3f:%.3f:%.3f", turn.aim, *turn.down, *turn.up);
  else if (turn.down)
    std::snprintf(buf, sizeof buf, "%.3f:%.3f", turn.aim, *turn.down);
  else
    std::snprintf(buf, sizeof buf, "%.3f", turn.aim);
  return buf;
}

TurnScript Parse(const std::string& text) {
  // The same reading as sim's: classic-locale numbers split at ':'.
  TurnScript t;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  std::string part;
  int i = 0;
  while (std::getline(in, part, ':')) {
    std::istringstream n(part);
    n.imbue(std::locale::classic());
    double v = 0;
    n >> v;
    const float f = static_cast<float>(v);
    if (i == 0) t.aim = f;
    if (i == 1) t.down = f;
    if (i == 2) t.up = f;
    ++i;
  }
  return t;
}

Solution Solve(int level, const Trial& trial) {
  Search search(level, trial);
  Solution s;
  s.level = level;
  const std::optional<Timing> timing = search.FindTiming();
  if (timing) {
    std::vector<TurnScript> plan;
    for (;;) {
      auto [turn, outcome] = search.BestTurn(plan, *timing);
      plan.push_back(turn);
      const PlayReport& r = outcome.report;
      if (r.result != "unfinished" || r.turns.size() < plan.size()) {
        s.cleared = r.result == "win";
        s.stars = r.stars;
        s.turnsUsed = static_cast<int>(r.turns.size());
        plan.resize(r.turns.size());
        break;
      }
    }
    for (const TurnScript& t : plan) s.plan.push_back(Format(t));
  }
  s.trials = search.trials;
  return s;
}

SweetSpotMap Map(const Solution& best, const Trial& trial) {
  SweetSpotMap m;
  m.level = best.level;
  if (best.plan.empty()) return m;
  const TurnScript first = Parse(best.plan.front());
  if (!first.down || !first.up) return m;
  m.down = *first.down;
  for (int a = 0; a <= 16; ++a) m.aims.push_back(Search::Round(0.30 + 0.025 * a));
  // One let-go, every aim; none before the touch.
  auto row = [&](int k) -> std::optional<std::vector<int>> {
    const float up = Search::Round(*first.up + 0.05 * k);
    if (up <= m.down) return std::nullopt;
    std::vector<int> pins;
    for (float aim : m.aims) {
      ++m.samples;
      const PlayReport r = trial(best.level, {Parse(Format({aim, m.down, up}))});
      m.pinsTotal = std::max(m.pinsTotal, r.pinsTotal);
      const bool launched = !r.turns.empty() && r.turns.front().outcome == "launched";
      pins.push_back(!launched ? -1 : (r.result == "win" ? 0 : r.turns.front().pinsStanding));
    }
    return pins;
  };
  auto launches = [](const std::vector<int>& pins) {
    return std::any_of(pins.begin(), pins.end(), [](int p) { return p >= 0; });
  };
  constexpr int kNear = 2;       // rows within 0.1 s of the bot's let-go
  constexpr int kFarthest = 40;  // 2 s either way: past any release zone
  std::vector<std::pair<int, std::vector<int>>> rows;
  bool earlier = true, later = true;
  for (int k = 0; k <= kFarthest && (earlier || later); ++k)
    for (int sign : {-1, 1}) {
      if (k == 0 && sign < 0) continue;
      bool& going = sign < 0 ? earlier : later;
      if (!going) continue;
      std::optional<std::vector<int>> pins = row(sign * k);
      if (!pins) {
        going = false;
        continue;
      }
      if (k >= kNear && !launches(*pins)) going = false;  // the edge: kept, and no further
      rows.emplace_back(sign * k, std::move(*pins));
    }
  std::sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [k, pins] : rows) {
    m.letGos.push_back(Search::Round(*first.up + 0.05 * k));
    m.pins.push_back(std::move(pins));
  }
  return m;
}

Difficulty Measure(const Solution& best, const Trial& trial) {
  Difficulty d;
  d.level = best.level;
  d.bestStars = best.stars;
  d.map = Map(best, trial);
  d.samples = d.map.samples;
  if (d.map.letGos.empty()) return d;
  const TurnScript first = Parse(best.plan.front());
  const SweetSpotMap& map = d.map;
  // The map's cells within 0.1 s of the bot's let-go: 5 let-goes by 17 aims
  // (a let-go before the touch counts as not clearing).
  int cleared = 0;
  for (size_t r = 0; r < map.letGos.size(); ++r)
    if (std::fabs(map.letGos[r] - *first.up) <= 0.1 + 1e-4)
      cleared += static_cast<int>(std::count(map.pins[r].begin(), map.pins[r].end(), 0));
  d.clearFraction = static_cast<double>(cleared) / static_cast<double>(5 * map.aims.size());
  // The strike window: aims within 0.3 s of the best, by 0.02, at each let-go
  // of the map where an aim clears (and the bot's own); the widest counts, the
  // let-go nearest the bot's on a tie.
  auto window = [&](float up) {
    int inWindow = 0;
    for (int a = -15; a <= 15; ++a) {
      const float aim = first.aim + 0.02f * static_cast<float>(a);
      if (aim < 0) continue;
      ++d.samples;
      if (trial(best.level, {Parse(Format({aim, first.down, up}))}).result == "win") ++inWindow;
    }
    return inWindow * 0.02;
  };
  std::vector<size_t> order(map.letGos.size());
  for (size_t r = 0; r < order.size(); ++r) order[r] = r;
  std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    return std::fabs(map.letGos[x] - *first.up) < std::fabs(map.letGos[y] - *first.up);
  });
  bool measured = false;
  for (size_t r : order) {
    const bool own = std::fabs(map.letGos[r] - *first.up) < 1e-4;
    if (!own && std::count(map.pins[r].begin(), map.pins[r].end(), 0) == 0) continue;
    const double w = window(map.letGos[r]);
    if (!measured || w > d.strikeWindow) d.strikeWindow = w, d.strikeLetGo = map.letGos[r];
    measured = true;
  }
  // A player whose every aim is off by `err`: on each turn the bot's best
  // turn for the pins still standing (the first turn: the bot's own), played
  // that far early or late, by turns. The first turn is tried early and late
  // and a frame of the sweep either side of `err` (a finger is never off by
  // exactly one time), so a single lucky or unlucky bounce does not decide.
  std::optional<Timing> timing;
  bool timed = false;
  Search search(best.level, trial, *first.down);
  auto shaky = [&](float off) {
    std::vector<TurnScript> plan{Parse(Format({first.aim + off, first.down, first.up}))};
    for (;;) {
      ++d.samples;
      const PlayReport r = trial(best.level, plan);
      if (r.result != "unfinished" || r.turns.size() < plan.size()) return r.stars;
      if (!timed) timing = search.FindTiming(), timed = true;
      if (!timing) return r.stars;
      off = -off;
      TurnScript next = search.BestTurn(plan, *timing).first;
      next.aim = Search::Round(next.aim + off);
      plan.push_back(next);
    }
  };
  for (double err : {0.0, 0.05, 0.1, 0.2, 0.3}) {
    std::vector<float> offsets;
    if (err == 0) {
      offsets = {0.0f};
    } else {
      for (double sign : {1.0, -1.0})
        for (double frames : {-1.0, 0.0, 1.0}) offsets.push_back(static_cast<float>(sign * (err + frames * kFrame)));
    }
    double stars = 0;
    for (float off : offsets) stars += shaky(off);
    d.starsByAimError.emplace_back(err, stars / static_cast<double>(offsets.size()));
  }
  d.samples += search.trials;
  return d;
}

}  // namespace LevelBot
