// The root of a screen-space UI. The canvas scales its content so that the
// reference resolution (540 x 960, portrait) fits the screen whole, and its
// own rectangle covers the screen: a canvas on a 1080 x 1920 screen has a
// scale of 2 and is 540 x 960 units.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace strikeline {

class Canvas : public Behaviour {
  STRIKELINE_TYPE(Canvas)
 public:
  enum class ScaleMode {
    Expand = 0,       // the reference area fits inside the screen (the default)
    Shrink = 1,       // the reference area covers the screen
    MatchWidth = 2,   // the reference width fills the screen width
    MatchHeight = 3,  // the reference height fills the screen height
    ConstantPixelSize = 4,
  };

  Vector2 referenceResolution{540, 960};
  ScaleMode scaleMode = ScaleMode::Expand;
  // Canvases draw (and take pointers) in this order, higher on top.
  int sortingOrder = 0;

  // Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  // The screen in pixels (the front end sets it on Camera).
  static Vector2 screenSize();

  // A canvas lays out through its own rectangle; one is added when missing.
  void Awake() override;

  static void Reflect(TypeBuilder<Canvas>& t);
};

}  // namespace strikeline
