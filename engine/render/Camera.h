// The camera that renders the scene: a perspective projection from its
// transform. Screen coordinates: origin bottom-left, y up, pixels.
#pragma once

#include <vector>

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
  // The part of the screen it draws, as shares of the screen's width and
  // height from the bottom-left. A camera on less than the whole screen is an
  // inset, drawn over the main camera's picture; it is never the main camera.
  Vector2 viewportPosition{0, 0};
  Vector2 viewportSize{1, 1};

  bool IsInset() const { return viewportPosition != Vector2{0, 0} || viewportSize != Vector2{1, 1}; }
  // The enabled whole-screen camera of the scene with the greatest depth; the first of equals.
  static Camera* main();
  // The enabled insets, shallowest first (the order they are drawn in).
  static std::vector<Camera*> insets();
  // Size of the screen the camera renders to, in pixels (set by the front end).
  static void SetScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  glm::mat4 viewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;

  static void Reflect(TypeBuilder<Camera>& t);
};

}  // namespace strikeline
