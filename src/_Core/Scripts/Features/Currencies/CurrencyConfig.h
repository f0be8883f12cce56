// One authored currency. Its `name` is its key everywhere: in the player's record,
// in prices and as the notification scope.
#pragma once

#include "_Core/Scripts/Features/Currencies/CurrencyType.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/core/BaseData.h"

class CurrencyConfig : public BaseData {
  STRIKELINE_RECORD(CurrencyConfig)
 public:
  explicit CurrencyConfig(std::string currencyName = "") : BaseData(std::move(currencyName)) {}

  CurrencyType type = CurrencyType::Currency;
  strikeline::Ref<strikeline::Sprite> icon;
  int initValue = 0;  // balance on a new device
  bool hc = true;     // nothing reads it

  CurrencyConfig Clone() const { return CloneOf(*this); }

  static void Reflect(strikeline::TypeBuilder<CurrencyConfig>& t);
};
