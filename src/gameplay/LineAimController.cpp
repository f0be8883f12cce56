/*
 * Turns the place of a moving UI line into a heading for the run. Enabling the control starts an
 * endless back-and-forth tween and disabling it kills the tween. A click in between reads the
 * line's current screen x, casts a camera ray through it and measures the yaw from the start point
 * to the point reached. That angle goes to the game manager once its camera is in place.
 */
#include "gameplay/LineAimController.h"

#include "engine/core/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/tween/UiTweens.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/SwingBoundaries.h"

using namespace strikeline;

strikeline::RectTransform* LineAimController::RectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<strikeline::RectTransform>();
  return _rectTransform.get();
}

strikeline::Button* LineAimController::Button() {
  if (!_button) _button = GetComponent<strikeline::Button>();
  return _button.get();
}

// The y axis is flipped: with a screen 1000 high, a world pivot at y 300, a height of 100 and
// pivot.y 0.5, the result is 1000 - 300 - 50 = 650, the top edge counted downwards.
Rect LineAimController::RectTransformToScreenSpace(const strikeline::RectTransform& rect) {
  const Vector2 size = rect.size() * rect.worldScale();
  const Vector2 world = rect.worldPivot();
  const float x = world.x - size.x * rect.pivot.x;
  const float y = static_cast<float>(Camera::screenHeight()) - world.y - size.y * (1 - rect.pivot.y);
  return {x, y, size.x, size.y};
}

void LineAimController::Awake() {
  // The listener holds a handle, not a bare pointer, so a click that arrives after this component
  // is gone does nothing.
  const strikeline::Ref<LineAimController> self(this);
  if (strikeline::Button* b = Button())
    b->onClick += [self] {
      if (self) self->OnClick();
    };
}

void LineAimController::OnEnable() {
  if (!line) return;
  line->anchoredPosition = Vector2(0, 0);
  const float width = RectTransform() ? RectTransform()->size().x : 0.0f;
  tweener = UiTweens::AnchorPosX(*line, width, duration)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
}

void LineAimController::OnDisable() {
  if (tweener) tweener->Kill(false);
  tweener.reset();
}

void LineAimController::OnClick() {
  ::GameManager* gm = GameBroker::InsOrThrow().GameManager();
  if (!gm || !line) return;
  ::SwingBoundaries* bounds = gm->SwingBoundaries();
  Camera* camera = Camera::main();
  if (!bounds || !bounds->innerLeft || !camera) return;  // the line needs a lane with boundaries
  const float depth = bounds->innerLeft->position().z - camera->transform().position().z;
  const float x = RectTransformToScreenSpace(*line).x;
  const Ray ray = camera->ScreenPointToRay({x, 0});
  const Vector3 aim = ray.origin + ray.direction * depth;
  const Vector3 from = bounds->StartPoint() ? bounds->StartPoint()->position() : bounds->transform().position();
  Vector3 way = aim - from;
  // Without the height difference the angle is pure yaw: a way of (3, 0, 3) lies 45 degrees off
  // forward, whatever the heights of the two points.
  way.y = 0;
  const float angle = Vec3::SignedAngle(Vec3::forward, way, Vec3::up);
  // The control goes away before the camera change, so no second click can start another turn
  // meanwhile. The callback keeps only the manager and the angle and needs nothing of this object.
  gameObject().SetActive(false);
  gm->SetCameraActive(gm->gameCamera.get(), [gm, angle] { gm->Play(angle); });
}

void LineAimController::Reflect(strikeline::TypeBuilder<LineAimController>& t) {
  t.Field("line", &LineAimController::line).Field("duration", &LineAimController::duration);
}
