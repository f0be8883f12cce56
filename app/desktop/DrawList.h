// What one frame draws, gathered from the scene without touching the GPU:
// opaque surfaces, transparent ones sorted back to front, and the soft
// contact shadows under the objects that cast one.
#pragma once

#include <memory>
#include <vector>

#include "app/desktop/ViewProjection.h"
#include "engine/render/Mesh.h"

namespace strikeline {
class MeshRenderer;
class Material;
}  // namespace strikeline

namespace strikeline::desktop {

struct DrawItem {
  const MeshRenderer* renderer = nullptr;
  const Material* material = nullptr;  // the renderer's, or its part's
  std::shared_ptr<const Mesh> mesh;
  glm::mat4 model{1};
  float viewDepth = 0;  // of the centre of its world bounds
  MeshBounds bounds;    // world
};

// A darkened ellipse lying on the surface under a caster.
struct ContactShadow {
  Vector3 center{0};       // on the receiving surface, world
  Vector2 halfSize{0.5f};  // along world x and z, metres
  float strength = 0.5f;   // 0..1 darkening at the middle
};

struct DrawList {
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;  // farthest first
  std::vector<ContactShadow> shadows;
  std::vector<DrawItem> sunCasters;  // opaque casters, wherever they are (they may shade what is in view)
};

// The enabled renderers of active objects; those wholly behind the camera are left out.
DrawList BuildDrawList(const std::vector<MeshRenderer*>& renderers, const ViewProjection& view);

// The shadow under a caster: on the highest flat receiver (a box or plane
// whose top lies at or below the caster's bottom and under its centre);
// none when there is no such surface. Fades with the height above it.
bool FindContactShadow(const MeshBounds& caster, const std::vector<MeshBounds>& flatReceivers, ContactShadow& out);

}  // namespace strikeline::desktop
