/*
 * Opens an SDL window with an OpenGL context and tears both down again. The constructor starts SDL
 * video, then Open makes the window and context; on a desktop software renderer it closes them and
 * opens once more without multisampling. The constructor holds one reference on SDL's video
 * subsystem, which the destructor gives back, or Open before it throws, since a throwing
 * constructor runs no destructor. HasDisplay makes the same checks but lets go of video at once.
 */
#include "app/desktop/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "app/desktop/Gl.h"

namespace strikeline::desktop {
namespace {

bool DisplayNamed() {
  if (gl::kEs) return true;  // the page is the display
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(var);
    // A variable that is set but empty counts as not set.
    if (v && *v) return true;
  }
  return false;
}

// SDL's stand-in drivers open "windows" that nobody can see or draw into with GL.
bool IsRealDriver(const char* name) {
  return name && std::strcmp(name, "dummy") != 0 && std::strcmp(name, "offscreen") != 0;
}

void InitVideo() {
  if (!DisplayNamed())
    throw std::runtime_error("no display: DISPLAY and WAYLAND_DISPLAY are not set (run under a desktop or xvfb-run)");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("no display: SDL cannot start video (") + SDL_GetError() + ")");
  if (!IsRealDriver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display: SDL has only a stand-in video driver");
  }
}

}  // namespace

bool HasDisplay() {
  if (!DisplayNamed()) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Read before quitting, while the driver is still current.
  const bool real = IsRealDriver(SDL_GetCurrentVideoDriver());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

GlWindow::GlWindow(const GlWindowSettings& settings) {
  InitVideo();
  Open(settings);
  // The renderer can only be asked about once a context is current, so the first window has to be
  // opened to find out.
  if (!gl::kEs && settings.samples > 0 && gl::SoftwareRenderer()) {
    // Opened again without multisampling: it costs a software renderer about
    // as much as the rest of the frame (measured with llvmpipe at 540x960).
    Close();
    GlWindowSettings single = settings;
    single.samples = 0;
    Open(single);
  }
}

void GlWindow::Close() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

void GlWindow::Open(const GlWindowSettings& s) {
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // either; a reopening sets them all afresh.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl::kEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl::kEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, s.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, std::max(s.samples, 0));

  // Keep a portrait window on screen: shrink it to the usable area, same shape
  // (a page has fitted its canvas already).
  int width = s.width, height = s.height;
  SDL_Rect usable;
  // 40 units are left free of the usable height. With 760 usable, a 540x960 window gets k = 720 /
  // 960 = 0.75 and opens at 405x720. Only height is tested, and neither side drops below 1.
  if (s.visible && !gl::kEs && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h - 40) {
    const float k = static_cast<float>(usable.h - 40) / static_cast<float>(height);
    width = std::max(1, static_cast<int>(static_cast<float>(width) * k));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * k));
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= s.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_ && s.samples > 0) {  // no multisampled visual: try without
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  }
  if (!window_) {
    // Copied before the cleanup calls, which may replace SDL's error text.
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + why);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(std::string("cannot create an ") +
                             (gl::kEs ? "OpenGL ES 3.0 (WebGL2)" : "OpenGL 3.3 core") + " context: " + why);
  }
  // Needs the context to be current, which SDL_GL_CreateContext has seen to; an empty string means
  // no problem was found.
  if (const std::string why = gl::ContextProblem(); !why.empty()) {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(why);
  }
  // The swap interval belongs to the current context, so it is set again on each opening.
  SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
  gl::EnableMultisampling();
}

GlWindow::~GlWindow() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 GlWindow::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 GlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace strikeline::desktop
