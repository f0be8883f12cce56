/*
 * Measures each marker's bearing from the start point on demand, so moved markers count at once.
 */
#include "gameplay/SwingBoundaries.h"

#include "engine/core/FieldCodec.h"

using namespace strikeline;

float SwingBoundaries::AngleTo(const Transform* marker) const {
  if (!marker) return 0;
  const Vector3 from = startPoint_ ? startPoint_->position() : transform().position();
  Vector3 to = marker->position() - from;
  // Dropping the height leaves a purely horizontal bearing: a marker 3 right and 3 ahead reads 45
  // at any height.
  to.y = 0;
  return Vec3::SignedAngle(Vec3::forward, to, Vec3::up);
}

void SwingBoundaries::Reflect(strikeline::TypeBuilder<SwingBoundaries>& t) {
  t.Field("outterLeft", &SwingBoundaries::outterLeft)
      .Field("innerLeft", &SwingBoundaries::innerLeft)
      .Field("innerRight", &SwingBoundaries::innerRight)
      .Field("outterRight", &SwingBoundaries::outterRight);
}
