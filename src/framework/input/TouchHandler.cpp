/*
 * Each frame Update reads the first touch, leaves when it is over the UI, and otherwise acts on
 * its phase. OnTouchDown decides whether the touch counts and sets isTouched; moves and endings
 * are ignored until it has. touchDown keeps the starting point for telling a drag from a click,
 * while touchMove keeps the last recorded point for the offsets.
 */
#include "framework/input/TouchHandler.h"

#include <limits>

#include "engine/core/FieldCodec.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PointerEvents.h"

using namespace strikeline;

bool TouchHandler::IsPointerOverInterface() {
  if (Input::touchCount() == 0) return false;
  const Touch first = Input::GetTouch(0);
  if (PointerEvents::IsPointerOverUI(first.fingerId)) return true;
  return first.phase == TouchPhase::Began && PointerEvents::IsPointerOverUI(first.position);
}

void TouchHandler::Update() {
  if (Input::touchCount() == 0 || IsPointerOverInterface()) return;
  const Touch touch = Input::GetTouch(0);
  const Vector3 p(touch.position.x, touch.position.y, 0);
  switch (touch.phase) {
    case TouchPhase::Began:
      OnTouchDown(p);
      break;
    case TouchPhase::Moved:
      if (isTouched) OnTouchMoved(p);
      break;
    case TouchPhase::Ended:
      if (isTouched) OnTouchEnded(p);
      break;
    default:
      break;
  }
}

TouchData TouchHandler::Data(Vector3 p, Vector3 offset) const {
  TouchData d;
  d.touchPoint = p;
  d.touchOffset = offset;
  if (Camera* cam = Camera::main()) d.ray = cam->ScreenPointToRay({p.x, p.y});
  return d;
}

void TouchHandler::OnTouchDown(Vector3 p) {
  const TouchData data = Data(p, p - touchMove);
  GameObject* wanted = target ? target.get() : &gameObject();
  if (!freeTouch) {
    // The first collider on the target's layer must be the target's own.
    RaycastHit hit;
    // Only the target's layer is tested, so colliders on other layers do not block the touch;
    // layer 3 gives the mask 8. Without a main camera the touch is refused.
    const bool any =
        Camera::main() && Physics::Raycast(data.ray.origin, data.ray.direction, std::numeric_limits<float>::infinity(),
                                           hit, 1u << static_cast<unsigned>(wanted->layer));
    if (!any || !hit.collider || &hit.collider->gameObject() != wanted) return;
  }
  drag_ = false;
  touchDown = p;
  touchMove = p;
  isTouched = true;
  onTouchBegan(data);
}

void TouchHandler::OnTouchMoved(Vector3 p) {
  const Vector3 d = p - touchDown;
  // Distance is measured from the starting point: coming back exactly to it sends no event and
  // leaves touchMove alone, so the next offset covers the skipped step too.
  if (glm::dot(d, d) < 1e-10f) return;
  drag_ = true;
  const TouchData data = Data(p, p - touchMove);
  touchMove = p;
  onTouchMoved(data);
}

void TouchHandler::OnTouchEnded(Vector3 p) {
  const TouchData data = Data(p, Vector3(0, 0, 0));
  onTouchEnded(data);
  // Cleared after onTouchEnded, so its listeners still see isTouched set, while click listeners
  // see it cleared.
  isTouched = false;
  if (!drag_) {
    onClick(data);
    clickEvent();
  }
}

void TouchHandler::Reflect(strikeline::TypeBuilder<TouchHandler>& t) {
  t.Field("freeTouch", &TouchHandler::freeTouch).Field("target", &TouchHandler::target);
}
