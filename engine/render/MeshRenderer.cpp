/*
 * Works out which mesh a renderer shows, a library shape or a custom one, and where it stands in
 * the world. Drawing and bounds both go through sharedMesh and meshToWorld, so they agree.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Transform.h"

namespace strikeline {

std::shared_ptr<const Mesh> MeshRenderer::sharedMesh() const {
  // This may be null, so callers check the result.
  if (mesh == MeshShape::Custom) return customMesh_;
  return MeshLibrary::Get(shapeParams());
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> custom) {
  customMesh_ = std::move(custom);
  // Keeps the shape in step with the pointer: null turns Custom back into Box but leaves any other
  // shape alone.
  if (customMesh_)
    mesh = MeshShape::Custom;
  else if (mesh == MeshShape::Custom)
    mesh = MeshShape::Box;
}

glm::mat4 MeshRenderer::meshToWorld() const {
  // The offset applies before the object's scale and rotation, so a center of (0, 1, 0) under
  // scale 2 lies 2 units up.
  return transform().localToWorldMatrix() * glm::translate(glm::mat4(1), center);
}

void MeshRenderer::CollectPieces(std::vector<MeshPiece>& out) const {
  if (auto shared = sharedMesh()) out.push_back({std::move(shared), meshToWorld(), &material});
}

MeshBounds MeshRenderer::WorldBounds() const {
  const auto shared = sharedMesh();
  if (!shared || shared->vertices.empty()) {
    const Vector3 p = transform().position();
    return {p, p};
  }
  return TransformedBounds(shared->bounds(), meshToWorld());
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.Field("mesh", &MeshRenderer::mesh)
      .Field("size", &MeshRenderer::size)
      .Field("radius", &MeshRenderer::radius)
      .Field("height", &MeshRenderer::height)
      .Field("center", &MeshRenderer::center)
      .Field("material", &MeshRenderer::material)
      .Field("castsShadow", &MeshRenderer::castsShadow)
      .Field("customMesh", &MeshRenderer::customMesh_);
}

}  // namespace strikeline
