// Scene pieces and a contact recorder shared by the physics tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace strikeline::test {

// Frames of 1/60 s until `steps` more physics steps of 0.02 s have run.
inline void StepPhysics(Runtime& rt, int steps) {
  const double target = rt.time.fixedTime + (steps - 0.5) * rt.time.fixedDeltaTime;
  while (rt.time.fixedTime < target) rt.Step();
}

inline GameObject* Place(const std::string& name, Vector3 position) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition(position);
  return g;
}

// A static box; the default is a floor whose top is at y = 0.5.
inline GameObject* StaticBox(const std::string& name, Vector3 position = {0, 0, 0}, Vector3 size = {20, 1, 20}) {
  GameObject* g = Place(name, position);
  g->AddComponent<BoxCollider>()->size = size;
  return g;
}

inline Rigidbody* Ball(const std::string& name, Vector3 position, float radius = 0.5f, float mass = 1) {
  GameObject* g = Place(name, position);
  g->AddComponent<SphereCollider>()->radius = radius;
  auto* rb = g->AddComponent<Rigidbody>();
  rb->mass = mass;
  return rb;
}

// Notes every trigger and contact callback as "Kind:other object's name" and keeps the collisions.
class ContactRecorder : public Behaviour {
  STRIKELINE_TYPE(ContactRecorder)
 public:
  std::vector<std::string> events;
  std::vector<Collision> enters;

  void OnTriggerEnter(Collider* other) override { events.push_back("TriggerEnter:" + other->gameObject().name()); }
  void OnTriggerExit(Collider* other) override { events.push_back("TriggerExit:" + other->gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("CollisionEnter:" + c.gameObject()->name());
    enters.push_back(c);
  }
  void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit:" + c.gameObject()->name()); }
};

using Events = std::vector<std::string>;

}  // namespace strikeline::test
