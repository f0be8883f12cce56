// Everything a pass's picture is made from, written down as bytes: two frames
// whose keys are equal draw the same pixels, so a pass whose key has not
// changed can keep the picture it drew last. Keys are compared byte for byte
// (no hash that could collide). Meshes are named by address and held, so no
// other mesh can take a held one's address while its key is kept.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace strikeline {
class Material;
}

namespace strikeline::desktop {

class PassKey {
 public:
  template <class T>
  requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) void Add(T value) { AddBytes(&value, sizeof value); }
  void Add(std::string_view text);  // its length, then its characters
  void Add(Vector2 v) { AddFloats(&v.x, 2); }
  void Add(Vector3 v) { AddFloats(&v.x, 3); }
  void Add(Vector4 v) { AddFloats(&v.x, 4); }
  void Add(Color c) { AddFloats(&c.r, 4); }
  void Add(const Rect& r);
  void Add(const glm::mat4& m) { AddFloats(&m[0][0], 16); }
  // What the lit shaders read of a material.
  void Add(const Material& m);
  void Add(const std::shared_ptr<const Mesh>& mesh);
  void Add(const PassKey& other);  // its bytes, and its meshes held

  bool operator==(const PassKey& other) const { return bytes_ == other.bytes_; }
  size_t Hash() const;  // for lookups; equal keys hash alike

 private:
  void AddFloats(const float* values, size_t count) { AddBytes(values, count * sizeof(float)); }
  void AddBytes(const void* data, size_t size);
  std::vector<std::byte> bytes_;
  std::vector<std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace strikeline::desktop
