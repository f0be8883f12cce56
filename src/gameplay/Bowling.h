// A pin. It reports its fall once through its single listener.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

class Bowling : public strikeline::Behaviour {
  STRIKELINE_TYPE(Bowling)
 public:
  std::function<void(Bowling*)> onHit;
};
