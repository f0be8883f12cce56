/*
 * Draws the current scene with OpenGL: the main camera's picture, small inset pictures over it,
 * then the overlay passes. Each frame first gathers everything it would draw into pieces, each
 * with a key and the pixels it may touch, without drawing. Drawing then compares these with the
 * frame before and redraws just the pixels that differ, in a kept picture that is copied to the
 * target. Whatever affects the whole picture goes into one shared key, and a difference there
 * redraws everything. The kept picture, its keys and the sun's shadow map carry over between
 * frames, so new drawing input must also enter a key, or old pixels stay.
 */
#include "app/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "app/desktop/DrawList.h"
#include "app/desktop/ParticleBillboards.h"
#include "app/desktop/Shaders.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace strikeline::desktop {
namespace {

// Turns a display colour into linear light for the shaders, so 0.5 becomes about 0.218. Negative
// channels are raised to 0 first, because a negative base with a fractional power is not a number.
Vector3 Linear(Color c) { return glm::pow(glm::max(Vector3{c.r, c.g, c.b}, Vector3(0)), Vector3(2.2f)); }

// How often unused GPU meshes are freed, in frames.
constexpr uint64_t kSweepEvery = 300;

// Whether the bound draw framebuffer is multisampled (a scaled scene cannot be stretched into one).
bool Multisampled() {
  GLint buffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
  return buffers > 0;
}
constexpr int kSunShadowMapSize = 1024;         // texels a side
constexpr int kSoftwareSunShadowMapSize = 512;  // on a renderer that rasterises on the CPU
constexpr float kSunShadowDistance = 30;        // metres from the eye that get sun shadows
constexpr float kSunShadowBias = 0.02f;         // metres along the light
constexpr float kSunShadowNormalOffset = 1.5f;  // texels along the surface normal
constexpr int kInsetFrame = 3;                  // pixels of the light frame round an inset

// The software size keeps the lane's shadows soft-edged at 540x960 and costs
// a quarter of the texels; WebGL keeps the full size (SwiftShader there is a test stand-in).
int SunShadowMapSize() { return !gl::kEs && gl::SoftwareRenderer() ? kSoftwareSunShadowMapSize : kSunShadowMapSize; }

}  // namespace

// Where an effect's emitter has been, so that particles stay where they were
// born (a trail), and how long it has been stopped.
struct SceneRenderer::ParticleTrack {
  // `time` is on the effect's own play clock, not the game's.
  struct Sample {
    float time;
    Vector3 position;
  };
  // Added at the back and dropped at the front, with times strictly rising; At relies on that
  // order.
  std::deque<Sample> samples;
  // The play time at the last look; a lower one now means the effect was started again.
  float lastPlayTime = 0;
  // Seconds of game time since the effect stopped, which let its last particles age on although
  // its play time stands still.
  float stoppedFor = 0;
  bool played = false;
  // The frame_ value of the last visit; 0 marks a track just made, and any value but the current
  // one gets the track erased.
  uint64_t lastFrame = 0;

  // The emitter's place at play time t, on a straight line between the samples around it and held
  // at the first or last one outside them. With samples at 1.0 s (x = 0) and 1.5 s (x = 2), t =
  // 1.25 gives x = 1. Without samples the answer is `fallback`.
  Vector3 At(float t, Vector3 fallback) const {
    if (samples.empty()) return fallback;
    if (t <= samples.front().time) return samples.front().position;
    for (size_t i = 1; i < samples.size(); ++i)
      if (t <= samples[i].time) {
        const Sample& a = samples[i - 1];
        const Sample& b = samples[i];
        const float span = b.time - a.time;
        return span > 0 ? Vec3::Lerp(a.position, b.position, (t - a.time) / span) : b.position;
      }
    return samples.back().position;
  }
};

// Needs a current GL context, since programs, vertex arrays and buffers are made here.
SceneRenderer::SceneRenderer()
    : lit_("lit", shaders::kLitVertex, shaders::kLitFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      shadow_("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      particle_("particle", shaders::kParticleVertex, shaders::kParticleFragment),
      depth_("depth", shaders::kDepthVertex, shaders::kDepthFragment),
      label_("label", shaders::kLabelVertex, shaders::kLabelFragment),
      sunShadow_(SunShadowMapSize()) {
  // Holds no attributes: the sky is drawn without vertex data, yet a core profile refuses to draw
  // with no vertex array bound.
  glGenVertexArrays(1, &emptyVao_);

  // One contact shadow vertex is six floats: the position, then the corner (-1 or 1 each way) and
  // the strength. DrawShadows writes the same layout. glVertexAttribPointer records the buffer
  // bound at that moment, so the buffer has to be bound before it.
  glGenVertexArrays(1, &shadowVao_);
  glBindVertexArray(shadowVao_);
  glGenBuffers(1, &shadowBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));

  // Eight floats a particle: position and size, then colour. The divisor of 1 moves on once an
  // instance instead of once a vertex, so the four corners of a billboard share one set.
  // DrawParticles must fill the buffer in this order.
  glGenVertexArrays(1, &particleVao_);
  glBindVertexArray(particleVao_);
  glGenBuffers(1, &particleBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(0));
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
  glVertexAttribDivisor(1, 1);
  glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
  for (auto& pass : overlays_) pass->ReleaseGpu();  // the context is still current here
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &shadowVao_);
  glDeleteBuffers(1, &shadowBuffer_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleBuffer_);
}

