// A body made of rigid parts, each following one bone (a joint object below
// the renderer), all painted with the renderer's one material: a skin is a
// single texture laid out as a figure atlas, and each part shows its own
// region of it. Moving the bones (an animation) moves the parts.
//
// Authored as
//   {"type": "SkinnedMeshRenderer", "material": {"texture": "Skins/Classic"},
//    "parts": [{"bone": "Head", "mesh": "Sphere", "radius": 0.2, "center": [0, 0.18, 0], "uv": "head"},
//              {"bone": "Head", "mesh": "Sphere", "radius": 0.03, "center": [0.07, 0.2, 0.18],
//               "color": "#202020", "texture": "white"}]}
// A part names its bone by object name (searched among the renderer's
// descendants; a missing bone leaves the part on the renderer's own object),
// its shape as a mesh renderer does, and "center"/"rotation"/"scale" place
// it on the bone. "uv" is a region of the figure atlas (FigureAtlas below)
// or [left, top, right, bottom] in 0..1 of the image, top-left origin. A part
// with a "texture" of its own does not wear the skin; "color" tints it.
//
// Shapes turned about their axis (sphere, capsule, cylinder) wrap their
// region once round: the front (+z) at the middle, the right side (+x) at a
// quarter, the back at both edges; the region's top is the part's top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace strikeline {

// A rectangle of the skin image: left, top, right, bottom in 0..1, y down.
struct UvRegion {
  float left = 0, top = 0, right = 1, bottom = 1;
  friend bool operator==(const UvRegion&, const UvRegion&) = default;
};

// The standard layout of a figure's skin image (any square size; 512 px in
// the authored skins, assets/Resources/Textures/Skins/*.svg). In pixels of 512, x by y:
//   head  0..256 x 0..256      torso  256..512 x 0..256
//   arm   0..256 x 256..384    leg    256..512 x 256..448
//   hand  0..128 x 384..512    foot   128..256 x 384..512    pelvis 256..512 x 448..512
namespace FigureAtlas {
// The region of a name ("head", "torso", "pelvis", "arm", "hand", "leg", "foot"); false when unknown.
bool Find(const std::string& name, UvRegion& out);
std::vector<std::string> Names();
}  // namespace FigureAtlas

template <>
struct FieldCodec<UvRegion> {
  static void Read(const nlohmann::json& v, UvRegion& out, ReadContext& ctx);
  static void Copy(const UvRegion& s, UvRegion& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const UvRegion& r);
};

struct SkinnedPart {
  STRIKELINE_RECORD(SkinnedPart)
 public:
  std::string bone;
  MeshShape mesh = MeshShape::Sphere;
  Vector3 size{0.2f, 0.2f, 0.2f};
  float radius = 0.1f;
  float height = 0.3f;
  Vector3 center{0, 0, 0};
  Vector3 rotation{0, 0, 0};  // euler degrees, on the bone
  Vector3 scale{1, 1, 1};
  UvRegion uv;
  Color color{1, 1, 1, 1};
  std::string texture;  // empty: the skin

  static void Reflect(TypeBuilder<SkinnedPart>& t);
};

class SkinnedMeshRenderer : public MeshRenderer {
  STRIKELINE_TYPE(SkinnedMeshRenderer)
 public:
  SkinnedMeshRenderer() { mesh = MeshShape::Custom; }
  std::vector<SkinnedPart> parts;

  void CollectPieces(std::vector<MeshPiece>& out) const override;
  MeshBounds WorldBounds() const override;
  // The bone a part follows; the renderer's own transform when it has none.
  const Transform& BoneOf(const SkinnedPart& part) const;
  // A part's mesh: its shape with the uvs moved into its region (shared by all parts alike).
  static std::shared_ptr<const Mesh> PartMesh(const SkinnedPart& part);

  static void Reflect(TypeBuilder<SkinnedMeshRenderer>& t);

 private:
  glm::mat4 PartToWorld(const SkinnedPart& part) const;
  mutable std::vector<Material> partMaterials_;  // the skin with each part's tint, rebuilt per collection
};

}  // namespace strikeline
