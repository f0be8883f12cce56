// Turns the first finger into began / moved / ended / click notifications
// for one object of the 3D scene. Touches that start over the UI are ignored
// for their whole length; unless `freeTouch`, a touch must start on the
// target's own collider (the handler's object when no target is set). A
// click is a touch that ends without having moved.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"

struct TouchData {
  strikeline::Vector3 touchPoint{0, 0, 0};   // screen pixels, z = 0
  strikeline::Vector3 touchOffset{0, 0, 0};  // since the last recorded point; zero at the end and on a click
  strikeline::Ray ray{};                     // from the main camera through touchPoint
};

using TouchEvent = strikeline::Event<const TouchData&>;

class TouchHandler : public strikeline::Behaviour {
  STRIKELINE_TYPE(TouchHandler)
 public:
  bool freeTouch = false;
  strikeline::Ref<strikeline::GameObject> target;
  strikeline::Event<> clickEvent;  // actions wired by the scene
  TouchEvent onTouchBegan, onTouchMoved, onTouchEnded, onClick;
  bool isTouched = false;
  strikeline::Vector3 touchDown{0, 0, 0};
  strikeline::Vector3 touchMove{0, 0, 0};

  bool Drag() const { return drag_; }

  // The pointer is over the UI, or the first touch has just come down on it.
  static bool IsPointerOverInterface();

  void Update() override;

  static void Reflect(strikeline::TypeBuilder<TouchHandler>& t);

 private:
  void OnTouchDown(strikeline::Vector3 p);
  void OnTouchMoved(strikeline::Vector3 p);
  void OnTouchEnded(strikeline::Vector3 p);
  TouchData Data(strikeline::Vector3 p, strikeline::Vector3 offset) const;
  bool drag_ = false;
};
