// Relays the trigger overlaps and contacts of the collider on its object
// as events carrying the other object.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

class CollideDetector : public strikeline::Behaviour {
  STRIKELINE_TYPE(CollideDetector)
 public:
  std::function<void(strikeline::GameObject*)> onObjectInCollider;
  std::function<void(strikeline::GameObject*)> onObjectOutCollider;

  // Whether the collider on this object is enabled.
  bool Active();
  void SetActive(bool on);

  void OnTriggerEnter(strikeline::Collider* other) override;
  void OnTriggerExit(strikeline::Collider* other) override;
  void OnCollisionEnter(const strikeline::Collision& collision) override;
  void OnCollisionExit(const strikeline::Collision& collision) override;

 private:
  strikeline::Collider* Own();
  strikeline::Ref<strikeline::Collider> _collider;
};
