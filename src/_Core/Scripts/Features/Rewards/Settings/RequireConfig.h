// What an achievement counts and how much of it: a currency balance, an item
// amount or a number of game actions. Authored inside other entries.
#pragma once

#include <memory>

#include "_Core/Scripts/Features/Constants/GameAction.h"
#include "_Core/Scripts/Features/Constants/RequireType.h"
#include "engine/core/Reflection.h"
#include "engine/util/BigNumber.h"

class RequireConfig {
  STRIKELINE_RECORD(RequireConfig)
 public:
  RequireType type = RequireType::UserCurrency;
  int requireId = 0;  // id of the currency (UserCurrency) or item (UserItem) configuration
  GameAction action{};
  double require = 1;
  // Nothing reads it; shared by clones. Not authored: no file sets it.
  std::shared_ptr<strikeline::BigNumber> bigRequire;

  // A requirement of 1 of the first configured currency.
  static RequireConfig Create();
  // Same target and amount; the same bigRequire object.
  RequireConfig Clone() const;
  // Clone() needing one more.
  RequireConfig CloneWithUpgradeRequire() const;

  static void Reflect(strikeline::TypeBuilder<RequireConfig>& t);
};
