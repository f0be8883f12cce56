// What a player meets on the shipped screens, through fingers and the keys'
// press points only: where each key lands, the first hand at low frame
// rates, why a failed turn failed, the pause after a failed tutorial turn,
// and screens that replace each other without showing through.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerEvents.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogManager.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/MainMenuView.h"
#include "gameplay/screens/SettingDialog.h"
#include "gameplay/screens/TurnFailHint.h"
#include "gameplay/screens/TutorialController.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {

class PlayInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.emplace();
    RegisterGameTypes();
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    ASSERT_TRUE(run->StepUntil([] { return Showing("MainMenu"); }, 30)) << "the main menu comes after the boot";
  }
  void TearDown() override {
    run.reset();
    data_.reset();
  }

  static View* Current() {
    auto* views = FindObjectOfType<ViewManager>();
    return views ? views->CurrentView() : nullptr;
  }
  static bool Showing(const std::string& name) {
    View* v = Current();
    return v && v->name == name && v->uiElement()->visibility() == UIAnimatedElement::Visibility::Visible;
  }
  static Vector2 CentreOf(const Component& c) { return c.GetComponent<RectTransform>()->GetWorldRect().center(); }
  // A finger down and up on `at`, a frame apart.
  void Tap(Vector2 at) {
    TouchInput::Current().FingerDown(0, at);
    run->Step();
    TouchInput::Current().FingerUp(0);
    run->Step();
  }
  // START, then the in-game view with its swing control after the intro.
  IngameView* StartLevel() {
    auto* menu = dynamic_cast<MainMenuView*>(Current());
    Tap(CentreOf(*menu->startBtn));
    auto* ingame = FindObjectOfType<ViewManager>()->FindView<IngameView>("Ingame");
    EXPECT_TRUE(run->StepUntil([&] { return ingame->swingController->gameObject().activeInHierarchy(); }, 30));
    return ingame;
  }

  std::optional<test::TempDataDir> data_;  // while a test runs
  std::unique_ptr<Runtime> run = std::make_unique<Runtime>();
};

}  // namespace

TEST_F(PlayInputTest, EachKeyLandsOnTheElementAFingerThereWouldReach) {
  auto* menu = dynamic_cast<MainMenuView*>(Current());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(KeyShortcut::PressPoint("Return"), CentreOf(*menu->startBtn));
  EXPECT_FALSE(KeyShortcut::PressPoint("Escape")) << "nothing to go back from at the main menu";

  Tap(CentreOf(*menu->settingBtn));
  run->StepSeconds(1);
  auto* dialog = FindObjectOfType<SettingDialog>();
  ASSERT_NE(dialog, nullptr);
  const auto close = KeyShortcut::PressPoint("Escape");
  ASSERT_TRUE(close);
  EXPECT_EQ(KeyShortcut::PressPoint("Return"), close) << "the dialog covers START: Return closes it";
  Tap(*close);
  run->StepSeconds(1);
  EXPECT_FALSE(FindObjectOfType<SettingDialog>()) << "the press point is the close button";

  Tap(CentreOf(*menu->startBtn));
  IngameView* ingame = FindObjectOfType<ViewManager>()->FindView<IngameView>("Ingame");
  ASSERT_TRUE(run->StepUntil([&] { return ingame->IsPlayingIntro(); }, 5));
  EXPECT_FALSE(KeyShortcut::PressPoint("R")) << "no restart while the camera flies over the lane";
  EXPECT_FALSE(KeyShortcut::PressPoint("Escape"));
  EXPECT_FALSE(KeyShortcut::PressPoint("Space"));
  ASSERT_TRUE(run->StepUntil([&] { return !ingame->IsPlayingIntro(); }, 30));
  EXPECT_EQ(KeyShortcut::PressPoint("R"), CentreOf(*ingame->restartBtn));
  EXPECT_EQ(KeyShortcut::PressPoint("Escape"), CentreOf(*ingame->homeBtn));
  EXPECT_EQ(KeyShortcut::PressPoint("Space"), CentreOf(*ingame->swingController));
}

