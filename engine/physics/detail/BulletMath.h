// Conversions between the engine's glm values and Bullet's. Both use the
// same component formulas, so values copy across unchanged.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace strikeline::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// A position and rotation without scale.
struct Pose {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  friend bool operator==(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }
};

inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

}  // namespace strikeline::detail
