/*
 * Checks that key presses are collected between frames and shown for just one frame: KeyPressed
 * notes the key, the next frame makes it visible to WasPressed, and the frame after that drops it.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/KeyInput.h"

namespace strikeline {
namespace {

TEST(KeyInputTest, APressBetweenFramesIsSeenInExactlyTheNextFrame) {
  Runtime rt;
  KeyInput& keys = KeyInput::Current();
  keys.KeyPressed("Comma");
  EXPECT_FALSE(keys.WasPressed("Comma")) << "not before the frame starts";
  rt.StepFrames(1);
  EXPECT_TRUE(keys.WasPressed("Comma"));
  EXPECT_FALSE(keys.WasPressed("Slash"));
  rt.StepFrames(1);
  EXPECT_FALSE(keys.WasPressed("Comma")) << "one press, one frame";
  keys.KeyPressed("Slash");
  keys.KeyPressed("Slash");  // twice between two frames is one press
  rt.StepFrames(1);
  EXPECT_TRUE(keys.WasPressed("Slash"));
}

}  // namespace
}  // namespace strikeline