// The press that aims is a finger that is still down when the run starts
// listening; it must not count as the run's touch (it did, and every turn
// failed at once in the window).
TEST_F(PlayInputTest, TheFingerThatAimsIsNotTheRunsTouch) {
  IngameView* ingame = StartLevel();
  GameManager* gm = FindObjectOfType<GameManager>();
  TouchInput::Current().FingerDown(0, CentreOf(*ingame->swingController));
  run->StepFrames(10);  // held on
  ASSERT_TRUE(gm->Started());
  MainCharacter* c = gm->MainCharacter();
  EXPECT_FALSE(c->Failed()) << "the aiming press is not a touch before the tap zone";
  TouchInput::Current().FingerUp(0);
  run->StepFrames(2);
  EXPECT_FALSE(c->Failed()) << "nor is lifting it";
  EXPECT_FALSE(c->TouchDown());
}

// A first-time player who touches too early is told so, and the failed turn
// does not keep the tutorial's slow motion for the pause before the next.
TEST_F(PlayInputTest, AFailedTurnSaysWhyAndThePauseRunsAtNormalSpeed) {
  IngameView* ingame = StartLevel();
  GameManager* gm = FindObjectOfType<GameManager>();
  auto* hint = ingame->GetComponentInChildren<TurnFailHint>();
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(UserSaveData::Ins()->haveTutorial);
  Tap(CentreOf(*ingame->swingController));
  ASSERT_TRUE(gm->Started());
  TouchInput::Current().FingerDown(0, {Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.5f});
  run->StepFrames(2);
  ASSERT_TRUE(gm->MainCharacter()->Failed());
  EXPECT_EQ(gm->MainCharacter()->failReason(), FailReason::TouchedTooEarly);
  EXPECT_EQ(hint->hintText->text, TurnFailHint::TextFor(FailReason::TouchedTooEarly));
  ASSERT_NE(hint->backdrop.get(), nullptr);
  EXPECT_TRUE(hint->backdrop->activeInHierarchy()) << "the hint sits on its backdrop";
  TouchInput::Current().FingerUp(0);

  // Let the run pass the tap zone untouched in the next turn: the hand of step 2 slows time, then the turn fails.
  const int turn = gm->Turn();
  ASSERT_TRUE(run->StepUntil([&] { return gm->Turn() != turn; }, 5)) << "the next turn comes about 3 s after";
  ASSERT_TRUE(run->StepUntil([&] { return ingame->swingController->gameObject().activeInHierarchy(); }, 30));
  EXPECT_TRUE(hint->hintText->text.empty()) << "the hint is gone by the next turn";
  EXPECT_FALSE(hint->backdrop->activeSelf()) << "and its backdrop with it";
  auto* tutorial = TutorialController::Ins();
  ASSERT_TRUE(run->StepUntil([&] { return tutorial->currentTutorial && tutorial->showingStep == 1; }, 5));
  Tap(CentreOf(*ingame->swingController));
  ASSERT_TRUE(run->StepUntil([&] { return tutorial->currentTutorial && tutorial->showingStep == 2; }, 30));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  ASSERT_TRUE(run->StepUntil([&] { return gm->MainCharacter()->Failed(); }, 60));
  EXPECT_EQ(gm->MainCharacter()->failReason(), FailReason::NoTouchInTapZone);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "the failed turn's hand goes, and its slow motion with it";
  const double failedAt = Time::unscaledTime();
  const int second = gm->Turn();
  ASSERT_TRUE(run->StepUntil([&] { return gm->Turn() != second; }, 30));
  EXPECT_LT(Time::unscaledTime() - failedAt, 5) << "the pause before the next turn is about 3 s, not 30";
}

// Letting go in the tap zone launches the character, weakly: not a fall, but
// the player is told to hold on into the release zone.
TEST_F(PlayInputTest, AnEarlyLetGoLaunchesAndSaysToHoldOn) {
  UserSaveData::Ins()->haveTutorial = false;
  IngameView* ingame = StartLevel();
  GameManager* gm = FindObjectOfType<GameManager>();
  auto* hint = ingame->GetComponentInChildren<TurnFailHint>();
  ASSERT_NE(hint, nullptr);
  Tap(CentreOf(*ingame->swingController));
  ASSERT_TRUE(gm->Started());
  MainCharacter* c = gm->MainCharacter();
  ASSERT_TRUE(run->StepUntil([&] { return c->InTapZone(); }, 30));
  Tap({Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.5f});
  EXPECT_TRUE(c->Launched());
  EXPECT_FALSE(c->Failed());
  EXPECT_EQ(hint->hintText->text, TurnFailHint::TextFor(FailReason::LetGoEarly));
  EXPECT_TRUE(hint->backdrop->activeInHierarchy());
}

