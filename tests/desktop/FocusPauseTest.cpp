// The window going to the background: losing the focus (or minimising)
// pauses the game and runs the store's pause save; it resumes only when the
// window is both shown and focused again. Window events go through SDL's queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "app/desktop/PlayWindow.h"
#include "engine/core/Runtime.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

TEST(WindowSmoke, LosingTheFocusPausesWithThePauseSaveAndRegainingItResumes) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  RegisterGameTypes();
  Runtime rt;
  LocalData* store = LocalData::Ins();
  ASSERT_NE(store, nullptr);
  PlayOptions o = test::TestWindow(600);
  int frame = 0;
  struct Seen {
    bool paused;
    bool saved;
  } afterFocusLost{}, afterFocusBack{}, minimisedAndFocused{}, restored{};
  WallTime saveBefore{};
  o.beforeStep = [&] {
    ++frame;
    if (frame == 3) {
      saveBefore = store->LastSaveDataTime;
      test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    }
    if (frame == 6) {
      afterFocusLost = {rt.paused(), store->LastSaveDataTime != saveBefore};
      test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    if (frame == 9) {
      afterFocusBack = {rt.paused(), false};
      test::PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
      test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    if (frame == 12) {
      minimisedAndFocused = {rt.paused(), false};
      test::PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
    if (frame == 15) {
      restored = {rt.paused(), false};
      test::PushQuit();
    }
  };
  EXPECT_EQ(RunPlayWindow(rt, o), 0);
  EXPECT_TRUE(afterFocusLost.paused);
  EXPECT_TRUE(afterFocusLost.saved) << "the store's pause save ran";
  EXPECT_FALSE(afterFocusBack.paused);
  EXPECT_TRUE(minimisedAndFocused.paused) << "focused but still minimised: still away";
  EXPECT_FALSE(restored.paused);
  rt.Quit();
}
