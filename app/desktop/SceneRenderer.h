// Draws the active scene of the current runtime with OpenGL 3.3: the sun's
// shadow map, sky gradient, lit and fogged meshes, contact shadows,
// transparent meshes back to front, particles, then the overlay passes (the UI). Needs a current GL
// context for its whole life.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/desktop/GlProgram.h"
#include "app/desktop/GpuMeshCache.h"
#include "app/desktop/OffscreenTarget.h"
#include "app/desktop/RenderPass.h"
#include "app/desktop/ShadowFrustum.h"
#include "app/desktop/ShadowMap.h"
#include "app/desktop/TextureLibrary.h"
#include "app/desktop/ViewProjection.h"

namespace strikeline {
class Camera;
class MeshRenderer;
class ParticleSystem;
}  // namespace strikeline

namespace strikeline::desktop {

struct DrawList;

struct RenderCounts {
  int meshes = 0;
  int shadows = 0;
  int particles = 0;
};

class SceneRenderer {
 public:
  // Compiles the shaders; throws std::runtime_error when the driver refuses them.
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // One frame into the bound framebuffer of width x height pixels: the main
  // camera's picture, the insets over it (Camera::IsInset, in a light frame),
  // then the overlays.
  RenderCounts Render(int width, int height);

  // Which object each pixel shows, for checks on renders: every mesh in view
  // drawn flat in its label's colour (red the low byte, green the high one),
  // depth-tested, without sky, light, fog or overlays; the clear colour is
  // label 0. `label` gives 0..65535, or -1 to leave the mesh out.
  void RenderLabels(int width, int height, const std::function<int(const MeshRenderer&)>& label);

  void AddOverlay(std::shared_ptr<RenderPass> pass) { overlays_.push_back(std::move(pass)); }

  // The share of the target's width and height the scene is drawn at before
  // it is stretched over the target (the overlays are always drawn at full
  // size). Below 1 only into a target without multisampling.
  void SetSceneScale(float scale) { sceneScale_ = scale; }
  // The scale the last frame was drawn at.
  float sceneScale() const { return drawnScale_; }

 private:
  struct ParticleTrack;
  struct PixelRect {
    int x, y, width, height;  // from the bottom-left
  };
  // One camera's picture into `area` of `target`; the counts of what it drew.
  RenderCounts DrawView(const Camera& camera, GLuint target, const PixelRect& area, bool particles);
  void SetFrameUniforms(GlProgram& program, const ViewProjection& vp);
  void DrawSunShadowMap(const DrawList& list, const ViewProjection& vp, const Camera& camera);
  void DrawSky(const ViewProjection& vp);
  void DrawMeshes(const std::vector<struct DrawItem>& items, const ViewProjection& vp);
  void DrawShadows(const DrawList& list, const ViewProjection& vp);
  int DrawParticles(const ViewProjection& vp);

  GlProgram lit_;
  GlProgram sky_;
  GlProgram shadow_;
  GlProgram particle_;
  GlProgram depth_;
  GlProgram label_;
  ShadowMap sunShadow_;
  ShadowFrustum sunFrustum_;
  bool sunShadowOn_ = false;
  GpuMeshCache meshes_;
  TextureLibrary textures_;
  GLuint emptyVao_ = 0;
  GLuint shadowVao_ = 0, shadowBuffer_ = 0;
  GLuint particleVao_ = 0, particleBuffer_ = 0;
  std::unordered_map<int, std::unique_ptr<ParticleTrack>> particleTracks_;  // by effect instance id
  std::vector<std::shared_ptr<RenderPass>> overlays_;
  float sceneScale_ = 1;
  float drawnScale_ = 1;
  std::unique_ptr<OffscreenTarget> scaledScene_;  // made at the first scaled frame, remade when its size changes
  uint64_t frame_ = 0;
};

}  // namespace strikeline::desktop
