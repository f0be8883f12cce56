// Moves its object along a MovablePath at a constant speed, optionally
// rolling it or turning it towards the next point.
//
// Without a rigid body the object is moved once per frame. A dynamic body gets
// the velocity towards its target once per frame. A kinematic body is moved
// in the physics steps instead (MovePosition), so what it pushes, and where
// it is at every step, does not depend on the frame rate.
#pragma once

#include <functional>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "framework/motion/MovablePath.h"
#include "framework/motion/RollingController.h"
#include "framework/motion/RotateController.h"

class MovablePathHandler : public strikeline::Behaviour {
  STRIKELINE_TYPE(MovablePathHandler)
 public:
  using Action = std::function<void()>;
  static constexpr float kNone = std::numeric_limits<float>::infinity();

  float speed = 6;  // units per second
  bool rollable = false;
  bool rotable = false;
  bool loop = false;
  Action OnEndPath;
  Action OnEndNode;
  MovablePath Path;
  strikeline::Vector3 target{kNone, kNone, kNone};  // +infinity: none

  float OffsetY() const { return offsetY_; }
  void SetOffsetY(float y) { offsetY_ = y; }
  bool Moving() const { return moving_; }
  bool HasTarget() const { return target.x != kNone; }

  ::RollingController* RollingController();
  ::RotateController* RotateController();

  // Starts at the path's first point and walks it (looping when `loop`).
  void MoveWithPath(const MovablePath& path, Action onEndPath = nullptr, Action onEndNode = nullptr);
  void Stop();
  // A tween to `position` at `speed`, then `cb`.
  void MoveTo(strikeline::Vector3 position, Action cb = nullptr);

  void Update() override;
  void FixedUpdate() override;

  static void Reflect(strikeline::TypeBuilder<MovablePathHandler>& t);

 private:
  void UpdateNextTarget();
  bool Kinematic() const;

  float offsetY_ = 0;
  bool moving_ = false;
  strikeline::Ref<::RollingController> _rollingController;
  strikeline::Ref<::RotateController> _rotateController;
  strikeline::Ref<strikeline::Rigidbody> rigidbody;
};
