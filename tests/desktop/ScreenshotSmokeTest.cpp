// Checks that need a display: the demo lane rendered off screen (not blank,
// sky on top, lane below, pins and ball where the camera projects them) and
// the play window's input. The ctest "desktop_screenshot_smoke" provides a
// display with xvfb-run and sets STRIKELINE_REQUIRE_DISPLAY so that they cannot skip.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <set>

#include "app/desktop/DemoScene.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/OffscreenTarget.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/Screenshot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/util/TempFolder.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
struct Rgb {
  int r, g, b;
};
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Screen pixel, origin bottom-left.
  Rgb At(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1);
    // Converts the bottom-left origin to the stored top-first rows: for a height of 960, y = 20
    // reads row 939.
    const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
    const uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
    return {p[0], p[1], p[2]};
  }
};
}  // namespace

TEST(ScreenshotSmoke, DemoLaneRendersToAPngWithEverythingWhereTheCameraSays) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  Runtime rt;
  const DemoScene scene = BuildDemoScene();
  rt.StepFrames(20);  // the trail has something to show
  constexpr int kW = 540, kH = 960;
  const strikeline::TempFolder folder;
  const auto file = folder.path() / "demo_lane.png";
  SaveScreenshot(rt, {file.string(), kW, kH, {}});

  Picture img;
  int channels = 0;
  stbi_set_flip_vertically_on_load(0);
  stbi_uc* data = stbi_load(file.string().c_str(), &img.width, &img.height, &channels, 4);
  ASSERT_NE(data, nullptr) << file;
  img.rgba.assign(data, data + static_cast<size_t>(img.width) * img.height * 4);
  stbi_image_free(data);
  ASSERT_EQ(img.width, kW);
  ASSERT_EQ(img.height, kH);

  std::set<int> colours;
  for (size_t i = 0; i < img.rgba.size(); i += 4 * 7)
    colours.insert((img.rgba[i] >> 3) << 10 | (img.rgba[i + 1] >> 3) << 5 | (img.rgba[i + 2] >> 3));
  EXPECT_GT(colours.size(), 300u) << "the image is (nearly) blank";

  const Rgb sky = img.At(kW / 2.0f, kH - 2);
  EXPECT_GT(sky.b, sky.r) << "a blue sky overhead";
  const Rgb lane = img.At(kW / 2.0f, 20);
  EXPECT_GT(lane.r, lane.b + 30) << "warm boards in front";

  const Camera& cam = *scene.camera->GetComponent<Camera>();
  const Vector3 pinMiddle = scene.headPin->transform().position() + Vector3{0, 0.12f, 0};
  const Vector3 p = cam.WorldToScreenPoint(pinMiddle);
  const Rgb pin = img.At(p.x, p.y);
  EXPECT_GT(pin.r + pin.g + pin.b, 3 * 150) << "the head pin is white, at " << p.x << "," << p.y;
  const Vector3 b = cam.WorldToScreenPoint(scene.ball->transform().position());
  const Rgb ball = img.At(b.x, b.y);
  EXPECT_GT(ball.r, ball.g + 40) << "the ball is red, at " << b.x << "," << b.y;
}

