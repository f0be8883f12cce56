// The ad manager's debugging switches on the keyboard, pressed through SDL's
// event queue: comma toggles "no fill" for rewarded ads, slash toggles the
// instant test native ad.
#include <SDL.h>
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "ads/AdsManager.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "engine/core/Runtime.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
// Queues the release right behind the press, so the key is up again before its next use and a
// later press counts as a new one.
void PressKey(SDL_Keycode key) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) test::PushKey(type, key);
}
}  // namespace

TEST(WindowSmoke, CommaAndSlashToggleTheAdDebugSwitches) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  RegisterGameTypes();
  Runtime rt;
  AdsManager* ads = AdsManager::Ins();
  ASSERT_NE(ads, nullptr);
  PlayOptions o = test::TestWindow(600);
  WireGameInput(o, nullptr);
  int frame = 0;
  struct Switches {
    bool noFill, native;
  };
  Switches afterComma{}, afterSlash{}, afterBoth{};
  // Each press gets three frames to travel through the queue before its result is read: pushed at
  // frame 3, read at frame 6. Every snapshot is taken before the next key is pushed, so it shows
  // the earlier presses only.
  o.beforeStep = [&] {
    ++frame;
    if (frame == 3) PressKey(SDLK_COMMA);
    if (frame == 6) {
      afterComma = {ads->Trace().IsTestNoFill(), ads->Trace().IsTestNative()};
      PressKey(SDLK_SLASH);
    }
    if (frame == 9) {
      afterSlash = {ads->Trace().IsTestNoFill(), ads->Trace().IsTestNative()};
      // Both keys go down in the same frame, with both switches on by now, so one look at frame 12
      // shows that each turned off.
      PressKey(SDLK_COMMA);
      PressKey(SDLK_SLASH);
    }
    if (frame == 12) {
      afterBoth = {ads->Trace().IsTestNoFill(), ads->Trace().IsTestNative()};
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  };
  EXPECT_EQ(RunPlayWindow(rt, o), 0);
  EXPECT_TRUE(afterComma.noFill);
  EXPECT_FALSE(afterComma.native);
  // Comma's switch must still be on after slash: the two are independent.
  EXPECT_TRUE(afterSlash.noFill);
  EXPECT_TRUE(afterSlash.native);
  EXPECT_FALSE(afterBoth.noFill) << "a second press turns it off";
  EXPECT_FALSE(afterBoth.native);
  rt.Quit();
}
