/*
 * Finds an authored wheel by id, as a pointer into the list, and names that list for reflection.
 */
#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"

#include "engine/core/FieldCodec.h"
#include "framework/core/FieldCodecs.h"

SpinConfig* SpinSetting::Find(int spinId) {
  for (SpinConfig& spin : spins)
    if (spin.id == spinId) return &spin;
  return nullptr;
}

void SpinSetting::Reflect(strikeline::TypeBuilder<SpinSetting>& t) { t.Field("spins", &SpinSetting::spins); }
