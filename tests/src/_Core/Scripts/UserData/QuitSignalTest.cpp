#include <gtest/gtest.h>

#include <csignal>

#include "_Core/Scripts/UserData/QuitSignal.h"

namespace {

TEST(QuitSignalTest, SigintAndSigtermRaiseTheQuitFlag) {
  for (int signal : {SIGINT, SIGTERM}) {
    ClearQuitRequest();
    EXPECT_FALSE(QuitRequested());
    std::raise(signal);
    EXPECT_TRUE(QuitRequested()) << signal;
  }
  ClearQuitRequest();
  // Restores the default action, so a later Ctrl+C ends the test program again.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

}  // namespace
