/*
 * Reads a marker's world position and shifts the chosen axes by a random amount.
 */
#include "framework/motion/Point.h"

#include "engine/core/FieldCodec.h"
#include "engine/util/Random.h"

using namespace strikeline;

Vector3 Point::GetPosition() const {
  Vector3 p = transform().position();
  if (!useNoise) return p;
  // The axes are drawn separately, so the noise fills a box rather than a sphere: radius 2 on x
  // and z can reach about 2.83 units away.
  if (noiseX) p.x += Random::Range(-noiseRadius, noiseRadius);
  if (noiseY) p.y += Random::Range(-noiseRadius, noiseRadius);
  if (noiseZ) p.z += Random::Range(-noiseRadius, noiseRadius);
  return p;
}

void Point::Reflect(strikeline::TypeBuilder<Point>& t) {
  t.Field("useNoise", &Point::useNoise)
      .Field("noiseRadius", &Point::noiseRadius)
      .Field("noiseX", &Point::noiseX)
      .Field("noiseY", &Point::noiseY)
      .Field("noiseZ", &Point::noiseZ)
      .Field("GizmoShowNodes", &Point::GizmoShowNodes)
      .Field("color", &Point::color)
      .Field("radiusColor", &Point::radiusColor);
}
