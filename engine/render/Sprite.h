// An image asset: authored as {"type": "Sprite", "texture": "skin_red", "color": "#d04040"}.
// The desktop renderer draws a texture by name (procedural ones included)
// tinted by the colour; headless runs only carry the data.
#pragma once

#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/Math.h"

namespace strikeline {

class Sprite : public ScriptableObject {
  STRIKELINE_TYPE(Sprite)
 public:
  std::string texture;
  Color color;
  static void Reflect(TypeBuilder<Sprite>& t);
};

}  // namespace strikeline