// The scene drawn at half the width and height and stretched over the target
// (what a renderer too slow for the refresh draws) is the same picture, softer;
// the pixels of a multisampled target are all drawn.
TEST(ScreenshotSmoke, ASceneDrawnAtFewerPixelsIsStretchedOverTheWholeTarget) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  Runtime rt;
  BuildDemoScene();
  rt.StepFrames(20);
  constexpr int kW = 270, kH = 480;
  GlWindowSettings hidden;
  hidden.width = hidden.height = 64;
  hidden.visible = hidden.resizable = hidden.vsync = false;
  hidden.samples = 0;
  GlWindow window(hidden);
  Camera::SetScreenSize(kW, kH);
  auto draw = [&](float scale, int samples) {
    OffscreenTarget target(kW, kH, samples);
    SceneRenderer renderer;
    renderer.SetSceneScale(scale);
    target.Bind();
    renderer.Render(kW, kH);
    return std::make_pair(target.ReadRgba(), renderer.sceneScale());
  };
  const auto [full, fullScale] = draw(1, 0);
  const auto [half, halfScale] = draw(0.5f, 0);
  const auto [multi, multiScale] = draw(0.5f, 4);
  EXPECT_FLOAT_EQ(fullScale, 1);
  EXPECT_FLOAT_EQ(halfScale, 0.5f);
  EXPECT_FLOAT_EQ(multiScale, 1) << "a multisampled target cannot take a stretched scene";
  ASSERT_EQ(full.size(), half.size());
  double difference = 0;
  for (size_t i = 0; i < full.size(); ++i) difference += std::abs(full[i] - half[i]);
  EXPECT_LT(difference / static_cast<double>(full.size()), 8) << "the stretched scene is another picture";
  // Every corner of the target is covered (the sky at the top, the ground at the bottom), none left black.
  for (size_t corner : {size_t{0}, size_t{kW - 1}, size_t{kW} * (kH - 1), size_t{kW} * kH - 1}) {
    const uint8_t* p = &half[corner * 4];
    EXPECT_GT(p[0] + p[1] + p[2], 60) << "corner pixel " << corner;
  }
}

// Each call has one thing wrong: first a missing folder with a valid 64x64 size, then a usable
// folder with a width of 0. That ties each exception to its own cause.
TEST(ScreenshotSmoke, BadSizesAndFoldersAreClearErrors) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  Runtime rt;
  BuildDemoScene();
  EXPECT_THROW(SaveScreenshot(rt, {"/nonexistent-folder/x.png", 64, 64, {}}), std::runtime_error);
  EXPECT_THROW(SaveScreenshot(rt, {(std::filesystem::path(::testing::TempDir()) / "x.png").string(), 0, 64, {}}),
               std::runtime_error);
}

namespace {
void Push(SDL_Event e) { SDL_PushEvent(&e); }
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
}  // namespace

// The window hands mouse presses over as bottom-left screen pixels and keys
// to their callback, and an Esc nobody handles closes it.
TEST(WindowSmoke, ForwardsPointerAndKeysAndClosesOnAnUnhandledEsc) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  Runtime rt;
  BuildDemoScene();
  struct Pointer {
    float x, y;
    int phase;
  };
  std::vector<Pointer> pointers;
  std::vector<std::pair<std::string, bool>> keys;
  int steps = 0;
  PlayOptions o;
  o.frames = 50;
  o.vsync = false;
  o.onPointer = [&](float x, float y, int phase, InputMoment) { pointers.push_back({x, y, phase}); };
  o.onKey = [&](const std::string& key, bool pressed, InputMoment) {
    keys.emplace_back(key, pressed);
    return key != "Escape";  // the root: Escape goes unhandled
  };
  o.beforeStep = [&] {
    ++steps;
    if (steps == 2) {
      Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
      Push(Mouse(SDL_MOUSEBUTTONUP, 30, 40));
      test::PushKey(SDL_KEYDOWN, SDLK_SPACE);
      test::PushKey(SDL_KEYUP, SDLK_SPACE);
    }
    if (steps == 4) test::PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  };
  EXPECT_EQ(RunPlayWindow(rt, o), 0);
  EXPECT_EQ(steps, 4) << "Esc closed the window in the frame after it was pressed";
  ASSERT_EQ(pointers.size(), 2u);
  const float h = static_cast<float>(Camera::screenHeight());
  EXPECT_FLOAT_EQ(pointers[0].x, 10 * Camera::screenWidth() / 540.0f);
  EXPECT_FLOAT_EQ(pointers[0].y, h - 20 * h / 960.0f);
  EXPECT_EQ(pointers[0].phase, static_cast<int>(PointerPhase::Began));
  EXPECT_EQ(pointers[1].phase, static_cast<int>(PointerPhase::Ended));
  const std::vector<std::pair<std::string, bool>> expected{{"Space", true}, {"Space", false}, {"Escape", true}};
  EXPECT_EQ(keys, expected);
}
