/*
 * Turns elapsed game time into degrees and applies them as up to three separate rotations a frame.
 * At speed 100 a 0.02 s frame turns 2 degrees.
 */
#include "gameplay/Rotation.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

void Rotation::Update() {
  const float a = m_Speed * strikeline::Time::deltaTime();
  if (isRotateX) transform().Rotate({a, 0, 0});
  if (isRotateY) transform().Rotate({0, a, 0});
  if (isRotateZ) transform().Rotate({0, 0, a});
}

void Rotation::Reflect(strikeline::TypeBuilder<Rotation>& t) {
  t.Field("m_Speed", &Rotation::m_Speed)
      .Field("isRotateX", &Rotation::isRotateX)
      .Field("isRotateY", &Rotation::isRotateY)
      .Field("isRotateZ", &Rotation::isRotateZ);
}
