/*
 * Reports movement by comparing positions once per LateUpdate.
 */
#include "framework/motion/PositionChangeListener.h"

using namespace strikeline;

void PositionChangeListener::LateUpdate() {
  const Vector3 p = transform().position();
  // The engine's vector equality: within 1e-5.
  const Vector3 d = p - lastPosition_;
  // Slow drift adds up, because lastPosition_ changes only on a report.
  if (std::isfinite(lastPosition_.x) && glm::dot(d, d) < 1e-10f) return;
  if (OnChanged) OnChanged();
  lastPosition_ = p;
}
