// A runtime's headless frame: the length Step(), StepFrames, StepSeconds and
// StepUntil step, while the physics steps keep to their own clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace strikeline;

TEST(HeadlessFrameTest, TheSetFrameIsWhatTheWaitsStepAndThePhysicsStepsStayFiftyASecond) {
  struct Case {
    float frame;
    uint64_t framesInASecond;
  };
  for (const Case c : {Case{Runtime::kHeadlessFrame, 60}, Case{1.0f / 20, 20}, Case{0.25f, 4}}) {
    SCOPED_TRACE(c.frame);
    Runtime rt;
    rt.SetHeadlessFrame(c.frame);
    rt.StepSeconds(1);
    EXPECT_EQ(Time::frameCount(), c.framesInASecond);
    EXPECT_NEAR(rt.time.fixedTime, 1.0, 1e-4) << "fifty physics steps of 0.02 s, whatever the frame";
    rt.Step();
    EXPECT_NEAR(Time::unscaledTime(), 1.0 + c.frame, 1e-4);
    int frames = 0;
    EXPECT_TRUE(rt.StepUntil([&] { return ++frames > 3; }, 10));
    EXPECT_EQ(Time::frameCount(), c.framesInASecond + 4);
  }
}
