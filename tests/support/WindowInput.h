// Real input for the window tests: SDL events pushed into the queue of the
// game's window, where the player's mouse and the window manager put theirs.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop/GameInput.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/UiPass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

// A window test skips where there is no display, unless the run needs one
// (the xvfb entries set STRIKELINE_REQUIRE_DISPLAY). A macro: FAIL and
// GTEST_SKIP leave the test itself.
#define STRIKELINE_SKIP_WITHOUT_DISPLAY()                                                            \
  do {                                                                                               \
    if (!::strikeline::desktop::HasDisplay()) {                                                      \
      if (std::getenv("STRIKELINE_REQUIRE_DISPLAY")) FAIL() << "no display, but this run needs one"; \
      GTEST_SKIP() << "no display";                                                                  \
    }                                                                                                \
  } while (false)

namespace strikeline::test {

// A play window for a test: no waiting for the display's refresh, no sound,
// and at most `frames` frames, so that a test that loses its way still ends.
inline desktop::PlayOptions TestWindow(int frames) {
  desktop::PlayOptions o;
  o.vsync = false;
  o.sound = false;
  o.frames = frames;
  return o;
}

// A test window that takes input as the game's own window does: 360x640 (small
// enough for a software renderer), the UI drawn, frames paced to the display's
// refresh, and the player's mouse, keys and fingers wired as `strikeline play`
// wires them. Run it with RunPlayerWindow.
inline desktop::PlayOptions PlayerWindow() {
  desktop::PlayOptions o = TestWindow(0);
  o.vsync = true;  // the game's pace: a software renderer left to spin takes the CPU the other tests need
  o.width = 360;
  o.height = 640;
  auto ui = std::make_shared<desktop::UiPass>();
  o.overlays.push_back(ui);
  desktop::WireGameInput(o, ui);
  return o;
}

// Runs a player window on `rt` until it closes or the game has run `seconds` of
// unscaled time, so that a test that loses its way ends and says what it saw
// instead of running into ctest's timeout. Paced frames step at least 1/60 s and
// a paused window waits 10 ms a frame, so the frame bound only ends a window
// left paused. False when the time ran out.
inline bool RunPlayerWindow(Runtime& rt, desktop::PlayOptions options, double seconds) {
  bool outOfTime = false;
  const long frameBound = static_cast<long>(seconds * 100);
  long frames = 0;
  options.frames = 0;
  options.beforeStep = [&, inner = options.beforeStep] {
    if (Time::unscaledTime() > seconds || ++frames > frameBound) {
      outOfTime = true;
      rt.Quit();
      return;
    }
    if (inner) inner();
  };
  desktop::RunPlayWindow(rt, options);
  return !outOfTime;
}

// A window event (SDL_WINDOWEVENT_FOCUS_LOST, _MINIMIZED, ...) of the game's window.
inline void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&e);
}

// The window asked to close, as its close button does.
inline void PushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// The left mouse button going down or up (SDL_MOUSEBUTTONDOWN, _UP) at a
// point of the game's screen (drawable pixels, origin bottom-left), sent in
// window units (origin top-left).
inline void PushMouseButton(Uint32 type, Vector2 screen) {
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(screen.x * w / Camera::screenWidth());
  e.button.y = static_cast<int>((Camera::screenHeight() - screen.y) * h / Camera::screenHeight());
  SDL_PushEvent(&e);
}

// A key going down or up (SDL_KEYDOWN, SDL_KEYUP).
inline void PushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// A left click, down then up, at a point of the game's screen.
inline void PushClickAt(Vector2 screen) {
  PushMouseButton(SDL_MOUSEBUTTONDOWN, screen);
  PushMouseButton(SDL_MOUSEBUTTONUP, screen);
}

// A left click at the middle of the object's screen rectangle.
inline void PushClickOn(const GameObject& target) {
  PushClickAt(target.GetComponent<RectTransform>()->GetWorldRect().center());
}

}  // namespace strikeline::test
