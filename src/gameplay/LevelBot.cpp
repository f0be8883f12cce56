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

// The aims around one that clear at a touch and let-go.
struct Window {
  double width = 0;  // s of aim that clear, added up
  // The longest run of clearing aims, its first and last and their middle.
  std::optional<float> from, to, centre;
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

  // The aims within 0.3 s of `turn`'s, by 0.02 s, that clear the level in
  // one turn at its touch and let-go.
  Window WindowAround(const TurnScript& turn) {
    constexpr int kReach = 15;
    constexpr float kStep = 0.02f;
    Window w;
    int bestLength = 0, runLength = 0;
    float bestDistance = 0;
    for (int a = -kReach; a <= kReach + 1; ++a) {
      const float aim = turn.aim + kStep * static_cast<float>(a);
      const bool clears = a <= kReach && aim >= 0 && Try({}, {aim, turn.down, turn.up}).cleared;
      if (clears) {
        w.width += kStep;
        ++runLength;
        continue;
      }
      if (runLength > 0) {
        // The longest run; of two as long, the one nearer the turn's aim.
        const int from = a - runLength;
        const float distance = std::fabs(static_cast<float>(from + a - 1) * 0.5f) * kStep;
        if (runLength > bestLength || (runLength == bestLength && distance < bestDistance)) {
          bestLength = runLength;
          bestDistance = distance;
          w.from = Round(turn.aim + kStep * static_cast<float>(from));
          w.to = Round(turn.aim + kStep * static_cast<float>(a - 1));
        }
      }
      runLength = 0;
    }
    if (bestLength > 0) w.centre = Round((*w.from + *w.to) / 2);
    return w;
  }

