/*
 * Turns the scene's renderers into sorted lists for drawing, and works out the soft contact
 * shadows under objects. BuildDrawList makes one pass over the renderers, collecting draw items,
 * sun casters, and the bounds of shadow casters and flat receivers. It then sorts the items and
 * asks FindContactShadow about each caster. The items point at renderers and materials without
 * owning them, so the list must not outlive those.
 */
#include "app/desktop/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace strikeline::desktop {
namespace {
// How far the caster's bottom may sink into the receiver and still count (metres).
constexpr float kSinkTolerance = 0.05f;
// Height over the surface at which the shadow has faded out (metres).
constexpr float kFadeHeight = 2.5f;
constexpr float kMaxStrength = 0.4f;

MeshBounds PieceBounds(const Mesh& mesh, const glm::mat4& model) { return TransformedBounds(mesh.bounds(), model); }
}  // namespace

// Picks the highest receiver under the caster's centre and sizes the shadow by the gap between
// them. `out` is written only when the result is true.
bool FindContactShadow(const MeshBounds& caster, const std::vector<MeshBounds>& flatReceivers, ContactShadow& out) {
  const Vector3 c = caster.center();
  const float bottom = caster.min.y;
  const float footprint = (caster.max.x - caster.min.x) * (caster.max.z - caster.min.z);
  const MeshBounds* best = nullptr;
  for (const MeshBounds& r : flatReceivers) {
    const bool under = c.x >= r.min.x && c.x <= r.max.x && c.z >= r.min.z && c.z <= r.max.z;
    const float area = (r.max.x - r.min.x) * (r.max.z - r.min.z);
    // The centre test stops a thin box from shadowing itself: at 2 cm thick its own top is within
    // the sink tolerance of its bottom, but above its centre. Surfaces no larger than the caster's
    // footprint are passed over too.
    if (!under || r.max.y > bottom + kSinkTolerance || r.max.y > c.y || area <= footprint) continue;
    if (!best || r.max.y > best->max.y) best = &r;
  }
  if (!best) return false;
  // A caster sunk slightly into the surface counts as touching it. At 0.5 m up, fade is 0.8,
  // spread 1.4 and strength 0.4 * 0.64 = 0.256; from 2.5 m there is no shadow.
  const float height = std::max(0.0f, bottom - best->max.y);
  const float fade = 1 - std::min(height / kFadeHeight, 1.0f);
  if (fade <= 0) return false;
  const Vector3 size = caster.size();
  const float spread = 1.1f + 0.6f * height;  // a higher object throws a wider, fainter shadow
  out.center = {c.x, best->max.y, c.z};
  // The 0.05 m minimum keeps the shadow of a very thin object from shrinking to a line.
  out.halfSize = Vector2{std::max(size.x, 0.05f), std::max(size.z, 0.05f)} * 0.5f * spread;
  out.strength = kMaxStrength * fade * fade;
  return true;
}

DrawList BuildDrawList(const std::vector<MeshRenderer*>& renderers, const ViewProjection& view) {
  DrawList list;
  std::vector<MeshBounds> receivers;
  std::vector<std::pair<const MeshRenderer*, MeshBounds>> casters;
  std::vector<MeshPiece> pieces;
  for (const MeshRenderer* r : renderers) {
    if (!r || !r->enabled() || !r->gameObject().activeInHierarchy()) continue;
    pieces.clear();
    r->CollectPieces(pieces);
    // Pieces without triangles go first, so a renderer left with none adds no bounds as caster or
    // receiver.
    std::erase_if(pieces, [](const MeshPiece& p) { return !p.mesh || p.mesh->triangles.empty(); });
    if (pieces.empty()) continue;
    const MeshBounds bounds = r->WorldBounds();
    const bool flat = r->mesh == MeshShape::Box || r->mesh == MeshShape::Plane;
    if (flat && !r->material.transparent) receivers.push_back(bounds);
    if (r->castsShadow && !r->material.transparent) casters.emplace_back(r, bounds);
    for (MeshPiece& piece : pieces) {
      const Material& m = *piece.material;
      const MeshBounds pb = pieces.size() == 1 ? bounds : PieceBounds(*piece.mesh, piece.model);
      // Added before the test against the eye, because an object behind the viewer can still throw
      // its shadow into view. It also has to copy the mesh handle before the draw item below moves
      // it away.
      if (r->castsShadow && !m.transparent) list.sunCasters.push_back({r, &m, piece.mesh, piece.model, 0, pb});
      // Leave out what lies wholly behind the eye.
      const Vector3 half = pb.size() * 0.5f;
      // Half the box's extent along the view direction. A centre at depth -1 with a reach of 1.5
      // still extends to 0.5 in front of the eye, so the piece stays.
      const float reach =
          std::abs(view.forward.x) * half.x + std::abs(view.forward.y) * half.y + std::abs(view.forward.z) * half.z;
      const float depth = view.ViewDepth(pb.center());
      if (depth + reach < 0) continue;
      DrawItem item{r, &m, std::move(piece.mesh), piece.model, depth, pb};
      (m.transparent ? list.transparent : list.opaque).push_back(std::move(item));
    }
  }
  // Far first, so that nearer transparent surfaces blend over those behind them.
  std::stable_sort(list.transparent.begin(), list.transparent.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });
  // Near first, so that hidden surfaces fail the depth test early; same meshes stay together otherwise.
  std::stable_sort(list.opaque.begin(), list.opaque.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.viewDepth < b.viewDepth; });
  // Waits until all renderers have been seen, since a caster may come before the floor it stands
  // on.
  for (const auto& [r, bounds] : casters) {
    ContactShadow s;
    if (FindContactShadow(bounds, receivers, s)) list.shadows.push_back(s);
  }
  return list;
}

}  // namespace strikeline::desktop
