// `strikeline screenshot --view MainMenu` under a display: the PNG is not
// blank and the start button is drawn where the main menu's layout puts it.
// The ctest "desktop_screenshot_smoke" names the executable in STRIKELINE_EXE.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "GameTypes.h"
#include "app/desktop/GlWindow.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/TempFolder.h"
#include "support/WindowInput.h"

using namespace strikeline;

namespace {
// The command line below passes no size, so these must equal what the command draws by default.
// The layout is computed for the same size, which lets its coordinates be used directly as pixels.
constexpr int kW = 540, kH = 960;

// A decoded picture, four bytes a pixel and top row first. At needs a non-empty image, since its
// clamps have no valid range otherwise.
struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Screen pixel, origin bottom-left.
  Color At(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1);
    // Rows count from the top, so y is turned over: in a 960-row image y = 0 reads row 959 and y =
    // 959 reads row 0. Clamping makes points outside the image read the nearest edge pixel.
    const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
    const uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  }
};

// Each channel must be within the tolerance on its own, so errors do not average out. Alpha is not
// compared, which is why At can report it as 1.
bool Near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The start button as the main menu's template lays it out on a full-screen canvas.
struct Layout {
  Rect rect;
  Color color;
  bool painted = false;  // drawn from a sprite: a green gradient rather than one colour
};
bool LooksLikeTheButton(Color c, const Layout& button) {
  if (!button.painted) return Near(c, button.color, 0.12f);
  return c.g > 0.5f && c.g > c.r + 0.2f && c.g > c.b + 0.2f;
}
Layout StartButtonLayout() {
  Runtime rt;
  RegisterGameTypes();
  Camera::SetScreenSize(kW, kH);
  GameObject* ui = GameObject::Create("UI");
  ui->AddComponent<Canvas>();
  const auto* view = Resources::Load<GameObject>("Views/MainMenuView");
  if (!view) throw std::runtime_error("no Views/MainMenuView");
  GameObject* menu = Instantiate(*view, &ui->transform());
  Transform* button = menu->transform().Find("StartButton");
  if (!button) throw std::runtime_error("the main menu has no StartButton");
  const Image* image = button->gameObject().GetComponent<Image>();
  return {button->gameObject().GetComponent<RectTransform>()->GetWorldRect(), image->color,
          image->sprite.get() != nullptr};
}
}  // namespace

TEST(ScreenshotSmoke, MainMenuShowsTheStartButtonWhereTheLayoutSays) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  const char* exe = std::getenv("STRIKELINE_EXE");
  if (!exe) GTEST_SKIP() << "STRIKELINE_EXE does not name the executable";
  const strikeline::TempFolder folder;  // of its own: another run of the tests may be beside this one
  const std::filesystem::path& dir = folder.path();
  const auto file = dir / "menu.png";
  const std::string command = std::string("\"") + exe + "\" screenshot --data-dir \"" + (dir / "profile").string() +
                              "\" --view MainMenu --out \"" + file.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  Png png;
  int channels = 0;
  stbi_set_flip_vertically_on_load(0);
  stbi_uc* data = stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 4);
  ASSERT_NE(data, nullptr) << file;
  png.rgba.assign(data, data + static_cast<size_t>(png.width) * png.height * 4);
  stbi_image_free(data);
  ASSERT_EQ(png.width, kW);
  ASSERT_EQ(png.height, kH);

  std::set<int> colours;
  for (size_t i = 0; i < png.rgba.size(); i += 4 * 7)
    colours.insert((png.rgba[i] >> 3) << 10 | (png.rgba[i + 1] >> 3) << 5 | (png.rgba[i + 2] >> 3));
  EXPECT_GT(colours.size(), 100u) << "the image is (nearly) blank";

  const Layout button = StartButtonLayout();
  const Rect& r = button.rect;
  ASSERT_GT(r.width, 0);
  // Corners inside the button, clear of its label; the moving shine may cover one of them.
  const Vector2 inside[] = {{r.x + 0.08f * r.width, r.y + 0.15f * r.height},
                            {r.xMax() - 0.08f * r.width, r.y + 0.15f * r.height},
                            {r.x + 0.08f * r.width, r.yMax() - 0.15f * r.height},
                            {r.xMax() - 0.08f * r.width, r.yMax() - 0.15f * r.height}};
  int matching = 0;
  for (Vector2 p : inside) {
    const Color c = png.At(p.x, p.y);
    if (LooksLikeTheButton(c, button))
      ++matching;
    else
      ADD_FAILURE() << "not the button colour at " << p.x << "," << p.y << ": " << c.r << " " << c.g << " " << c.b;
  }
  EXPECT_GE(matching, 3);
  // Just outside it (below and to the sides) is something else.
  for (Vector2 p :
       {Vector2{r.center().x, r.y - 12}, Vector2{r.x - 12, r.center().y}, Vector2{r.xMax() + 12, r.center().y}})
    EXPECT_FALSE(LooksLikeTheButton(png.At(p.x, p.y), button)) << "the button reaches " << p.x << "," << p.y;
}
