// Every failure message fits its pill: laid out as the UI pass draws it, with
// the real font, it takes one or two lines and stays inside the pill, on
// screens from 360 to 1080 pixels wide.
#include <gtest/gtest.h>

#include <optional>

#include "GameTypes.h"
#include "app/desktop/FontCache.h"
#include "app/desktop/TextLayout.h"
#include "app/desktop/UiPass.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScene.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/TurnFailHint.h"
#include "support/TempDataDir.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {

// The rectangle the draw list holds for this graphic, matched by address. Empty when the graphic
// is not being drawn, which the test treats as a failure.
std::optional<Rect> DrawnRect(const Graphic* graphic) {
  for (const UIDrawItem& item : UIScene::DrawList())
    if (item.graphic == graphic) return item.rect;
  return std::nullopt;
}

}  // namespace

TEST(FailHintFitTest, EveryFailureMessageFitsItsPillOnOneOrTwoLines) {
  test::TempDataDir data;
  Runtime rt;
  RegisterGameTypes();
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  ViewManager::Ins()->Show("Ingame");
  // Gives the view some frames to come up before the hint is searched for.
  rt.StepFrames(30);
  auto* hint = FindObjectOfType<TurnFailHint>();
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->hintText && hint->backdrop);
  FontCache fonts;
  struct Size {
    int w, h;
  };
  // Widths and shapes both vary: width over height runs from about 0.46 (360x780) to 0.8
  // (1080x1350), so a fit that depends on one aspect ratio shows up. With four reasons this makes
  // 24 layouts.
  const Size sizes[] = {{360, 640}, {360, 780}, {540, 960}, {720, 1280}, {1080, 1920}, {1080, 1350}};
  const FailReason reasons[] = {FailReason::TouchedTooEarly, FailReason::NoTouchInTapZone, FailReason::HeldTooLong,
                                FailReason::LetGoEarly};
  for (const Size& size : sizes)
    for (FailReason reason : reasons) {
      // The order matters: the screen size first, then the message, and only then the draw list,
      // so that both rectangles belong to this size and this text.
      Camera::SetScreenSize(size.w, size.h);
      hint->Show(reason);
      const std::string at = std::to_string(size.w) + "x" + std::to_string(size.h) + " " + hint->hintText->text;
      ASSERT_FALSE(hint->hintText->text.empty()) << at;
      const auto label = DrawnRect(hint->hintText.get());
      const auto pill = DrawnRect(hint->backdrop->GetComponent<Graphic>());
      ASSERT_TRUE(label && pill) << at;
      // Wraps the text within the label's own rectangle, while the checks below compare the lines
      // with the pill behind it.
      const auto lines = LabelLines(*hint->hintText, *label, fonts);
      EXPECT_LE(lines.size(), 2u) << at;
      // A line's y is its lower bound only, so the height is added to get the other edge: a line
      // at y 100 that is 20 high needs a pill reaching at least 120.
      const float lineHeight = fonts.LineHeight(LabelPixelSize(*hint->hintText), true);
      for (const TextLine& line : lines) {
        EXPECT_GE(line.x, pill->xMin()) << at << ": " << line.text;
        EXPECT_LE(line.x + line.width, pill->xMax()) << at << ": " << line.text;
        EXPECT_GE(line.y, pill->yMin()) << at << ": " << line.text;
        EXPECT_LE(line.y + lineHeight, pill->yMax()) << at << ": " << line.text;
      }
      // The pill sits inside the screen.
      EXPECT_GE(pill->xMin(), 0) << at;
      EXPECT_LE(pill->xMax(), static_cast<float>(size.w)) << at;
    }
}
