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
  int samples = 4;  // multisampling of the window's framebuffer; 0 for none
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
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

// Whether a window can be opened here: a display server answers SDL.
bool HasDisplay();

}  // namespace strikeline::desktop
