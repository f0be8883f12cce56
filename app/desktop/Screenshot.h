// One frame of the current scene rendered off screen and saved as a PNG.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/RenderPass.h"

namespace strikeline {
class MeshRenderer;
class Runtime;
}  // namespace strikeline

namespace strikeline::desktop {

struct ScreenshotOptions {
  std::string outPath;  // the PNG to write; its folder must exist
  int width = 540;      // pixels
  int height = 960;
  std::vector<std::shared_ptr<RenderPass>> overlays;  // drawn over the scene (the UI)
};

// Renders `rt`'s active scene once as it stands (no frame is stepped) and
// writes the PNG. Sets the engine's screen size (Camera::SetScreenSize) to the
// image size first, so lay the UI out at that size. Throws std::runtime_error
// with one clear line when there is no display ("no display: ..."), the size
// is unusable or the file cannot be written.
void SaveScreenshot(Runtime& rt, const ScreenshotOptions& options);

// The pixels of one off-screen frame, top row first, RGBA.
std::vector<uint8_t> RenderToPixels(Runtime& rt, int width, int height,
                                    const std::vector<std::shared_ptr<RenderPass>>& overlays = {});

class GlWindow;
class OffscreenTarget;
class SceneRenderer;

// Renders frame after frame of the current scene off screen at one size (a
// film), keeping one hidden GL context for all of them.
class FrameRecorder {
 public:
  // Throws std::runtime_error for an unusable size or when there is no display.
  FrameRecorder(int width, int height, const std::vector<std::shared_ptr<RenderPass>>& overlays = {});
  ~FrameRecorder();
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;
  // The scene as it stands now, RGBA, top row first.
  std::vector<uint8_t> Capture(Runtime& rt);
  // Which object each pixel shows, top row first: the label `label` gives
  // the mesh there (SceneRenderer::RenderLabels), 0 where none is.
  std::vector<uint16_t> CaptureLabels(Runtime& rt, const std::function<int(const MeshRenderer&)>& label);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<OffscreenTarget> labelTarget_;  // one sample a pixel: labels do not blend
  std::unique_ptr<SceneRenderer> renderer_;
};

// Writes RGBA pixels (top row first) as a PNG; throws std::runtime_error naming the file.
void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace strikeline::desktop
