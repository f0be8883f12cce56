// The playable window: opens it, then per frame polls input, steps the
// runtime by the real time passed (clamped), draws and swaps with vsync,
// until the window is closed, Esc is pressed at the root (the key callback
// did not handle it), the frame budget is spent or the run quits.
#pragma once

#include <functional>
#include <iosfwd>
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
  int samples = 4;             // multisampling of the window's framebuffer; 0 for none
  bool resizable = true;       // the player may resize the window (the browser's page sizes the canvas itself)
  bool vsync = true;           // swap with the display's refresh and pace to it; off where the host paces (the browser)
  int frames = 0;              // stop after this many frames; 0 = until closed
  bool report = false;         // print the frame-time report at the end (stdout)
  float maxFrameDelta = 0.1f;  // seconds; a longer stall steps only this much
  PointerCallback onPointer;   // mouse (left button) or first finger
  KeyCallback onKey;           // Space, Return, Escape, R, Comma, Slash
  std::function<void()> beforeStep;                   // once per frame, after input, before the step
  std::vector<std::shared_ptr<RenderPass>> overlays;  // drawn over the scene (the UI)
  bool sound = true;                                  // an audio device for the run's mix, when one opens
};

// The window playing `rt` one frame at a time, for a host that owns the loop
// (the browser calls a frame per display refresh). Opens the window (and the
// audio device, when `sound`) on construction and closes them on destruction,
// so the runtime's voices are back on frame time afterwards. Throws
// std::runtime_error with one clear line when no window can be opened.
class PlaySession {
 public:
  PlaySession(Runtime& rt, const PlayOptions& options);  // `options` must outlive the session
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // Reads input, steps the runtime by the real time passed (clamped), draws and
  // swaps once; false once the window is closed, the run quits or the frame budget is spent.
  bool Frame();
  // The host hides the game (a page in the background) or shows it again: paused,
  // with the pause save, while hidden, as a minimised window is.
  void SetHidden(bool hidden);
  // The renderer and the CPU time per frame (the --report lines).
  void PrintReport(std::ostream& out) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Runs the window on `rt` (it must be the current runtime); returns 0 when
// the window was closed. The audio device (when `sound`) lives inside the
// call, so the runtime's voices are back on frame time when it returns. Throws std::runtime_error with one clear line
// when no window can be opened ("no display: ...").
int RunPlayWindow(Runtime& rt, const PlayOptions& options);

// Whether a window can be opened here.
bool HasDisplay();

}  // namespace strikeline::desktop
