/*
 * Drives an object through its own copy of a path, one target at a time. MoveWithPath places the
 * object on the first point and calls UpdateNextTarget, which picks the following target and
 * steers the roll or turn component. Update moves an object with no body or a dynamic one,
 * FixedUpdate a kinematic one; both report arrival through OnEndNode and then ask for the next
 * target. An infinite target means there is nowhere to go.
 */
#include "framework/motion/MovablePathHandler.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace strikeline;

::RollingController* MovablePathHandler::RollingController() {
  if (!_rollingController) _rollingController = GetComponent<::RollingController>();
  return _rollingController.get();
}

::RotateController* MovablePathHandler::RotateController() {
  if (!_rotateController) _rotateController = GetComponent<::RotateController>();
  return _rotateController.get();
}

// Read afresh on each call, so changing isKinematic during a walk hands the movement to the other
// update method.
bool MovablePathHandler::Kinematic() const { return rigidbody && rigidbody->isKinematic; }

void MovablePathHandler::MoveWithPath(const MovablePath& path, Action onEndPath, Action onEndNode) {
  // When both flags are set, rollable wins and no RotateController is added.
  if (rollable) {
    if (!RollingController()) _rollingController = gameObject().AddComponent<::RollingController>();
  } else if (rotable) {
    if (!RotateController()) _rotateController = gameObject().AddComponent<::RotateController>();
  }
  rigidbody = GetComponent<Rigidbody>();
  OnEndPath = std::move(onEndPath);
  OnEndNode = std::move(onEndNode);
  moving_ = true;
  // The copy has its own cursor and loop flag, so the caller's path is left unchanged.
  Path = path.Clone();
  Path.SetLoop(loop);
  Path.Reset();
  if (Point* start = Path.NextPoint()) {
    const Vector3 p = start->GetPosition();
    if (rigidbody)
      rigidbody->SetPosition(p);
    else
      transform().SetPosition(p);
  }
  SetEnabled(true);
  // With one point or none, EndPath is already true here, so OnEndPath runs before MoveWithPath
  // returns.
  UpdateNextTarget();
}

void MovablePathHandler::UpdateNextTarget() {
  if (Path.EndPath()) {
    if (OnEndPath) OnEndPath();
    if (!Path.Loop()) {
      target = Vector3(kNone, kNone, kNone);
      return;
    }
  }
  Point* next = Path.NextPoint();
  if (!next) {
    target = Vector3(kNone, kNone, kNone);
    return;
  }
  target = next->GetPosition() + Vector3(0, offsetY_, 0);
  const float angle = Vec3::SignedAngle(Vec3::forward, target - transform().position(), Vec3::up);
  if (rollable) {
    if (::RollingController* r = RollingController()) {
      r->SetEnabled(true);
      r->SetInversing(Path.Inversing());
      r->SetSpeed(speed);
      // The roll turns about the object's own z axis; the extra quarter turn lays that axis across
      // the direction of travel.
      r->desiredRot = angle + 90;
    }
  } else if (rotable) {
    if (::RotateController* r = RotateController()) r->desiredRot = angle;
  }
}

void MovablePathHandler::Update() {
  if (!HasTarget() || Kinematic()) return;
  const Vector3 position = transform().position();
  const Vector3 direction = Vec3::Normalized(target - position);
  const Vector3 step = direction * speed * Time::deltaTime();
  bool arrived = false;
  if (rigidbody) {
    rigidbody->SetVelocity(direction * speed);
    // Physics places the body, so arrival gets some slack: at speed 6 and 0.02 s the step is 0.12,
    // and 0.0144 + 0.01 accepts a distance of about 0.156 units.
    arrived = Vec3::SqrMagnitude(step) + 0.01f >= Vec3::SqrMagnitude(target - position);
  } else {
    transform().SetPosition(position + step);
    arrived = Vec3::SqrMagnitude(step) >= Vec3::SqrMagnitude(target - position);
  }
  if (arrived) {
    if (OnEndNode) OnEndNode();
    UpdateNextTarget();
  }
}

// A kinematic body: one move per physics step, stopping on the point it
// reaches so that every run passes through the same poses.
void MovablePathHandler::FixedUpdate() {
  if (!HasTarget() || !Kinematic()) return;
  const Vector3 position = rigidbody->position();
  const Vector3 toTarget = target - position;
  const float stepLength = speed * Time::deltaTime();
  // At speed 6 and 0.02 s a step is 0.12 units, so a target 0.1 away is landed on exactly rather
  // than passed.
  const bool arrived = stepLength * stepLength >= Vec3::SqrMagnitude(toTarget);
  rigidbody->MovePosition(arrived ? target : position + Vec3::Normalized(toTarget) * stepLength);
  if (arrived) {
    if (OnEndNode) OnEndNode();
    UpdateNextTarget();
  }
}

void MovablePathHandler::Stop() {
  target = Vector3(kNone, kNone, kNone);
  moving_ = false;
  if (::RollingController* r = RollingController()) r->SetEnabled(false);
}

void MovablePathHandler::MoveTo(Vector3 position, Action cb) {
  // Twelve units at speed 6 take 2 s; a speed of 0 or less gives duration 0 instead of a division
  // by zero.
  const float duration = speed > 0 ? Vec3::Distance(position, transform().position()) / speed : 0;
  auto tween = Tweens::Move(transform(), position, duration);
  if (cb) tween->OnComplete(std::move(cb));
}

void MovablePathHandler::Reflect(strikeline::TypeBuilder<MovablePathHandler>& t) {
  t.Field("speed", &MovablePathHandler::speed)
      .Field("rollable", &MovablePathHandler::rollable)
      .Field("rotable", &MovablePathHandler::rotable)
      .Field("loop", &MovablePathHandler::loop);
}
