/*
 * Builds small canvas hierarchies and compares GetWorldRect with rectangles worked out by hand in
 * screen pixels, measured from the bottom-left corner with y going up. The canvas scale follows
 * from the screen size, so the size is set before a rectangle is read. At 540 x 960 one canvas
 * unit is one pixel, which keeps the numbers of the later tests direct.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace strikeline;

namespace {

// The screen size is static and outlives a test, so it is put back on scope exit, even when an
// assertion returns early. It goes back to the fixed 540 x 960, not to the size found on entry, so
// guards do not nest. The offsets test below sets no size and counts on this one.
struct ScreenGuard {
  ScreenGuard(int w, int h) { Camera::SetScreenSize(w, h); }
  ~ScreenGuard() { Camera::SetScreenSize(540, 960); }
};

// The root is given no size: it is expected to span the whole screen, which the FillParent check
// below relies on.
RectTransform* CanvasRoot() {
  auto* g = GameObject::Create("Canvas");
  g->AddComponent<Canvas>();
  return g->AddComponent<RectTransform>();
}

// A new rectangle starts with its anchors and pivot in the middle of the parent. The nested and
// turned tests depend on that, as they set only a size and a position for the panel, the wheel and
// the label.
RectTransform* Child(RectTransform& parent, const char* name) {
  auto* g = GameObject::Create(name);
  g->transform().SetParent(&parent.transform(), false);
  return g->AddComponent<RectTransform>();
}

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.width, want.width, 1e-3);
  EXPECT_NEAR(got.height, want.height, 1e-3);
}

}  // namespace

TEST(RectTransformTest, LaysOutToScreenPixelsOnAScaledCanvas) {
  struct Case {
    const char* what;
    int screenW, screenH;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
  };
  // Take the moved box: the anchor is the screen centre (540, 960), the position (10, -20) doubles
  // to (20, -40), so the box centre is (560, 920) and a 200 px box starts at (460, 820). With
  // stretched anchors the size is added to the parent's: 540 - 20 = 520 units, or 1040 px. On the
  // square screen 1080 / 960 gives the 1.125.
  const Case cases[] = {
      // 1080 x 1920: scale 2, the canvas is 540 x 960 units.
      {"centred box", 1080, 1920, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {440, 860, 200, 200}},
      {"moved box", 1080, 1920, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 100}, {460, 820, 200, 200}},
      {"top-left corner", 1080, 1920, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50}, {20, 1800, 100, 100}},
      {"stretched with margins", 1080, 1920, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {20, 40, 1040, 1840}},
      {"bottom strip", 1080, 1920, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}, {0, 0, 1080, 240}},
      // A square screen: the 540 x 960 area fits by height, scale 1.125, the canvas 960 x 960 units.
      {"square screen, full width",
       1080,
       1080,
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {0, 100},
       {0, 483.75f, 1080, 112.5f}},
      {"square screen, centred",
       1080,
       1080,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {540, 960},
       {236.25f, 0, 607.5f, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The size is set before the canvas exists, and the guard outlives the Runtime declared after
    // it. Each case gets its own Runtime, so no rectangle of an earlier case is left.
    ScreenGuard screen(c.screenW, c.screenH);
    Runtime rt;
    RectTransform* root = CanvasRoot();
    RectTransform* r = Child(*root, "r");
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.size;
    ExpectRect(r->GetWorldRect(), c.expected);
  }
}

TEST(RectTransformTest, NestedRectanglesFollowTheirParentAndItsScale) {
  ScreenGuard screen(540, 960);
  Runtime rt;
  RectTransform* root = CanvasRoot();
  RectTransform* panel = Child(*root, "panel");
  panel->sizeDelta = {200, 100};
  panel->anchoredPosition = {50, 0};
  // The scale shrinks the panel about its pivot and carries on to its children: the inner
  // rectangle is 180 x 80 units, halved to 90 x 40 px.
  panel->transform().SetLocalScale(Vector3(0.5f, 0.5f, 1));
  RectTransform* inner = Child(*panel, "inner");
  inner->anchorMin = {0, 0};
  inner->anchorMax = {1, 1};
  inner->sizeDelta = {-20, -20};
  // The panel: centre (320, 480), 100 x 50 px after its scale; the inner one 10 px smaller each way.
  ExpectRect(panel->GetWorldRect(), {270, 455, 100, 50});
  ExpectRect(inner->GetWorldRect(), {275, 460, 90, 40});
  EXPECT_TRUE(inner->ContainsScreenPoint({300, 470}));
  // This point lies in the panel, which starts at x = 270, but left of the inner rectangle, which
  // starts at 275.
  EXPECT_FALSE(inner->ContainsScreenPoint({271, 470}));
}

TEST(RectTransformTest, OffsetsMoveTheCornersAndFillParentCoversIt) {
  Runtime rt;
  RectTransform* root = CanvasRoot();
  RectTransform* r = Child(*root, "r");
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  // An off-centre pivot makes the setters work for their result: changing the size moves the edges
  // unevenly about the pivot, so the position has to be corrected too. Setting the second corner
  // must not shift the first.
  r->pivot = {0.25f, 0.75f};
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));
  // The offsets are distances from the parent's corners, so the size is 540 - 10 - 30 = 500 by 960
  // - 20 - 40 = 900.
  ExpectRect(r->GetWorldRect(), {10, 20, 500, 900});
  r->FillParent();
  ExpectRect(r->GetWorldRect(), {0, 0, 540, 960});
  EXPECT_EQ(r->sizeDelta, Vector2(0, 0));
}

// A parent turned about the axis out of the screen carries its children round
// its pivot (a wheel's labels); the children's rectangles stay upright.
TEST(RectTransformTest, ChildrenOfATurnedParentOrbitItsPivot) {
  Runtime rt;
  ScreenGuard screen(540, 960);
  RectTransform* root = CanvasRoot();
  RectTransform* wheel = Child(*root, "Wheel");
  wheel->sizeDelta = {300, 300};
  RectTransform* label = Child(*wheel, "Label");
  label->anchoredPosition = {0, 100};
  label->sizeDelta = {40, 20};
  ExpectRect(label->GetWorldRect(), {250, 570, 40, 20});
  struct Case {
    float roll;
    Vector2 centre;
  };
  // A positive roll turns counterclockwise. The label starts 100 above the pivot at (270, 480), so
  // 90 degrees puts it 100 to the left, at (170, 480), and -90 to the right.
  for (const Case& c : {Case{90, {170, 480}}, Case{180, {270, 380}}, Case{-90, {370, 480}}}) {
    SCOPED_TRACE(c.roll);
    // This sets the whole rotation and does not add to the last one, so each case is measured from
    // the unturned wheel.
    wheel->transform().SetLocalEulerAngles({0, 0, c.roll});
    const Rect r = label->GetWorldRect();
    EXPECT_NEAR(r.center().x, c.centre.x, 1e-2);
    EXPECT_NEAR(r.center().y, c.centre.y, 1e-2);
    // At 90 degrees a box that turned with the wheel would be 20 px wide; the upright one keeps
    // its 40.
    EXPECT_NEAR(r.width, 40, 1e-3);
    EXPECT_NEAR(wheel->GetWorldRect().center().x, 270, 1e-3) << "the wheel itself stays where it is";
  }
}
