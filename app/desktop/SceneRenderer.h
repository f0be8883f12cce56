// Draws the active scene of the current runtime with OpenGL 3.3: the sun's
// shadow map, sky gradient, lit and fogged meshes, contact shadows,
// transparent meshes back to front, particles, then the overlay passes (the UI). Needs a current GL
// context for its whole life.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/FrameChanges.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/GpuMeshCache.h"
#include "app/desktop/OffscreenTarget.h"
#include "app/desktop/ParticleBillboards.h"
#include "app/desktop/PassKey.h"
#include "app/desktop/PassTimes.h"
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
  // Render, unless the frame would be the one drawn last: then it draws
  // nothing and returns false, and the window still shows that frame, so the
  // caller does not swap. Every pass says what it draws piece by piece
  // (FramePiece); where the target has no multisampling the frame is kept in
  // a picture of its own and only the pixels of the pieces that changed are
  // drawn again (the sun's shadow map likewise), then the picture is copied out.
  bool RenderIfChanged(int width, int height);
  // The window lost its picture (exposed, resized, swapped without a draw):
  // the next RenderIfChanged shows the frame again.
  void ForgetShownFrame() { windowShowsFrame_ = false; }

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

  // Charges each pass of the coming frames to `times` (waiting for each to
  // finish), or none: the frames run unwaited. The caller begins the frame.
  void SetPassTimes(PassTimes* times) { passTimes_ = times; }

 private:
  struct ParticleTrack;
  struct PixelRect {
    int x, y, width, height;  // from the bottom-left
  };
  // What one camera's picture is drawn from.
  struct View {
    const Camera* camera = nullptr;
    PixelRect area{};
    ViewProjection vp;
    DrawList list;
    std::vector<Billboard> particles;  // far first
    bool sunOn = false;
    ShadowFrustum sun;
    std::vector<FramePiece> casters;                      // the sun's casters, in shadow-map texels
    PassKey look;                                         // the camera and the render settings
    std::vector<FramePiece> pieces;                       // what is drawn, in the area's pixels
    std::vector<PixelBox> opaqueBoxes, transparentBoxes;  // of list.opaque and list.transparent
  };
  // What one frame is drawn from.
  struct Frame {
    int width = 0, height = 0;
    GLuint target = 0;
    bool multisampled = false;
    std::optional<View> main;
    int sceneWidth = 0, sceneHeight = 0;  // the main picture's own size (stretched when smaller)
    std::vector<View> insets;
    PassKey whole;               // what every pixel depends on: sizes, the main look, the insets
    std::vector<FramePiece> ui;  // the overlays' pieces
    bool keyed = true;           // every overlay gave its pieces
  };
  // What the kept pictures (the frame, the scaled scene) show.
  struct Kept {
    PassKey whole;
    std::vector<FramePiece> scene, ui;
  };
  // What the sun's shadow map holds.
  struct KeptShadow {
    glm::mat4 lightViewProjection{1};
    std::vector<FramePiece> casters;
  };
  Frame Gather(int width, int height);
  View GatherView(const Camera& camera, const PixelRect& area, bool particles);
  // Draws what changed since the kept frame, or everything (`always`); false when nothing did.
  bool Draw(Frame& frame, bool always, RenderCounts& counts);
  // One camera's picture into its area of `target`, only within `only` (target pixels).
  RenderCounts DrawView(const View& view, GLuint target, const PixelBoxes& only, bool keepSun);
  void SetFrameUniforms(GlProgram& program, const ViewProjection& vp);
  // The shadow map of `view`; with `keep`, only the texels whose casters changed since it was drawn.
  void DrawSunShadowMap(const View& view, bool keep);
  void DrawSky(const ViewProjection& vp);
  // The items whose box meets `only` (all with no boxes).
  void DrawMeshes(const std::vector<struct DrawItem>& items, const std::vector<PixelBox>& boxes, const PixelBoxes& only,
                  const ViewProjection& vp);
  void DrawShadows(const DrawList& list, const ViewProjection& vp);
  // Where the effects' particles are this frame (their trails move on once a frame).
  std::vector<Billboard> CollectParticles(const ViewProjection& vp);
  void DrawParticles(const std::vector<Billboard>& particles, const ViewProjection& vp);
  void EndPass(const char* name) {
    if (passTimes_) passTimes_->End(name);
  }

  GlProgram lit_;
  GlProgram sky_;
  GlProgram shadow_;
  GlProgram particle_;
  GlProgram depth_;
  GlProgram label_;
  ShadowMap sunShadow_;
  ShadowFrustum sunFrustum_;
  bool sunShadowOn_ = false;
  std::optional<KeptShadow> keptShadow_;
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
  std::unique_ptr<OffscreenTarget> kept_;         // the whole frame, where the target has no multisampling
  std::optional<Kept> keptFrame_;                 // what kept_ (or a multisampled target) and scaledScene_ show
  bool windowShowsFrame_ = false;                 // the target shows the kept frame
  uint64_t frame_ = 0;
  PassTimes* passTimes_ = nullptr;
};

}  // namespace strikeline::desktop
