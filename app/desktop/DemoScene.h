// A small lane built in code: boards, gutters, the zones, ten pins, a ball
// with a trail, diamonds, water and the end area, under the default dusk sky.
// For renderer checks and screenshots before the levels exist.
#pragma once

namespace strikeline {
class GameObject;
}

namespace strikeline::desktop {

struct DemoScene {
  GameObject* camera = nullptr;
  GameObject* headPin = nullptr;  // the front pin, base at (0, 0, 10)
  GameObject* ball = nullptr;
};

// Fills the active scene of the current runtime.
DemoScene BuildDemoScene();

}  // namespace strikeline::desktop
