// Vectors, rotations and scalar helpers with the engine's conventions:
// left-handed axes (+x right, +y up, +z forward), angles in degrees,
// euler angles applied roll (z), then pitch (x), then yaw (y).
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace strikeline {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // stored w, x, y, z; constructed as Quaternion(w, x, y, z)

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// Screen rectangle: origin bottom-left, y up, in pixels.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};

inline float Magnitude(Vector3 v) { return glm::length(v); }
inline float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
inline float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
// A vector too short to have a direction normalises to zero.
inline Vector3 Normalized(Vector3 v) {
  const float m = glm::length(v);
  return m > 1e-5f ? v / m : zero;
}
// Unsigned angle in degrees, 0..180.
float Angle(Vector3 from, Vector3 to);
// Unsigned angle with the sign of dot(cross(from, to), axis).
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
}  // namespace Vec3

namespace Quat {
inline const Quaternion identity{1, 0, 0, 0};
// Roll (z) first, then pitch (x), then yaw (y), about the fixed axes; degrees.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
// Euler angles of a rotation, each in 0..360.
Vector3 ToEuler(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Rotation that turns +z to `forward` with +y kept as close as possible to `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::up);
// Normalised linear interpolation, t clamped to 0..1.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
// One step of a turn towards the heading `yaw` (degrees) that keeps the
// current pitch and roll: Lerp by `t`. Steering and the rotate helpers share it.
Quaternion TurnTowardsYaw(Quaternion current, float yaw, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
float Angle(Quaternion a, Quaternion b);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
}  // namespace Quat

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Clamped to 0..1; equal ends give 0.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Difference b - a folded into -180..180.
float DeltaAngle(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
// Banker's rounding: halves go to the even neighbour.
int RoundToInt(double v);
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
// Critically damped smoothing; `velocity` is kept by the caller between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
}  // namespace Mathf

}  // namespace strikeline
