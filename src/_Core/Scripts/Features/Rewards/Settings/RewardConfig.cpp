/*
 * Describes a reward by type, id and amount and resolves it on demand. No configuration is kept:
 * each lookup searches the settings again by rewardId, which means something only together with
 * type.
 */
#include "_Core/Scripts/Features/Rewards/Settings/RewardConfig.h"

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "engine/core/FieldCodec.h"

RewardConfig RewardConfig::Create() {
  RewardConfig r;
  r.type = RewardType::Currency;
  // The currency list must be loaded and not empty before this is called.
  r.rewardId = CurrencySetting::Ins()->currencies.front()->id;
  r.amount = 1;
  return r;
}

RewardConfig RewardConfig::Clone() const {
  RewardConfig r;
  r.type = type;
  r.rewardId = rewardId;
  r.amount = amount;
  return r;
}

// Neither lookup checks type, so the caller has to pick the one that matches, as GetIcon does.
ItemConfig* RewardConfig::ItemConfig() const { return ItemSetting::Ins()->Find(rewardId); }
CurrencyConfig* RewardConfig::CurrencyConfig() const { return CurrencySetting::Ins()->Find(rewardId); }

strikeline::Sprite* RewardConfig::GetIcon() const {
  // The :: on the class names below is needed because the methods of the same name hide them
  // inside this class.
  if (type == RewardType::Item) {
    ::ItemConfig* item = ItemConfig();
    return item ? item->icon.get() : nullptr;
  }
  if (type == RewardType::Currency) {
    ::CurrencyConfig* currency = CurrencyConfig();
    return currency ? currency->icon.get() : nullptr;
  }
  return nullptr;
}

void RewardConfig::Reflect(strikeline::TypeBuilder<RewardConfig>& t) {
  t.Field("type", &RewardConfig::type)
      .Field("rewardId", &RewardConfig::rewardId)
      .Field("amount", &RewardConfig::amount);
}
