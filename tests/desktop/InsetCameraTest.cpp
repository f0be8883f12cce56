// A camera on part of the screen (an inset) is drawn over the main camera's
// picture inside a light frame, and leaves the rest of the picture as it was.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop/DemoScene.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/Screenshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
constexpr int kW = 270, kH = 480;

const uint8_t* Pixel(const std::vector<uint8_t>& rgba, int x, int y) {  // from the bottom-left
  return &rgba[(static_cast<size_t>(kH - 1 - y) * kW + x) * 4];
}
bool Same(const uint8_t* a, const uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) <= 6;
}
}  // namespace

TEST(InsetCameraTest, AnInsetIsDrawnInItsFrameOverTheMainPictureAndNowhereElse) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  Runtime rt;
  const DemoScene scene = BuildDemoScene();
  Camera* main = scene.camera->GetComponent<Camera>();
  FrameRecorder recorder(kW, kH);
  const std::vector<uint8_t> before = recorder.Capture(rt);

  // Straight down on the pins from above: a picture unlike the main one.
  GameObject* top = GameObject::Create("Inset");
  top->transform().SetPosition({0, 8, 10.5f});
  top->transform().SetRotation(Quat::LookRotation(Vector3{0, -1, 0.001f}));
  auto* inset = top->AddComponent<Camera>();
  inset->viewportPosition = {0.5f, 0.6f};
  inset->viewportSize = {0.4f, 0.3f};
  inset->depth = main->depth + 1;  // deeper, and still not the main camera
  ASSERT_EQ(Camera::main(), main);
  const std::vector<uint8_t> after = recorder.Capture(rt);

  const int x0 = kW / 2, y0 = static_cast<int>(kH * 0.6f);
  const int x1 = x0 + static_cast<int>(kW * 0.4f), y1 = y0 + static_cast<int>(kH * 0.3f);
  int outsideChanged = 0, insideChanged = 0, inside = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
      const bool changed = !Same(Pixel(before, x, y), Pixel(after, x, y));
      if (in)
        ++inside, insideChanged += changed;
      else if (x < x0 - 1 || x > x1 || y < y0 - 1 || y > y1)
        outsideChanged += changed;
    }
  EXPECT_EQ(outsideChanged, 0);
  EXPECT_GT(insideChanged, inside / 2);
  for (const auto& [x, y] : {std::pair{x0 + 1, y0 + 1}, std::pair{x1 - 2, y1 - 2}, std::pair{(x0 + x1) / 2, y0 + 1}}) {
    const uint8_t* frame = Pixel(after, x, y);
    EXPECT_GT(frame[0], 230) << x << "," << y;
    EXPECT_GT(frame[2], 230) << x << "," << y;
  }

  inset->SetEnabled(false);  // gone when disabled
  const std::vector<uint8_t> again = recorder.Capture(rt);
  EXPECT_TRUE(Same(Pixel(again, (x0 + x1) / 2, (y0 + y1) / 2), Pixel(before, (x0 + x1) / 2, (y0 + y1) / 2)));
}
