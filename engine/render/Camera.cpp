/*
 * Chooses which cameras draw and converts between world and screen positions. Both conversions use
 * the screen size held in two variables shared by all cameras. WorldToScreenPoint goes through the
 * view and projection matrices, while ScreenPointToRay works straight from the field of view and
 * the transform, so a change to the projection has to be made in both.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace strikeline {
namespace {
int screenW = 540;
int screenH = 960;
}  // namespace

Camera* Camera::main() {
  Camera* found = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled() && !c->IsInset() && (!found || c->depth > found->depth)) found = c;
  return found;
}

std::vector<Camera*> Camera::insets() {
  std::vector<Camera*> list;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled() && c->IsInset()) list.push_back(c);
  // The stable sort keeps insets of equal depth in the order they were found.
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return list;
}
void Camera::SetScreenSize(int width, int height) {
  screenW = width;
  screenH = height;
}
int Camera::screenWidth() { return screenW; }
int Camera::screenHeight() { return screenH; }

// Our axes are left-handed (+z forward); the view matrix mirrors z so that the
// usual right-handed projection applies.
glm::mat4 Camera::viewMatrix() const {
  const Vector3 eye = transform().position();
  const Quaternion q = transform().rotation();
  // Built from position and rotation only, so the object's scale does not distort the picture.
  glm::mat4 world = glm::translate(glm::mat4(1), eye) * glm::mat4_cast(q);
  glm::mat4 view = glm::inverse(world);
  return glm::scale(glm::mat4(1), Vector3(1, 1, -1)) * view;
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const float aspect = static_cast<float>(screenW) / static_cast<float>(screenH);
  const glm::vec4 clip = ProjectionMatrix(aspect) * viewMatrix() * glm::vec4(world, 1);
  // A point level with the eye has no place on the screen, and the division below would fail.
  if (clip.w == 0) return {0, 0, 0};
  const Vector3 ndc = Vector3(clip) / clip.w;
  // The third value is the distance along the view direction: 5 for a point 5 units ahead,
  // negative behind the camera.
  return {(ndc.x + 1) / 2 * screenW, (ndc.y + 1) / 2 * screenH, clip.w};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const float aspect = static_cast<float>(screenW) / static_cast<float>(screenH);
  const float ndcX = screen.x / screenW * 2 - 1;
  const float ndcY = screen.y / screenH * 2 - 1;
  const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad / 2);
  // A point on the picture plane one unit ahead. At 60 degrees tanHalf is about 0.577, so on a 540
  // by 960 screen the top edge is 0.577 up and the right edge 0.325 across. Here z is +1, as the
  // view matrix's mirroring plays no part.
  const Vector3 local = Vec3::Normalized({ndcX * tanHalf * aspect, ndcY * tanHalf, 1});
  return {transform().position(), Vec3::Normalized(transform().rotation() * local)};
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("viewportPosition", &Camera::viewportPosition)
      .Field("viewportSize", &Camera::viewportSize);
}

}  // namespace strikeline
