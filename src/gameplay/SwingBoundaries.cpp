/*
 * Height is dropped before measuring: a marker 1 m right, 1 m ahead and 5 m up gives 45 degrees.
 */
#include "gameplay/SwingBoundaries.h"

using namespace strikeline;

float SwingBoundaries::AngleTo(const Transform* marker) const {
  if (!marker) return 0;
  const Vector3 from = startPoint_ ? startPoint_->position() : transform().position();
  Vector3 to = marker->position() - from;
  to.y = 0;
  return Vec3::SignedAngle(Vec3::forward, to, Vec3::up);
}
