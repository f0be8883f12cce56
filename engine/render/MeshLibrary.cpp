/*
 * Turns shape parameters into meshes and keeps each one under a text key for reuse. Get forms the
 * key with KeyFor and calls Build only when the cache has no mesh for it. KeyFor and Build must
 * therefore agree: a parameter that Build uses but the key omits would make different meshes share
 * one entry.
 */
#include "engine/render/MeshLibrary.h"

#include <fmt/format.h>

#include <mutex>
#include <unordered_map>

#include "engine/render/MeshShapes.h"

namespace strikeline {

// Only the parameters that matter to the shape go in, so spheres that differ just in height share
// a mesh. A box of size (1, 0.5, 2) gives "Box 1 0.5 2".
std::string MeshLibrary::KeyFor(const MeshShapeParams& p) {
  switch (p.shape) {
    case MeshShape::Box:
      return fmt::format("Box {:g} {:g} {:g}", p.size.x, p.size.y, p.size.z);
    case MeshShape::Plane:
      return fmt::format("Plane {:g} {:g}", p.size.x, p.size.z);
    case MeshShape::Sphere:
      return fmt::format("Sphere {:g}", p.radius);
    case MeshShape::Capsule:
      return fmt::format("Capsule {:g} {:g}", p.radius, p.height);
    case MeshShape::Cylinder:
      return fmt::format("Cylinder {:g} {:g}", p.radius, p.height);
    case MeshShape::Diamond:
      return fmt::format("Diamond {:g} {:g}", p.radius, p.height);
    case MeshShape::Pin:
      return "Pin";
    case MeshShape::Custom:
      break;
  }
  return {};
}

Mesh MeshLibrary::Build(const MeshShapeParams& p) {
  switch (p.shape) {
    case MeshShape::Box:
      return MeshShapes::Box(p.size);
    case MeshShape::Plane:
      return MeshShapes::Plane(p.size.x, p.size.z);
    case MeshShape::Sphere:
      return MeshShapes::Sphere(p.radius);
    case MeshShape::Capsule:
      return MeshShapes::Capsule(p.radius, p.height);
    case MeshShape::Cylinder:
      return MeshShapes::Cylinder(p.radius, p.height);
    case MeshShape::Diamond:
      return MeshShapes::Diamond(p.radius, p.height);
    case MeshShape::Pin:
      return MeshShapes::Pin();
    case MeshShape::Custom:
      break;
  }
  return {};
}

std::shared_ptr<const Mesh> MeshLibrary::Get(const MeshShapeParams& params) {
  if (params.shape == MeshShape::Custom) return nullptr;
  static std::mutex mutex;
  static std::unordered_map<std::string, std::shared_ptr<const Mesh>> cache;
  const std::string key = KeyFor(params);
  // Held through Build too, so two threads asking for the same new shape cannot both make it.
  std::lock_guard lock(mutex);
  auto& slot = cache[key];
  if (!slot) slot = std::make_shared<const Mesh>(Build(params));
  return slot;
}

}  // namespace strikeline
