// Base of the gesture kit's recognizers: a screen rectangle that judges the
// frame's touches. Registered with GestureKit::AddRecognizer.
#pragma once

#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace strikeline {

class TouchRecognizer {
 public:
  explicit TouchRecognizer(Rect boundary) : boundary(boundary) {}
  virtual ~TouchRecognizer() = default;

  Rect boundary;  // screen pixels
  bool enabled = true;

  // Called by the kit once per frame with that frame's touches.
  virtual void Process(const std::vector<Touch>& touches) = 0;

  // Fingers that were already down when the recognizer was registered (the
  // press that made the game start listening, say). The touch module may
  // report such a finger's Began only in a later frame; that Began is not a
  // new touch. What the finger does afterwards counts as usual.
  void SetRestingFingers(std::set<int> fingers) { resting_ = std::move(fingers); }

 protected:
  // True for the late Began of a resting finger; a finger stops resting once seen.
  bool SkipResting(const Touch& t) { return resting_.erase(t.fingerId) > 0 && t.phase == TouchPhase::Began; }

 private:
  std::set<int> resting_;
};

}  // namespace strikeline
