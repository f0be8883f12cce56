// `strikeline play --report --turn ...` under a display: the window shows a
// scripted run and the frame figures cover it, cut short by --frames or
// played to the end of the level.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "app/desktop/GlWindow.h"
#include "engine/util/TempFolder.h"
#include "support/WindowInput.h"

namespace {

// The output of `strikeline play --data-dir DIR --level 2 ARGS`, which must exit 0.
std::string Play(const std::string& dir, const std::string& args) {
  std::string out;
  const char* exe = std::getenv("STRIKELINE_EXE");
  if (!exe) return out;
  const std::string command = std::string("\"") + exe + "\" play --data-dir \"" + dir + "\" --level 2 " + args;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), p)) out += buffer.data();
  EXPECT_EQ(pclose(p), 0) << command;
  return out;
}

}  // namespace

TEST(WindowSmoke, TheFrameReportCoversAScriptedRun) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  if (!std::getenv("STRIKELINE_EXE")) GTEST_SKIP() << "STRIKELINE_EXE does not name the executable";
  // The budget stops the run after the first frames, before the plan is played.
  const strikeline::TempFolder profile;
  const std::string cut = Play(profile.path().string(), "--frames 90 --report --turn 0.5:1.15:1.6");
  EXPECT_NE(cut.find("played: stopped after 90 frames"), std::string::npos) << cut;
  EXPECT_NE(cut.find("frame time over 90 frames"), std::string::npos) << cut;
}

// The whole level, from the boot to the end view, every frame shown: about a
// thousand frames, in a ctest entry of its own. The window is tiny: on a
// software renderer the frames of the level's end take most of a second each
// at 180x320 (CPU time, two rasteriser threads), against some 30 ms at 90x160.
TEST(ScriptedPlayWindow, TheRunIsShownToTheEndOfTheLevelAndReported) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  if (!std::getenv("STRIKELINE_EXE")) GTEST_SKIP() << "STRIKELINE_EXE does not name the executable";
  const strikeline::TempFolder profile;
  const std::string all = Play(profile.path().string(), "--size 90x160 --report --turn 0.5:1.15:1.6");
  EXPECT_NE(all.find("played: level 2, 1 turns, win"), std::string::npos) << all;
  std::smatch frames;
  ASSERT_TRUE(std::regex_search(all, frames, std::regex("frame time over ([0-9]+) frames at 90x160"))) << all;
  // The boot alone is about 420 frames at 60 per second; the run and the end view follow.
  EXPECT_GT(std::stoi(frames[1]), 600) << all;
}
