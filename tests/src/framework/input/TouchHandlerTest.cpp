// TouchHandler fed through the engine's per-frame touches.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/TouchHandler.h"

using namespace strikeline;

namespace {
// Sets up a camera facing three boxes, with a TouchHandler on the target whose events each add a
// letter to log: B for began, M moved, E ended, C click and ! for clickEvent. A string such as
// "BEC!" thus checks which events fired and in what order.
class TouchHandlerTest : public ::testing::Test {
 protected:
  TouchHandlerTest() {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 1, -10});
    camera = cam->AddComponent<Camera>();
    target = Box("Target", {0, 1, 0});
    other = Box("Other", {3, 1, 0});
    child = Box("Child", {0, 1, 0});
    child->transform().SetParent(&target->transform(), true);
    // Moved two units to the side of its parent, so the one-unit boxes do not overlap and a tap on
    // the child cannot hit the target's own collider.
    child->transform().SetPosition({-2, 1, 0});
    handler = target->AddComponent<TouchHandler>();
    handler->onTouchBegan += [this](const TouchData&) { log += "B"; };
    handler->onTouchMoved += [this](const TouchData& d) {
      log += "M";
      lastOffset = d.touchOffset;
    };
    handler->onTouchEnded += [this](const TouchData&) { log += "E"; };
    handler->onClick += [this](const TouchData&) { log += "C"; };
    handler->clickEvent += [this] { log += "!"; };
  }
  GameObject* Box(const char* name, Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    g->AddComponent<BoxCollider>()->size = {1, 1, 1};
    return g;
  }
  Vector2 ScreenOf(GameObject* g) {
    const Vector3 s = camera->WorldToScreenPoint(g->transform().position());
    // The depth is dropped; a touch needs just the screen position of the object's centre.
    return {s.x, s.y};
  }
  // Down at `at`, optionally moved by `move`, then up; one frame each.
  void Tap(Vector2 at, Vector2 move = {0, 0}) {
    TouchInput& input = TouchInput::Current();
    input.FingerDown(0, at);
    // Each phase gets its own frame, so the handler sees the touch begin before it moves or ends.
    rt.StepFrames(1);
    if (move != Vector2(0, 0)) {
      input.FingerMoved(0, at + move);
      rt.StepFrames(1);
    }
    input.FingerUp(0);
    rt.StepFrames(2);
  }
  // Declared first so that it exists before the constructor body creates any objects.
  Runtime rt;
  Camera* camera = nullptr;
  GameObject *target = nullptr, *other = nullptr, *child = nullptr;
  TouchHandler* handler = nullptr;
  std::string log;
  Vector3 lastOffset{0, 0, 0};
};
}  // namespace

TEST_F(TouchHandlerTest, ATapIsAClickADragIsNot) {
  rt.StepFrames(1);
  Tap(ScreenOf(target));
  EXPECT_EQ(log, "BEC!");
  log.clear();
  // A move of 3 along x is already a drag: M appears and the click does not. The offset handed to
  // the handler is the distance from the first touch.
  Tap(ScreenOf(target), {3, 0});
  EXPECT_EQ(log, "BME");
  EXPECT_EQ(lastOffset, Vector3(3, 0, 0));
  // The drag flag outlives the release. The plain tap that follows clicks again, so an earlier
  // drag does not spoil the next touch.
  EXPECT_TRUE(handler->Drag());
  log.clear();
  Tap(ScreenOf(target));
  EXPECT_EQ(log, "BEC!");
  EXPECT_FALSE(handler->isTouched);
}

TEST_F(TouchHandlerTest, TheTargetsOwnColliderIsNeededUnlessFreeTouch) {
  rt.StepFrames(1);
  Tap(ScreenOf(other));
  // A hit on a child's collider does not count for the parent that carries the handler.
  Tap(ScreenOf(child));
  Tap({5, 5});
  EXPECT_EQ(log, "");
  handler->freeTouch = true;
  Tap(ScreenOf(other));
  // With freeTouch on, even a point near the screen corner with no box under it gives a full
  // click.
  Tap({5, 5});
  EXPECT_EQ(log, "BEC!BEC!");
}

TEST_F(TouchHandlerTest, ATouchThatBeginsOverTheUIIsIgnoredThroughout) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>()->sizeDelta = {float(Camera::screenWidth()), float(Camera::screenHeight())};
  GameObject* panel = GameObject::Create("Panel");
  panel->transform().SetParent(&canvas->transform(), false);
  // The panel covers the whole screen, so a tap on the target is also a tap on the UI.
  panel->AddComponent<RectTransform>()->sizeDelta = {float(Camera::screenWidth()), float(Camera::screenHeight())};
  panel->AddComponent<Image>();
  rt.StepFrames(1);
  Tap(ScreenOf(target));
  // The moving tap shows that the later phases are dropped along with the first; no M or E slips
  // through.
  Tap(ScreenOf(target), {4, 0});
  EXPECT_EQ(log, "");
  // The canvas stays active, so it is the panel with its Image that was blocking the touch.
  panel->SetActive(false);
  Tap(ScreenOf(target));
  EXPECT_EQ(log, "BEC!");
}

TEST_F(TouchHandlerTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
  rt.StepFrames(1);
  TouchInput& input = TouchInput::Current();
  input.FingerDown(0, ScreenOf(target));
  rt.StepFrames(1);
  // Both fingers are on the target. If the second were followed, its release would end the touch
  // and log an E or a click while the first is still down.
  input.FingerDown(1, ScreenOf(target));
  rt.StepFrames(1);
  input.FingerUp(1);
  rt.StepFrames(2);
  EXPECT_EQ(log, "B");
  input.FingerUp(0);
  rt.StepFrames(2);
  EXPECT_EQ(log, "BEC!");
}
