/*
 * Adds up CPU and wall time per named pass between marks. Begin sets the first mark of a frame;
 * each End charges the time since the last mark and moves it, so passes must end in the order they
 * run.
 */
#include "app/desktop/PassTimes.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>

#include "app/desktop/FrameTimeStats.h"
#include "app/desktop/Gl.h"

namespace strikeline::desktop {
namespace {
double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void PassTimes::Begin() {
  glFinish();
  ++frames_;
  cpuMark_ = ProcessCpuMs();
  wallMark_ = WallMs();
}

void PassTimes::End(const std::string& pass) {
  glFinish();
  const double cpu = ProcessCpuMs(), wall = WallMs();
  // The reference holds only until Find next adds a pass, which may move the vector's elements.
  Pass& p = Find(pass);
  p.cpuMs += cpu - cpuMark_;
  p.wallMs += wall - wallMark_;
  ++p.drawn;
  cpuMark_ = cpu;
  wallMark_ = wall;
}

PassTimes::Pass& PassTimes::Find(const std::string& name) {
  for (Pass& p : passes_)
    if (p.name == name) return p;
  return passes_.emplace_back(Pass{name});
}

void PassTimes::Print(std::ostream& out) const {
  out << fmt::format("passes over {} sampled frames (each waited for; CPU of every thread):\n", frames_);
  for (const Pass& p : passes_) {
    // Per sampled frame, so a pass drawn on a few frames shows what it adds on average.
    const double per = frames_ > 0 ? 1.0 / frames_ : 0;
    out << fmt::format("  {:<16} CPU {:7.3f} ms   wall {:7.3f} ms   drawn {:3.0f} %\n", p.name, p.cpuMs * per,
                       p.wallMs * per, frames_ > 0 ? 100.0 * p.drawn / frames_ : 0.0);
  }
}

}  // namespace strikeline::desktop
