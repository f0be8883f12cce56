// One frame of the current scene rendered off screen and saved as a PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/RenderPass.h"

namespace strikeline {
class Runtime;
}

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

// Writes RGBA pixels (top row first) as a PNG; throws std::runtime_error naming the file.
void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace strikeline::desktop
