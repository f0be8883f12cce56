#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/util/Random.h"
#include "support/TempDir.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read log lines through captures; keep the console quiet.
  strikeline::Log::SetConsole(false);
  // No test may touch the user's real profile: the default data folder is a
  // fresh one for this process (tests that need their own set it).
  strikeline::test::TempDir data;
  strikeline::Paths::SetDataDir(data.path());
  // The game's random stream starts from entropy; the suite pins it so a failure repeats.
  strikeline::Random::InitState(20261223);
  return RUN_ALL_TESTS();
}
