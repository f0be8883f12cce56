// Reports when a touch comes onto its rectangle (comes down on it or moves
// into it) and when it goes (is lifted or moves out). With several fingers it
// follows the first one on the rectangle: entered once when it arrives,
// exited once when it leaves; other fingers are ignored meanwhile. A finger
// already down when the recognizer is registered is not an arrival (the
// press that started the listening, say), even when the touch module reports
// its Began only in a later frame.
#pragma once

#include <functional>
#include <optional>

#include "engine/input/TouchRecognizer.h"

namespace strikeline {

class AnyTouchRecognizer : public TouchRecognizer {
 public:
  explicit AnyTouchRecognizer(Rect boundary) : TouchRecognizer(boundary) {}

  std::function<void(AnyTouchRecognizer&)> onEnteredEvent;
  std::function<void(AnyTouchRecognizer&)> onExitedEvent;

  // The finger being followed, if any.
  std::optional<int> trackedFinger() const { return tracked_; }

  void Process(const std::vector<Touch>& touches) override;

 private:
  std::optional<int> tracked_;
};

}  // namespace strikeline
