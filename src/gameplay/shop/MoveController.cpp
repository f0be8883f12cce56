/*
 * Shifts its object a little each frame while switched on; the step is scaled by frame time, so 4
 * units per second over 0.02 s gives 0.08.
 */
#include "gameplay/shop/MoveController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

using namespace strikeline;

void MoveController::Update() {
  if (!isRun) return;
  Transform& t = transform();
  const Vector3 left = t.rotation() * Vector3(-1, 0, 0);
  t.SetPosition(t.position() + left * (speedRun * static_cast<float>(Time::deltaTime())));
}

void MoveController::Reflect(strikeline::TypeBuilder<MoveController>& t) {
  t.Field("isRun", &MoveController::isRun).Field("speedRun", &MoveController::speedRun);
}
