/*
 * Builds a pass's key by appending each value's raw bytes in call order, so equal keys need the
 * same Add calls in the same order.
 */
#include "app/desktop/PassKey.h"

#include <cstring>

#include "engine/render/Material.h"

namespace strikeline::desktop {

void PassKey::AddBytes(const void* data, size_t size) {
  const auto* p = static_cast<const std::byte*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void PassKey::Add(std::string_view text) {
  // The length keeps "ab", "c" apart from "a", "bc".
  Add(text.size());
  AddBytes(text.data(), text.size());
}

void PassKey::Add(const Rect& r) {
  const float v[4] = {r.x, r.y, r.width, r.height};
  AddFloats(v, 4);
}

void PassKey::Add(const Material& m) {
  Add(m.color());
  Add(m.mainTexture());
  Add(m.tiling);
  Add(m.emission);
  Add(m.transparent);
}

void PassKey::Add(const std::shared_ptr<const Mesh>& mesh) {
  Add(reinterpret_cast<uintptr_t>(mesh.get()));
  // Only a repeat of the last mesh is skipped; a null mesh adds its address but nothing to hold.
  if (mesh && (meshes_.empty() || meshes_.back() != mesh)) meshes_.push_back(mesh);
}

void PassKey::Add(const PassKey& other) {
  Add(other.bytes_.size());
  bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
  meshes_.insert(meshes_.end(), other.meshes_.begin(), other.meshes_.end());
}

size_t PassKey::Hash() const {
  // FNV-1a over the bytes.
  uint64_t h = 1469598103934665603ull;
  // Different keys may share a hash, so equality still needs operator==.
  for (std::byte b : bytes_) h = (h ^ static_cast<uint64_t>(b)) * 1099511628211ull;
  return static_cast<size_t>(h);
}

}  // namespace strikeline::desktop
