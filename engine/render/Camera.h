// The camera that renders the scene: a perspective projection from its
// transform. Screen coordinates: origin bottom-left, y up, pixels.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace strikeline {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

class Camera : public Behaviour {
  STRIKELINE_TYPE(Camera)
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 500;
  Color backgroundColor{0.55f, 0.75f, 0.95f, 1};
  // Among the enabled cameras the deepest renders (a stage shown over the scene).
  float depth = 0;

  // The enabled camera of the scene with the greatest depth; the first of equals.
  static Camera* main();
  // Size of the screen the camera renders to, in pixels (set by the front end).
  static void SetScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  glm::mat4 viewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;

  static void Reflect(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth);
  }
};

}  // namespace strikeline