// The camera and fog values shared by the mesh, contact shadow and particle programs. The callers
// make the program current with Use() before they come here.
void SceneRenderer::SetFrameUniforms(GlProgram& program, const ViewProjection& vp) {
  const RenderSettingsData& rs = RenderSettings::Current();
  program.Set("uViewProjection", vp.viewProjection);
  program.Set("uEye", vp.eye);
  // Mode 0 is sent while fog is off, whatever mode is set.
  program.Set("uFogMode", rs.fog ? static_cast<int>(rs.fogMode) : 0);
  program.Set("uFogColor", Linear(rs.fogColor));
  program.Set("uFogParams", Vector3{std::max(rs.fogDensity, 0.0f), rs.fogStartDistance, rs.fogEndDistance});
}

// Puts the frame into the target even when nothing changed; the kept picture is then just copied
// out again.
RenderCounts SceneRenderer::Render(int width, int height) {
  Frame frame = Gather(width, height);
  RenderCounts counts;
  Draw(frame, true, counts);
  return counts;
}

// False means the target was not touched and still shows this frame; the play window then skips
// its swap.
bool SceneRenderer::RenderIfChanged(int width, int height) {
  Frame frame = Gather(width, height);
  RenderCounts counts;
  return Draw(frame, false, counts);
}

