// Marks its scene object to survive scene changes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Objects.h"

class DontDestroy : public strikeline::Behaviour {
  STRIKELINE_TYPE(DontDestroy)
 public:
  void Awake() override { strikeline::DontDestroyOnLoad(gameObject()); }
};
