/*
 * Checks that one seed gives one sequence from the shared generator, and that Reseed starts a
 * different one and returns the seed that brings it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/util/Random.h"

using strikeline::Random;

namespace {
// Eight draws make a chance match practically impossible.
std::vector<int> Draws() {
  std::vector<int> out;
  for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0, 2147483647));
  return out;
}
}  // namespace

TEST(RandomTest, APinnedStreamRepeatsAndAnUnpinnedOneDoesNot) {
  Random::InitState(42);
  const std::vector<int> first = Draws();
  Random::InitState(42);
  EXPECT_EQ(Draws(), first);

  const uint64_t a = Random::Reseed();
  const std::vector<int> fromA = Draws();
  const uint64_t b = Random::Reseed();
  EXPECT_NE(a, b);
  EXPECT_NE(Draws(), fromA);
  Random::InitState(a);
  EXPECT_EQ(Draws(), fromA);  // the reported seed pins the same stream
}
