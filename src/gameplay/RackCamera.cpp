/*
 * Places a second camera at a fixed offset from the target point and switches it on and off with
 * the swing control. The work is done anew in every LateUpdate, so a moved target or a hidden
 * control shows in the same frame.
 */
#include "gameplay/RackCamera.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "gameplay/GameManager.h"
#include "gameplay/SwingController.h"
#include "gameplay/screens/IngameView.h"

using namespace strikeline;

void RackCamera::LateUpdate() {
  auto* camera = GetComponent<Camera>();
  if (!camera) return;
  // The search repeats each frame until a control is found, then the kept handle is used.
  if (!swing_)
    if (auto* ingame = FindObjectOfType<IngameView>()) swing_ = ingame->swingController;
  const TargetPoint* target = gameManager ? gameManager->targetPoint.get() : nullptr;
  const bool show = target && swing_ && swing_->isActiveAndEnabled();
  if (camera->enabled() != show) camera->SetEnabled(show);
  if (!show) return;
  const Vector3 aim = target->transform().position();
  transform().SetPosition(aim + offset);
  // The target cancels out, leaving lookAtOffset - offset: by default (0, -5, 5.9), the same tilt
  // wherever the rack stands.
  transform().SetRotation(Quat::LookRotation(aim + lookAtOffset - (aim + offset)));
}

void RackCamera::Reflect(strikeline::TypeBuilder<RackCamera>& t) {
  t.Field("gameManager", &RackCamera::gameManager)
      .Field("offset", &RackCamera::offset)
      .Field("lookAtOffset", &RackCamera::lookAtOffset);
}
