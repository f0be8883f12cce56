// A keyboard key that presses a UI element. The front end turns the key into
// a finger on the element's centre, so the press takes the same path as a
// touch there (its handlers, its click sound, its pressed look). A key only
// presses what a finger at that point would reach: an element hidden,
// covered by a dialog or not interactable is passed over.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace strikeline {

class KeyShortcut : public Behaviour {
  STRIKELINE_TYPE(KeyShortcut)
 public:
  std::string key;  // the key's name as the front end reports it: "Return", "Space", "Escape", "R"

  // Where a press of `key` lands now (screen pixels): the centre of the
  // top-most reachable element carrying a shortcut for it; none when there is none.
  static std::optional<Vector2> PressPoint(const std::string& key);

  static void Reflect(TypeBuilder<KeyShortcut>& t);
};

}  // namespace strikeline
