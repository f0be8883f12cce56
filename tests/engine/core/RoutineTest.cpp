/*
 * Checks when coroutines started on a behaviour run, wait and stop. Each test builds a Runtime,
 * puts a Host on a new object, starts routines on it and steps frames or seconds by hand. The
 * routines write to locals of the test through references, so the assertions can read how far they
 * got.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

using namespace strikeline;

namespace {
class Host : public Behaviour {
  STRIKELINE_TYPE(Host)
};

Routine Marks(std::vector<double>& at, float wait) {
  at.push_back(Time::time());
  co_await WaitForSeconds{wait};
  at.push_back(Time::time());
  co_await NextFrame{};
  at.push_back(Time::time());
}

Routine Inner(int& steps) {
  ++steps;
  co_await NextFrame{};
  ++steps;
}
Routine Outer(int& steps, bool& done) {
  co_await Inner(steps);
  co_await Inner(steps);
  done = true;
}
}  // namespace

TEST(RoutineTest, RunsToFirstWaitAtOnceAndNeverEndsAWaitInTheSameFrame) {
  Runtime rt;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  std::vector<double> at;
  host->StartCoroutine(Marks(at, 0));
  ASSERT_EQ(at.size(), 1u);
  rt.StepFrames(1);
  EXPECT_EQ(at.size(), 2u) << "a zero wait ends in the next frame";
  rt.StepFrames(1);
  EXPECT_EQ(at.size(), 3u);
}

TEST(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealtimeWaitsDoNot) {
  Runtime rt;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  bool scaled = false, real = false;
  // The flag is a parameter, not a capture: the closure is a temporary that dies with this
  // statement, while the coroutine frame keeps its copy of the reference.
  host->StartCoroutine([](bool& f) -> Routine {
    co_await WaitForSeconds{0.5f};
    f = true;
  }(scaled));
  host->StartCoroutine([](bool& f) -> Routine {
    co_await WaitForSecondsRealtime{0.5f};
    f = true;
  }(real));
  Time::SetTimeScale(0);
  rt.StepSeconds(2);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  // The frozen 2 s did not count, so the whole 0.5 s is still to run.
  rt.StepSeconds(0.55);
  EXPECT_TRUE(scaled);
}

TEST(RoutineTest, NestedRoutinesRunInOrder) {
  Runtime rt;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  int steps = 0;
  bool done = false;
  host->StartCoroutine(Outer(steps, done));
  // Each Inner adds one before its wait and one after, so two calls give 4.
  rt.StepFrames(3);
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(done);
}

TEST(RoutineTest, StopsWhenOwnerIsDisabledDeactivatedOrDestroyed) {
  for (int how = 0; how < 3; ++how) {
    Runtime rt;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool fired = false;
    host->StartCoroutine([](bool& f) -> Routine {
      co_await WaitForSeconds{0.1f};
      f = true;
    }(fired));
    if (how == 0) host->SetEnabled(false);
    if (how == 1) host->gameObject().SetActive(false);
    if (how == 2) Destroy(&host->gameObject());
    rt.StepSeconds(1);
    EXPECT_FALSE(fired) << "case " << how;
    // The routine must also leave the scheduler, not just stay silent.
    EXPECT_EQ(rt.routines().count(), 0u);
  }
}

TEST(RoutineTest, AnErrorEndsOnlyThatRoutine) {
  Runtime rt;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  bool after = false, other = false;
  host->StartCoroutine([](bool& f) -> Routine {
    co_await NextFrame{};
    // The exception must not leave StepSeconds, or the second routine could not finish.
    throw std::runtime_error("bad");
    f = true;
  }(after));
  host->StartCoroutine([](bool& f) -> Routine {
    co_await WaitForSeconds{0.1f};
    f = true;
  }(other));
  rt.StepSeconds(0.5);
  EXPECT_FALSE(after);
  EXPECT_TRUE(other);
}
