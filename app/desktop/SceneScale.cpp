#include "app/desktop/SceneScale.h"

#include <algorithm>

namespace strikeline::desktop {

float SceneScale::Measure(double frameCpuMs, double periodMs) {
  frameMs_.push_back(frameCpuMs);
  if (static_cast<int>(frameMs_.size()) < settings_.framesPerChoice) return scale_;
  const auto middle = frameMs_.begin() + static_cast<std::ptrdiff_t>(frameMs_.size() / 2);
  std::nth_element(frameMs_.begin(), middle, frameMs_.end());
  const double typical = *middle;
  frameMs_.clear();
  const double budget = settings_.tooSlow * periodMs;
  if (typical > budget) {
    scale_ = std::max(settings_.lowest, scale_ * settings_.step);
  } else if (scale_ < 1) {
    // Grows only where the frame would still fit if all of it cost by the
    // pixel (it does not: the vertices and the UI stay), so it does not
    // swing back and forth between two scales.
    const float larger = std::min(1.0f, scale_ / settings_.step);
    const double ratio = static_cast<double>(larger) / scale_;
    if (typical * ratio * ratio <= budget) scale_ = larger;
  }
  return scale_;
}

}  // namespace strikeline::desktop
