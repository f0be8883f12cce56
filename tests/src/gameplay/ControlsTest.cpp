// The touch region, the animator handler, the debug control switch, the aim
// line and the under-water look.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "_Core/Scripts/Features/ConstantDefine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/input/AnyTouchRecognizer.h"
#include "engine/input/GestureKit.h"
#include "engine/input/VirtualTouchSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/AnimatorHandler.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineAimController.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/SwitchControlBtn.h"
#include "gameplay/UnderWaterEffect.h"
#include "gameplay/UserSaveData.h"

using namespace strikeline;

namespace {
// Each test gets a new fixture and so a new runtime; the game types are registered once that
// runtime exists and before a test loads a prefab or scene.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  Runtime rt;
};
}  // namespace

// Touches queued on the virtual source are read when the runtime steps, so each change is followed
// by a step before the next one. The string collects the events in order, which shows missing,
// extra and swapped events alike.
TEST_F(ControlsTest, AnyTouchFollowsTheFirstFingerOnItsRectangle) {
  auto r = std::make_shared<AnyTouchRecognizer>(Rect{0, 0, 100, 100});
  std::string events;
  r->onEnteredEvent = [&](AnyTouchRecognizer&) { events += "in "; };
  r->onExitedEvent = [&](AnyTouchRecognizer&) { events += "out "; };
  GestureKit::Get().AddRecognizer(r);

  VirtualTouchSource::Press(0, {10, 10});
  VirtualTouchSource::Press(1, {20, 20});  // a second finger is ignored
  // Both presses are read in this step but give a single "in". Lifting finger 1 afterwards adds no
  // "out", because finger 0 is the one being followed.
  rt.Step();
  VirtualTouchSource::Release(1);
  rt.Step();
  // x = 150 lies outside the 0 to 100 rectangle, so this counts as "out" although the finger stays
  // down; coming back counts as a new "in".
  VirtualTouchSource::Move(0, {150, 10});  // moves off the rectangle
  rt.Step();
  VirtualTouchSource::Move(0, {50, 50});  // and back onto it
  rt.Step();
  VirtualTouchSource::Release(0);
  rt.Step();
  VirtualTouchSource::Press(2, {5, 5});  // down and up between two frames
  VirtualTouchSource::Release(2);
  // A press and release queued together must still give both events, the third "in out" pair, and
  // not cancel each other out.
  rt.StepFrames(2);
  EXPECT_EQ(events, "in out in out in out ");

  GestureKit::Get().RemoveRecognizer(r.get());
  // This finger stays down from here on, so it is already resting at (10, 10) when the region is
  // registered again below.
  VirtualTouchSource::Press(0, {10, 10});
  rt.Step();
  EXPECT_EQ(events, "in out in out in out ") << "an unregistered region hears nothing";

  events.clear();
  GestureKit::Get().AddRecognizer(r);
  rt.Step();
  VirtualTouchSource::Move(0, {12, 12});
  rt.Step();
  EXPECT_EQ(events, "") << "a finger resting on the region when it starts listening is no arrival";
  // Leaving gives no "out" either, since no "in" was reported for this finger. Only the return
  // from outside counts, which leaves a single "in " in the string.
  VirtualTouchSource::Move(0, {150, 12});
  rt.Step();
  VirtualTouchSource::Move(0, {12, 12});
  rt.Step();
  EXPECT_EQ(events, "in ");
}

TEST_F(ControlsTest, ACharacterDestroyedWhileDisabledLeavesNoTouchListener) {
  GameObject* g = GameObject::Create("Character");
  auto* character = g->AddComponent<MainCharacter>();
  rt.Step();
  // The baseline is taken after a step, so whatever the character registers on starting is already
  // counted.
  const int before = GestureKit::Get().recognizerCount();
  character->SetEnabled(false);
  // ListenTouch adds one recognizer even on a disabled component. Such a component has already
  // been through its disabling, so the removal has to come with its destruction.
  character->ListenTouch();  // a run started on a character that was switched off
  ASSERT_EQ(GestureKit::Get().recognizerCount(), before + 1);
  Destroy(g);
  // The count is read after a step, which gives a deferred Destroy time to take effect.
  rt.Step();
  EXPECT_EQ(GestureKit::Get().recognizerCount(), before) << "its touch listener goes with it";
  VirtualTouchSource::Press(0, {10, 10});
  rt.Step();
  VirtualTouchSource::Release(0);
  rt.Step();  // a touch after it is gone reaches nothing
}

TEST_F(ControlsTest, AnimatorHandlerWritesItsParametersOnce) {
  auto* tmpl = Resources::Load<GameObject>("Characters/MainCharacter");
  ASSERT_NE(tmpl, nullptr);
  GameObject* c = Instantiate(*tmpl);
  auto* handler = c->GetComponentInChildren<AnimatorHandler>();
  ASSERT_NE(handler, nullptr);
  Animator* a = handler->Animator();
  ASSERT_NE(a, nullptr);
  const int move = Animator::StringToHash("Move"), idle = Animator::StringToHash("Idle");

  handler->Stop();
  EXPECT_EQ(a->TriggerCount(idle), 0) << "Stop without Run does nothing";
  handler->Run();
  // The second Run must be ignored while the first still holds: the trigger count stays 1 and the
  // speed stays 1.
  handler->Run();
  EXPECT_EQ(a->TriggerCount(move), 1);
  EXPECT_EQ(handler->Speed(), 1);
  // Stopping also clears the Move trigger that no animator update has used yet; left set beside
  // Idle, it could start the run again.
  handler->Stop();
  EXPECT_FALSE(a->GetTrigger(move));
  EXPECT_TRUE(a->GetTrigger(idle));

  // Prepare writes the chosen idle variant into a float parameter, so with three variants the
  // value must be exactly 0, 1 or 2. Many draws give a pick outside the range a chance to show.
  ASSERT_EQ(handler->IdleCount(), 3);
  for (int i = 0; i < 200; ++i) {
    handler->Prepare();
    const float type = a->GetFloat(Animator::StringToHash("IdleType"));
    EXPECT_TRUE(type == 0 || type == 1 || type == 2) << type;
  }
}

