/*
 * Turns what sources report between frames into one touch per finger with a phase. Reports only
 * change the finger table; BeginFrame() reads it, advances each finger's state and hands the
 * finished list to the gesture kit.
 */
#include "engine/input/TouchInput.h"

#include "engine/core/Runtime.h"
#include "engine/input/GestureKit.h"

namespace strikeline {

TouchInput& TouchInput::Current() { return Runtime::Current().Module<TouchInput>(); }

void TouchInput::Said(std::optional<double> at) {
  // Keeps the earliest moment: 2.0 followed by 1.5 leaves 1.5.
  if (at && (!pendingAt_ || *at < *pendingAt_)) pendingAt_ = at;
}

void TouchInput::FingerDown(int fingerId, Vector2 position, std::optional<double> at) {
  Said(at);
  Finger& f = fingers_[fingerId];
  if (f.reported && !f.lifted) {  // already down: a move
    f.position = position;
    return;
  }
  f = Finger{position, position, false, false};
}

void TouchInput::FingerMoved(int fingerId, Vector2 position) {
  auto it = fingers_.find(fingerId);
  if (it != fingers_.end() && !it->second.lifted) it->second.position = position;
}

void TouchInput::FingerUp(int fingerId, std::optional<double> at) {
  Said(at);
  auto it = fingers_.find(fingerId);
  if (it != fingers_.end()) it->second.lifted = true;
}

bool TouchInput::IsDown(int fingerId) const {
  auto it = fingers_.find(fingerId);
  return it != fingers_.end() && !it->second.lifted;
}

std::set<int> TouchInput::DownFingers() const {
  std::set<int> down;
  for (const auto& [id, f] : fingers_)
    if (!f.lifted) down.insert(id);
  return down;
}

void TouchInput::BeginFrame() {
  // This frame reads all pending changes, so their moment is used up.
  pendingAt_.reset();
  touches_.clear();
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    Touch t;
    t.fingerId = it->first;
    t.position = f.position;
    if (!f.reported) {
      t.phase = TouchPhase::Began;
      f.reported = true;
      // Movement is measured from where Began was reported.
      f.lastPosition = f.position;
      touches_.push_back(t);
      ++it;
      // A finger already lifted stays in the table, so the next frame can report its Ended.
      continue;
    }
    // From x 100 to 130 the delta is 30, giving Moved; a lifted finger reports its last delta with
    // Ended.
    t.deltaPosition = f.position - f.lastPosition;
    f.lastPosition = f.position;
    if (f.lifted) {
      t.phase = TouchPhase::Ended;
      touches_.push_back(t);
      it = fingers_.erase(it);
      continue;
    }
    t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
    touches_.push_back(t);
    ++it;
  }
  // Runs last, so recognizers see the complete list.
  if (GestureKit* kit = Runtime::Current().FindModule<GestureKit>()) kit->Process(touches_);
}

}  // namespace strikeline
