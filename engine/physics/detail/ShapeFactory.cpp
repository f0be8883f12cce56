#include "engine/physics/detail/ShapeFactory.h"

#include <algorithm>

namespace strikeline::detail {
namespace {
constexpr float kMinSize = 1e-4f;

// Bullet rounds box and cylinder edges by the margin but keeps the outer
// size; small shapes get a margin in proportion so they stay sharp enough.
float MarginFor(float smallestHalfSize) { return std::clamp(smallestHalfSize * 0.2f, 0.001f, 0.04f); }
}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& s) {
  std::unique_ptr<btConvexShape> out;
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const Vector3 h = glm::max(s.halfExtents, Vector3(kMinSize));
      out = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
      out->setMargin(MarginFor(std::min({h.x, h.y, h.z})));
      break;
    }
    case ColliderShape::Kind::Sphere:
      out = std::make_unique<btSphereShape>(std::max(s.radius, kMinSize));
      break;
    case ColliderShape::Kind::Capsule: {
      const float r = std::max(s.radius, kMinSize);
      const float straight = std::max(s.height - 2 * r, 0.0f);  // Bullet's height leaves out the caps
      if (s.axis == 0)
        out = std::make_unique<btCapsuleShapeX>(r, straight);
      else if (s.axis == 2)
        out = std::make_unique<btCapsuleShapeZ>(r, straight);
      else
        out = std::make_unique<btCapsuleShape>(r, straight);
      break;
    }
    case ColliderShape::Kind::Cylinder: {
      const float r = std::max(s.radius, kMinSize);
      const float half = std::max(s.height * 0.5f, kMinSize);
      if (s.axis == 0)
        out = std::make_unique<btCylinderShapeX>(btVector3(half, r, r));
      else if (s.axis == 2)
        out = std::make_unique<btCylinderShapeZ>(btVector3(r, r, half));
      else
        out = std::make_unique<btCylinderShape>(btVector3(r, half, r));
      out->setMargin(MarginFor(std::min(r, half)));
      break;
    }
  }
  return out;
}

}  // namespace strikeline::detail
