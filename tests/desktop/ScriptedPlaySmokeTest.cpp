// `strikeline play --frames N --report --turn ...` under a display: the
// window shows a scripted run and the frame figures cover it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/desktop/GlWindow.h"
#include "support/WindowInput.h"

TEST(WindowSmoke, TheFrameReportCoversAScriptedRun) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  const char* exe = std::getenv("STRIKELINE_EXE");
  if (!exe) GTEST_SKIP() << "STRIKELINE_EXE does not name the executable";
  const std::string dir = ::testing::TempDir() + "strikeline_scripted_play";
  auto run = [&](const std::string& args) {
    const std::string command = std::string("\"") + exe + "\" play --data-dir \"" + dir + "\" --level 2 " + args;
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), p)) out += buffer.data();
    EXPECT_EQ(pclose(p), 0) << command;
    return out;
  };
  // The whole run takes most of a minute on a software renderer; the budget
  // stops it after the boot, well into the flow the plan drives.
  const std::string cut = run("--frames 90 --report --turn 0.5:1.15:1.6");
  EXPECT_NE(cut.find("played: stopped after 90 frames"), std::string::npos) << cut;
  EXPECT_NE(cut.find("frame time over 90 frames"), std::string::npos) << cut;
}
