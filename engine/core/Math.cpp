/*
 * Implements the vector, rotation and scalar helpers that are too long for the header. Angles
 * enter and leave in degrees and become radians only around the trigonometric calls. Much of the
 * code deals with the edges: zero-length vectors, cosines rounded past 1, the two quaternions that
 * stand for one rotation, and angles that wrap at 360. The functions keep no state; SmoothDamp
 * carries its velocity in the caller's variable.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace strikeline {

namespace Vec3 {
float Angle(Vector3 from, Vector3 to) {
  const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  // A zero-length vector has no direction; the angle is then 0 instead of a division by zero.
  if (denom < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN.
  const float d = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(d) * Mathf::Rad2Deg;
}
// From +z to +x about +y the cross product is +y, so the result is +90: a turn to the right is
// positive. When the cross product has no part along the axis, Sign(0) is 1 and the angle stays
// positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  const float unsignedAngle = Angle(from, to);
  return unsignedAngle * Mathf::Sign(glm::dot(glm::cross(from, to), axis));
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 d = target - current;
  const float dist = glm::length(d);
  // The test for 0 matters when maxDistanceDelta is negative: the first test then fails and the
  // division below would be by zero.
  if (dist <= maxDistanceDelta || dist == 0) return target;
  return current + d / dist * maxDistanceDelta;
}
}  // namespace Vec3

namespace Quat {
Quaternion AngleAxis(float degrees, Vector3 axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec3::Normalized(axis));
}
Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}
static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0. An ordinary case
  // is -90, which fmod leaves negative and the line above turns into 270.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
Vector3 ToEuler(Quaternion q) {
  q = glm::normalize(q);
  // Rotation matrix of q = Ry * Rx * Rz; read the angles back from it.
  const glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Each pair below shares the factor cos(pitch), which atan2 cancels. Beyond about 89.2 degrees
  // of pitch that factor is too close to 0 to rely on.
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold the roll into the yaw
    // Looking straight up or down, yaw and roll turn about the same line and only their
    // combination is known. Pitch 90, yaw 50, roll 20 comes back as pitch 90, yaw 30, roll 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}
Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Vec3::Normalized(forward);
  if (Vec3::SqrMagnitude(forward) == 0) return identity;
  Vector3 right = glm::cross(up, forward);
  // `up` parallel to `forward` gives no right-hand axis, so world up is tried; if `forward` is
  // itself vertical, +x serves. Looking along +y thus ends with -z as the up side.
  if (Vec3::SqrMagnitude(right) < 1e-12f) right = glm::cross(Vec3::up, forward);
  if (Vec3::SqrMagnitude(right) < 1e-12f) right = Vec3::right;
  right = Vec3::Normalized(right);
  const Vector3 newUp = glm::cross(forward, right);
  glm::mat3 m(right, newUp, forward);
  return glm::normalize(glm::quat_cast(m));
}
Quaternion Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping one when the dot product is negative makes the blend
  // take the shorter way.
  if (glm::dot(a, b) < 0) b = -b;
  Quaternion r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  return glm::normalize(r);
}
Quaternion TurnTowardsYaw(Quaternion current, float yaw, float t) {
  const Vector3 e = ToEuler(current);
  return Lerp(current, Euler(e.x, yaw, e.z), t);
}
Quaternion Slerp(Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }
float Angle(Quaternion a, Quaternion b) {
  const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  // The dot product is the cosine of half the angle, hence the doubling. Differences under about
  // 0.16 degrees count as 0, which RotateTowards relies on to finish exactly on its target and not
  // divide by zero.
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0) return to;
  return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}
}  // namespace Quat

namespace Mathf {
// From 350 to 10 the difference -340 repeats to 20; from 10 to 350 it is 340, folded to -20.
// Exactly 180 stays positive.
float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }  // default mode: to even

namespace {
// omega = 2/T and the critically damped decay factor over one step.
struct Damping {
  float smoothTime, omega, k;
};
// The floor on smoothTime keeps omega finite. The polynomial stands in for exp(x): with smoothTime
// 0.5 and a step of 0.1, omega is 4, x is 0.4 and k about 0.670, as exp(-0.4) is.
Damping DampingFor(float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  return {smoothTime, omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  const auto [t, omega, k] = DampingFor(smoothTime, deltaTime);
  smoothTime = t;
  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits speed by pulling the target closer: from 0 to 100 with maxSpeed 10 and smoothTime 1,
  // this step aims at 10. The real target is kept in originalTo for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  float output = target + (change + temp) * k;
  // The two sides agree once the output is past the target: going up from 0 to 10, 10.2 gives true
  // and true; going down from 10 to 0, -0.1 gives false and false.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {  // overshoot guard
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  const auto [t, omega, k] = DampingFor(smoothTime, deltaTime);
  smoothTime = t;
  Vector3 change = current - target;
  const Vector3 originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqr = glm::dot(change, change);
  // Limits the length of the whole vector, not each axis, so the direction of travel is kept.
  if (sqr > maxChange * maxChange) change = change / std::sqrt(sqr) * maxChange;
  target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  Vector3 output = target + (change + temp) * k;
  // Positive when the output lies beyond the target as seen from the start, the vector form of the
  // scalar test.
  if (glm::dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}
}  // namespace Mathf

}  // namespace strikeline
