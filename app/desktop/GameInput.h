// How a player's input in the window reaches the game. Everything becomes a
// finger of the touch input, so the UI, the gesture kit and the character
// see one press at one moment, in the frame it is read (the touch input is
// told when it came, so the physics steps before it run first):
// - the mouse's left button (or the first finger on a touch screen) is finger 0;
// - a key presses the top-most element that carries a shortcut for it, as a
//   finger of its own on that element's centre, held while the key is held:
//   Return the screen's main button, Space the swing control, Escape a
//   dialog's close or the game's home button, R the game's restart button;
// - Space with nothing to press is the run's touch, on the lane;
// - Escape with nothing to go back from quits, but only from the main menu
//   with no ad or dialog over it;
// - while a full-screen test ad covers the game, presses reach the UI alone
//   (the ad's close button, which Return and Escape press once it shows),
//   never the game's touch.
#pragma once

#include <memory>

#include "app/desktop/PlayWindow.h"

namespace strikeline::desktop {

class UiPass;

// Fills the pointer and key callbacks of `options`; `ui` shows the pressed look.
void WireGameInput(PlayOptions& options, std::shared_ptr<UiPass> ui);

// The finger a key holds down while it is held (never the mouse's 0).
int KeyFinger(const std::string& key);

}  // namespace strikeline::desktop