// At a low frame rate the sweep steps over the degree below the middle; the
// first hand still comes when the pointer crosses it.
TEST_F(PlayInputTest, TheFirstHandComesWhenThePointerCrossesTheMiddleBetweenFrames) {
  IngameView* ingame = StartLevel();
  auto* tutorial = TutorialController::Ins();
  ASSERT_TRUE(UserSaveData::Ins()->haveTutorial);
  SwingController* swing = ingame->swingController.get();
  bool shown = false;
  for (int i = 0; i < 20 && !shown; ++i) {
    run->Step(1.0f / 12);  // 10 degrees a frame
    float roll = swing->cursor->localEulerAngles().z;
    roll = roll > 180 ? roll - 360 : roll;
    shown = tutorial->currentTutorial && tutorial->showingStep == 1;
    if (shown) {
      EXPECT_LT(roll, 0) << "it came once the pointer had crossed";
    }
  }
  EXPECT_TRUE(shown);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
}

// One screen replacing another does not show through it: the coming view
// waits, transparent, until the going one has faded out.
TEST_F(PlayInputTest, AViewComingInWaitsForTheOneGoingOut) {
  auto* menu = dynamic_cast<MainMenuView*>(Current());
  Tap(CentreOf(*menu->startBtn));
  auto* ingame = FindObjectOfType<ViewManager>()->FindView<IngameView>("Ingame");
  bool overlapped = false;
  for (int i = 0; i < 60; ++i) {
    run->Step();
    const float out = menu->gameObject().activeInHierarchy() ? menu->uiElement()->group().alpha : 0;
    const float in = ingame->gameObject().activeInHierarchy() ? ingame->uiElement()->group().alpha : 0;
    overlapped = overlapped || (out > 0.01f && in > 0.01f);
  }
  EXPECT_FALSE(overlapped);
  EXPECT_TRUE(Showing("Ingame"));
}

// The screens a main-menu button opens go back with Escape, through their own back button.
TEST_F(PlayInputTest, EscapeTakesTheShopAndTheAchievementsBackToTheMenu) {
  auto* menu = dynamic_cast<MainMenuView*>(Current());
  for (const char* button : {"ShopButton", "AchievementsButton"}) {
    Transform* opener = menu->transform().Find(button);
    ASSERT_NE(opener, nullptr) << button;
    Tap(CentreOf(opener->gameObject().transform()));
    ASSERT_TRUE(run->StepUntil([] { return Current() && Current()->name != "MainMenu" && !Showing("MainMenu"); }, 5))
        << button;
    run->StepSeconds(1);
    const auto back = KeyShortcut::PressPoint("Escape");
    ASSERT_TRUE(back) << button << ": " << Current()->name << " has a way back";
    Tap(*back);
    EXPECT_TRUE(run->StepUntil([] { return Showing("MainMenu"); }, 5)) << button;
  }
}

// The lucky spin opens over the menu and Escape closes it through its close button.
TEST_F(PlayInputTest, EscapeClosesTheLuckySpin) {
  auto* menu = dynamic_cast<MainMenuView*>(Current());
  Transform* opener = menu->transform().Find("SpinButton");
  ASSERT_NE(opener, nullptr);
  Tap(CentreOf(opener->gameObject().transform()));
  run->StepSeconds(1);
  auto* dialog = FindObjectOfType<Dialog>();
  ASSERT_NE(dialog, nullptr) << "the spin button opens a dialog";
  const auto close = KeyShortcut::PressPoint("Escape");
  ASSERT_TRUE(close);
  Tap(*close);
  run->StepSeconds(1);
  EXPECT_FALSE(FindObjectOfType<Dialog>()) << "Escape's press point is the dialog's close button";
}
