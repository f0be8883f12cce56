#include "app/desktop/ShadowFrustum.h"

#include <glm/gtc/matrix_transform.hpp>

namespace strikeline::desktop {
namespace {
// Casters this far beyond the covered sphere, towards the sun, still throw shadows into it (metres).
constexpr float kCasterReach = 40;
}  // namespace

ShadowFrustum FitShadowFrustum(const ViewProjection& view, float fovDegrees, float nearClip, Vector3 sunDirection,
                               float distance, int mapSize) {
  // The sphere round the view's slice from the near plane to `distance`.
  const float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
  const float tanY = std::tan(fovDegrees * Mathf::Deg2Rad / 2), tanX = tanY * aspect;
  const float farHalfDiagonal = distance * std::sqrt(tanX * tanX + tanY * tanY);
  const float nearHalfDiagonal = nearClip * std::sqrt(tanX * tanX + tanY * tanY);
  // Centre along the view axis at depth d, equidistant from both slices' corners.
  float d = (distance * distance + farHalfDiagonal * farHalfDiagonal - nearClip * nearClip -
             nearHalfDiagonal * nearHalfDiagonal) /
            (2 * (distance - nearClip));
  d = Mathf::Clamp(d, nearClip, distance);
  const float radius = std::sqrt((distance - d) * (distance - d) + farHalfDiagonal * farHalfDiagonal);
  Vector3 center = view.eye + view.forward * d;

  Vector3 dir = Vec3::Normalized(sunDirection);
  if (dir == Vec3::zero) dir = Vec3::down;
  const Vector3 up = std::abs(dir.y) > 0.99f ? Vec3::forward : Vec3::up;
  // Snap the centre to whole texels in the light's own axes.
  const glm::mat4 axes = glm::lookAt(Vec3::zero, dir, up);
  const float texel = 2 * radius / static_cast<float>(mapSize);
  glm::vec4 c = axes * glm::vec4(center, 1);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  center = Vector3(glm::inverse(axes) * c);

  const Vector3 eye = center - dir * (radius + kCasterReach);
  const glm::mat4 lightView = glm::lookAt(eye, center, up);
  const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2 * radius + kCasterReach);
  return {projection * lightView, texel};
}

}  // namespace strikeline::desktop
