// CPU time per frame, split into simulation (the runtime's step) and draw
// submission (building and issuing the frame's GL calls, before the swap).
#pragma once

#include <iosfwd>
#include <vector>

namespace strikeline::desktop {

struct TimeSummary {
  double mean = 0;  // milliseconds
  double p95 = 0;   // milliseconds, nearest rank
};
TimeSummary Summarize(std::vector<double> millis);

class FrameTimeStats {
 public:
  void Add(double simulationMs, double drawMs);
  int frames() const { return static_cast<int>(simulation_.size()); }
  TimeSummary Simulation() const { return Summarize(simulation_); }
  TimeSummary Draw() const { return Summarize(draw_); }
  TimeSummary Total() const;
  // The report lines printed by --report.
  void Print(std::ostream& out, int width, int height) const;

 private:
  std::vector<double> simulation_;
  std::vector<double> draw_;
};

}  // namespace strikeline::desktop
