// The reminders through the window: minimising it (a window event in SDL's
// queue) pauses the game, which plans the reminders; restoring it cancels them;
// closing plans them again from the time of leaving.
#include <SDL.h>
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "app/desktop/PlayWindow.h"
#include "engine/core/Runtime.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/PushNotificationManager.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

TEST(WindowSmoke, MinimisingPlansTheRemindersRestoringCancelsThemClosingPlansAgain) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  RegisterGameTypes();
  Runtime rt;
  PushNotificationManager::Ins()->initNotification();
  PlayOptions o = test::TestWindow(600);
  int frame = 0;
  size_t whileMinimised = 0, afterRestore = 99;
  bool pausedSeen = false;
  o.beforeStep = [&] {
    ++frame;
    if (frame == 3) test::PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    if (frame == 6) {
      pausedSeen = rt.paused();
      whileMinimised = sdk::LocalNotifications::Planned().size();
      test::PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
    if (frame == 9) {
      afterRestore = sdk::LocalNotifications::Planned().size();
      test::PushQuit();
    }
  };
  EXPECT_EQ(RunPlayWindow(rt, o), 0);
  EXPECT_TRUE(pausedSeen);
  EXPECT_EQ(whileMinimised, 14u);
  EXPECT_EQ(afterRestore, 0u) << "never reminded while playing";
  EXPECT_FALSE(rt.paused());
  rt.Quit();
  EXPECT_EQ(sdk::LocalNotifications::Planned().size(), 14u);
}
