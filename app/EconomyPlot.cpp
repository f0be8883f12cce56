/*
 * Draws the by_day part of an economy report in two passes over the days: the first finds how far
 * the two Cash scales must reach, the second draws each day's column in the three panels. The
 * scales must be settled before any bar is drawn, because a bar's height is its value over the
 * scale's top. Canvas y grows downward, so a bar standing on a panel's floor starts at the floor
 * minus its height. The keys read here must match the ones EconomyReport writes.
 */
#include "EconomyPlot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "PngCanvas.h"

namespace strikeline::app {

namespace {

constexpr int kLeft = 70, kColumn = 90, kPanel = 240, kGap = 30;  // px
constexpr int kBar = 20;                                          // px

// A round top for a scale: 1, 2 or 5 times a power of ten, at least `v`.
double RoundUp(double v) {
  // The power of ten at or below v, with v raised to at least 1 so the logarithm stays defined:
  // 340 gives p = 100, then 100 and 200 are too small and 500 is returned.
  const double p = std::pow(10, std::floor(std::log10(std::max(v, 1.0))));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= v) return m * p;
  // Reached only if rounding in log10 or pow leaves p a little low.
  return 10 * p;
}

double Sum(const nlohmann::ordered_json& o) {
  double s = 0;
  for (const auto& v : o) s += v.get<double>();
  return s;
}

void Scale(Canvas& canvas, int y, const std::string& top, const std::string& bottom, int columns) {
  const Rgb ink{30, 30, 34}, grey{200, 200, 204};
  canvas.Fill(kLeft, y, columns * kColumn, 1, grey);
  canvas.Fill(kLeft, y + kPanel, columns * kColumn, 1, grey);
  canvas.Text(top, 0, y - 10, kLeft - 6, 20, ink);
  canvas.Text(bottom, 0, y + kPanel - 10, kLeft - 6, 20, ink);
}

}  // namespace

void WriteEconomyPlot(const std::string& path, const nlohmann::ordered_json& report) {
  const nlohmann::ordered_json& days = report["by_day"];
  const int n = static_cast<int>(days.size());
  // An empty report still gets the width of one column.
  Canvas canvas(kLeft + std::max(n, 1) * kColumn + 10, 3 * kPanel + 4 * kGap);
  const Rgb ink{30, 30, 34}, grey{200, 200, 204};
  const Rgb earned{40, 160, 70}, spent{210, 60, 50}, wheel{50, 90, 200};
  // Starting at 1 keeps the divisions below away from zero when no Cash moved.
  double top = 1, net = 1;
  for (const auto& d : days) {
    const auto& cash = d["cash_per_player"];
    top = std::max({top, Sum(cash["earned"]), Sum(cash["spent"])});
    // The sign is dropped because the middle panel runs from -net to +net, with one scale for
    // gains and losses.
    net = std::max(net, std::fabs(cash["earned"]["wheel"].get<double>() - cash["spent"]["wheel"].get<double>()));
  }
  top = RoundUp(top);
  net = RoundUp(net);
  const int y0 = kGap, y1 = y0 + kPanel + kGap, y2 = y1 + kPanel + kGap;
  Scale(canvas, y0, std::to_string(static_cast<long long>(top)), "0", n);
  Scale(canvas, y1, std::to_string(static_cast<long long>(net)), "-" + std::to_string(static_cast<long long>(net)), n);
  canvas.Fill(kLeft, y1 + kPanel / 2, n * kColumn, 1, grey);
  Scale(canvas, y2, "100", "0", n);
  for (int i = 0; i < n; ++i) {
    const auto& d = days[static_cast<size_t>(i)];
    const auto& cash = d["cash_per_player"];
    const int x = kLeft + i * kColumn + 15;
    // Cash a player earned and spent.
    const int e = static_cast<int>(std::lround(Sum(cash["earned"]) / top * kPanel));
    const int s = static_cast<int>(std::lround(Sum(cash["spent"]) / top * kPanel));
    canvas.Fill(x, y0 + kPanel - e, kBar, e, earned);
    canvas.Fill(x + kBar + 4, y0 + kPanel - s, kBar, s, spent);
    // The wheels' net payout a player, from the middle line.
    const double payout = cash["earned"]["wheel"].get<double>() - cash["spent"]["wheel"].get<double>();
    // Half a panel stands for net, so a payout of 250 on a scale of 500 is 60 px.
    const int h = static_cast<int>(std::lround(payout / net * kPanel / 2));
    // A gain starts h above the middle line and a loss starts on it and goes down; the extra pixel
    // leaves a mark for a payout of zero.
    canvas.Fill(x + kBar / 2, h >= 0 ? y1 + kPanel / 2 - h : y1 + kPanel / 2, kBar + 4, std::abs(h) + 1, wheel);
    // The level bands stacked to 100 %, and the share stuck.
    const auto& bands = d["players_in_level_band"];
    const int count = static_cast<int>(bands.size());
    double below = 0;
    int band = 0;
    for (const auto& share : bands) {
      // Six bands step evenly from 235 for the first to 45 for the last; a single band skips the
      // division by count - 1.
      const int shade = 235 - (count > 1 ? band * 190 / (count - 1) : 0);
      // Both edges are rounded from the running sum, not the height by itself, so each band starts
      // on the pixel row where the one below ended, with no gap or overlap.
      const int from = static_cast<int>(std::lround(below * kPanel));
      below += share.get<double>();
      const int to = static_cast<int>(std::lround(below * kPanel));
      canvas.Fill(
          x, y2 + kPanel - to, 2 * kBar, to - from,
          Rgb{static_cast<uint8_t>(shade / 2), static_cast<uint8_t>(shade * 3 / 4), static_cast<uint8_t>(shade)});
      ++band;
    }
    const int stuck = static_cast<int>(std::lround(d["stuck"]["share"].get<double>() * kPanel));
    // At least one pixel high, so a day with nobody stuck still shows its bar.
    canvas.Fill(x + 2 * kBar + 4, y2 + kPanel - stuck, kBar / 2, std::max(stuck, 1), ink);
    for (int y : {y0, y1, y2})
      canvas.Text(std::to_string(i + 1), kLeft + i * kColumn, y + kPanel + 4, kColumn, 20, ink);
  }
  canvas.Write(path);
}

}  // namespace strikeline::app
