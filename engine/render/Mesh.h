// Triangle mesh data on the CPU, as a renderer uploads it. Units are metres.
// Winding: seen from outside, (b - a) x (c - a) of a triangle points outwards
// (the front face); with our left-handed axes that is clockwise on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace strikeline {

// Axis-aligned box in the mesh's own axes.
struct MeshBounds {
  Vector3 min{0};
  Vector3 max{0};
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
};

// The axis-aligned box around `local` carried by `m`: around its eight corners moved.
MeshBounds TransformedBounds(const MeshBounds& local, const glm::mat4& m);

struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;     // one per vertex, unit length
  std::vector<Vector2> uv;          // one per vertex
  std::vector<uint32_t> triangles;  // three vertex indices per triangle

  size_t vertexCount() const { return vertices.size(); }
  size_t triangleCount() const { return triangles.size() / 3; }
  MeshBounds bounds() const;

  // Appends another mesh moved by `offset`.
  void Append(const Mesh& other, Vector3 offset = Vec3::zero);
  // Scales positions per axis and fixes the normals to match.
  void Scale(Vector3 factors);
  void Translate(Vector3 offset);

  // Empty when the arrays agree and every index is in range; else what is wrong.
  std::string Validate() const;
};

// A mesh made in code is shared, never authored: copies of an object share it.
template <>
struct FieldCodec<std::shared_ptr<const Mesh>> {
  static void Read(const nlohmann::json& v, std::shared_ptr<const Mesh>& out, ReadContext& ctx);
  static void Copy(const std::shared_ptr<const Mesh>& s, std::shared_ptr<const Mesh>& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const std::shared_ptr<const Mesh>& v);
};

}  // namespace strikeline
