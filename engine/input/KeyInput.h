// The keyboard keys of the frame, for debugging switches and tools; the game's
// own controls stay touches (a key that presses a button is a KeyShortcut).
// A source (the desktop window) reports presses by name; at the start of the
// next frame they become that frame's presses, so a key pressed between two
// frames is seen in exactly one frame.
#pragma once

#include <set>
#include <string>

#include "engine/core/RuntimeModule.h"

namespace strikeline {

class KeyInput : public RuntimeModule {
 public:
  // The module of the current runtime, made on first use.
  static KeyInput& Current();

  // A key went down (names as the front end reports them: "Comma", "Slash",
  // "Space", ...); takes effect at the next frame.
  void KeyPressed(const std::string& key);
  // Whether `key` went down since the frame before this one.
  bool WasPressed(const std::string& key) const { return thisFrame_.count(key) > 0; }

  void BeginFrame() override;

 private:
  std::set<std::string> pending_;
  std::set<std::string> thisFrame_;
};

}  // namespace strikeline
