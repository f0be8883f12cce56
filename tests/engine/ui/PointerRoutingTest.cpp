/*
 * Lays square widgets on a canvas and sends pointer events at fixed points to see which widget
 * reacts. The fixture owns the runtime and canvas, and each test adds its own buttons or toggle
 * and counts callbacks. Clicks come either whole through InjectClick or as a PointerDown and
 * PointerUp pair sharing a pointer id.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

using namespace strikeline;

namespace {

// A canvas (540 x 960 on the default screen) with widgets laid out in it.
class PointerRoutingTest : public ::testing::Test {
 protected:
  PointerRoutingTest() {
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<RectTransform>();
  }
  // A square widget of `size` px centred at `centre`, with an image.
  GameObject* Widget(const char* name, Vector2 centre, float size, Transform* parent = nullptr) {
    auto* g = GameObject::Create(name);
    g->transform().SetParent(parent ? parent : &canvas_->transform(), false);
    auto* rt = g->AddComponent<RectTransform>();
    // Both anchors sit at the canvas corner, so `centre` reads directly as a screen point: {100,
    // 100} with size 100 covers 50 to 150 on each axis.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = {size, size};
    g->AddComponent<Image>();
    return g;
  }
  // The handler keeps a reference to `clicks`, so the counter must outlive every click sent to the
  // button.
  Button* ButtonAt(const char* name, Vector2 centre, float size, int& clicks) {
    auto* b = Widget(name, centre, size)->AddComponent<Button>();
    b->onClick += [&clicks] { ++clicks; };
    return b;
  }

  // Must exist before the constructor body runs, since that body already creates objects.
  Runtime rt_;
  GameObject* canvas_;
};

}  // namespace

TEST_F(PointerRoutingTest, TheTopMostWidgetTakesTheClick) {
  int below = 0, above = 0;
  ButtonAt("below", {100, 100}, 100, below);
  ButtonAt("above", {130, 100}, 100, above);  // later sibling: drawn over the first
  // The buttons span x 50 to 150 and 80 to 180, so 120 lies in both, while 60 below lies only in
  // the first.
  EXPECT_TRUE(PointerEvents::InjectClick({120, 100}));
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(PointerEvents::InjectClick({60, 100}));
  EXPECT_EQ(below, 1);
  EXPECT_FALSE(PointerEvents::InjectClick({400, 400}));
  EXPECT_FALSE(PointerEvents::IsPointerOverUI(Vector2(400, 400)));
  EXPECT_TRUE(PointerEvents::IsPointerOverUI(Vector2(100, 100)));
}

TEST_F(PointerRoutingTest, WhatBlocksAndWhatLetsPointersThrough) {
  int below = 0, above = 0;
  ButtonAt("below", {100, 100}, 100, below);
  Button* top = ButtonAt("above", {100, 100}, 100, above);

  top->interactable = false;  // still catches the pointer, takes no click
  PointerEvents::InjectClick({100, 100});
  EXPECT_EQ(above + below, 0);

  // Restored so that blocksRaycasts alone explains the next result.
  top->interactable = true;
  top->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;  // lets it through
  PointerEvents::InjectClick({100, 100});
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 0);

  top->gameObject().SetActive(false);
  PointerEvents::InjectClick({100, 100});
  EXPECT_EQ(below, 2);
}

TEST_F(PointerRoutingTest, AClickNeedsDownAndUpOverTheSameWidgetAndReachesItsAncestor) {
  int clicks = 0;
  Button* b = ButtonAt("button", {100, 100}, 100, clicks);
  GameObject* icon = Widget("icon", {0, 0}, 20, &b->transform());  // an image inside the button
  // Widget() anchors to the corner, which would put the icon around (50, 50), and the press at
  // (100, 100) would miss it.
  icon->GetComponent<RectTransform>()->anchorMin = icon->GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
  PointerEvents::PointerDown(1, {100, 100});
  EXPECT_TRUE(PointerEvents::IsPointerOverUI(1));
  PointerEvents::PointerUp(1, {100, 100});
  EXPECT_EQ(clicks, 1) << "the icon's ancestor button takes the click";
  PointerEvents::PointerDown(1, {100, 100});
  PointerEvents::PointerUp(1, {300, 300});
  EXPECT_EQ(clicks, 1) << "released elsewhere";
  EXPECT_FALSE(PointerEvents::IsPointerOverUI(1));
}

TEST_F(PointerRoutingTest, AToggleFlipsOnClickAndReportsOnlyChanges) {
  auto* t = Widget("toggle", {100, 100}, 100)->AddComponent<Toggle>();
  std::vector<bool> changes;
  t->onValueChanged += [&](bool on) { changes.push_back(on); };
  PointerEvents::InjectClick({100, 100});
  t->SetIsOn(false);  // already off: no report
  // Silently turns the toggle on, so the next click flips it off again and adds the second
  // `false`; the first came from the toggle starting on.
  t->SetIsOnWithoutNotify(true);
  PointerEvents::InjectClick({100, 100});
  EXPECT_EQ(changes, (std::vector<bool>{false, false}));
  EXPECT_FALSE(t->isOn());
}
