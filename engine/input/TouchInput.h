// The touches of the frame. Sources (the desktop window, VirtualTouchSource)
// say which fingers are down and where; at the start of every frame the
// module turns that into a list of touches with phases, then lets the
// gesture kit judge them. A finger pressed and lifted between two frames
// still shows Began in one frame and Ended in the next. A source that knows
// when a finger came down or up (game time as the physics steps count it)
// says so, and the frame runs the physics steps before that moment first.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/input/Touch.h"

namespace strikeline {

class TouchInput : public RuntimeModule {
 public:
  // The module of the current runtime, made on first use.
  static TouchInput& Current();

  // What the sources report; takes effect at the next frame.
  void FingerDown(int fingerId, Vector2 position, std::optional<double> at = std::nullopt);
  void FingerMoved(int fingerId, Vector2 position);
  void FingerUp(int fingerId, std::optional<double> at = std::nullopt);

  const std::vector<Touch>& touches() const { return touches_; }
  bool IsDown(int fingerId) const;
  // Fingers the sources hold down now, including ones whose Began is still to be reported.
  std::set<int> DownFingers() const;

  void BeginFrame() override;
  std::optional<double> PendingInputTime() const override { return pendingAt_; }

 private:
  struct Finger {
    Vector2 position{0, 0};
    Vector2 lastPosition{0, 0};
    bool reported = false;  // a Began has been handed out
    bool lifted = false;    // waiting to report Ended
  };
  std::map<int, Finger> fingers_;
  std::vector<Touch> touches_;
  std::optional<double> pendingAt_;  // the earliest said moment of a change not yet read
  void Said(std::optional<double> at);
};

// Reads the current frame's touches.
class Input {
 public:
  static int touchCount() { return static_cast<int>(TouchInput::Current().touches().size()); }
  static Touch GetTouch(int index) { return TouchInput::Current().touches().at(static_cast<size_t>(index)); }
  static const std::vector<Touch>& touches() { return TouchInput::Current().touches(); }
};

}  // namespace strikeline
