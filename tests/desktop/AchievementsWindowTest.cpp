// The achievements screen through the window's real input: SDL mouse events at
// the window pixels of the main menu's button and of a claim button, in the
// game scene. Runs in the ctest "desktop_screenshot_smoke" under Xvfb.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "GameTypes.h"
#include "_Core/Scripts/Features/Achievements/AchievementsView.h"
#include "_Core/Scripts/Features/Achievements/UIAchievementGroupTab.h"
#include "_Core/Scripts/Features/Achievements/UIAchievementItem.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/screens/MainMenuView.h"
#include "support/TempDataDir.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

// A small state machine in beforeStep plays the user: each stage waits until the view it needs is
// current, queues one input and hands over to the next stage. The clicks are queued SDL events, so
// their effect shows only in later steps and a stage never checks its own click.
TEST(WindowSmoke, TheAchievementsButtonAndAClaimWorkThroughTheWindowsMouse) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  test::TempDataDir data;
  RegisterGameTypes();
  {
    RuntimeSettings settings;
    settings.headless = false;
    Runtime rt(settings);
    ASSERT_TRUE(Resources::LoadSceneInto("Game"));
    // Added before the window runs, so the achievement can already be claimed when its screen
    // opens. It also fixes the sum checked at the end: 100 plus the reward of 20 makes 120.
    UserCurrency::Ins()->Cash()->AddValue(100, true);  // Pocket Money (100 Cash) is complete

    enum class Stage { Menu, OpeningView, Claiming, Done } stage = Stage::Menu;
    int steps = 0, waitUntil = 0;
    // Starts at a value no claim can produce, so a run that never reaches the Claiming stage also
    // fails the check for 120.
    double cashAfterClaim = -1;
    PlayOptions o = test::TestWindow(600);
    o.width = 270;  // a small window draws quickly in software
    o.height = 480;
    WireGameInput(o, nullptr);  // the window's own input path
    o.beforeStep = [&] {
      ++steps;
      // The scene is given one step to show a view of its own; the menu is asked for only if there
      // is none.
      if (steps == 2 && !ViewManager::Ins()->CurrentView()) ViewManager::Ins()->Show("MainMenu");
      // Nothing is clicked before step 20, nor before the pause set by the last click is over. A
      // menu click at step 20 sets waitUntil to 45, so the achievements view is first looked for
      // in step 45.
      if (steps < waitUntil || steps < 20) return;
      ViewManager* views = ViewManager::Ins();
      switch (stage) {
        case Stage::Menu:
          if (auto* menu = dynamic_cast<MainMenuView*>(views->CurrentView())) {
            test::PushClickOn(menu->transform().Find("AchievementsButton")->gameObject());
            stage = Stage::OpeningView;
            waitUntil = steps + 25;
          }
          break;
        case Stage::OpeningView:
          if (auto* view = dynamic_cast<AchievementsView*>(views->CurrentView())) {
            // Takes the first item found in the first tab. The amount and the id checked below
            // hold only while that item is Pocket Money, so reordering the achievements means
            // changing this lookup.
            auto* wealth = dynamic_cast<UIAchievementGroupTab*>(view->tab->GetTabContent(0));
            auto* entry = wealth->list->GetComponentInChildren<UIAchievementItem>();
            test::PushClickOn(entry->claimButton->gameObject());
            stage = Stage::Claiming;
            waitUntil = steps + 10;
          }
          break;
        case Stage::Claiming: {
          cashAfterClaim = UserCurrency::Ins()->Cash()->Value();
          stage = Stage::Done;
          test::PushQuit();
          break;
        }
        case Stage::Done:
          break;
      }
    };
    EXPECT_EQ(RunPlayWindow(rt, o), 0);
    EXPECT_EQ(stage, Stage::Done) << "the achievements view did not open from the main menu's button";
    EXPECT_EQ(cashAfterClaim, 120) << "the claim button paid Pocket Money's 20 Cash";
    EXPECT_TRUE(UserAchievement::Ins()->FindById(1859167398)->Claimed());
    rt.Quit();
  }
}
