// What each pass of a frame costs, for --report. On the frames it samples the
// renderer waits for the GL to finish (glFinish) at the end of every pass, so
// the CPU a software renderer spends rasterising on its worker threads is
// charged to the pass that asked for it. The waits change the frame's shape,
// so only a few frames are sampled and the rest run as they would.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace strikeline::desktop {

class PassTimes {
 public:
  // Marks the start of a sampled frame (everything before it finished).
  void Begin();
  // The pass that ran since the last mark: waits for it, then charges it the
  // process CPU time (every thread) and the wall time it took, in ms.
  void End(const std::string& pass);
  int frames() const { return frames_; }
  // "passes over N sampled frames" and one line per pass, in the order first met.
  void Print(std::ostream& out) const;

 private:
  struct Pass {
    std::string name;
    double cpuMs = 0, wallMs = 0;  // summed over the frames that drew it
    int drawn = 0;                 // sampled frames that ran it
  };
  Pass& Find(const std::string& name);
  std::vector<Pass> passes_;
  int frames_ = 0;
  double cpuMark_ = 0, wallMark_ = 0;
};

}  // namespace strikeline::desktop
