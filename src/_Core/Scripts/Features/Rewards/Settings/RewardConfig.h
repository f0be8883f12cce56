// What a claim or a spin gives: an amount of a currency or of an item.
// Authored inside other entries (achievements, spins).
#pragma once

#include "_Core/Scripts/Features/Constants/RewardType.h"
#include "engine/core/Reflection.h"

namespace strikeline {
class Sprite;
}
class CurrencyConfig;
class ItemConfig;

class RewardConfig {
  STRIKELINE_RECORD(RewardConfig)
 public:
  RewardType type = RewardType::Currency;
  int rewardId = 0;  // id of the currency or item configuration
  double amount = 1;

  // 1 unit of the first configured currency.
  static RewardConfig Create();
  RewardConfig Clone() const;
  void Multiply(float multiply) { amount = amount * multiply; }

  // The configuration rewardId names (ItemSetting / CurrencySetting by id), or none.
  ::ItemConfig* ItemConfig() const;
  ::CurrencyConfig* CurrencyConfig() const;
  // The item's or currency's icon by type; none for another type or a missing entry.
  strikeline::Sprite* GetIcon() const;

  static void Reflect(strikeline::TypeBuilder<RewardConfig>& t);
};
