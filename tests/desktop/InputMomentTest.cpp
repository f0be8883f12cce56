// The window says when each press and let-go came, so that the game's touch
// meets the world between the physics steps it came between, as the headless
// player's does. Event times are chosen, never waited for: one from before
// the last frame stepped is at the physics clock's present, one from far
// ahead at the end of the longest frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/desktop/DemoScene.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "support/WindowInput.h"

using namespace strikeline;
using namespace strikeline::desktop;

TEST(InputMoment, SecondsBetweenTicksStayWithinTheFrame) {
  struct Case {
    std::uint32_t since, event;
    float longest, seconds;
  } cases[] = {
      {1000, 1000, 0.1f, 0},
      {1000, 1016, 0.1f, 0.016f},
      {1000, 1100, 0.1f, 0.1f},
      {1000, 1250, 0.1f, 0.1f},
      {1000, 990, 0.1f, 0},
      {0xFFFFFFF0u, 0x00000004u, 0.1f, 0.020f},
      {0x00000004u, 0xFFFFFFF0u, 0.1f, 0},
      {1000, 1050, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(SecondsBetweenTicks(c.since, c.event, c.longest), c.seconds) << c.since << " -> " << c.event;
}

TEST(InputMoment, FixedTimeInCountsTheCarriedTimeAndTheTimeScale) {
  Runtime rt;
  rt.Step(0.025f);  // a physics step of 0.02 s run, 0.005 s carried
  ASSERT_NEAR(rt.time.fixedTime, Time::fixedDeltaTime(), 1e-6);
  const double present = rt.time.fixedTime + (0.025 - Time::fixedDeltaTime());
  EXPECT_NEAR(rt.FixedTimeIn(0), present, 1e-6);
  EXPECT_NEAR(rt.FixedTimeIn(0.01f), present + 0.01, 1e-6);
  EXPECT_NEAR(rt.FixedTimeIn(-1), present, 1e-6);
  EXPECT_NEAR(rt.FixedTimeIn(60), present + rt.time.maximumDeltaTime, 1e-6);
  Time::SetTimeScale(0.1f);
  EXPECT_NEAR(rt.FixedTimeIn(0.01f), present + 0.001, 1e-6);
  Time::SetTimeScale(1);
}

namespace {
void Add(SDL_Event e) { SDL_PeepEvents(&e, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT); }
SDL_Event Button(Uint32 type, Uint32 timestamp) {
  SDL_Event e{};
  e.type = type;
  e.button.timestamp = timestamp;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 100;
  return e;
}
}  // namespace

TEST(InputMoment, TheWindowTellsTheTouchInputWhenThePressAndTheLetGoCame) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  Runtime rt;
  BuildDemoScene();
  PlayOptions o = test::TestWindow(8);
  WireGameInput(o, nullptr);
  struct Seen {
    InputMoment at;
    double present, latest;  // the physics clock now and a longest frame on
    InputMoment pending;     // what the touch input holds for the frame
  };
  std::vector<Seen> pointer;
  const PointerCallback game = o.onPointer;
  o.onPointer = [&](float x, float y, int phase, InputMoment at) {
    pointer.push_back({at, rt.FixedTimeIn(0), rt.FixedTimeIn(o.maxFrameDelta), std::nullopt});
    game(x, y, phase, at);
  };
  int steps = 0;
  o.beforeStep = [&] {
    ++steps;
    if (!pointer.empty() && !pointer.back().pending) pointer.back().pending = TouchInput::Current().PendingInputTime();
    if (steps == 3) Add(Button(SDL_MOUSEBUTTONDOWN, 1));                     // long before the last frame stepped
    if (steps == 5) Add(Button(SDL_MOUSEBUTTONUP, SDL_GetTicks() + 60000));  // far ahead
  };
  EXPECT_EQ(RunPlayWindow(rt, o), 0);
  ASSERT_EQ(pointer.size(), 2u);
  for (const Seen& s : pointer) {
    ASSERT_TRUE(s.at.has_value());
    EXPECT_EQ(s.pending, s.at) << "the touch input was told the window's moment";
  }
  EXPECT_DOUBLE_EQ(*pointer[0].at, pointer[0].present);
  EXPECT_DOUBLE_EQ(*pointer[1].at, pointer[1].latest);
  EXPECT_GT(pointer[1].latest, pointer[1].present);
}