// Works out what one camera's picture consists of, drawing nothing, so that Draw can decide
// beforehand which pixels need work. `area` is in the target's pixels, while the boxes computed
// here count from the area's own bottom-left corner.
SceneRenderer::View SceneRenderer::GatherView(const Camera& camera, const PixelRect& area, bool particles) {
  View view;
  view.camera = &camera;
  view.area = area;
  view.vp = ViewProjection::For(camera, area.width, area.height);
  view.list = BuildDrawList(FindObjectsOfType<MeshRenderer>(), view.vp);
  // The effects keep one track a frame; an inset leaves them to the main picture.
  if (particles) view.particles = CollectParticles(view.vp);
  const RenderSettingsData& rs = RenderSettings::Current();
  // Without a caster there is no shadow map to make, and the sun still lights the meshes.
  view.sunOn = !view.list.sunCasters.empty() && rs.sunIntensity > 0;
  if (view.sunOn)
    view.sun = FitShadowFrustum(view.vp, camera.fieldOfView, camera.nearClipPlane, rs.sunDirection,
                                std::min(kSunShadowDistance, camera.farClipPlane), sunShadow_.size());

  // What can alter any pixel of the view: its size, camera, light, fog and sky. A new setting that
  // the sky or mesh shaders read belongs here as well, or changing it would leave the old picture
  // standing.
  PassKey& look = view.look;
  look.Add(area.width);
  look.Add(area.height);
  look.Add(view.vp.view);
  look.Add(view.vp.projection);
  look.Add(view.vp.eye);
  look.Add(camera.fieldOfView);
  look.Add(camera.nearClipPlane);
  look.Add(camera.farClipPlane);
  look.Add(view.sunOn);
  // The light's box follows the camera and the sun; when it moves, shadow edges can shift
  // anywhere, so this counts for the whole view.
  look.Add(view.sun.lightViewProjection);
  look.Add(rs.fog);
  look.Add(rs.fogMode);
  look.Add(rs.fogColor);
  look.Add(rs.fogDensity);
  look.Add(rs.fogStartDistance);
  look.Add(rs.fogEndDistance);
  look.Add(rs.ambientLight);
  look.Add(rs.sunDirection);
  look.Add(rs.sunColor);
  look.Add(rs.sunIntensity);
  for (const auto& [name, color] : rs.skybox.colors()) {
    look.Add(name);
    look.Add(color);
  }

  // The pieces, in the area's own pixels.
  const int w = area.width, h = area.height;
  const glm::mat4& toScreen = view.vp.viewProjection;
  // The first number tells the sorts of piece apart (1 opaque, 2 transparent, 3 cast shadow, 4
  // contact shadow, 5 particle), so that one never passes for another. The material is added by
  // its contents rather than its address, so that a colour edited in place counts as a change.
  auto meshPiece = [&](int kind, const DrawItem& item, const PixelBox& box) {
    FramePiece& piece = view.pieces.emplace_back();
    piece.key.Add(kind);
    piece.key.Add(item.mesh);
    piece.key.Add(item.model);
    piece.key.Add(*item.material);
    piece.area = box;
  };
  for (const DrawItem& item : view.list.opaque) {
    // Filled in step with the list: box i belongs to item i, which is how DrawMeshes skips meshes
    // outside the pixels to draw.
    view.opaqueBoxes.push_back(BoxOnScreen(item.bounds, toScreen, w, h));
    meshPiece(1, item, view.opaqueBoxes.back());
  }
  for (const DrawItem& item : view.list.transparent) {
    view.transparentBoxes.push_back(BoxOnScreen(item.bounds, toScreen, w, h));
    meshPiece(2, item, view.transparentBoxes.back());
  }
  if (view.sunOn) {
    // Where a caster's shadow can fall: on each surface drawn, the part its
    // box (grown by the texels the filter and the normal offset reach) meets
    // as it is swept along the light through the surface's heights. A light
    // from below or level reaches anywhere.
    const Vector3 dir = Vec3::Normalized(rs.sunDirection);
    // Seven texels turned into metres: at 0.03 m a texel the box grows by 0.21 m on each side.
    const float reach = 7 * view.sun.texelWorldSize;  // metres
    const int mapSize = sunShadow_.size();
    for (const DrawItem& item : view.list.sunCasters) {
      const MeshBounds caster{item.bounds.min - Vector3(reach), item.bounds.max + Vector3(reach)};
      PixelBoxes reached;
      // The direction has length 1, so -0.05 is a light less than about 3 degrees below level. Its
      // shadows could run on almost without end, so the whole view is taken and the receivers are
      // skipped. Past this test dir.y is never near 0, so the height axis always gives t1 a real
      // bound.
      if (dir.y >= -0.05f) reached = PixelBox::Whole(w, h);
      for (const auto* receivers : {&view.list.opaque, &view.list.transparent}) {
        if (dir.y >= -0.05f) break;
        for (const DrawItem& receiver : *receivers) {
          // The moves t along the light at which the caster's box meets the
          // receiver's, axis by axis; the boxes it passes through there.
          const MeshBounds& r = receiver.bounds;
          // The range of moves, in metres along the light, still possible. It starts at 0 because
          // a shadow falls only onward from its caster. For a light straight down, a caster from y
          // = 1 to 2 and a receiver from y = 0 to 0.1, the limits are 0.9 and 2.
          float t0 = 0, t1 = 1e30f;
          for (int k = 0; k < 3 && t0 <= t1; ++k) {
            // Along this axis the box hardly moves, and dividing by the direction would blow up.
            // Either the two overlap here already and the axis sets no limit, or they never meet,
            // and t1 = -1 empties the range.
            if (std::abs(dir[k]) < 1e-6f) {
              if (caster.max[k] < r.min[k] || caster.min[k] > r.max[k]) t1 = -1;
              continue;
            }
            const float a = (r.min[k] - caster.max[k]) / dir[k], b = (r.max[k] - caster.min[k]) / dir[k];
            // A negative direction swaps which of a and b comes first, hence the min and max.
            t0 = std::max(t0, std::min(a, b));
            t1 = std::min(t1, std::max(a, b));
          }
          if (t1 < t0) continue;
          // In steps about the caster's size, so that a long slanting shadow
          // is held by a few boxes along it rather than one round all of it.
          const Vector3 extent = item.bounds.size();
          // The caster's thinnest side, but at least 0.25 m, so that a flat caster does not ask
          // for endless steps. A range from 0.9 to 2 in steps of 0.25 m gives ceil(4.4) = 5 boxes.
          // The clamp gives a range of no length one box, and a long one at most 16.
          const float step = std::max(0.25f, std::min({extent.x, extent.y, extent.z}));
          const int steps = std::clamp(static_cast<int>(std::ceil((t1 - t0) / step)), 1, 16);
          for (int i = 0; i < steps; ++i) {
            const float a = t0 + (t1 - t0) * static_cast<float>(i) / static_cast<float>(steps);
            const float b = t0 + (t1 - t0) * static_cast<float>(i + 1) / static_cast<float>(steps);
            // The box round the caster at both ends of this step, which also holds every position
            // between them.
            MeshBounds swept{glm::min(caster.min + dir * a, caster.min + dir * b),
                             glm::max(caster.max + dir * a, caster.max + dir * b)};
            // Cut to the receiver, since a shadow shows only on a surface; the margin keeps what
            // the filter spreads. If nothing is left, this step is dropped below.
            swept.min = glm::max(swept.min, r.min - Vector3(reach));
            swept.max = glm::min(swept.max, r.max + Vector3(reach));
            if (glm::any(glm::greaterThan(swept.min, swept.max))) continue;
            reached.Add(BoxOnScreen(swept, toScreen, w, h));
          }
        }
      }
      // The shadow as it shows on the screen. The material is left out of the key, because the
      // depth pass draws only the shape.
      FramePiece& piece = view.pieces.emplace_back();
      piece.key.Add(3);
      piece.key.Add(item.mesh);
      piece.key.Add(item.model);
      piece.area = std::move(reached);
      // The same caster once more, with the texels it covers in the shadow map. Entry i matches
      // sunCasters[i], and DrawSunShadowMap depends on that.
      FramePiece& texels = view.casters.emplace_back();
      texels.key.Add(item.mesh);
      texels.key.Add(item.model);
      texels.area = BoxOnScreen(item.bounds, view.sun.lightViewProjection, mapSize, mapSize);
    }
  }
  constexpr float kLift = 0.004f;  // metres a contact shadow lies above its surface (DrawShadows)
  for (const ContactShadow& c : view.list.shadows) {
    FramePiece& piece = view.pieces.emplace_back();
    piece.key.Add(4);
    piece.key.Add(c.center);
    piece.key.Add(c.halfSize);
    piece.key.Add(c.strength);
    // The patch lies flat, so halfSize.y runs along z. The box reaches from the surface to twice
    // the lift, 8 mm, and so encloses the quad drawn at 4 mm.
    const MeshBounds b{c.center - Vector3{c.halfSize.x, 0, c.halfSize.y},
                       c.center + Vector3{c.halfSize.x, 2 * kLift, c.halfSize.y}};
    piece.area = BoxOnScreen(b, toScreen, w, h);
  }
  // These come sorted from far to near, and the pieces keep that order.
  for (const Billboard& b : view.particles) {
    FramePiece& piece = view.pieces.emplace_back();
    piece.key.Add(5);
    piece.key.Add(b.position);
    piece.key.Add(b.size);
    piece.key.Add(b.color);
    const Vector3 half(b.size);  // round the billboard whichever way it faces
    piece.area = BoxOnScreen({b.position - half, b.position + half}, toScreen, w, h);
  }
  return view;
}

