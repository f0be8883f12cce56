#include "framework/motion/Point.h"

#include "engine/util/Random.h"

using namespace strikeline;

Vector3 Point::GetPosition() const {
  Vector3 p = transform().position();
  if (!useNoise) return p;
  if (noiseX) p.x += Random::Range(-noiseRadius, noiseRadius);
  if (noiseY) p.y += Random::Range(-noiseRadius, noiseRadius);
  if (noiseZ) p.z += Random::Range(-noiseRadius, noiseRadius);
  return p;
}
