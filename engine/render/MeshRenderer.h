// Shows a mesh at its object's transform: one of the procedural shapes, or
// a mesh handed over in code. Disabling the renderer hides the object.
//
// Authored as
//   {"type": "MeshRenderer", "mesh": "Pin", "material": {"color": "#ffffff", "texture": "pin"}}
//   {"type": "MeshRenderer", "mesh": "Box", "size": [1.1, 0.1, 20], "castsShadow": false}
// Sizes in metres: "size" gives a box's edges and a plane's width (x) and
// length (z); "radius" and "height" the round shapes (height is the full
// length along y, caps included). The pin has its regulation size; scale it
// with the transform. "center" moves the mesh in the object's own axes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshShape.h"

namespace strikeline {

// One mesh to draw, where and how.
struct MeshPiece {
  std::shared_ptr<const Mesh> mesh;
  glm::mat4 model{1};
  const Material* material = nullptr;  // valid until the renderer changes
};

class MeshRenderer : public Behaviour {
  STRIKELINE_TYPE(MeshRenderer)
 public:
  MeshShape mesh = MeshShape::Box;
  Vector3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2;
  Vector3 center{0, 0, 0};
  // This renderer's own material instance.
  Material material;
  // Darkens what lies under the object.
  bool castsShadow = true;

  // The mesh to draw: the shared procedural one, or the one set in code.
  std::shared_ptr<const Mesh> sharedMesh() const;
  // Shows a mesh made in code (the shape becomes Custom); null clears it.
  void SetMesh(std::shared_ptr<const Mesh> custom);
  MeshShapeParams shapeParams() const { return {mesh, size, radius, height}; }

  // Mesh space -> world: the object's transform with `center` applied first.
  glm::mat4 meshToWorld() const;
  // The world-space box around the mesh (the corners of its bounds, transformed).
  virtual MeshBounds WorldBounds() const;
  // What to draw: this renderer's one mesh; a renderer made of parts gives one piece each.
  virtual void CollectPieces(std::vector<MeshPiece>& out) const;

  static void Reflect(TypeBuilder<MeshRenderer>& t);

 private:
  std::shared_ptr<const Mesh> customMesh_;  // set in code; shared by copies
};

}  // namespace strikeline
