// The shipped game in a real window, won by hand: the robot player looks at
// what the game shows and answers with mouse or key events pushed into SDL's
// event queue, the window reads them like any others. Level 1 from START to
// NEXT, once with the mouse alone and once with the keyboard alone. The game
// runs in real time here, so the robot acts on what it sees, never on sleeps.
#include <SDL.h>
#include <gtest/gtest.h>

#include <iostream>

#include "GameTypes.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/UiPass.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/MainMenuView.h"
#include "gameplay/screens/SettingDialog.h"
#include "support/PlayRobot.h"
#include "support/TempDataDir.h"
#include "support/WindowHands.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {

class PlayByHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    STRIKELINE_SKIP_WITHOUT_DISPLAY();
    data_.emplace();
  }
  void TearDown() override { data_.reset(); }

  // Plays from the boot to NEXT on the saved level (or until the frame budget runs out); the saved level after.
  int WinLevelOne(test::Hand& hand, std::string& log) {
    RuntimeSettings settings;
    settings.headless = false;
    Runtime rt(settings);
    RegisterGameTypes();
    EXPECT_TRUE(SceneManager::LoadScene("Boot"));
    test::PlayRobot robot(hand, &std::cout);
    PlayOptions options = test::PlayerWindow();
    int framesAfterNext = 0;
    int savedLevel = 0;
    options.beforeStep = [&] {
      if (!robot.done()) {
        robot.Act();
      } else if (++framesAfterNext == 120) {  // lets the press land and the menu come back
        savedLevel = UserSaveData::Ins()->level;
        rt.Quit();
      }
    };
    // The level takes about 30 s of game time, the tutorial's slow motion included.
    EXPECT_TRUE(test::RunPlayerWindow(rt, options, 180)) << "the level was not won in time: " << robot.log();
    log = robot.log();
    EXPECT_TRUE(robot.done()) << log;
    return savedLevel;
  }

  std::optional<test::TempDataDir> data_;  // while a test runs
};

}  // namespace

TEST_F(PlayByHandTest, TheMouseAloneWinsTheFirstLevel) {
  test::MouseHand hand;
  std::string log;
  EXPECT_EQ(WinLevelOne(hand, log), 2) << log;
}

TEST_F(PlayByHandTest, TheMouseWinsALaterLevelOfItsOwnPlace) {
  {  // level 3 saved first, as a player who got there
    Runtime rt;
    RegisterGameTypes();
    UserSaveData::Ins()->level = 3;
    UserSaveData::Ins()->SaveAndNotify();
  }
  test::MouseHand hand;
  std::string log;
  EXPECT_EQ(WinLevelOne(hand, log), 4) << log;
}

TEST_F(PlayByHandTest, TheKeyboardAloneWinsTheFirstLevel) {
  test::KeyboardHand hand;
  std::string log;
  EXPECT_EQ(WinLevelOne(hand, log), 2) << log;
}

// Esc goes back: it closes the settings dialog, and only at the main menu does it quit.
TEST_F(PlayByHandTest, EscapeClosesTheDialogAndQuitsOnlyFromTheMainMenu) {
  RuntimeSettings settings;
  settings.headless = false;
  Runtime rt(settings);
  RegisterGameTypes();
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  PlayOptions options = test::PlayerWindow();
  test::MouseHand mouse;
  enum class Stage { Boot, DialogAsked, DialogOpen, EscOnDialog, EscOnMenu } stage = Stage::Boot;
  int wait = 0;
  bool dialogClosedByEsc = false;
  options.beforeStep = [&] {
    auto* views = FindObjectOfType<ViewManager>();
    View* current = views ? views->CurrentView() : nullptr;
    const bool menuUp = current && current->name == "MainMenu" &&
                        current->uiElement()->visibility() == UIAnimatedElement::Visibility::Visible;
    auto* dialog = FindObjectOfType<SettingDialog>();
    if (wait > 0) {
      --wait;
      return;
    }
    switch (stage) {
      case Stage::Boot:
        if (!menuUp) return;
        mouse.Press(
            test::Hand::Target::Button,
            dynamic_cast<MainMenuView*>(current)->settingBtn->GetComponent<RectTransform>()->GetWorldRect().center());
        mouse.Release();
        stage = Stage::DialogAsked;
        return;
      case Stage::DialogAsked:
        if (!dialog || dialog->uiElement()->visibility() != UIAnimatedElement::Visibility::Visible) return;
        test::PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        stage = Stage::DialogOpen;
        wait = 2;
        return;
      case Stage::DialogOpen:
        test::PushKey(SDL_KEYUP, SDLK_ESCAPE);
        stage = Stage::EscOnDialog;
        return;
      case Stage::EscOnDialog:
        if (dialog || !menuUp) return;
        dialogClosedByEsc = true;
        test::PushKey(SDL_KEYDOWN, SDLK_ESCAPE);  // at the main menu: quits
        stage = Stage::EscOnMenu;
        return;
      case Stage::EscOnMenu:
        return;
    }
  };
  EXPECT_TRUE(test::RunPlayerWindow(rt, options, 60)) << "the window closed on Esc, not by running out of time";
  EXPECT_TRUE(dialogClosedByEsc) << "Esc on the dialog closed it and left the window open";
  EXPECT_EQ(stage, Stage::EscOnMenu);
}
