#include "_Core/Scripts/Features/LuckySpin/SpinConfig.h"

const SpinItemConfig* SpinConfig::Find(int id) const {
  for (const SpinItemConfig& item : spinItems)
    if (item.id == id) return &item;
  return nullptr;
}

bool SpinConfig::IsBiggestReward(int id) const {
  const SpinItemConfig* biggest = nullptr;
  double most = 0;
  for (const SpinItemConfig& item : spinItems)
    if (item.reward.amount > most) {
      most = item.reward.amount;
      biggest = &item;
    }
  return biggest && biggest->id == id;
}
