// Stacks the active children of its object from the top down, each keeping its
// own height, stretched across the width: lists whose entries come and go
// (achievement lists) stay packed without placing each entry by hand.
#pragma once

#include "engine/core/Behaviour.h"

namespace strikeline {

class VerticalLayoutGroup : public Behaviour {
  STRIKELINE_TYPE(VerticalLayoutGroup)
 public:
  float spacing = 0;     // between two children
  float paddingTop = 0;  // above the first
  float paddingLeft = 0;
  float paddingRight = 0;

  // Places the children now (also done after every frame's updates).
  void Arrange();

  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

  static void Reflect(TypeBuilder<VerticalLayoutGroup>& t);
};

}  // namespace strikeline