TEST_F(ControlsTest, SwitchControlTogglesTheModeAndItsLabel) {
  ConstantDefine::Ins()->cheatEnabled = true;
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  GameManager* gm = FindObjectOfType<GameManager>();
  ASSERT_NE(gm, nullptr);
  // This listener is added before the button wakes, and the later events do not reach it: the
  // button takes the event over instead of joining the listeners already there.
  GameBroker::Ins()->onControlUpdated += [](int) { FAIL() << "the switch is the only listener"; };
  GameObject* holder = GameObject::Create("SwitchControl");
  // Kept inactive until controlText is set, so the button finds its label when it wakes.
  holder->SetActive(false);
  auto* label = GameObject::Create("Label")->AddComponent<Text>();
  auto* btn = holder->AddComponent<SwitchControlBtn>();
  btn->controlText = label;
  holder->SetActive(true);
  EXPECT_TRUE(holder->activeSelf());

  GameBroker::Ins()->onControlUpdated(0);
  EXPECT_EQ(label->text, "Swing Control");
  // The starting mode is remembered instead of compared with a number; two clicks must lead back
  // to it.
  const int first = gm->ControlUsed();
  btn->OnClick();
  EXPECT_NE(gm->ControlUsed(), first);
  EXPECT_EQ(label->text, "Line Control");
  btn->OnClick();
  EXPECT_EQ(gm->ControlUsed(), first);
  EXPECT_EQ(label->text, "Swing Control");
}

TEST_F(ControlsTest, AimLineRunsTowardsTheLanePointUnderItsLeftEdge) {
  UserSaveData::Ins()->level = 1;  // the lane with swing boundaries
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  GameManager* gm = FindObjectOfType<GameManager>();
  ASSERT_NE(gm->SwingBoundaries(), nullptr);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  // With x at 0 and no rotation the camera looks straight along z, so the middle column of the
  // screen falls on x = 0 of the lane.
  camera->transform().SetPosition({0, 3, -6});
  camera->transform().SetRotation(Quat::identity);

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  // The canvas is as large as the screen, so the line's offset from the middle can be compared
  // with pixels.
  canvas->AddComponent<RectTransform>()->sizeDelta = {float(Camera::screenWidth()), float(Camera::screenHeight())};
  GameObject* control = GameObject::Create("LineAim");
  control->transform().SetParent(&canvas->transform(), false);
  // Inactive until the line is assigned, so the controller finds it when it wakes.
  control->SetActive(false);
  auto* rect = control->AddComponent<RectTransform>();
  rect->sizeDelta = {400, 80};
  GameObject* lineObject = GameObject::Create("Line");
  lineObject->transform().SetParent(&control->transform(), false);
  auto* line = lineObject->AddComponent<RectTransform>();
  line->sizeDelta = {4, 80};
  // A pivot x of 0 makes anchoredPosition the left edge, the edge the aim is taken from. With a
  // centred pivot this line, 4 wide, would begin 2 to the left.
  line->pivot = {0, 0.5f};
  auto* aim = control->AddComponent<LineAimController>();
  aim->line = line;
  control->SetActive(true);

  // The line's left edge at the middle of the screen: straight down the lane.
  line->anchoredPosition = {0, 0};
  // The tween moves the line; paused, it cannot carry the line away from 0 before the click.
  if (aim->tweener) aim->tweener->Pause();
  const Rect onScreen = LineAimController::RectTransformToScreenSpace(*line);
  EXPECT_NEAR(onScreen.x, Camera::screenWidth() / 2.0f, 1);
  // The click hides the control and starts the run. A line in the middle must give a heading of
  // about 0, and the small tolerance leaves room for the pixel rounding accepted above.
  aim->OnClick();
  EXPECT_FALSE(control->activeSelf());
  rt.StepFrames(2);
  ASSERT_TRUE(gm->Started());
  EXPECT_NEAR(gm->MainCharacter()->desiredRot, 0, 0.2);
}

TEST_F(ControlsTest, UnderWaterLookSwitchesOnlyWhenTheLineIsCrossed) {
  // Noted before the effect exists, to tell the scene's own density from the effect's
  // normalFogDensity.
  const float sceneDensity = RenderSettings::fogDensity();
  GameObject* cam = GameObject::Create("Camera");
  auto* fx = cam->AddComponent<UnderWaterEffect>();
  fx->waterHeight = 0;
  fx->normalFogDensity = 0.01f;
  fx->waterFogDensity = 0.2f;
  fx->skyboxUnderWaterColor = {0, 0, 1, 1};
  // Starting above the water is no crossing, so the first step must leave the fog alone and not
  // write 0.01.
  cam->transform().SetPosition({0, 5, 0});
  rt.Step();
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), sceneDensity) << "the scene's look holds above the water";
  // From y = 5 to y = -1 the camera passes waterHeight 0, and the fog and sky tint change in the
  // next step.
  cam->transform().SetPosition({0, -1, 0});
  rt.Step();
  EXPECT_TRUE(fx->isUnderwater);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.2f);
  EXPECT_EQ(RenderSettings::skybox().GetColor(Material::kTint), (Color{0, 0, 1, 1}));
  // Coming up again writes the effect's normalFogDensity, 0.01; the density the scene began with
  // is not brought back.
  cam->transform().SetPosition({0, 1, 0});
  rt.Step();
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
}
