/*
 * Moves a transform to a target along a curve. The JumpWaypoints overloads compute the points,
 * DOJump3D supplies the transform's position at the time of the call as the start, and Jump turns
 * the list into a Catmull-Rom path tween.
 */
#include "framework/util/DOTweenExt.h"

using namespace strikeline;

std::vector<Vector3> DOTweenExt::JumpWaypoints(Vector3 from, Vector3 target, float jumpPower) {
  return JumpWaypoints(from, target, Vector3(0, jumpPower, 0));
}

std::vector<Vector3> DOTweenExt::JumpWaypoints(Vector3 from, Vector3 target, Vector3 midPointOffset) {
  // From (0,0,0) to (4,0,0) with a jumpPower of 2, the middle point is (2,2,0).
  return {from, (from + target) * 0.5f + midPointOffset, target};
}

std::vector<Vector3> DOTweenExt::JumpWaypoints(Vector3 from, Vector3 target, Vector3 midPointOffset1,
                                               Vector3 midPointOffset2) {
  const Vector3 way = target - from;
  // The inner points lie at one and two thirds of the way: from x = 0 to 9 they are 3 and 6,
  // before the offsets.
  return {from, from + way / 3.0f + midPointOffset1, from + way * (2.0f / 3.0f) + midPointOffset2, target};
}

// The path tween starts from where the transform is, so the first waypoint
// (the current position) is not given again.
TweenPtr DOTweenExt::Jump(Transform& t, std::vector<Vector3> waypoints, float duration) {
  // The list must not be empty, as erasing begin() would then be undefined; JumpWaypoints returns
  // three or four points.
  waypoints.erase(waypoints.begin());
  return Tweens::Path(t, std::move(waypoints), duration, PathType::CatmullRom, kPathResolution);
}

TweenPtr DOTweenExt::DOJump3D(Transform& t, Vector3 target, float jumpPower, float duration) {
  return Jump(t, JumpWaypoints(t.position(), target, jumpPower), duration);
}

TweenPtr DOTweenExt::DOJump3D(Transform& t, Vector3 target, float duration, Vector3 midPointOffset) {
  return Jump(t, JumpWaypoints(t.position(), target, midPointOffset), duration);
}

TweenPtr DOTweenExt::DOJump3D(Transform& t, Vector3 target, float duration, Vector3 midPointOffset1,
                              Vector3 midPointOffset2) {
  return Jump(t, JumpWaypoints(t.position(), target, midPointOffset1, midPointOffset2), duration);
}
