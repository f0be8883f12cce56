/*
 * Moves a tutorial hand every frame in two layers: StandOnTarget shifts the whole object onto the
 * lane zone's screen position, and Offset bobs the hand image inside it. Start records the image's
 * rest position and the start time that LateUpdate measures from.
 */
#include "gameplay/screens/PointingHand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/TapZone.h"

using namespace strikeline;

float PointingHand::Offset(Motion motion, float travel, float period, float seconds) {
  if (period <= 0) return 0;
  const float phase = std::fmod(std::max(seconds, 0.0f), period) / period;
  if (motion == Motion::Lift) return -travel * phase;
  return -travel * 0.5f * (1 + std::cos(2 * Mathf::PI * phase));
}

void PointingHand::Start() {
  if (RectTransform* h = hand.get()) rest_ = h->anchoredPosition;
  startedAt_ = Time::unscaledTime();
  StandOnTarget();
}

void PointingHand::LateUpdate() {
  StandOnTarget();
  // Set from rest_ rather than added to the current position, so the bobbing never accumulates.
  if (RectTransform* h = hand.get())
    h->anchoredPosition = rest_ + Vector2(0, Offset(motion, travel, period, Time::unscaledTime() - startedAt_));
}

void PointingHand::StandOnTarget() {
  if (target == Target::None) return;
  const Component* zone = nullptr;
  if (target == Target::TapZone) zone = FindObjectOfType<TapZone>();
  if (target == Target::ReleaseZone) zone = FindObjectOfType<ReleaseZone>();
  Camera* camera = Camera::main();
  RectTransform* own = GetComponent<RectTransform>();
  if (!zone || !camera || !own) return;
  const Vector3 s = camera->WorldToScreenPoint(zone->transform().position());
  // A zone behind the camera has no usable screen point, so the object stays where it was.
  if (s.z <= 0) return;
  const Vector2 scale = own->worldScale();
  const Vector2 shift = Vector2(s.x, s.y) - own->worldPivot();
  // Screen pixels become local units: a shift of 10 at scale 2 moves the anchor by 5. The floor
  // prevents division by zero.
  own->anchoredPosition += Vector2(shift.x / std::max(scale.x, 1e-6f), shift.y / std::max(scale.y, 1e-6f));
}

void PointingHand::Reflect(strikeline::TypeBuilder<PointingHand>& t) {
  t.Field("hand", &PointingHand::hand)
      .Field("motion", &PointingHand::motion)
      .Field("target", &PointingHand::target)
      .Field("travel", &PointingHand::travel)
      .Field("period", &PointingHand::period);
}
