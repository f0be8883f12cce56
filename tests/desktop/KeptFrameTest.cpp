// A frame mended where it changed (SceneRenderer::RenderIfChanged into a
// target without multisampling) is the frame drawn afresh, at full size and
// at a scaled scene: after a caster moves, a surface changes colour, a label
// counts on, an image changes tint or a button is held. A frame in which
// nothing changed is not drawn at all. In the play window each such change is
// on the screen the next frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/desktop/DemoScene.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/OffscreenTarget.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/UiPass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiWidgets.h"
#include "support/WindowInput.h"

// Last: Xlib's names (None, Bool) are macros.
#if STRIKELINE_TEST_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
using test::Widget;
constexpr int kW = 270, kH = 480;

// The demo lane without its trail (a trail moves on each frame it is drawn), a
// counter, a badge and a button over it.
struct Stage {
  DemoScene scene;
  Text* counter = nullptr;
  Image* badge = nullptr;
  Image* button = nullptr;
  Stage() {
    scene = BuildDemoScene();
    for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>()) p->gameObject().SetActive(false);
    GameObject* canvas = GameObject::Create("UI");
    canvas->AddComponent<Canvas>();
    counter = Widget<Text>(*canvas, "Counter", {20, 380}, {230, 60});
    counter->text = "PINS 10";
    counter->fontSize = 40;
    counter->bold = true;
    counter->color = {1, 1, 1, 1};
    badge = Widget<Image>(*canvas, "Badge", {20, 20}, {60, 60});
    badge->color = {0.9f, 0.2f, 0.2f, 0.8f};
    button = Widget<Image>(*canvas, "Button", {150, 20}, {100, 60});
    button->color = {0.2f, 0.8f, 0.3f, 1};
    button->gameObject().AddComponent<Button>();
  }
};

int MostApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
  return most;
}
}  // namespace

TEST(ScreenshotSmoke, AFrameMendedWhereItChangedIsTheFrameDrawnAfresh) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  GlWindowSettings hidden;
  hidden.width = hidden.height = 64;
  hidden.visible = hidden.resizable = hidden.vsync = false;
  hidden.samples = 0;
  GlWindow window(hidden);
  struct Change {
    const char* what;
    std::function<void(Stage&, UiPass&)> make;
  };
  const std::vector<Change> changes = {
      {"a caster moves",
       [](Stage& s, UiPass&) {
         s.scene.ball->transform().SetPosition({0.3f, 0.16f, 2.4f});
       }},
      // A pin's sun shadow falls well beyond its own box and its contact shadow.
      {"a tall caster moves",
       [](Stage& s, UiPass&) {
         s.scene.headPin->transform().SetPosition({0.5f, 0, 8.8f});
       }},
      {"a pin changes colour",
       [](Stage& s, UiPass&) {
         s.scene.headPin->GetComponent<MeshRenderer>()->material.SetColor({1, 0.5f, 0, 1});
       }},
      {"the counter counts", [](Stage& s, UiPass&) { s.counter->text = "PINS 9"; }},
      {"the badge changes tint",
       [](Stage& s, UiPass&) {
         s.badge->color = {0.2f, 0.3f, 0.9f, 0.8f};
       }},
      {"the button is held",
       [](Stage& s, UiPass& ui) { ui.SetPointer(s.button->rectTransform()->GetWorldRect().center()); }},
  };
  for (float scale : {1.0f, 0.6f})
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(change.what) + " at scale " + std::to_string(scale));
      Runtime rt;
      Camera::SetScreenSize(kW, kH);
      Stage stage;
      rt.Step();
      auto ui = std::make_shared<UiPass>();
      OffscreenTarget kept(kW, kH, 0);
      SceneRenderer renderer;
      renderer.AddOverlay(ui);
      renderer.SetSceneScale(scale);
      kept.Bind();
      ASSERT_TRUE(renderer.RenderIfChanged(kW, kH));
      const std::vector<uint8_t> before = kept.ReadRgba();
      kept.Bind();
      EXPECT_FALSE(renderer.RenderIfChanged(kW, kH)) << "nothing changed, nothing is drawn";

      change.make(stage, *ui);
      rt.Step();
      kept.Bind();
      ASSERT_TRUE(renderer.RenderIfChanged(kW, kH)) << "the change is drawn";
      const std::vector<uint8_t> mended = kept.ReadRgba();
      EXPECT_GT(MostApart(before, mended), 40) << "the change shows";

      OffscreenTarget freshTarget(kW, kH, 0);
      SceneRenderer fresh;
      fresh.AddOverlay(ui);
      fresh.SetSceneScale(scale);
      freshTarget.Bind();
      fresh.Render(kW, kH);
      EXPECT_LE(MostApart(mended, freshTarget.ReadRgba()), 1) << "the mended frame is another picture";
    }
}

