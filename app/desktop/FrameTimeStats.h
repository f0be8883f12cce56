// What a frame costs: the process's CPU time over the whole frame (every
// thread: a software renderer rasterises on worker threads, mostly at the
// swap), the interval between frames, and the main thread's wall time split
// into simulation (the runtime's step) and draw submission (building and
// issuing the frame's GL calls, before the swap).
#pragma once

#include <iosfwd>
#include <vector>

namespace strikeline::desktop {

struct TimeSummary {
  double mean = 0;  // milliseconds
  double p95 = 0;   // milliseconds, nearest rank
};
TimeSummary Summarize(std::vector<double> millis);

// CPU time the whole process has used so far, in milliseconds.
double ProcessCpuMs();

class FrameTimeStats {
 public:
  // One frame: its main-thread simulation and draw times, and, over the whole
  // frame (swap and pacing included), the process's CPU time and the wall time.
  void Add(double simulationMs, double drawMs, double processCpuMs, double intervalMs);
  int frames() const { return static_cast<int>(simulation_.size()); }
  TimeSummary Simulation() const { return Summarize(simulation_); }
  TimeSummary Draw() const { return Summarize(draw_); }
  TimeSummary Total() const;
  TimeSummary ProcessCpu() const { return Summarize(cpu_); }
  TimeSummary Interval() const { return Summarize(interval_); }
  // The report lines printed by --report (the process CPU also over the second half of the frames).
  void Print(std::ostream& out, int width, int height) const;

 private:
  std::vector<double> simulation_;
  std::vector<double> draw_;
  std::vector<double> cpu_;
  std::vector<double> interval_;
};

}  // namespace strikeline::desktop
