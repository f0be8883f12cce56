/*
 * Sizes the strip when enabled, then turns the character's progress along z into the highlight's x
 * scale.
 */
#include "gameplay/SpeedUpZone.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "gameplay/MainCharacter.h"

using namespace strikeline;

void SpeedUpZone::OnEnable() {
  maxLength = (body ? body->localScale().x : 1.0f) * length;
  SetHighlightScale(0);
}

void SpeedUpZone::SetHighlightScale(float scaleX) {
  highlightScale_ = scaleX;
  if (bodyHighlight) {
    Vector3 s = bodyHighlight->localScale();
    s.x = scaleX;
    bodyHighlight->SetLocalScale(s);
  }
}

// While the touch isn't in the zone the highlight keeps its last value; the maxLength test also
// prevents a division by zero. For a body scale of 2, maxLength is 5.292, so 2.646 m covered gives
// 0.5.
void SpeedUpZone::UpdateHighlight(MainCharacter* character) {
  if (!character || !character->TapInZone() || maxLength <= 0) return;
  const float origin = body ? body->position().z : transform().position().z;
  const float run = character->transform().position().z - origin;
  SetHighlightScale(std::min(1.0f, std::max(0.0f, run) / maxLength));
}

void SpeedUpZone::Reflect(strikeline::TypeBuilder<SpeedUpZone>& t) {
  t.Field("body", &SpeedUpZone::body).Field("bodyHighlight", &SpeedUpZone::bodyHighlight);
}
