// Drives the scene camera from the live virtual camera, blending over the
// time the custom blend table gives for the pair of camera object names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/VirtualCamera.h"

namespace strikeline {

struct CameraBlend {
  STRIKELINE_RECORD(CameraBlend)
  std::string from;     // object name of the camera blended from
  std::string to;       // object name of the camera blended to
  float blendTime = 0;  // seconds
  static void Reflect(TypeBuilder<CameraBlend>& t);
};

class CameraBrain : public Behaviour {
  STRIKELINE_TYPE(CameraBrain)
 public:
  std::vector<CameraBlend> customBlends;
  float defaultBlendTime = 0.5f;  // seconds, for pairs the table does not name

  VirtualCamera* activeVirtualCamera() const { return live_.get(); }
  bool isBlending() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }
  // The blend time for a pair, or the default.
  float BlendTimeFor(const std::string& from, const std::string& to) const;

  void LateUpdate() override;

  static void Reflect(TypeBuilder<CameraBrain>& t);

 private:
  VirtualCamera* PickLive() const;
  Ref<VirtualCamera> live_;
  Vector3 fromPosition_{0};
  Quaternion fromRotation_{1, 0, 0, 0};
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
};

}  // namespace strikeline
