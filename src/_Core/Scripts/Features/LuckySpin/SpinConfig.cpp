/*
 * Looks up a wheel's segments and ranks them by reward, and names the fields of both records for
 * reflection. The lookups scan the authored list in order and return pointers into it, which last
 * only as long as that list is left unchanged.
 */
#include "_Core/Scripts/Features/LuckySpin/SpinConfig.h"

#include "engine/core/FieldCodec.h"

const SpinItemConfig* SpinConfig::Find(int id) const {
  for (const SpinItemConfig& item : spinItems)
    if (item.id == id) return &item;
  return nullptr;
}

// Compares bare amounts, whatever the reward's type or currency. With amounts 50, 200, 200 just
// the first 200 qualifies, since a tie does not replace the leader; with no amount above 0 the
// answer is false for every id.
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

void SpinItemConfig::Reflect(strikeline::TypeBuilder<SpinItemConfig>& t) {
  ReflectBase(t);
  t.Field("icon", &SpinItemConfig::icon)
      .Field("reward", &SpinItemConfig::reward)
      .Field("unitName", &SpinItemConfig::unitName)
      .Field("ratio", &SpinItemConfig::ratio)
      .Field("ratioPercent", &SpinItemConfig::ratioPercent)
      .Field("description", &SpinItemConfig::description);
}

void SpinConfig::Reflect(strikeline::TypeBuilder<SpinConfig>& t) {
  ReflectBase(t);
  t.Field("watchAd", &SpinConfig::watchAd)
      .Field("multiplyValue", &SpinConfig::multiplyValue)
      .Field("cost", &SpinConfig::cost)
      .Field("premiumCost", &SpinConfig::premiumCost)
      .Field("premiumSpinTimer", &SpinConfig::premiumSpinTimer)
      .Field("freeSpinTimer", &SpinConfig::freeSpinTimer)
      .Field("spinItems", &SpinConfig::spinItems);
}
