#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/core/Transform.h"

namespace strikeline {

std::shared_ptr<const Mesh> MeshRenderer::sharedMesh() const {
  if (mesh == MeshShape::Custom) return customMesh_;
  return MeshLibrary::Get(shapeParams());
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> custom) {
  customMesh_ = std::move(custom);
  if (customMesh_)
    mesh = MeshShape::Custom;
  else if (mesh == MeshShape::Custom)
    mesh = MeshShape::Box;
}

glm::mat4 MeshRenderer::meshToWorld() const {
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
  const MeshBounds local = shared->bounds();
  const glm::mat4 m = meshToWorld();
  MeshBounds out{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                         (i & 4) ? local.max.z : local.min.z};
    const Vector3 w = Vector3(m * glm::vec4(corner, 1));
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

}  // namespace strikeline
