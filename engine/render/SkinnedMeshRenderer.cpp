/*
 * Draws a jointed figure as rigid parts, each a procedural mesh placed on a bone found by name.
 * For every part it takes a cached mesh whose uvs are squeezed into the part's region of the skin,
 * multiplies out a matrix from mesh to world, and tints a copy of the renderer's material.
 * Collecting pieces and computing bounds share the mesh and matrix steps, so the bounds follow
 * what is drawn. The codec reads regions as atlas names or as four numbers.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>
#include <mutex>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace strikeline {

namespace {
struct NamedRegion {
  const char* name;
  UvRegion region;
};
// In 1/8ths of the image, so that the layout reads as a grid.
constexpr float E = 1.0f / 8;
const NamedRegion kRegions[] = {
    {"head", {0, 0, 4 * E, 4 * E}},   {"torso", {4 * E, 0, 1, 4 * E}},    {"arm", {0, 4 * E, 4 * E, 6 * E}},
    {"hand", {0, 6 * E, 2 * E, 1}},   {"foot", {2 * E, 6 * E, 4 * E, 1}}, {"leg", {4 * E, 4 * E, 1, 7 * E}},
    {"pelvis", {4 * E, 7 * E, 1, 1}},
};

// Searches depth first and returns the first match, so with duplicate names the one met earlier in
// child order wins. The starting object itself is not tested; null means no descendant has the
// name.
const Transform* FindBone(const Transform& t, const std::string& name) {
  for (const Transform* c : t.children()) {
    if (c->gameObject().name() == name) return c;
    if (const Transform* deeper = FindBone(*c, name)) return deeper;
  }
  return nullptr;
}

// std::to_string keeps six decimals, so 0.125 becomes "0.125000", and edges that differ by less
// than that can share a key.
std::string RegionKey(const UvRegion& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}
}  // namespace

// An unknown name leaves `out` as it was.
bool FigureAtlas::Find(const std::string& name, UvRegion& out) {
  for (const auto& r : kRegions)
    if (name == r.name) {
      out = r.region;
      return true;
    }
  return false;
}

std::vector<std::string> FigureAtlas::Names() {
  std::vector<std::string> out;
  for (const auto& r : kRegions) out.push_back(r.name);
  return out;
}

void FieldCodec<UvRegion>::Read(const nlohmann::json& v, UvRegion& out, ReadContext& ctx) {
  if (v.is_string()) {
    if (FigureAtlas::Find(v.get<std::string>(), out)) return;
    std::string names;
    for (const auto& n : FigureAtlas::Names()) names += (names.empty() ? "" : ", ") + n;
    ctx.Fail("unknown skin region \"" + v.get<std::string>() + "\" (one of " + names + ")");
  }
  if (!v.is_array() || v.size() != 4) ctx.Fail("expected a skin region name or [left, top, right, bottom]");
  float f[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!v[i].is_number()) ctx.Fail("expected a skin region name or [left, top, right, bottom]");
    f[i] = v[i].get<float>();
    // Only the range is checked, not the order: a region whose left exceeds its right is accepted
    // and shows the image mirrored.
    if (f[i] < 0 || f[i] > 1) ctx.Fail("skin region edges lie in 0..1");
  }
  out = {f[0], f[1], f[2], f[3]};
}
// A region authored by name is written back as its four edges; the name is not kept.
nlohmann::json FieldCodec<UvRegion>::Write(const UvRegion& r) { return {r.left, r.top, r.right, r.bottom}; }

std::shared_ptr<const Mesh> SkinnedMeshRenderer::PartMesh(const SkinnedPart& part) {
  const MeshShapeParams params{part.mesh, part.size, part.radius, part.height};
  // A custom shape has no parameters to build from; callers skip the part on null.
  if (part.mesh == MeshShape::Custom) return nullptr;
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Mesh>> cache;
  const std::string key = MeshLibrary::KeyFor(params) + "|" + RegionKey(part.uv);
  // Held through the build, so two threads asking for the same key get one mesh, built once.
  // Entries stay for the life of the process.
  std::lock_guard lock(mutex);
  auto& slot = cache[key];
  if (!slot) {
    Mesh m = MeshLibrary::Build(params);
    const bool turned = part.mesh == MeshShape::Sphere || part.mesh == MeshShape::Capsule ||
                        part.mesh == MeshShape::Cylinder || part.mesh == MeshShape::Pin;
    // Traced: +x (1, 0, 0) at u 0 goes to (0, 0, -1), the back; +z at a quarter goes to +x; -x at
    // a half goes to +z, the front. Normals turn with the vertices so that lighting still fits.
    if (turned) {
      // Lathe shapes start their u at +x and run towards +z; a quarter turn puts the
      // seam at the back and the front in the middle of the region.
      for (auto* list : {&m.vertices, &m.normals})
        for (Vector3& p : *list) p = {p.z, p.y, -p.x};
    }
    // For "hand" (left 0, top 0.75, right 0.25, bottom 1), uv (0, 0) stays at (0, 0) and (1, 1)
    // becomes (0.25, 0.25): the bottom left corner of the image.
    const UvRegion& r = part.uv;
    for (Vector2& uv : m.uv) {
      // The image's top row is v = 1 (textures load bottom row first).
      uv = {r.left + (r.right - r.left) * uv.x, 1 - (r.bottom + (r.top - r.bottom) * uv.y)};
    }
    slot = std::make_shared<const Mesh>(std::move(m));
  }
  return slot;
}

const Transform& SkinnedMeshRenderer::BoneOf(const SkinnedPart& part) const {
  if (!part.bone.empty())
    if (const Transform* b = FindBone(transform(), part.bone)) return *b;
  return transform();
}

glm::mat4 SkinnedMeshRenderer::PartToWorld(const SkinnedPart& part) const {
  glm::mat4 local = glm::translate(glm::mat4(1), part.center) * glm::mat4_cast(Quat::Euler(part.rotation)) *
                    glm::scale(glm::mat4(1), part.scale);
  return BoneOf(part).localToWorldMatrix() * local;
}

void SkinnedMeshRenderer::CollectPieces(std::vector<MeshPiece>& out) const {
  // Sized before the loop because the pieces hold pointers into this vector, and growing it later
  // could move the materials. The next collection overwrites them, so pieces must be used before
  // then, and one renderer must not be collected from two threads at once.
  partMaterials_.resize(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const SkinnedPart& part = parts[i];
    auto m = PartMesh(part);
    if (!m) continue;
    Material& mat = partMaterials_[i];
    // A fresh copy each time drops the texture and tint of the previous collection.
    mat = material;
    if (!part.texture.empty()) mat.SetTexture(Material::kDiffuse, part.texture);
    const Color base = material.color();
    mat.SetColor(Color{base.r * part.color.r, base.g * part.color.g, base.b * part.color.b, base.a * part.color.a});
    // A part with its own texture takes its colour alone, replacing the product above, so the
    // skin's tint does not reach it.
    if (!part.texture.empty()) mat.SetColor(part.color);
    out.push_back({std::move(m), PartToWorld(part), &mat});
  }
}

MeshBounds SkinnedMeshRenderer::WorldBounds() const {
  // Starts inside out, so that the first part's box replaces both corners.
  MeshBounds out{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
  bool any = false;
  for (const SkinnedPart& part : parts) {
    auto m = PartMesh(part);
    if (!m || m->vertices.empty()) continue;
    const MeshBounds b = TransformedBounds(m->bounds(), PartToWorld(part));
    out.min = glm::min(out.min, b.min);
    out.max = glm::max(out.max, b.max);
    any = true;
  }
  // With nothing to show, a box of zero size at the renderer stands in for the inverted one.
  if (!any) {
    const Vector3 p = transform().position();
    return {p, p};
  }
  return out;
}

void SkinnedPart::Reflect(TypeBuilder<SkinnedPart>& t) {
  t.Field("bone", &SkinnedPart::bone)
      .Field("mesh", &SkinnedPart::mesh)
      .Field("size", &SkinnedPart::size)
      .Field("radius", &SkinnedPart::radius)
      .Field("height", &SkinnedPart::height)
      .Field("center", &SkinnedPart::center)
      .Field("rotation", &SkinnedPart::rotation)
      .Field("scale", &SkinnedPart::scale)
      .Field("uv", &SkinnedPart::uv)
      .Field("color", &SkinnedPart::color)
      .Field("texture", &SkinnedPart::texture);
}

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
  // The inherited shape fields are left out, since each part brings its own shape.
  t.Field("material", &SkinnedMeshRenderer::material)
      .Field("castsShadow", &SkinnedMeshRenderer::castsShadow)
      .Field("parts", &SkinnedMeshRenderer::parts);
}

}  // namespace strikeline