// Collects the whole frame for Draw. The target is whatever draw framebuffer the caller has bound,
// and it is read here, before any drawing binds another. Call it once a frame: each call ages the
// stopped particle effects by the frame's time.
SceneRenderer::Frame SceneRenderer::Gather(int width, int height) {
  // Raised before the particles are collected, because their tracks are stamped with it.
  ++frame_;
  Frame frame;
  frame.width = width;
  frame.height = height;
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  frame.target = static_cast<GLuint>(bound);
  frame.multisampled = Multisampled();
  frame.whole.Add(width);
  frame.whole.Add(height);
  Camera* camera = Runtime::HasCurrent() ? Camera::main() : nullptr;
  // A camera that appears or goes changes this entry, and so the whole picture is redrawn.
  frame.whole.Add(camera != nullptr);
  if (camera) {
    // The scene's own size: the target's, or fewer pixels to stretch over it.
    frame.sceneWidth = width;
    frame.sceneHeight = height;
    // GL does not allow a stretching copy into a multisampled framebuffer, so such a target gets
    // the scene at full size. Otherwise a scale of 0.75 turns 540x960 into 405x720, and the lower
    // limit of 1 keeps a tiny window from giving an empty picture.
    if (sceneScale_ < 1 && !frame.multisampled) {
      frame.sceneWidth = std::max(1, static_cast<int>(std::lround(width * sceneScale_)));
      frame.sceneHeight = std::max(1, static_cast<int>(std::lround(height * sceneScale_)));
    }
    frame.main = GatherView(*camera, {0, 0, frame.sceneWidth, frame.sceneHeight}, true);
    frame.whole.Add(frame.main->look);
  }
  if (Runtime::HasCurrent())
    for (Camera* inset : Camera::insets()) {
      // A light frame a few pixels wide, then the inset's own picture inside it.
      const int x = static_cast<int>(std::lround(inset->viewportPosition.x * static_cast<float>(width)));
      const int y = static_cast<int>(std::lround(inset->viewportPosition.y * static_cast<float>(height)));
      const int w = static_cast<int>(std::lround(inset->viewportSize.x * static_cast<float>(width)));
      const int h = static_cast<int>(std::lround(inset->viewportSize.y * static_cast<float>(height)));
      // No pixel would be left inside the frame.
      if (w <= 2 * kInsetFrame || h <= 2 * kInsetFrame) continue;
      const View& view = frame.insets.emplace_back(
          GatherView(*inset, {x + kInsetFrame, y + kInsetFrame, w - 2 * kInsetFrame, h - 2 * kInsetFrame}, false));
      // With the inset's contents in the whole-picture key, the first frame after it disappears
      // differs from the kept one and is drawn whole, which wipes the inset away.
      frame.whole.Add(view.area.x);
      frame.whole.Add(view.area.y);
      frame.whole.Add(view.look);
      for (const FramePiece& piece : view.pieces) frame.whole.Add(piece.key);
    }
  const FrameTarget overlayTarget{width, height};
  // One pass that cannot list its pieces makes the frame unkeyed. The call stands before the && so
  // that the remaining passes are still asked.
  for (auto& pass : overlays_) frame.keyed = pass->AddPieces(frame.ui, overlayTarget) && frame.keyed;
  return frame;
}

