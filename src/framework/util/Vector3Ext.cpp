/*
 * Measures the separation and heading between two points.
 */
#include "framework/util/Vector3Ext.h"

#include <cmath>

using strikeline::Vector3;

float Vector3Ext::SqrDistance(Vector3 from, Vector3 to) { return strikeline::Vec3::SqrMagnitude(from - to); }

float Vector3Ext::Distance(Vector3 from, Vector3 to) { return strikeline::Vec3::Magnitude(from - to); }

float Vector3Ext::AngleY(Vector3 from, Vector3 to) {
  const Vector3 direction = strikeline::Vec3::Normalized(to - from);
  // Height plays no part in the angle: normalizing shrinks x and z by the same factor, which
  // leaves their ratio unchanged.
  return std::atan2(direction.x, direction.z) * strikeline::Mathf::Rad2Deg;
}