namespace {
// What the window shows, as the display server has it: RGBA rows from the top.
std::vector<uint8_t> Shown(int width, int height) {
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4, 0);
#if STRIKELINE_TEST_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return rows;
  glFinish();
  XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return rows;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      uint8_t* out = &rows[(static_cast<size_t>(y) * width + x) * 4];
      out[0] = static_cast<uint8_t>((p & image->red_mask) >> __builtin_ctzl(image->red_mask));
      out[1] = static_cast<uint8_t>((p & image->green_mask) >> __builtin_ctzl(image->green_mask));
      out[2] = static_cast<uint8_t>((p & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
      out[3] = 255;
    }
  XDestroyImage(image);
#endif
  return rows;
}
}  // namespace

// The play window draws a frame only when something changed, and then a change
// (a label counting on, a press on a button, a moving caster) is on the screen
// the next frame, as a frame drawn afresh shows it.
TEST(WindowSmoke, AChangeReachesTheScreenTheNextFrame) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
#if !STRIKELINE_TEST_X11
  GTEST_SKIP() << "the screen is read from the X server, and this build has no Xlib";
#endif
  Runtime rt;
  Stage stage;
  auto ui = std::make_shared<UiPass>();
  PlayOptions o = test::TestWindow(0);
  o.width = kW;
  o.height = kH;
  o.samples = 0;  // the frame is kept and mended
  o.resizable = false;
  o.overlays.push_back(ui);
  o.onPointer = [ui](float x, float y, int phase, InputMoment) {  // the pressed look, as the game wires it
    const bool up = phase == static_cast<int>(PointerPhase::Ended);
    ui->SetPointer(up ? std::nullopt : std::optional<Vector2>(Vector2{x, y}));
  };
  PlaySession session(rt, o);
  const int w = Camera::screenWidth(), h = Camera::screenHeight();
  // What a frame drawn afresh shows of the same moment.
  auto afresh = [&] {
    OffscreenTarget target(w, h, 0);
    SceneRenderer renderer;
    renderer.AddOverlay(ui);
    target.Bind();
    renderer.Render(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return target.ReadRgba();
  };
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(session.Frame());
  std::vector<uint8_t> last = Shown(w, h);
  EXPECT_LE(MostApart(last, afresh()), 1);

  const Vector2 button = stage.button->rectTransform()->GetWorldRect().center();
  struct Step {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Step> steps = {
      {"the counter counts", [&] { stage.counter->text = "PINS 9"; }},
      {"the button is pressed", [&] { test::PushMouseButton(SDL_MOUSEBUTTONDOWN, button); }},
      {"the button is let go", [&] { test::PushMouseButton(SDL_MOUSEBUTTONUP, button); }},
      {"a caster moves",
       [&] {
         stage.scene.headPin->transform().SetPosition({0.5f, 0, 8.8f});
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.make();
    ASSERT_TRUE(session.Frame());
    const std::vector<uint8_t> now = Shown(w, h);
    EXPECT_GT(MostApart(last, now), 40) << "the change is not on the screen";
    EXPECT_LE(MostApart(now, afresh()), 1) << "the screen is not the frame drawn afresh";
    last = now;
  }
}
