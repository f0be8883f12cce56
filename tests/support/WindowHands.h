// The robot player's hands in the window (support/PlayRobot.h): the mouse, or
// the keyboard, through real SDL events in the window's queue.
#pragma once

#include <SDL.h>

#include "support/PlayRobot.h"
#include "support/WindowInput.h"

namespace strikeline::test {

// The left button, pressed where the target is.
class MouseHand : public Hand {
 public:
  void Press(Target, Vector2 at) override {
    at_ = at;
    PushMouseButton(SDL_MOUSEBUTTONDOWN, at_);
  }
  void Release() override { PushMouseButton(SDL_MOUSEBUTTONUP, at_); }

 private:
  Vector2 at_;
};

// Return presses the screen's main button; Space the swing control, and on the lane it is the touch.
class KeyboardHand : public Hand {
 public:
  void Press(Target target, Vector2) override {
    key_ = target == Target::Button ? SDLK_RETURN : SDLK_SPACE;
    PushKey(SDL_KEYDOWN, key_);
  }
  void Release() override { PushKey(SDL_KEYUP, key_); }

 private:
  SDL_Keycode key_ = SDLK_UNKNOWN;
};

}  // namespace strikeline::test
