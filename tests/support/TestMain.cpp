#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/util/Random.h"
#ifdef STRIKELINE_TESTS_WITH_SDK
#include "sdk/core/ServiceSettings.h"
#endif
#include "engine/util/TempFolder.h"
#include "support/ChildProcess.h"

int main(int argc, char** argv) {
  if (const int code = strikeline::test::RunChildIfAsked(argc, argv); code >= 0) return code;
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read log lines through captures; keep the console quiet.
  strikeline::Log::SetConsole(false);
  // No test may touch the user's real profile: the default data folder is a
  // fresh one for this process (tests that need their own set it).
  strikeline::TempFolder data;
  strikeline::Paths::SetDataDir(data.path());
  // The game's random stream starts from entropy; the suite pins it so a failure repeats.
  strikeline::Random::InitState(20261223);
  // Tests never reach outside: the connectivity probe goes to a closed local port
  // (tests that need an answer start a local server).
#ifdef STRIKELINE_TESTS_WITH_SDK
  strikeline::sdk::ServiceSettings::OverrideProbeUrl("http://127.0.0.1:9/");
#endif
  return RUN_ALL_TESTS();
}
