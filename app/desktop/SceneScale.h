// How much of the window's resolution the 3D scene is drawn at. A renderer
// that cannot finish a frame within the display's refresh (a software one,
// rasterising on the CPU) draws the scene at fewer pixels and stretches it
// over the window; the UI stays sharp at full size. The scale follows the
// measured CPU time of recent frames, so a GPU that keeps up draws every pixel.
#pragma once

#include <vector>

namespace strikeline::desktop {

struct SceneScaleSettings {
  float lowest = 0.5f;       // of the window's width and height
  float step = 0.85f;        // each change multiplies or divides the scale by this
  float tooSlow = 0.85f;     // of the refresh period: a frame above it draws fewer pixels
  int framesPerChoice = 20;  // frames measured before each change (their median: a scene load's frame is not the pace)
};

class SceneScale {
 public:
  explicit SceneScale(SceneScaleSettings settings = {}) : settings_(settings) {}

  // One frame's process CPU time against the refresh period, both in ms.
  // Returns the scale for the next frames, in [lowest, 1].
  float Measure(double frameCpuMs, double periodMs);
  float value() const { return scale_; }

 private:
  SceneScaleSettings settings_;
  float scale_ = 1;
  std::vector<double> frameMs_;  // since the last choice
};

}  // namespace strikeline::desktop
