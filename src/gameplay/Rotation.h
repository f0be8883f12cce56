// Spins its object at a constant rate about the chosen local axes (x, then y, then z).
#pragma once

#include "engine/core/Behaviour.h"

class Rotation : public strikeline::Behaviour {
  STRIKELINE_TYPE(Rotation)
 public:
  float m_Speed = 100;  // degrees per second
  bool isRotateX = false;
  bool isRotateY = false;
  bool isRotateZ = false;

  void Update() override;

  static void Reflect(strikeline::TypeBuilder<Rotation>& t);
};
