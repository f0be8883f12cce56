// Bullet shapes for collider solids.
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/ColliderShape.h"

namespace strikeline::detail {

// Sizes below a tenth of a millimetre are raised to it, so a flat or zero
// collider still makes a valid shape.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape);

}  // namespace strikeline::detail
