#include <gtest/gtest.h>

#include "app/desktop/ShadowFrustum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

using namespace strikeline;
using namespace strikeline::desktop;

// Everything the camera sees out to the shadow distance lies inside the
// sun's box, whatever the sun's direction (straight down included).
TEST(ShadowFrustum, HoldsTheNearPartOfTheViewForEverySunDirection) {
  Runtime rt;
  GameObject* g = GameObject::Create("Cam");
  g->transform().SetPosition({0, 1.5f, -1});
  g->transform().LookAt({0.5f, 0, 8});
  auto* cam = g->AddComponent<Camera>();
  cam->fieldOfView = 50;
  const ViewProjection vp = ViewProjection::For(*cam, 540, 960);
  const float distance = 30;
  const glm::mat4 inverse = glm::inverse(vp.viewProjection);
  for (Vector3 sun : {Vector3{-0.35f, -0.55f, 0.75f}, Vector3{0, -1, 0}, Vector3{1, -0.1f, 0}, Vector3{0, 0, 0}}) {
    const ShadowFrustum f = FitShadowFrustum(vp, cam->fieldOfView, cam->nearClipPlane, sun, distance, 2048);
    EXPECT_GT(f.texelWorldSize, 0);
    for (float x : {-1.0f, 1.0f})
      for (float y : {-1.0f, 1.0f}) {
        // The corner ray of the view, cut at the near plane and at the shadow distance.
        glm::vec4 far = inverse * glm::vec4(x, y, 1, 1);
        const Vector3 dir = Vec3::Normalized(Vector3(far) / far.w - vp.eye);
        const float along = glm::dot(dir, vp.forward);
        for (float depth : {cam->nearClipPlane, distance}) {
          const Vector3 corner = vp.eye + dir * (depth / along);
          const glm::vec4 c = f.lightViewProjection * glm::vec4(corner, 1);
          for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(c[axis] / c.w), 1.0f + 1e-4f) << sun.x << sun.y;
        }
      }
  }
}
