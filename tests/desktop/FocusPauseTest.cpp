// The window going to the background: losing the focus (or minimising)
// pauses the game and runs the store's pause save; it resumes only when the
// window is both shown and focused again (a press in it shows the focus).
// Window events go through SDL's queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "app/desktop/PlayWindow.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScene.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
bool PausedPanelDrawn() {
  for (const UIDrawItem& item : UIScene::DrawList())
    if (const auto* text = dynamic_cast<const Text*>(item.graphic); text && text->text == "PAUSED") return true;
  return false;
}
}  // namespace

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
    bool panel = false;  // "PAUSED" on screen
  } afterFocusLost{}, afterFocusBack{}, minimisedAndFocused{}, restored{};
  WallTime saveBefore{};
  o.beforeStep = [&] {
    ++frame;
    if (frame == 3) {
      saveBefore = store->LastSaveDataTime;
      test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    }
    if (frame == 6) {
      afterFocusLost = {rt.paused(), store->LastSaveDataTime != saveBefore, PausedPanelDrawn()};
      test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    if (frame == 9) {
      afterFocusBack = {rt.paused(), false, PausedPanelDrawn()};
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
  EXPECT_TRUE(afterFocusLost.panel) << "PAUSED is shown while away";
  EXPECT_FALSE(afterFocusBack.panel);
  EXPECT_FALSE(afterFocusBack.paused);
  EXPECT_TRUE(minimisedAndFocused.paused) << "focused but still minimised: still away";
  EXPECT_FALSE(restored.paused);
  rt.Quit();
}

// Some desktops report the focus lost and never report it back although the
// window stays in front (X with the focus on the root window and the pointer
// over the game, as without a window manager). A key or a button press that
// reaches the window shows the player is at it: the game resumes. The pointer
// merely passing over a window in the background does not.
TEST(WindowSmoke, APressReachingTheWindowAfterAFocusLossWithoutReturnResumes) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  const struct {
    const char* input;
    void (*push)();
    bool resumes;
  } cases[] = {
      {"a key", [] { test::PushKey(SDL_KEYDOWN, SDLK_SPACE); }, true},
      {"a click",
       [] {
         test::PushClickAt({10, 10});
       },
       true},
      {"the pointer moving over",
       [] {
         SDL_Event e{};
         e.type = SDL_MOUSEMOTION;
         SDL_PushEvent(&e);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    RegisterGameTypes();
    Runtime rt;
    PlayOptions o = test::TestWindow(600);
    int frame = 0;
    bool pausedAfterLoss = false, pausedAfterInput = true;
    o.beforeStep = [&] {
      ++frame;
      if (frame == 3) test::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
      if (frame == 6) {
        pausedAfterLoss = rt.paused();
        c.push();
      }
      if (frame == 9) {
        pausedAfterInput = rt.paused();
        test::PushQuit();
      }
    };
    EXPECT_EQ(RunPlayWindow(rt, o), 0);
    EXPECT_TRUE(pausedAfterLoss);
    EXPECT_EQ(pausedAfterInput, !c.resumes);
    rt.Quit();
  }
}
