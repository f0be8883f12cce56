// An SDL2 window with an OpenGL 3.3 core context (WebGL2 in the browser), shown for
// play or hidden for off-screen rendering. High-density displays get a
// drawable larger than the window; sizes below say which is which.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace strikeline::desktop {

struct GlWindowSettings {
  std::string title = "Strikeline";
  int width = 540;  // window units
  int height = 960;
  bool visible = true;
  bool resizable = true;
  bool vsync = true;
  // Multisampling of the window's framebuffer; 0 for none. Desktop GL on a
  // software renderer gets none: there each sample is rasterised on the CPU.
  int samples = 4;
};

class GlWindow {
 public:
  // Throws std::runtime_error naming what failed (no display, no GL 3.3).
  explicit GlWindow(const GlWindowSettings& settings);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  Vector2 WindowSize() const;    // window units
  Vector2 DrawableSize() const;  // pixels
  void Swap();

 private:
  void Open(const GlWindowSettings& settings);  // throws as the constructor does
  void Close();
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

// Whether a window can be opened here: a display server answers SDL.
bool HasDisplay();

}  // namespace strikeline::desktop
