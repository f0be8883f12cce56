/*
 * Measures, joins, reshapes and checks triangle meshes. The edits work in place and treat
 * vertices, normals and uv as parallel arrays that the triangle indices point into; Validate
 * reports the first break of that rule. The codec at the end refuses to read a mesh and writes
 * null for one.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

#include "engine/core/FieldCodec.h"

namespace strikeline {

MeshBounds TransformedBounds(const MeshBounds& local, const glm::mat4& m) {
  // Starts inside out so that the first corner sets both ends. It takes lowest() because min() of
  // a float is the smallest positive value.
  MeshBounds out{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
  // The bits of i pick the corner: 5 is binary 101, so max x, min y, max z. A rotation can bring
  // any of the eight to the edge.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                         (i & 4) ? local.max.z : local.min.z};
    const Vector3 w = Vector3(m * glm::vec4(corner, 1));
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

MeshBounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  MeshBounds b{vertices.front(), vertices.front()};
  for (const Vector3& v : vertices) {
    b.min = glm::min(b.min, v);
    b.max = glm::max(b.max, v);
  }
  return b;
}

void Mesh::Append(const Mesh& other, Vector3 offset) {
  // Taken before the vertices grow: appended to a mesh of 24 vertices, index 2 becomes 26.
  const auto base = static_cast<uint32_t>(vertices.size());
  for (const Vector3& v : other.vertices) vertices.push_back(v + offset);
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uv.insert(uv.end(), other.uv.begin(), other.uv.end());
  for (uint32_t i : other.triangles) triangles.push_back(base + i);
}

void Mesh::Scale(Vector3 factors) {
  for (Vector3& v : vertices) v *= factors;
  // Normals transform by the inverse transpose: divide, then renormalise.
  const Vector3 inverse{factors.x != 0 ? 1 / factors.x : 0, factors.y != 0 ? 1 / factors.y : 0,
                        factors.z != 0 ? 1 / factors.z : 0};
  // With factors (2, 1, 1) the normal (0.6, 0.8, 0) becomes (0.3, 0.8, 0), then about (0.35, 0.94,
  // 0): the stretched surface faces less along x.
  for (Vector3& n : normals) n = Vec3::Normalized(n * inverse);
  // A mirroring scale turns the faces inside out; swap two corners back.
  if (factors.x * factors.y * factors.z < 0)
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
}

void Mesh::Translate(Vector3 offset) {
  for (Vector3& v : vertices) v += offset;
}

std::string Mesh::Validate() const {
  if (normals.size() != vertices.size()) return "normals and vertices differ in count";
  if (uv.size() != vertices.size()) return "uvs and vertices differ in count";
  if (triangles.size() % 3 != 0) return "index count is not a multiple of 3";
  for (uint32_t i : triangles)
    if (i >= vertices.size()) return "index " + std::to_string(i) + " is out of range";
  return {};
}

void FieldCodec<std::shared_ptr<const Mesh>>::Read(const nlohmann::json&, std::shared_ptr<const Mesh>&,
                                                   ReadContext& ctx) {
  ctx.Fail("a mesh made in code cannot be authored");
}
nlohmann::json FieldCodec<std::shared_ptr<const Mesh>>::Write(const std::shared_ptr<const Mesh>&) { return nullptr; }

}  // namespace strikeline
