// Hello runtime: the smallest program on the engine. A runtime, a floor, a
// ball dropped onto it and a behaviour that hears the landing; a few seconds
// of headless frames, then the ball must lie on the floor. Built by the normal
// build and run by ctest (docs/architecture.md shows it), so it cannot rot.
#include <cmath>
#include <cstdio>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace strikeline;

// Hooks are virtual functions; the runtime calls them in its frame order.
class LandingReporter : public Behaviour {
  STRIKELINE_TYPE(LandingReporter)
 public:
  bool landed = false;
  void OnCollisionEnter(const Collision& collision) override {
    landed = true;
    std::printf("landed on %s at frame %llu\n", collision.gameObject()->name().c_str(),
                static_cast<unsigned long long>(Time::frameCount()));
  }
};

int main() {
  Runtime runtime;  // headless: 1/60 s frames against a virtual clock

  GameObject* floor = GameObject::Create("Floor");  // a 20 x 1 x 20 slab, top at y = 0
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->size = {20, 1, 20};

  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({0, 3, 0});
  ball->AddComponent<SphereCollider>()->radius = 0.5f;
  auto* body = ball->AddComponent<Rigidbody>();
  body->mass = 1;
  Ref<LandingReporter> reporter = ball->AddComponent<LandingReporter>();  // a handle, not a pointer

  runtime.StepSeconds(3);

  const float y = ball->transform().position().y;
  std::printf("ball at y = %.3f after %llu frames\n", y, static_cast<unsigned long long>(runtime.time.frameCount));
  const bool resting = reporter && reporter->landed && std::abs(y - 0.5f) < 0.05f;
  return resting ? 0 : 1;
}
