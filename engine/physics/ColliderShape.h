// The solid a collider stands for, in world units (the object's scale
// already applied). Colliders describe themselves with one of these; the
// physics world builds the matching Bullet shape.
#pragma once

#include "engine/core/Math.h"

namespace strikeline {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Cylinder };
  Kind kind = Kind::Box;
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                    // sphere, capsule, cylinder
  float height = 1.0f;                    // capsule (end to end, caps included), cylinder
  int axis = 1;                           // capsule, cylinder: 0 = x, 1 = y, 2 = z

  // Cubic metres; the body's mass is shared among its colliders by volume.
  float volume() const;

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace strikeline
