// Shared procedural meshes: one copy per distinct shape and size for the
// whole process, so that many renderers of the same pin share one mesh (and
// the desktop renderer one set of GPU buffers). Safe from any thread.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShape.h"

namespace strikeline {

struct MeshShapeParams {
  MeshShape shape = MeshShape::Box;
  Vector3 size{1, 1, 1};  // Box edges; Plane width (x) and length (z)
  float radius = 0.5f;    // Sphere, Capsule, Cylinder, Diamond
  float height = 2;       // Capsule, Cylinder, Diamond
};

class MeshLibrary {
 public:
  // The mesh for these parameters, made on first use; null for MeshShape::Custom.
  static std::shared_ptr<const Mesh> Get(const MeshShapeParams& params);
  // The text that identifies a shape and size (the cache key).
  static std::string KeyFor(const MeshShapeParams& params);
  // Makes a new mesh (no caching).
  static Mesh Build(const MeshShapeParams& params);
};

}  // namespace strikeline
