// Work handed to MainThread answers on the main thread at its frame, in the
// order asked, on a worker thread or (as in the browser build, which has no
// threads) run at once on the caller.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/core/MainThread.h"

using namespace strikeline;

namespace {

struct Mode {
  const char* name;
  bool runInline;
};
const Mode kModes[] = {{"worker", false}, {"inline", true}};

TEST(MainThreadTest, AnswersComeAtTheirFrameInTheOrderAsked) {
  for (const Mode& mode : kModes) {
    Runtime run;
    sdk::MainThread& main = sdk::MainThread::Get();
    main.RunWorkInline(mode.runInline);
    ASSERT_EQ(main.runsWorkInline(), mode.runInline);
    int frame = 0;
    std::vector<std::string> answers;
    // The frame is captured by reference and the name by value, so each answer records the frame
    // number at the moment it runs, as in "a@3", not the one at which it was asked for.
    auto answer = [&](std::string name) {
      return [&, name] { answers.push_back(name + "@" + std::to_string(frame)); };
    };
    // The last argument counts frames from the call. a, later and b are all due at frame 3 and
    // must keep the order asked even though later has no work; c and d are asked afterwards but
    // come first, at frames 1 and 2.
    main.Run([] {}, answer("a"), 3);
    main.Later(3, answer("later"));
    main.Run([] {}, answer("b"), 3);
    main.Run([] {}, answer("c"), 1);
    main.Later(2, answer("d"));
    for (frame = 1; frame <= 4; ++frame) run.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"c@1", "d@2", "a@3", "later@3", "b@3"})) << mode.name;
    EXPECT_FALSE(main.Busy()) << mode.name;
  }
}

TEST(MainThreadTest, WorkRunsOnAWorkerOrOnTheCallerBeforeRunReturns) {
  for (const Mode& mode : kModes) {
    Runtime run;
    sdk::MainThread& main = sdk::MainThread::Get();
    main.RunWorkInline(mode.runInline);
    std::thread::id ranOn;
    bool done = false;
    main.Run([&ranOn] { ranOn = std::this_thread::get_id(); }, [&done] { done = true; }, 1);
    // Only inline work may be checked here. A worker could still be writing ranOn, so the other
    // mode reads it after Step(), once the answer has shown that the work is over.
    if (mode.runInline) {
      EXPECT_EQ(ranOn, std::this_thread::get_id()) << "the work has run, here";
    }
    run.Step();
    EXPECT_TRUE(done) << mode.name;
    EXPECT_EQ(ranOn == std::this_thread::get_id(), mode.runInline) << mode.name;
  }
}

TEST(MainThreadTest, InlineWorkAnswersAtTheFirstFrameAfterTheCall) {
  Runtime run;
  sdk::MainThread& main = sdk::MainThread::Get();
  main.RunWorkInline(true);
  bool done = false;
  main.Run([] {}, [&done] { done = true; });
  EXPECT_FALSE(done) << "never in the frame that asked";
  EXPECT_TRUE(main.Busy());
  run.Step();
  EXPECT_TRUE(done);
  EXPECT_FALSE(main.Busy());
}

TEST(MainThreadTest, WorkThatThrowsStillGetsItsAnswer) {
  for (const Mode& mode : kModes) {
    Runtime run;
    sdk::MainThread& main = sdk::MainThread::Get();
    main.RunWorkInline(mode.runInline);
    bool done = false;
    // An exception must not swallow the answer or bring it forward: it is still due at frame 2, so
    // the first Step() leaves done false and the second sets it.
    main.Run([] { throw std::runtime_error("failed"); }, [&done] { done = true; }, 2);
    EXPECT_TRUE(main.Busy()) << mode.name;
    run.Step();
    EXPECT_FALSE(done) << mode.name;
    run.Step();
    EXPECT_TRUE(done) << mode.name;
  }
}

}  // namespace