  // The last let-go after `from` (which launches) that still launches `turn`'s
  // aim: by 0.05 s to the first that does not, then halved down to 2 ms.
  std::optional<float> LastLaunch(const TurnScript& turn, float from) {
    auto launches = [&](float up) { return Try({}, {turn.aim, turn.down, up}).launched; };
    float low = from, high = from;
    for (int k = 0; k < 40 && launches(high); ++k) low = high, high = Round(high + 0.05);
    if (low == high) return std::nullopt;
    while (high - low > 0.0025f) {
      const float middle = Round((low + high) / 2);
      (launches(middle) ? low : high) = middle;
    }
    return low;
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

namespace {

// The turns of `search`'s level, each the best for what the turns before
// left, until the level ends or the turns run out.
void PlayBestTurns(Search& search, const Timing& timing, Solution& s, std::vector<TurnScript>& plan) {
  for (;;) {
    auto [turn, outcome] = search.BestTurn(plan, timing);
    plan.push_back(turn);
    const PlayReport& r = outcome.report;
    if (r.result != "unfinished" || r.turns.size() < plan.size()) {
      s.cleared = r.result == "win";
      s.stars = r.stars;
      s.turnsUsed = static_cast<int>(r.turns.size());
      plan.resize(r.turns.size());
      return;
    }
  }
}

// A first turn that clears, moved to the middle of the aims that clear at its
// let-go (or, should the middle itself not clear, the middle aim tried).
void CentreStrike(Search& search, Solution& s, TurnScript& strike) {
  const Window w = search.WindowAround(strike);
  if (!w.centre) return;
  const float middle = Search::Round(*w.from + 0.02f * std::round((*w.to - *w.from) / 0.04f));
  for (float aim : {*w.centre, middle}) {
    Outcome o = search.Try({}, {aim, strike.down, strike.up});
    if (!o.cleared) continue;
    strike.aim = aim;
    s.stars = o.report.stars;
    return;
  }
}

}  // namespace

Solution Solve(int level, const Trial& trial) {
  Search search(level, trial);
  Solution s;
  s.level = level;
  if (const std::optional<Timing> timing = search.FindTiming()) {
    std::vector<TurnScript> plan;
    PlayBestTurns(search, *timing, s, plan);
    if (s.cleared && plan.size() == 1) CentreStrike(search, s, plan.front());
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

namespace {

bool NearLetGo(float letGo, float own) { return std::fabs(letGo - own) <= 0.1f + 1e-4f; }

// The share of the map's cells within 0.1 s of the bot's let-go (`own`) that
// clear: 5 let-goes by 17 aims (a let-go before the touch counts as not clearing).
double ClearShare(const SweetSpotMap& map, float own) {
  int cleared = 0;
  for (size_t r = 0; r < map.letGos.size(); ++r)
    if (NearLetGo(map.letGos[r], own))
      cleared += static_cast<int>(std::count(map.pins[r].begin(), map.pins[r].end(), 0));
  return static_cast<double>(cleared) / static_cast<double>(5 * map.aims.size());
}

// The strike window at each let-go of the map where an aim clears (and the
// bot's own); the widest counts, the let-go nearest the bot's on a tie. Then
// the held-too-long edge at its aim.
void MeasureWindow(Difficulty& d, const TurnScript& first, Search& search) {
  const SweetSpotMap& map = d.map;
  std::vector<size_t> order(map.letGos.size());
  for (size_t r = 0; r < order.size(); ++r) order[r] = r;
  std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    return std::fabs(map.letGos[x] - *first.up) < std::fabs(map.letGos[y] - *first.up);
  });
  bool measured = false;
  for (size_t r : order) {
    const bool own = std::fabs(map.letGos[r] - *first.up) < 1e-4;
    if (!own && std::count(map.pins[r].begin(), map.pins[r].end(), 0) == 0) continue;
    const Window w = search.WindowAround({first.aim, first.down, map.letGos[r]});
    if (!measured || w.width > d.strikeWindow) {
      d.strikeWindow = w.width;
      d.strikeLetGo = map.letGos[r];
      d.strikeAim = w.centre;
    }
    measured = true;
  }
  if (d.strikeAim) d.heldTooLongAt = search.LastLaunch({*d.strikeAim, first.down, d.strikeLetGo}, d.strikeLetGo);
}

// Second turns after first turns that leave pins: up to four of the map's
// cells near the bot's let-go, spread from the fewest pins left to the most,
// each followed by aims 0.30-0.70 s by 0.05 at the bot's let-go and 0.05 s
// either side.
void MeasureSecondTurns(Difficulty& d, const TurnScript& first, const Trial& trial) {
  constexpr size_t kFirsts = 4;
  const SweetSpotMap& map = d.map;
  struct Cell {
    int pins;
    TurnScript turn;
  };
  std::vector<Cell> leaving;
  for (size_t r = 0; r < map.letGos.size(); ++r)
    for (size_t c = 0; c < map.aims.size() && NearLetGo(map.letGos[r], *first.up); ++c)
      if (map.pins[r][c] > 0) leaving.push_back({map.pins[r][c], {map.aims[c], first.down, map.letGos[r]}});
  if (leaving.empty()) return;
  std::stable_sort(leaving.begin(), leaving.end(), [](const Cell& x, const Cell& y) { return x.pins < y.pins; });
  const size_t firsts = std::min(kFirsts, leaving.size());
  std::vector<TurnScript> seconds;
  for (double late : {-0.05, 0.0, 0.05})
    for (int a = 0; a <= 8; ++a) seconds.push_back(Parse(Format({0.30f + 0.05f * a, first.down, *first.up + late})));
  int cleared = 0;
  for (size_t i = 0; i < firsts; ++i) {
    const TurnScript& opening = leaving[firsts == 1 ? 0 : i * (leaving.size() - 1) / (firsts - 1)].turn;
    for (const TurnScript& second : seconds) cleared += trial(d.level, {opening, second}).result == "win" ? 1 : 0;
  }
  d.secondTurnFirsts = static_cast<int>(firsts);
  d.secondTurnCells = static_cast<int>(seconds.size());
  d.secondTurnShare = static_cast<double>(cleared) / static_cast<double>(firsts * seconds.size());
}

// A player whose every aim is off by `err`: on each turn the bot's best
// turn for the pins still standing (the first turn: the bot's own), played
// that far early or late, by turns. The first turn is tried early and late
// and a frame of the sweep either side of `err` (a finger is never off by
// exactly one time), so a single lucky or unlucky bounce does not decide.
std::vector<std::pair<double, double>> StarsByAimError(int level, const TurnScript& first, const Trial& trial,
                                                       Search& search) {
  std::optional<Timing> timing;
  bool timed = false;
  auto shaky = [&](float off) {
    std::vector<TurnScript> plan{Parse(Format({first.aim + off, first.down, first.up}))};
    for (;;) {
      const PlayReport r = trial(level, plan);
      if (r.result != "unfinished" || r.turns.size() < plan.size()) return r.stars;
      if (!timed) timing = search.FindTiming(), timed = true;
      if (!timing) return r.stars;
      off = -off;
      TurnScript next = search.BestTurn(plan, *timing).first;
      next.aim = Search::Round(next.aim + off);
      plan.push_back(next);
    }
  };
  std::vector<std::pair<double, double>> byError;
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
    byError.emplace_back(err, stars / static_cast<double>(offsets.size()));
  }
  return byError;
}

}  // namespace

Difficulty Measure(const Solution& best, const Trial& trial) {
  Difficulty d;
  d.level = best.level;
  d.bestStars = best.stars;
  d.map = Map(best, trial);
  d.samples = d.map.samples;
  if (d.map.letGos.empty()) return d;
  // Every trial from here on is one of the samples.
  const Trial counted = [&](int level, const std::vector<TurnScript>& plan) {
    ++d.samples;
    return trial(level, plan);
  };
  const TurnScript first = Parse(best.plan.front());
  Search search(best.level, counted, *first.down);
  d.clearFraction = ClearShare(d.map, *first.up);
  MeasureWindow(d, first, search);
  MeasureSecondTurns(d, first, counted);
  d.starsByAimError = StarsByAimError(best.level, first, counted, search);
  return d;
}

}  // namespace LevelBot