// Finds the changed pixels, redraws them and puts the result into the target. It returns false,
// having drawn nothing, when the window already shows this frame and `always` is off. The keys and
// pieces are moved out of `frame` at the end, so it cannot be used again.
bool SceneRenderer::Draw(Frame& frame, bool always, RenderCounts& counts) {
  const GLuint target = frame.target;
  const int width = frame.width, height = frame.height;
  const PixelBox whole = PixelBox::Whole(width, height);
  const PixelBox wholeScene = PixelBox::Whole(frame.sceneWidth, frame.sceneHeight);
  const bool scaled = frame.main && (frame.sceneWidth != width || frame.sceneHeight != height);
  // The kept pictures, made again when their size changes (and then drawn whole).
  if (!frame.multisampled && (!kept_ || kept_->width() != width || kept_->height() != height)) {
    // Single-sampled, as it is the source of the copy to the target. The new picture holds nothing
    // yet, so the old keys are dropped and the frame is drawn whole.
    kept_ = std::make_unique<OffscreenTarget>(width, height, 0);
    keptFrame_.reset();
  }
  if (scaled &&
      (!scaledScene_ || scaledScene_->width() != frame.sceneWidth || scaledScene_->height() != frame.sceneHeight)) {
    scaledScene_ = std::make_unique<OffscreenTarget>(frame.sceneWidth, frame.sceneHeight, 0);
    // The new scene picture is empty too, so nothing may be taken over from the frame before.
    keptFrame_.reset();
  }

  // What changed since the kept frame: the scene's pixels, and the window's
  // (those of the scene at the window's size, and the overlays').
  static const std::vector<FramePiece> kNone;
  const std::vector<FramePiece>& scenePieces = frame.main ? frame.main->pieces : kNone;
  // `sceneArea` is in the scene's pixels and `area` in the target's; the two differ when the scene
  // is scaled. Both staying empty optionals means that the change is unknown, which is not the
  // same as an empty set of boxes, meaning no change.
  std::optional<PixelBoxes> sceneArea, area;
  // Piecewise redrawing needs a kept frame, a key from every pass, the same shared key and no
  // inset on screen.
  if (keptFrame_ && frame.keyed && keptFrame_->whole == frame.whole && frame.insets.empty()) {
    sceneArea = ChangedArea(keptFrame_->scene, scenePieces);
    const std::optional<PixelBoxes> uiArea = ChangedArea(keptFrame_->ui, frame.ui);
    if (sceneArea && uiArea) {
      // Overlay boxes are in the target's pixels already. The scene's are not when it is scaled:
      // from 405 to 540 pixels across they are multiplied by 1.33.
      area = *uiArea;
      // A scaled scene's pixel reaches its neighbours through the filter.
      if (scaled)
        area->Add(sceneArea->Mapped(static_cast<float>(width) / static_cast<float>(frame.sceneWidth),
                                    static_cast<float>(height) / static_cast<float>(frame.sceneHeight), 2, whole));
      else
        area->Add(*sceneArea);
    }
  }
  // Drawn whole: nothing is kept, or it cannot say what changed, or into a
  // multisampled target, which keeps nothing.
  if (!area || (frame.multisampled && (!area->empty() || always))) {
    // The keys are remembered for a multisampled target as well, so an unchanged frame can still
    // be skipped there, but any change means drawing all of it.
    area = whole;
    sceneArea = wholeScene;
  }
  if (area->empty() && windowShowsFrame_ && !always) return false;

  // Multisampled targets are drawn into directly; others get their picture through the kept one,
  // whose unchanged pixels remain.
  const GLuint into = frame.multisampled ? target : kept_->framebuffer();
  drawnScale_ = 1;
  if (!area->empty()) {
    if (frame.main) {
      if (scaled) {
        // A smaller picture stretched over the target; it stays in its own
        // framebuffer, so only what changed in it is drawn again.
        if (!sceneArea->empty()) counts = DrawView(*frame.main, scaledScene_->framebuffer(), *sceneArea, true);
        // The scissor confines the stretch to the changed boxes, so the rest of the kept picture,
        // overlays included, is left alone.
        for (const PixelBox& b : area->boxes()) {
          glEnable(GL_SCISSOR_TEST);
          glScissor(b.x0, b.y0, b.width(), b.height());
          scaledScene_->StretchTo(into, width, height);
        }
        glDisable(GL_SCISSOR_TEST);
        EndPass("stretch");
        drawnScale_ = static_cast<float>(frame.sceneWidth) / static_cast<float>(width);
      } else {
        counts = DrawView(*frame.main, into, *area, true);
      }
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, into);
      glViewport(0, 0, width, height);
      glClearColor(0.08f, 0.08f, 0.1f, 1);
      // glClear obeys the depth mask, so writing has to be on for the depth to be cleared.
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Insets lie over the main picture and under the overlays. The scissored clear paints the
    // light frame's full rectangle, and the inset's picture then covers all but its 3 pixel rim.
    for (const View& inset : frame.insets) {
      const PixelRect& a = inset.area;
      glBindFramebuffer(GL_FRAMEBUFFER, into);
      glEnable(GL_SCISSOR_TEST);
      glScissor(a.x - kInsetFrame, a.y - kInsetFrame, a.width + 2 * kInsetFrame, a.height + 2 * kInsetFrame);
      glClearColor(0.96f, 0.96f, 0.98f, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
      // An inset has its own light box and overwrites the one shadow map, so the map must not be
      // kept for the main view.
      DrawView(inset, into, PixelBoxes(whole), false);
      EndPass("inset");
    }

    // The state every RenderPass is promised: depth testing off and blending on. It is set again
    // here because the views above leave other settings behind.
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Box by box, with every pass inside each, so that overlays stack in the same order within
    // each box. A pass is told its box and has to stay within it.
    for (const PixelBox& b : area->boxes())
      for (auto& pass : overlays_) pass->Draw(FrameTarget{width, height, b});
    if (!overlays_.empty()) EndPass("overlays");
    glBindVertexArray(0);
    glUseProgram(0);
  }
  if (!frame.multisampled) {
    // After a swap the back buffer's contents are undefined, so the complete picture is handed
    // over and not just the changed boxes.
    kept_->CopyTo(target);
    EndPass("copy out");
  }
  // Remembered only once everything is drawn, as the baseline for the next frame. An unkeyed frame
  // leaves no baseline, so the next one is drawn whole.
  if (frame.keyed)
    keptFrame_ = Kept{std::move(frame.whole), frame.main ? std::move(frame.main->pieces) : std::vector<FramePiece>{},
                      std::move(frame.ui)};
  else
    keptFrame_.reset();
  windowShowsFrame_ = true;
  if (frame_ % kSweepEvery == 0) meshes_.Sweep();
  return true;
}

// Draws one view into the pixels of `only`, which are given in the target's coordinates. The order
// matters: shadow map first, then opaque meshes, the sky in the gaps, and last the blended things,
// which need the finished background and its depth.
RenderCounts SceneRenderer::DrawView(const View& view, GLuint target, const PixelBoxes& only, bool keepSun) {
  RenderCounts counts;
  const ViewProjection& vp = view.vp;
  const DrawList& list = view.list;
  const PixelRect& area = view.area;
  // Left for DrawMeshes to read; set for each view, as an inset's light box is not the main
  // view's.
  sunShadowOn_ = view.sunOn;
  sunFrustum_ = view.sun;
  if (view.sunOn) DrawSunShadowMap(view, keepSun);
  EndPass("shadow map");

  // The view's own pixels of `only`, in the target and from its bottom-left.
  const PixelBox areaBox{area.x, area.y, area.x + area.width, area.y + area.height};
  PixelBoxes drawn;
  for (const PixelBox& box : only.boxes()) drawn.Add(box.Cut(areaBox));
  if (!drawn.empty()) {
    const PixelBox bounds = drawn.Bounds();
    PixelBoxes local;
    // Mesh boxes count from the view's corner, so these are shifted to match: in an inset starting
    // at x = 381, target pixel 400 becomes 19.
    for (const PixelBox& b : drawn.boxes())
      local.Add(PixelBox{b.x0 - area.x, b.y0 - area.y, b.x1 - area.x, b.y1 - area.y});
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);  // nothing leaves the pixels to draw
    glScissor(bounds.x0, bounds.y0, bounds.width(), bounds.height());
    // No colour clear: the sky covers every pixel the opaque surfaces leave.
    glDepthMask(GL_TRUE);
    // Held by the scissor to the bounds of the boxes. With several boxes the depth between them is
    // cleared too, but the stencil stops any drawing there.
    glClear(GL_DEPTH_BUFFER_BIT);
    // More than one box: their pixels are marked in the stencil, and one pass
    // draws into them all (each mesh shaded once, not once a box).
    const bool masked = drawn.boxes().size() > 1;
    if (masked) {
      // Clearing the stencil obeys its write mask. The bounds are set to 0 and each box to 1 by
      // scissored clears, so overlapping boxes do no harm.
      glStencilMask(0xFF);
      glClearStencil(0);
      glClear(GL_STENCIL_BUFFER_BIT);
      glClearStencil(1);
      for (const PixelBox& b : drawn.boxes()) {
        glScissor(b.x0, b.y0, b.width(), b.height());
        glClear(GL_STENCIL_BUFFER_BIT);
      }
      glClearStencil(0);
      glScissor(bounds.x0, bounds.y0, bounds.width(), bounds.height());
      glEnable(GL_STENCIL_TEST);
      // Draws only where the mark is 1 and never alters it, so the same marks serve all the passes
      // below.
      glStencilFunc(GL_EQUAL, 1, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    // Alpha of the target stays 1 so that read-back images are opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    EndPass("clear");

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawMeshes(list.opaque, view.opaqueBoxes, local, vp);
    EndPass("opaque");
    // After the opaque surfaces, at the far plane: only the pixels they left are shaded.
    DrawSky(vp);
    EndPass("sky");

    // Blended things are still hidden by opaque ones, since depth testing stays on, but write no
    // depth and so do not cut each other out. DrawSky ends with depth writing on and blending off,
    // hence both are set after it.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawShadows(list, vp);
    EndPass("contact shadows");
    DrawMeshes(list.transparent, view.transparentBoxes, local, vp);
    EndPass("transparent");
    DrawParticles(view.particles, vp);
    EndPass("particles");
    glDisable(GL_STENCIL_TEST);
  }
  // These count what the view contains, including meshes skipped because none of their pixels
  // changed.
  counts.particles = static_cast<int>(view.particles.size());
  counts.meshes = static_cast<int>(list.opaque.size() + list.transparent.size());
  counts.shadows = static_cast<int>(list.shadows.size());
  glDisable(GL_SCISSOR_TEST);
  return counts;
}

// Draws the main camera's meshes in flat colours that encode the number `label` gives each, so
// that a pixel read back tells which object shows there. A negative number leaves the mesh out,
// and it then hides nothing either. The background is black, the same as number 0. Insets, sky,
// particles and overlays are not drawn.
void SceneRenderer::RenderLabels(int width, int height, const std::function<int(const MeshRenderer&)>& label) {
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Camera* camera = Runtime::HasCurrent() ? Camera::main() : nullptr;
  // Returning after the clear leaves a plain black picture instead of old pixels.
  if (!camera) return;
  const ViewProjection vp = ViewProjection::For(*camera, width, height);
  const DrawList list = BuildDrawList(FindObjectsOfType<MeshRenderer>(), vp);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // a flat colour has no side to hide
  label_.Use();
  label_.Set("uViewProjection", vp.viewProjection);
  for (const auto* items : {&list.opaque, &list.transparent})
    for (const DrawItem& item : *items) {
      const int id = label(*item.renderer);
      if (id < 0) continue;
      const GpuMesh& gpu = meshes_.Get(item.mesh);
      label_.Set("uModel", item.model);
      // The low byte goes into red and the next into green, so 300 becomes red 44 and green 1 (44
      // + 256). Numbers above 65535 would lose their upper bits.
      label_.Set("uLabel", Vector3{static_cast<float>(id & 255) / 255, static_cast<float>((id >> 8) & 255) / 255, 0});
      glBindVertexArray(gpu.vao);
      glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
  glUseProgram(0);
}

// Fills the sun's depth map for one view. With `keep`, only the texels that changed since the last
// kept map are drawn again, and none at all when no caster moved.
void SceneRenderer::DrawSunShadowMap(const View& view, bool keep) {
  // The map keeps its depths where no caster changed while the light's box stayed put.
  const int size = sunShadow_.size();
  std::optional<PixelBoxes> changed;
  if (keep && keptShadow_ && keptShadow_->lightViewProjection == view.sun.lightViewProjection)
    changed = ChangedArea(keptShadow_->casters, view.casters);
  // An empty change set makes the loop below do nothing and leaves the map as it was; an unknown
  // change takes the whole map.
  const PixelBoxes texels = changed ? *changed : PixelBoxes(PixelBox::Whole(size, size));
  if (keep)
    keptShadow_ = KeptShadow{view.sun.lightViewProjection, view.casters};
  else
    keptShadow_.reset();  // an inset's light box
  for (const PixelBox& box : texels.boxes()) {
    sunShadow_.BeginDepthPass(box.x0, box.y0, box.width(), box.height());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin and open meshes cast too
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the light, more on slanting faces, so that a lit
    // surface does not shade itself.
    glPolygonOffset(1.5f, 3.0f);
    depth_.Use();
    depth_.Set("uLightViewProjection", view.sun.lightViewProjection);
    for (size_t i = 0; i < view.list.sunCasters.size(); ++i) {
      // A caster that stood still is drawn again where it meets a changed box, because that box is
      // filled afresh.
      if (!view.casters[i].area.Overlaps(box)) continue;
      const DrawItem& item = view.list.sunCasters[i];
      const GpuMesh& gpu = meshes_.Get(item.mesh);
      depth_.Set("uModel", item.model);
      glBindVertexArray(gpu.vao);
      glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

// Runs after the opaque meshes, whose depths keep it out of the pixels they cover. It leaves depth
// writing and culling on and blending off.
void SceneRenderer::DrawSky(const ViewProjection& vp) {
  const RenderSettingsData& rs = RenderSettings::Current();
  const Material& sky = rs.skybox;
  glEnable(GL_DEPTH_TEST);  // at the far plane, where the depth was cleared to
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  sky_.Use();
  // Lets the shader turn a pixel back into a direction in the world, as there is no sky geometry.
  sky_.Set("uInverseViewProjection", glm::inverse(vp.viewProjection));
  sky_.Set("uEye", vp.eye);
  sky_.Set("uSkyColor", Linear(sky.GetColor("_SkyColor")));
  sky_.Set("uHorizonColor", Linear(sky.GetColor("_HorizonColor")));
  sky_.Set("uGroundColor", Linear(sky.GetColor("_GroundColor")));
  sky_.Set("uTint", Linear(sky.GetColor(Material::kTint)));
  // sunDirection is the way the light travels; the shader wants the way back to the sun.
  sky_.Set("uToSun", -Vec3::Normalized(rs.sunDirection));
  sky_.Set("uSunColor", Linear(rs.sunColor) * rs.sunIntensity);
  sky_.Set("uFogColor", Linear(rs.fogColor));
  sky_.Set("uFogHaze", rs.fog ? 0.85f : 0.0f);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Draws lit meshes with the state the caller has set, so opaque and transparent ones share this
// code. `boxes` and `only` must be in the same pixels, those of the view.
void SceneRenderer::DrawMeshes(const std::vector<DrawItem>& items, const std::vector<PixelBox>& boxes,
                               const PixelBoxes& only, const ViewProjection& vp) {
  if (items.empty()) return;
  const RenderSettingsData& rs = RenderSettings::Current();
  const Vector3 tint = Linear(rs.skybox.GetColor(Material::kTint));
  const Vector3 ambient = Linear(rs.ambientLight) * tint;
  lit_.Use();
  SetFrameUniforms(lit_, vp);
  lit_.Set("uToSun", -Vec3::Normalized(rs.sunDirection));
  lit_.Set("uSunColor", Linear(rs.sunColor) * rs.sunIntensity);
  lit_.Set("uSkyAmbient", ambient + Linear(rs.skybox.GetColor("_SkyColor")) * tint * 0.15f);
  lit_.Set("uGroundAmbient", ambient * 0.45f + Linear(rs.skybox.GetColor("_GroundColor")) * 0.1f);
  // Texture unit numbers: the material's texture on 0, the shadow map on 1.
  lit_.Set("uDiffuse", 0);
  lit_.Set("uShadowMap", 1);
  lit_.Set("uShadowOn", sunShadowOn_ ? 1 : 0);
  if (sunShadowOn_) {
    // Depth runs 0..1 over the light box's length; the bias is a fixed distance along the light.
    const float depthRange = 2 / sunFrustum_.lightViewProjection[2][2];
    lit_.Set("uLightViewProjection", sunFrustum_.lightViewProjection);
    lit_.Set("uShadowParams", Vector3{kSunShadowNormalOffset * sunFrustum_.texelWorldSize,
                                      kSunShadowBias / std::abs(depthRange), kSunShadowDistance});
  }
  // The shadow map stays on unit 1 for all the meshes. Unit 0 is made active again because the
  // loop binds each mesh's texture to the active unit.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, sunShadow_.texture());
  glActiveTexture(GL_TEXTURE0);
  for (size_t i = 0; i < items.size(); ++i) {
    // A mesh without a matching box is drawn rather than skipped.
    if (i < boxes.size() && !only.Overlaps(boxes[i])) continue;  // none of its pixels are drawn
    const DrawItem& item = items[i];
    const Material& m = *item.material;
    const GpuMesh& gpu = meshes_.Get(item.mesh);
    const glm::mat3 linearPart(item.model);
    // A mirroring transform turns the faces' winding round.
    glFrontFace(glm::determinant(linearPart) < 0 ? GL_CCW : GL_CW);
    lit_.Set("uModel", item.model);
    // The inverse transpose keeps normals at right angles to a surface that is stretched unevenly:
    // a scale of 2 along x scales the normal's x by 0.5.
    lit_.Set("uNormalMatrix", glm::transpose(glm::inverse(linearPart)));
    lit_.Set("uTiling", m.tiling);
    const Color c = m.color();
    // An opaque material is sent with alpha 1 whatever its colour says.
    lit_.Set("uColor", Vector4{c.r, c.g, c.b, m.transparent ? c.a : 1.0f});
    lit_.Set("uEmission", Mathf::Clamp01(m.emission));
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture()));
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  // Puts back the usual winding, which the last mesh may have reversed.
  glFrontFace(GL_CW);
}

// Lays a soft dark patch under each object as a flat quad in the xz plane, all in one draw call.
void SceneRenderer::DrawShadows(const DrawList& list, const ViewProjection& vp) {
  if (list.shadows.empty()) return;
  std::vector<float> data;
  // Two triangles make 6 vertices of 6 floats, 36 a shadow.
  data.reserve(list.shadows.size() * 36);
  constexpr float kLift = 0.004f;  // metres above the surface
  for (const ContactShadow& s : list.shadows) {
    const Vector2 corners[6] = {{-1, -1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    for (const Vector2& k : corners)
      data.insert(data.end(), {s.center.x + k.x * s.halfSize.x, s.center.y + kLift, s.center.z + k.y * s.halfSize.y,
                               k.x, k.y, s.strength});
  }
  shadow_.Use();
  SetFrameUniforms(shadow_, vp);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the patch towards the eye in depth; together with the small lift this keeps it from
  // flickering against the surface it lies on.
  glPolygonOffset(-1, -1);
  glBindVertexArray(shadowVao_);
  glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data.size() / 6));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
}

// Works out every live particle of every enabled effect, sorted for blending. It also updates the
// tracks, adding the frame's time to stopped effects, so a second call in one frame would age them
// twice.
std::vector<Billboard> SceneRenderer::CollectParticles(const ViewProjection& vp) {
  const float dt = Runtime::Current().time.deltaTime;
  std::vector<Billboard> all;
  for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
    // Skipped before its track is stamped, so a disabled effect loses its track at the end of this
    // call.
    if (!ps->enabled()) continue;
    auto& slot = particleTracks_[ps->GetInstanceID()];
    if (!slot) slot = std::make_unique<ParticleTrack>();
    ParticleTrack& track = *slot;
    const bool firstLook = track.lastFrame == 0;
    track.lastFrame = frame_;
    const float playTime = ps->playTime();
    // Play time that ran backwards means a new start: the old trail is thrown away, while the
    // current frame number stays so that the track is not erased below.
    if (playTime + 1e-5f < track.lastPlayTime) track = ParticleTrack{{}, 0, 0, false, frame_};  // played again
    const Vector3 position = ps->transform().position();
    float now = playTime;
    if (ps->isPlaying()) {
      track.played = true;
      track.stoppedFor = 0;
      // A sample is added only when play time moved on, which keeps the times strictly rising.
      if (track.samples.empty() || playTime > track.samples.back().time) track.samples.push_back({playTime, position});
    } else {
      // A stopped effect that was never seen playing shows nothing, unless this is the first look
      // and its play time is above 0: it then ran before it was first drawn, and its particles may
      // still be alive.
      if (!track.played && !(firstLook && playTime > 0)) continue;
      track.played = true;
      if (!firstLook) track.stoppedFor += dt;
      // The particles' clock runs on after the stop. Stopped at 2.0 s and looked at 0.5 s later,
      // now is 2.5; with a lifetime of 0.8 s, those born after 1.7 s are still there.
      now = playTime + track.stoppedFor;
    }
    track.lastPlayTime = playTime;
    // Samples too old for any living particle are dropped below, but one from before the oldest
    // birth stays to interpolate from. At now = 5 with a lifetime of 1 s, samples at 3.8, 3.9 and
    // 4.1 lose the first only, since a birth at 4.0 lies between the other two.
    const ParticleParams params = ParticleParams::From(*ps);
    while (track.samples.size() > 2 && track.samples[1].time < now - params.lifetime) track.samples.pop_front();
    // Even the last particle born has died by now.
    if (now - playTime > params.lifetime) continue;
    // The track gives each particle the emitter's place at its birth, so a moving effect leaves a
    // trail instead of dragging its particles along.
    auto billboards = EvaluateParticles(params, playTime, now, static_cast<uint32_t>(ps->GetInstanceID()),
                                        ps->transform().up(), [&](float t) { return track.At(t, position); });
    all.insert(all.end(), billboards.begin(), billboards.end());
  }
  // Forget effects that are gone.
  std::erase_if(particleTracks_, [&](const auto& kv) { return kv.second->lastFrame != frame_; });
  // Farthest first, across all the effects together, because blending gives the right result only
  // from back to front.
  std::sort(all.begin(), all.end(), [&](const Billboard& a, const Billboard& b) {
    return vp.ViewDepth(a.position) > vp.ViewDepth(b.position);
  });
  return all;
}

// Draws all billboards in one instanced call, a strip of four vertices each. Instances are blended
// in buffer order, so the far to near order of the list must be kept.
void SceneRenderer::DrawParticles(const std::vector<Billboard>& all, const ViewProjection& vp) {
  if (all.empty()) return;
  std::vector<float> data;
  data.reserve(all.size() * 8);
  for (const Billboard& b : all)
    data.insert(data.end(),
                {b.position.x, b.position.y, b.position.z, b.size, b.color.r, b.color.g, b.color.b, b.color.a});
  particle_.Use();
  SetFrameUniforms(particle_, vp);
  // The camera's own axes, along which the corners are spread so that every billboard faces the
  // eye.
  particle_.Set("uRight", vp.right);
  particle_.Set("uUp", vp.up);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(all.size()));
  glEnable(GL_CULL_FACE);
}

}  // namespace strikeline::desktop
