/*
 * Pushes a body up at its buoyancy point in each physics step in which that point is less than
 * floatHeight above the water.
 */
#include "gameplay/Floating.h"

#include "engine/core/FieldCodec.h"
#include "engine/physics/Physics.h"

using namespace strikeline;

strikeline::Rigidbody* Floating::Rigidbody() {
  if (!_rigidbody) _rigidbody = GetComponent<strikeline::Rigidbody>();
  return _rigidbody.get();
}

void Floating::FixedUpdate() {
  strikeline::Rigidbody* body = Rigidbody();
  if (!body) return;
  actionPoint = transform().position() + transform().TransformDirection(buoyancyCentreOffset);
  // With waterLevel 4 and floatHeight 2, a point at height 5 gives 0.5, at 4 gives 1 and at 3
  // gives 1.5; floatHeight must not be 0.
  forceFactor = 1 - (actionPoint.y - waterLevel) / floatHeight;
  if (forceFactor > 0) {
    upLift = -Physics::gravity() * (forceFactor - body->velocity().y * bounceDamp);
    body->AddForceAtPosition(upLift, actionPoint, ForceMode::Force);
  }
}

void Floating::Reflect(strikeline::TypeBuilder<Floating>& t) {
  t.Field("waterLevel", &Floating::waterLevel)
      .Field("floatHeight", &Floating::floatHeight)
      .Field("bounceDamp", &Floating::bounceDamp)
      .Field("buoyancyCentreOffset", &Floating::buoyancyCentreOffset);
}
