/*
 * Holds measured figures of levels against limits from the settings and returns each broken rule
 * with its name, the levels concerned and a readable message. Check runs four passes over the same
 * list: each level alone, each level against the one before, block against block, and aims shared
 * by too many levels. The passes only append to one output list, so none depends on another and a
 * level can appear several times. Neighbours are compared by position in the list, so the levels
 * must come in ascending order.
 */
#include "gameplay/LevelRules.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace LevelRules {

namespace {

std::string Percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f %%", share * 100);
  return text;
}

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", s);
  return text;
}

std::string Level(int n) { return "level " + std::to_string(n); }

using Out = std::vector<Broken>;

void CheckEach(const std::vector<Figures>& levels, const Settings& s, Out& out) {
  for (const Figures& f : levels) {
    const std::string at = Level(f.level) + ": ";
    if (!f.cleared) out.push_back({"cleared", {f.level}, at + "the bot does not clear it"});
    // The small slack lets a figure that equals its limit pass despite rounding in the last
    // digits; the other limits use it too.
    if (f.window < s.minWindow - 1e-9)
      out.push_back(
          {"window", {f.level}, at + "widest strike window " + Seconds(f.window) + ", under " + Seconds(s.minWindow)});
    // Margin and second-turn share are optional; a level without one is not judged on it.
    if (f.margin && *f.margin < s.minMargin - 1e-9)
      out.push_back({"margin",
                     {f.level},
                     at + "the widest window's let-go lies " + Seconds(*f.margin) + " from holding too long, under " +
                         Seconds(s.minMargin)});
    if (f.secondTurn && *f.secondTurn < s.minSecondTurn - 1e-9)
      out.push_back({"second turn",
                     {f.level},
                     at + Percent(*f.secondTurn) + " of second turns clear after a first that leaves pins, under " +
                         Percent(s.minSecondTurn)});
  }
}

void CheckNeighbours(const std::vector<Figures>& levels, const Settings& s, Out& out) {
  for (size_t i = 1; i < levels.size(); ++i) {
    const Figures& before = levels[i - 1];
    const Figures& now = levels[i];
    // A gap in the numbers, such as 3 followed by 5, leaves the later level without a comparison.
    if (now.level != before.level + 1) continue;
    const std::string shares = Percent(now.share) + " after " + Percent(before.share);
    // An equal share already breaks this rule. breatherEvery must not be zero, as it divides here.
    if (now.level % s.breatherEvery == 0 && now.share <= before.share)
      out.push_back({"breather",
                     {now.level},
                     Level(now.level) + ": a breather that clears no larger share than " + Level(before.level) + " (" +
                         shares + ")"});
    // With maxRise 0.10, a step from 0.30 to 0.40 passes and one to 0.42 is reported. The level
    // after a breather is measured against the breather's share.
    if (now.level % s.breatherEvery != 0 && now.share > before.share + s.maxRise + 1e-9)
      out.push_back({"rise",
                     {now.level},
                     Level(now.level) + ": clears over " + Percent(s.maxRise) + " more than " + Level(before.level) +
                         " (" + shares + ")"});
  }
}

// Blocks of levels 1-10, 11-20, ...: only those measured whole.
void CheckFall(const std::vector<Figures>& levels, const Settings& s, Out& out) {
  struct Sum {
    int count = 0;
    double share = 0, window = 0;
  };
  std::map<int, Sum> blocks;
  for (const Figures& f : levels) {
    // Numbering starts at 1, hence the subtraction: with blocks of ten, level 10 falls in block 0
    // and level 11 in block 1.
    Sum& b = blocks[(f.level - 1) / s.block];
    ++b.count;
    b.share += f.share;
    b.window += f.window;
  }
  // The count test comes first because indexing alone would insert an empty block into the map
  // that is being walked.
  auto whole = [&](int b) { return blocks.count(b) && blocks[b].count == s.block; };
  for (const auto& [b, sum] : blocks) {
    if (!whole(b) || !whole(b - 1)) continue;
    const Sum& before = blocks[b - 1];
    const int from = b * s.block + 1, to = from + s.block - 1;
    const std::string name = "levels " + std::to_string(from) + "-" + std::to_string(to) + ": ";
    std::vector<int> named;
    for (int n = from; n <= to; ++n) named.push_back(n);
    // Sums can stand in for means here, since both blocks are whole and so hold equally many
    // levels.
    if (sum.share > before.share + 1e-9)
      out.push_back({"fall", named,
                     name + "mean share " + Percent(sum.share / s.block) + ", above the ten before (" +
                         Percent(before.share / s.block) + ")"});
    if (sum.window > before.window + 1e-9)
      out.push_back({"fall", named,
                     name + "mean widest window " + Seconds(sum.window / s.block) + ", above the ten before (" +
                         Seconds(before.window / s.block) + ")"});
  }
}

// The aim that strikes on most levels (their windows' middles within reach of
// it), again and again without those levels, while it strikes on too many.
void CheckAims(const std::vector<Figures>& levels, const Settings& s, Out& out) {
  if (static_cast<int>(levels.size()) < s.aimFrom) return;
  // Taken from all levels, even those without an aim, and kept fixed while levels are removed
  // below: a share of 0.4 of 20 levels allows 8, and a ninth is reported.
  const double most = s.maxAimShare * static_cast<double>(levels.size());
  std::vector<const Figures*> left;
  for (const Figures& f : levels)
    if (f.aim) left.push_back(&f);
  for (;;) {
    double bestAim = 0;
    std::vector<int> bestLevels;
    for (const Figures* f : left) {
      // Trying only these aims is enough: any aim can be moved up until the lowest middle it
      // reaches lies on its edge, without losing another. With a reach of 0.05, middles 0.40, 0.45
      // and 0.50 are all found from 0.45.
      const double aim = *f->aim + s.aimReach;  // the highest aim that still reaches this middle
      std::vector<int> reached;
      for (const Figures* g : left)
        if (std::abs(*g->aim - aim) <= s.aimReach + 1e-6) reached.push_back(g->level);
      // Strictly more, so on a tie the aim found first stays.
      if (reached.size() > bestLevels.size()) bestAim = aim, bestLevels = reached;
    }
    // Once no levels are left the count is 0, which ends the loop provided maxAimShare is not
    // negative.
    if (static_cast<double>(bestLevels.size()) <= most) return;
    std::string names;
    for (int n : bestLevels) names += (names.empty() ? "" : ", ") + std::to_string(n);
    char text[160];
    std::snprintf(text, sizeof text, "aim %.3f s (+-%.3f s) strikes on %zu of %zu levels, over %.0f %%: levels ",
                  bestAim, s.aimReach, bestLevels.size(), levels.size(), s.maxAimShare * 100);
    out.push_back({"aim", bestLevels, text + names});
    // Dropping the reported levels is what moves the loop on; otherwise the same aim would win
    // every round.
    left.erase(std::remove_if(left.begin(), left.end(),
                              [&](const Figures* f) {
                                return std::find(bestLevels.begin(), bestLevels.end(), f->level) != bestLevels.end();
                              }),
               left.end());
  }
}

}  // namespace

std::vector<Broken> Check(const std::vector<Figures>& levels, const Settings& settings) {
  Out out;
  CheckEach(levels, settings, out);
  CheckNeighbours(levels, settings, out);
  CheckFall(levels, settings, out);
  CheckAims(levels, settings, out);
  return out;
}

}  // namespace LevelRules
