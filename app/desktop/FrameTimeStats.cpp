/*
 * Collects four time samples per frame in parallel lists and reduces them to a mean and a 95th
 * percentile on demand. Add grows all four lists together, so an index means the same frame in
 * each, which Total and the frame count rely on. An empty list summarises to zeros.
 */
#include "app/desktop/FrameTimeStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>
#include <ostream>

namespace strikeline::desktop {

TimeSummary Summarize(std::vector<double> millis) {
  if (millis.empty()) return {};
  TimeSummary s;
  s.mean = std::accumulate(millis.begin(), millis.end(), 0.0) / static_cast<double>(millis.size());
  std::sort(millis.begin(), millis.end());
  // Nearest rank, counted from 1: 30 samples give ceil(28.5) = 29, so index 28; with 10 samples it
  // is the slowest one.
  const auto rank = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(millis.size())));
  s.p95 = millis[std::max<size_t>(rank, 1) - 1];
  return s;
}

double ProcessCpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void FrameTimeStats::Add(double simulationMs, double drawMs, double processCpuMs, double intervalMs) {
  simulation_.push_back(simulationMs);
  draw_.push_back(drawMs);
  cpu_.push_back(processCpuMs);
  interval_.push_back(intervalMs);
}

TimeSummary FrameTimeStats::Total() const {
  std::vector<double> total(simulation_.size());
  // Summed frame by frame first, since the percentile of a sum is not the sum of the percentiles.
  for (size_t i = 0; i < total.size(); ++i) total[i] = simulation_[i] + draw_[i];
  return Summarize(std::move(total));
}

void FrameTimeStats::Print(std::ostream& out, int width, int height) const {
  auto line = [&](const char* what, TimeSummary s) {
    out << fmt::format("{:<16} mean {:7.3f} ms   p95 {:7.3f} ms\n", what, s.mean, s.p95);
  };
  const TimeSummary interval = Interval();
  out << fmt::format("frame time over {} frames at {}x{}\n", frames(), width, height);
  line("process CPU", ProcessCpu());  // every thread of the process, per frame
  // A long run's second half is past its start (the boot, a scene load): its steady cost.
  line("  second half", Summarize({cpu_.begin() + static_cast<std::ptrdiff_t>(cpu_.size() / 2), cpu_.end()}));
  // A mean of 20 ms prints 50.0 frames/s; a zero mean, as with no frames, prints 0.0 instead of
  // dividing.
  out << fmt::format("{:<16} mean {:7.3f} ms   p95 {:7.3f} ms   ({:.1f} frames/s)\n", "frame interval", interval.mean,
                     interval.p95, interval.mean > 0 ? 1000.0 / interval.mean : 0.0);
  out << "main thread, wall time per frame:\n";
  line("simulation", Simulation());
  line("draw submission", Draw());
  line("total", Total());
}

}  // namespace strikeline::desktop
