/*
 * Checks two coordinate conversions: world points to drawable pixels, and window mouse positions
 * to screen pixels. The first test sets the shared screen size for each pose, projects points
 * through ViewProjection and compares the results with the engine camera in both directions. The
 * second runs a table of window points through WindowToScreen and needs no Runtime.
 */
#include <gtest/gtest.h>

#include "app/desktop/DesktopInput.h"
#include "app/desktop/ViewProjection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
// The screen size is static state on Camera, so it is saved here and put back at the end of the
// scope. Without that, one pose's size would carry over into later tests.
struct ScreenSize {
  ScreenSize(int w, int h) : oldW(Camera::screenWidth()), oldH(Camera::screenHeight()) { Camera::SetScreenSize(w, h); }
  ~ScreenSize() { Camera::SetScreenSize(oldW, oldH); }
  int oldW, oldH;
};
}  // namespace

// What is drawn at a pixel is what the engine camera says is there, both ways:
// world -> pixel agrees with WorldToScreenPoint, and the camera's ray through
// that pixel passes through the world point.
TEST(ScreenMapping, DrawnPixelsAgreeWithTheEngineCamera) {
  Runtime rt;
  struct Pose {
    Vector3 position, lookAt;
    float fov;
    int w, h;
  } poses[] = {
      {{0, 1.35f, -1.4f}, {0, 0.05f, 9.5f}, 52, 540, 960},
      {{3, 2, 4}, {0, 0, 12}, 70, 960, 540},
      {{-1, 5, 10}, {0.5f, 0, 10.5f}, 40, 300, 301},
  };
  const Vector3 points[] = {{0, 0, 15}, {0.4f, 0.3f, 8}, {-0.6f, 0, 3}, {2, 1, 20}};
  for (const Pose& p : poses) {
    ScreenSize size(p.w, p.h);
    GameObject* g = GameObject::Create("Cam");
    g->transform().SetPosition(p.position);
    g->transform().LookAt(p.lookAt);
    auto* cam = g->AddComponent<Camera>();
    cam->fieldOfView = p.fov;
    const ViewProjection vp = ViewProjection::For(*cam, p.w, p.h);
    for (const Vector3& world : points) {
      const Vector3 pixel = vp.WorldToPixel(world);
      // A point at zero or negative depth is not in front of the eye and has no meaningful pixel,
      // so it is skipped.
      if (pixel.z <= 0) continue;
      const Vector3 engine = cam->WorldToScreenPoint(world);
      EXPECT_NEAR(pixel.x, engine.x, 1e-2f);
      EXPECT_NEAR(pixel.y, engine.y, 1e-2f);
      const Ray ray = cam->ScreenPointToRay({pixel.x, pixel.y});
      const Vector3 toPoint = world - ray.origin;
      // Taking away the part of toPoint that runs along the ray leaves the perpendicular distance
      // to it, provided the direction has unit length. The limit grows with distance: at 10 units
      // the ray must pass within 0.01.
      const float miss = glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
      EXPECT_LT(miss, 1e-3f * glm::length(toPoint)) << "pose at " << p.position.x << "," << p.position.z;
      EXPECT_NEAR(vp.ViewDepth(world), pixel.z, 1e-3f * pixel.z);
    }
  }
}

TEST(ScreenMapping, WindowPointsBecomeBottomLeftDrawablePixels) {
  struct Case {
    Vector2 window, windowSize, drawableSize, screen;
  } cases[] = {
      {{0, 0}, {540, 960}, {540, 960}, {0, 960}},
      {{540, 960}, {540, 960}, {540, 960}, {540, 0}},
      {{100, 200}, {540, 960}, {540, 960}, {100, 760}},
      {{135, 240}, {270, 480}, {540, 960}, {270, 480}},  // a high-density display doubles
      {{10, 0}, {270, 480}, {540, 960}, {20, 960}},
  };
  for (const Case& c : cases) {
    // Scales to drawable pixels, then flips y. For (10, 0) in a 270x480 window, x = 10 * 540 / 270
    // = 20 and y = 960 - 0 = 960.
    const Vector2 s = WindowToScreen(c.window, c.windowSize, c.drawableSize);
    EXPECT_FLOAT_EQ(s.x, c.screen.x);
    EXPECT_FLOAT_EQ(s.y, c.screen.y);
  }
}
