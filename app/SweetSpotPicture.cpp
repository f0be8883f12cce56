/*
 * Draws a map of pin counts as a grid of coloured cells and saves it as a PNG. WriteMapPng sizes
 * the canvas from the map's two axes, writes the column labels, then works row by row through
 * label, cells and frame, and saves last. CellColour picks each cell's fill from its count.
 */
#include "SweetSpotPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "PngCanvas.h"

namespace strikeline::app {

namespace {

constexpr int kCellWidth = 34, kCellHeight = 22;  // px
constexpr int kLabelWidth = 60, kHeaderHeight = 22;

// Green for a clear, then yellow through red as the share of pins left grows.
Rgb CellColour(int pins, int total) {
  if (pins < 0) return {90, 90, 96};
  if (pins == 0) return {40, 170, 70};
  // With 5 of 10 pins left the share is 0.5, which gives green 132 and blue 45. A total of 0
  // counts as a full share, so nothing is divided by it.
  const double share = total > 0 ? std::min(1.0, static_cast<double>(pins) / total) : 1.0;
  return {235, static_cast<uint8_t>(215 - 165 * share), static_cast<uint8_t>(60 - 30 * share)};
}

}  // namespace

void WriteMapPng(const std::string& path, const LevelBot::SweetSpotMap& map, const LevelBot::Solution& best) {
  const int columns = static_cast<int>(map.aims.size()), rows = static_cast<int>(map.letGos.size());
  Canvas canvas(kLabelWidth + columns * kCellWidth, kHeaderHeight + rows * kCellHeight);
  const Rgb ink{30, 30, 34};
  char text[32];
  for (int c = 0; c < columns; ++c) {
    std::snprintf(text, sizeof text, "%.0f", map.aims[static_cast<size_t>(c)] * 1000);
    canvas.Text(text, kLabelWidth + c * kCellWidth, 0, kCellWidth, kHeaderHeight, ink);
  }
  const TurnScript first = best.plan.empty() ? TurnScript{} : LevelBot::Parse(best.plan.front());
  for (int r = 0; r < rows; ++r) {
    const int y = kHeaderHeight + r * kCellHeight;
    std::snprintf(text, sizeof text, "%.2f", map.letGos[static_cast<size_t>(r)]);
    canvas.Text(text, 0, y, kLabelWidth, kCellHeight, ink);
    for (int c = 0; c < columns; ++c) {
      // The outer index is the let-go and the inner one the aim, so `pins` needs a row for each
      // let-go.
      const int pins = map.pins[static_cast<size_t>(r)][static_cast<size_t>(c)];
      const int x = kLabelWidth + c * kCellWidth;
      canvas.Fill(x + 1, y + 1, kCellWidth - 2, kCellHeight - 2, CellColour(pins, map.pinsTotal));
      if (pins > 0) canvas.Text(std::to_string(pins), x, y, kCellWidth, kCellHeight, ink);
    }
    // Matched within 0.0001 because both are floating-point values; a plan without a let-go frames
    // no row.
    if (first.up && std::fabs(*first.up - map.letGos[static_cast<size_t>(r)]) < 1e-4)
      canvas.Frame(kLabelWidth, y, columns * kCellWidth, kCellHeight, ink);
  }
  canvas.Write(path);
}

}  // namespace strikeline::app
