#include "app/desktop/PassKey.h"

#include <cstring>

#include "engine/render/Material.h"

namespace strikeline::desktop {

void PassKey::AddBytes(const void* data, size_t size) {
  const auto* p = static_cast<const std::byte*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void PassKey::Add(std::string_view text) {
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
  if (mesh && (meshes_.empty() || meshes_.back() != mesh)) meshes_.push_back(mesh);
}

void PassKey::Clear() {
  bytes_.clear();
  meshes_.clear();
}

}  // namespace strikeline::desktop
