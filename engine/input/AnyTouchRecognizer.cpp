#include "engine/input/AnyTouchRecognizer.h"

namespace strikeline {

void AnyTouchRecognizer::Process(const std::vector<Touch>& touches) {
  for (const Touch& t : touches) {
    if (SkipResting(t)) continue;
    const bool inside = boundary.Contains(t.position);
    const bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (tracked_ && *tracked_ == t.fingerId) {
      if (gone || !inside) {
        tracked_.reset();
        if (onExitedEvent) onExitedEvent(*this);
      }
      continue;
    }
    // Entering means coming down on the rectangle or moving onto it from
    // outside; a finger that was already resting there when the region was
    // registered does not count.
    const bool arrived = t.phase == TouchPhase::Began ||
                         (t.phase == TouchPhase::Moved && !boundary.Contains(t.position - t.deltaPosition));
    if (!tracked_ && !gone && inside && arrived) {
      tracked_ = t.fingerId;
      if (onEnteredEvent) onEnteredEvent(*this);
    }
  }
}

}  // namespace strikeline
