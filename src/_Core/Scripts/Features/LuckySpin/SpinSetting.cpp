#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"

SpinConfig* SpinSetting::Find(int spinId) {
  for (SpinConfig& spin : spins)
    if (spin.id == spinId) return &spin;
  return nullptr;
}
