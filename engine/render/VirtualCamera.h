// A camera pose that the brain can blend to: it sits at its follow target
// plus an offset (metres, in world axes) and looks at its look-at target.
// The active one of highest priority (the latest activated on a tie) is live.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace strikeline {

class VirtualCamera : public Behaviour {
  STRIKELINE_TYPE(VirtualCamera)
 public:
  Ref<Transform> Follow;
  Ref<Transform> LookAt;
  Vector3 followOffset{0, 3, -6};
  Vector3 lookAtOffset{0, 0, 0};
  int priority = 10;
  float fieldOfView = 60;

  // Where this camera wants to be this frame.
  Vector3 desiredPosition() const;
  Quaternion desiredRotation() const;
  uint64_t activationSerial() const { return activationSerial_; }

  void OnEnable() override;
  void OnDisable() override;
  // The enabled ones on active objects, kept as they switch on and off, so
  // the brain does not search the scene every frame.
  static const std::vector<Ref<VirtualCamera>>& Enabled();

  static void Reflect(TypeBuilder<VirtualCamera>& t);

 private:
  uint64_t activationSerial_ = 0;
};

}  // namespace strikeline
