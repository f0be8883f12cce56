/*
 * Uploads each mesh to the GPU the first time it is asked for and returns the same buffers
 * afterwards. Entries are keyed by the mesh's address but hold only a weak reference, so the cache
 * does not keep meshes alive and can tell a dead one from a new one at the same address. Creating,
 * replacing, sweeping and destroying entries all call GL and need the context current.
 */
#include "app/desktop/GpuMeshCache.h"

#include <vector>

namespace strikeline::desktop {

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, e] : entries_) Free(e.gpu);
}

void GpuMeshCache::Free(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = {};
}

// `mesh` must not be null. Contents are not compared, so changes made to a mesh after its first
// upload do not reach the GPU. The returned reference holds until the entry is erased.
const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto it = entries_.find(mesh.get());
  if (it != entries_.end()) {
    if (it->second.source.lock() == mesh) return it->second.gpu;
    Free(it->second.gpu);  // a new mesh at the address of a freed one
    entries_.erase(it);
  }
  // Interleaved: position (3), normal (3), uv (2).
  std::vector<float> data;
  data.reserve(mesh->vertices.size() * 8);
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vector3 p = mesh->vertices[i];
    // Meshes may have fewer normals or uvs than vertices; the gaps are filled with an upward
    // normal and uv (0, 0) so that every vertex has eight floats.
    const Vector3 n = i < mesh->normals.size() ? mesh->normals[i] : Vec3::up;
    const Vector2 t = i < mesh->uv.size() ? mesh->uv[i] : Vector2{0, 0};
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  Entry e{mesh, {}};
  glGenVertexArrays(1, &e.gpu.vao);
  glBindVertexArray(e.gpu.vao);
  glGenBuffers(1, &e.gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &e.gpu.indexBuffer);
  // The vertex array records this binding, so it must be bound at this point. Drawing then needs
  // only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(uint32_t)),
               mesh->triangles.data(), GL_STATIC_DRAW);
  // One vertex takes 32 bytes, with the normal at byte 12 and the uv at byte 24. Attribute numbers
  // 0, 1 and 2 must match the inputs of the vertex shaders.
  constexpr GLsizei kStride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(6 * sizeof(float)));
  // Unbound so that a later index buffer binding does not change this mesh's vertex array.
  glBindVertexArray(0);
  e.gpu.indexCount = static_cast<GLsizei>(mesh->triangles.size());
  return entries_.emplace(mesh.get(), std::move(e)).first->second.gpu;
}

void GpuMeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      Free(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace strikeline::desktop
