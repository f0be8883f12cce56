// The UI pass on a real GL context (run under a display like the other
// smoke tests): a half-filled image covers only its filled half, a button that
// takes no presses is dimmed and one held down darker, a turned image covers its turned corners, one
// turned with its pivot at an end swings about that end (an arrow on its hub), and a label puts light
// pixels inside its rectangle.
#include <gtest/gtest.h>

#include "app/desktop/GlWindow.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/UiPass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiWidgets.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
using test::Widget;
constexpr int kW = 540, kH = 960;  // the canvas's reference size: one unit is one pixel

struct Pixels {
  std::vector<uint8_t> rgba;  // top row first
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(kH - 1 - y) * kW + x) * 4]; }
};

}  // namespace

TEST(ScreenshotSmoke, UiPassDrawsFillsButtonStatesRotationsAndText) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  Runtime rt;
  Camera::SetScreenSize(kW, kH);
  GameObject* canvas = GameObject::Create("UI");
  canvas->AddComponent<Canvas>();

  Image* fill = Widget<Image>(*canvas, "Fill", {20, 20}, {200, 100});
  fill->color = {1, 0, 0, 1};
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.5f);

  Image* off = Widget<Image>(*canvas, "Off", {20, 200}, {200, 100});
  off->color = {0, 1, 0, 1};
  off->gameObject().AddComponent<Button>()->interactable = false;
  Image* on = Widget<Image>(*canvas, "On", {300, 200}, {200, 100});
  on->color = {0, 1, 0, 1};
  on->gameObject().AddComponent<Button>();

  Image* turned = Widget<Image>(*canvas, "Turned", {350, 70}, {100, 100});
  turned->color = {0, 0, 1, 1};
  turned->rectTransform()->pivot = {0.5f, 0.5f};  // turns about its centre
  turned->transform().SetLocalRotation(Quat::Euler(0, 0, 45));

  // Hangs from its hub at (270, 650) by the middle of its lower edge, turned a quarter clockwise.
  Image* arrow = Widget<Image>(*canvas, "Arrow", {270, 650}, {20, 200});
  arrow->color = {1, 1, 0, 1};
  arrow->rectTransform()->pivot = {0.5f, 0};
  arrow->transform().SetLocalRotation(Quat::Euler(0, 0, -90));

  Text* label = Widget<Text>(*canvas, "Label", {20, 400}, {500, 120});
  label->text = "STRIKELINE";
  label->fontSize = 64;
  label->bold = true;
  label->color = {1, 1, 1, 1};
  rt.Step();

  auto pass = std::make_shared<UiPass>();
  Pixels px{RenderToPixels(rt, kW, kH, {pass})};
  EXPECT_GT(px.At(60, 70)[0], 200) << "the filled half";
  EXPECT_LT(px.At(180, 70)[0], 60) << "the unfilled half";
  const int dimmed = px.At(120, 250)[1], normal = px.At(400, 250)[1];
  EXPECT_GT(normal, 240);
  EXPECT_LT(dimmed, normal - 60) << "a button that takes no presses is dimmed";
  EXPECT_GT(dimmed, 30) << "but still seen";
  // Turned by 45 degrees about its centre (350, 70): the corners are bare, the tips reach out.
  EXPECT_LT(px.At(303, 23)[2], 60) << "a corner of the unturned square";
  EXPECT_GT(px.At(350, 135)[2], 200) << "the top tip of the turned square";
  // The arrow's tail stays at the hub and its tip points where it is turned to.
  EXPECT_GT(px.At(275, 650)[1], 200) << "the tail at the hub";
  EXPECT_GT(px.At(460, 650)[1], 200) << "the tip, 190 px right of the hub";
  EXPECT_LT(px.At(270, 750)[1], 60) << "not turned about its middle";
  EXPECT_LT(px.At(180, 750)[1], 60);
  int light = 0;
  for (int y = 400; y < 520; ++y)
    for (int x = 20; x < 520; ++x) light += px.At(x, y)[0] > 200 ? 1 : 0;
  EXPECT_GT(light, 2000) << "the label's glyphs";
  EXPECT_EQ(px.At(10, 460)[0], px.At(5, 5)[0]) << "nothing left of the label";

  pass->SetPointer(Vector2{400, 250});  // held down over the button that takes presses
  Pixels held{RenderToPixels(rt, kW, kH, {pass})};
  EXPECT_LT(held.At(400, 250)[1], normal - 30) << "a held button is darker";
  EXPECT_GT(held.At(400, 250)[1], 120);
  EXPECT_EQ(held.At(120, 250)[1], dimmed) << "the other button is not held";
}
