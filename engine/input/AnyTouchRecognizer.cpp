#include "engine/input/AnyTouchRecognizer.h"

namespace strikeline {

void AnyTouchRecognizer::Process(const std::vector<Touch>& touches) {
  for (const Touch& t : touches) {
    const bool inside = boundary.Contains(t.position);
    const bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (tracked_ && *tracked_ == t.fingerId) {
      if (gone || !inside) {
        tracked_.reset();
        if (onExitedEvent) onExitedEvent(*this);
      }
      continue;
    }
    if (!tracked_ && !gone && inside) {
      tracked_ = t.fingerId;
      if (onEnteredEvent) onEnteredEvent(*this);
    }
  }
}

}  // namespace strikeline
