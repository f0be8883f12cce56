// GPU copies of meshes, made on first draw and kept while the mesh lives.
// Procedural meshes are shared per shape and size, so a level of forty pins
// uploads one pin.
#pragma once

#include <memory>
#include <unordered_map>

#include "app/desktop/Gl.h"
#include "engine/render/Mesh.h"

namespace strikeline::desktop {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

class GpuMeshCache {
 public:
  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the copies of meshes nobody holds any more.
  void Sweep();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> source;
    GpuMesh gpu;
  };
  static void Free(GpuMesh& gpu);
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace strikeline::desktop
