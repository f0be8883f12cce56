#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read log lines through captures; keep the console quiet.
  strikeline::Log::SetConsole(false);
  return RUN_ALL_TESTS();
}
