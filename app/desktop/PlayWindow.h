// The playable window: opens it, then per frame polls input, steps the
// runtime by the real time passed (clamped), draws and swaps with vsync,
// until the window is closed, Esc is pressed at the root (the key callback
// did not handle it), the frame budget is spent or the run quits.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/DesktopInput.h"
#include "app/desktop/RenderPass.h"

namespace strikeline {
class Runtime;
}

namespace strikeline::desktop {

struct PlayOptions {
  int width = 540;  // window units; shrunk to fit the display, same shape
  int height = 960;
  std::string title = "Strikeline";
  bool vsync = true;
  int frames = 0;                                     // stop after this many frames; 0 = until closed
  bool report = false;                                // print the frame-time report at the end (stdout)
  float maxFrameDelta = 0.1f;                         // seconds; a longer stall steps only this much
  PointerCallback onPointer;                          // mouse (left button) or first finger
  KeyCallback onKey;                                  // Space, Return, Escape, R, Comma, Slash
  std::function<void()> beforeStep;                   // once per frame, after input, before the step
  std::vector<std::shared_ptr<RenderPass>> overlays;  // drawn over the scene (the UI)
  bool sound = true;                                  // an audio device for the run's mix, when one opens
};

// Runs the window on `rt` (it must be the current runtime); returns 0 when
// the window was closed. The audio device (when `sound`) lives inside the
// call, so the runtime's voices are back on frame time when it returns. Throws std::runtime_error with one clear line
// when no window can be opened ("no display: ...").
int RunPlayWindow(Runtime& rt, const PlayOptions& options);

// Whether a window can be opened here.
bool HasDisplay();

}  // namespace strikeline::desktop
