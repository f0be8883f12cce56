/*
 * Checks that LateExe::Executer runs actions after a delay, when a condition becomes true, in
 * sequence or by registered name. The fixture ties an Executer to an Owner behaviour, and Note()
 * builds actions that log a label with the game time. Tests schedule first, then step the Runtime
 * and compare what ran and when. Expected times allow 1/60 s of lateness, since an action runs on
 * a frame and not at its exact due time.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "framework/deferred/Executer.h"

using namespace strikeline;
using LateExe::Executer;
using LateExe::InvokeId;

namespace {
class Owner : public Behaviour {
  STRIKELINE_TYPE(Owner)
};

class ExecuterTest : public ::testing::Test {
 protected:
  ExecuterTest() : owner(GameObject::Create("o")->AddComponent<Owner>()), ex(owner) {}
  // Member order matters: the Runtime must exist before the owner's object is created, and the
  // Executer is built from that owner.
  Runtime rt;
  Owner* owner;
  Executer ex;
  std::vector<std::pair<std::string, double>> calls;
  Executer::Action Note(const std::string& what) {
    // The label is captured by copy, since the action runs long after Note has returned.
    return [this, what] { calls.emplace_back(what, Time::time()); };
  }
};
}  // namespace

TEST_F(ExecuterTest, EachActionWaitsItsOwnDelayAndStopDropsTheRest) {
  // The delay applies between the actions as well, so a is due at 1 s and b at 2 s. Stopping at
  // 1.5 s therefore loses b alone.
  InvokeId id = ex.DelayExecute(1, std::vector<Executer::Action>{Note("a"), Note("b")});
  rt.StepSeconds(1.5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0].second, 1.0, 1.0 / 60 + 1e-6);
  ex.StopExecute(id);
  rt.StepSeconds(2);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ExecuterTest, BothActionsRunAtOneAndTwoSeconds) {
  ex.DelayExecute(1, std::vector<Executer::Action>{Note("a"), Note("b")});
  rt.StepSeconds(3);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[1].second, 2.0, 1.0 / 60 + 1e-6);
}

TEST_F(ExecuterTest, ZeroDelayRunsOnALaterFrame) {
  ex.DelayExecute(0, Note("a"));
  // Even with no delay the action does not run inside the scheduling call; it waits for a stepped
  // frame.
  EXPECT_TRUE(calls.empty());
  rt.StepFrames(1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ExecuterTest, TimeScaleZeroFreezesPendingCalls) {
  ex.DelayExecute(0.5f, Note("a"));
  Time::SetTimeScale(0);
  // These 5 s add nothing to the 0.5 s wait. At normal scale 0.45 s is still too early, and 0.55 s
  // is enough.
  rt.StepSeconds(5);
  EXPECT_TRUE(calls.empty());
  Time::SetTimeScale(1);
  rt.StepSeconds(0.45);
  EXPECT_TRUE(calls.empty());
  rt.StepSeconds(0.1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ExecuterTest, DeactivatingTheOwnerDropsPendingCalls) {
  ex.DelayExecute(0.5f, Note("a"));
  ex.DelayExecuteByFrame(1, Note("b"));
  // No frame passes between the two calls, so going inactive is by itself enough to drop the
  // pending work, and reactivating does not bring it back.
  owner->gameObject().SetActive(false);
  owner->gameObject().SetActive(true);
  rt.StepSeconds(3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ExecuterTest, ByFrameCountsSecondsAndNamedCallsNeedARegisteredName) {
  // The 2 is taken as seconds despite the method's name: the action is logged near 2.0 s, not
  // after two frames.
  ex.DelayExecuteByFrame(2, Note("frames"));
  EXPECT_FALSE(ex.DelayExecute(0.1f, "Missing"));
  ex.RegisterMethod("Named", [this](const std::vector<std::any>& p) {
    calls.emplace_back(std::any_cast<std::string>(p.at(0)), Time::time());
  });
  EXPECT_TRUE(ex.DelayExecute(0.1f, "Named", {std::string("named")}));
  // Stopping an empty id must leave the two pending calls alone.
  ex.StopExecute(InvokeId{});
  rt.StepSeconds(2.1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].first, "named");
  EXPECT_EQ(calls[1].first, "frames");
  EXPECT_NEAR(calls[1].second, 2.0, 1.0 / 60 + 1e-6);
}

TEST_F(ExecuterTest, ConditionAndSequences) {
  bool ready = false;
  ex.ConditionExecute([&] { return ready; }, Note("cond"));
  // The second delay starts when the first action has run, so s2 is due at 0.2 + 0.3 = 0.5 s. The
  // conditional action is not among the two calls yet.
  ex.ExecuteSequences({LateExe::Executable(0.2f, Note("s1")), LateExe::Executable(0.3f, Note("s2"))});
  rt.StepSeconds(1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].first, "s2");
  EXPECT_NEAR(calls[1].second, 0.5, 1.0 / 60 + 1e-6);
  ready = true;
  rt.StepFrames(2);
  EXPECT_EQ(calls.back().first, "cond");
}

TEST(ExecuterOwnerTest, AnOwnerThatIsNoBehaviourSchedulesNothing) {
  Runtime rt;
  GameObject* plain = GameObject::Create("plain");
  // A plain GameObject is accepted as owner, but scheduling on it returns an id that tests false
  // and the action does not run.
  Executer ex(plain);
  bool ran = false;
  EXPECT_FALSE(ex.DelayExecute(0, [&] { ran = true; }));
  rt.StepFrames(2);
  EXPECT_FALSE(ran);
}

TEST_F(ExecuterTest, ConditionWithANamedCallPassesItsParameters) {
  bool ready = false;
  std::vector<int> got;
  ex.RegisterMethod("Take", [&](const std::vector<std::any>& p) { got.push_back(std::any_cast<int>(p.at(0))); });
  EXPECT_FALSE(ex.ConditionExecute([&] { return ready; }, "Missing", {1}));
  EXPECT_TRUE(ex.ConditionExecute([&] { return ready; }, "Take", {7}));
  rt.StepFrames(3);
  EXPECT_TRUE(got.empty());
  ready = true;
  // The condition stays true for three frames, yet a single 7 is recorded: the call is made once
  // and then dropped.
  rt.StepFrames(3);
  EXPECT_EQ(got, std::vector<int>{7});
}
