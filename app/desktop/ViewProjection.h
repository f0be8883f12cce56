// The matrices a frame is drawn with, taken from the engine camera so that
// what is drawn and what Camera::WorldToScreenPoint / ScreenPointToRay say
// agree pixel for pixel.
#pragma once

#include "engine/core/Math.h"

namespace strikeline {
class Camera;
}

namespace strikeline::desktop {

struct ViewProjection {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::mat4 viewProjection{1};
  Vector3 eye{0};
  Vector3 right{1, 0, 0};  // camera axes in world space, for billboards
  Vector3 up{0, 1, 0};
  Vector3 forward{0, 0, 1};
  int width = 1;
  int height = 1;

  static ViewProjection For(const Camera& camera, int width, int height);

  // Pixels from the bottom-left corner; z is the distance along the view axis
  // (negative behind the camera).
  Vector3 WorldToPixel(Vector3 world) const;
  // Distance along the view axis, for sorting.
  float ViewDepth(Vector3 world) const { return glm::dot(world - eye, forward); }
};

}  // namespace strikeline::desktop
