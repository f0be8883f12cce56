// How each standing pin reads in the frame the main camera shows now (without
// the insets over it), measured
// on a render: how much of it other objects hide (pins behind pins do not
// count, that is the rack's shape; nor do moving obstacles, which pass), and
// how far its colour lies from that of the pixels around it, below (the lane
// it stands on) and above (what is behind it).
#pragma once

#include <string>
#include <vector>

namespace strikeline {
class Runtime;
}

namespace strikeline::desktop {

class FrameRecorder;

struct PinReading {
  std::string name;      // the pin object's name
  int shownPixels = 0;   // of the pin, in the frame
  int openPixels = 0;    // it would show with only the pins drawn
  int hiddenPixels = 0;  // of those, hidden by something that stays there
  std::string hiddenBy;  // the object that hides most of them, or ""
  // Colour differences (CIELAB distance, 0 for none, about 2 just seen, 100
  // black from white) of the pin's mean colour from the mean of a ring of
  // pixels around it; 0 when that side of the ring has too few pixels to tell.
  float differenceBelow = 0;
  float differenceAbove = 0;

  float HiddenShare() const;  // 0..1
  // The lower of the two sides that were measured (0 when neither was).
  float Difference() const;
};

// Every active pin of the current scene, in the order the scene lists them.
// Renders three frames with `recorder` (the picture and two label passes).
std::vector<PinReading> ReadPins(Runtime& rt, FrameRecorder& recorder);

}  // namespace strikeline::desktop
