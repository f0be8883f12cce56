// Jumps along curved paths: path tweens through a raised midpoint (or two
// offset thirds) with curved (Catmull-Rom) interpolation in full 3D and a
// path resolution of 10.
#pragma once

#include <vector>

#include "engine/tween/Tweens.h"

class DOTweenExt {
 public:
  static constexpr int kPathResolution = 10;

  // Through the midpoint raised by jumpPower.
  static strikeline::TweenPtr DOJump3D(strikeline::Transform& t, strikeline::Vector3 target, float jumpPower,
                                       float duration);
  // Through the midpoint moved by midPointOffset.
  static strikeline::TweenPtr DOJump3D(strikeline::Transform& t, strikeline::Vector3 target, float duration,
                                       strikeline::Vector3 midPointOffset);
  // Through the thirds of the way, each moved by its offset.
  static strikeline::TweenPtr DOJump3D(strikeline::Transform& t, strikeline::Vector3 target, float duration,
                                       strikeline::Vector3 midPointOffset1, strikeline::Vector3 midPointOffset2);

  // The waypoints of each form, starting with `from`.
  static std::vector<strikeline::Vector3> JumpWaypoints(strikeline::Vector3 from, strikeline::Vector3 target,
                                                        float jumpPower);
  static std::vector<strikeline::Vector3> JumpWaypoints(strikeline::Vector3 from, strikeline::Vector3 target,
                                                        strikeline::Vector3 midPointOffset);
  static std::vector<strikeline::Vector3> JumpWaypoints(strikeline::Vector3 from, strikeline::Vector3 target,
                                                        strikeline::Vector3 midPointOffset1,
                                                        strikeline::Vector3 midPointOffset2);

 private:
  static strikeline::TweenPtr Jump(strikeline::Transform& t, std::vector<strikeline::Vector3> waypoints,
                                   float duration);
};
