/*
 * Draws the current scene off screen and returns it as RGBA bytes, as 16-bit object labels or as a
 * PNG on disk. A recorder owns a hidden window for its GL context, the targets it draws into and
 * one renderer; the one-shot calls build a recorder, capture once and drop it. Each capture sets
 * the camera's screen size, binds its target, draws and then reads back, in that order.
 */
#include "app/desktop/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <filesystem>
#include <stdexcept>

#include "app/desktop/GlWindow.h"
#include "app/desktop/OffscreenTarget.h"
#include "app/desktop/SceneRenderer.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace strikeline::desktop {
namespace {
constexpr int kMaxImageSide = 8192;  // pixels
void CheckFolder(const std::string& path) {
  const std::filesystem::path file(path);
  std::error_code ec;
  // A bare file name has no parent and passes. The error code keeps is_directory from throwing, so
  // a path that cannot be examined gets the same message.
  if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
    throw std::runtime_error("cannot write " + path + ": folder " + file.parent_path().string() + " does not exist");
}
}  // namespace

FrameRecorder::FrameRecorder(int width, int height, const std::vector<std::shared_ptr<RenderPass>>& overlays)
    : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
    throw std::runtime_error("image size " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." +
                             std::to_string(kMaxImageSide));
  GlWindowSettings hidden;
  hidden.width = 64;
  hidden.height = 64;
  hidden.visible = false;
  hidden.resizable = false;
  hidden.vsync = false;
  hidden.samples = 0;
  // The window comes first because the target and renderer need its GL context. Its 64x64 size
  // does not limit the image, which has its own target.
  window_ = std::make_unique<GlWindow>(hidden);
  target_ = std::make_unique<OffscreenTarget>(width, height);
  renderer_ = std::make_unique<SceneRenderer>();
  for (const auto& pass : overlays) renderer_->AddOverlay(pass);
}

// Defined here because the header only forward-declares the types the unique_ptrs delete.
FrameRecorder::~FrameRecorder() {
  // GL objects go while their context is still there.
  renderer_.reset();
  labelTarget_.reset();
  target_.reset();
  window_.reset();
}

std::vector<uint8_t> FrameRecorder::Capture(Runtime& rt) {
  // Render is not told which runtime to draw, so a mismatch is refused here.
  if (!Runtime::HasCurrent() || &Runtime::Current() != &rt)
    throw std::runtime_error("the runtime to draw is not the current one");
  Camera::SetScreenSize(width_, height_);
  target_->Bind();
  renderer_->Render(width_, height_);
  return target_->ReadRgba();
}

std::vector<uint16_t> FrameRecorder::CaptureLabels(Runtime& rt, const std::function<int(const MeshRenderer&)>& label) {
  if (!Runtime::HasCurrent() || &Runtime::Current() != &rt)
    throw std::runtime_error("the runtime to draw is not the current one");
  Camera::SetScreenSize(width_, height_);
  // Made on first use, so colour-only recorders never pay for it. Blended samples of labels 2 and
  // 4 could read as 3, another object.
  if (!labelTarget_) labelTarget_ = std::make_unique<OffscreenTarget>(width_, height_, 0);
  labelTarget_->Bind();
  renderer_->RenderLabels(width_, height_, label);
  const std::vector<uint8_t> rgba = labelTarget_->ReadRgba();
  std::vector<uint16_t> labels(rgba.size() / 4);
  // Red holds the low byte and green the high one: red 44 and green 1 give 44 + 256 = 300.
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = static_cast<uint16_t>(rgba[i * 4] | (rgba[i * 4 + 1] << 8));
  return labels;
}

std::vector<uint8_t> RenderToPixels(Runtime& rt, int width, int height,
                                    const std::vector<std::shared_ptr<RenderPass>>& overlays) {
  FrameRecorder recorder(width, height, overlays);
  return recorder.Capture(rt);
}

void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // Widened before multiplying so a large size does not overflow int; 540x960 needs 2,073,600
  // bytes.
  if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw std::runtime_error("cannot write " + path + ": pixel data does not match the size");
  CheckFolder(path);
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    throw std::runtime_error("cannot write " + path);
}

void SaveScreenshot(Runtime& rt, const ScreenshotOptions& options) {
  if (options.outPath.empty()) throw std::runtime_error("no output file given for the screenshot");
  CheckFolder(options.outPath);  // before the (slow) render
  const auto pixels = RenderToPixels(rt, options.width, options.height, options.overlays);
  WritePng(options.outPath, options.width, options.height, pixels);
}

}  // namespace strikeline::desktop
