/*
 * Pays a list of rewards into the player's records. Each reward goes to the applier registered for
 * its type, or else to ApplyDefault, which changes the inventory or a currency balance and flags
 * that record. Saving waits until the whole list is through, so a long list writes each record at
 * most once here. What a registered applier changes is saved here only if the matching flag is
 * set.
 */
#include "_Core/Scripts/Features/Rewards/RewardHandler.h"

#include <cmath>
#include <limits>
#include <string>

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "engine/core/Log.h"

void RewardHandler::RegisterApplier(RewardType type, std::shared_ptr<IRewardApplier> rewardApplier) {
  appliers[type] = std::move(rewardApplier);
}

void RewardHandler::Apply(const std::vector<RewardConfig>& rewards) {
  for (const RewardConfig& reward : rewards) {
    auto it = appliers.find(reward.type);
    // A null applier counts as none, so registering nullptr for a type gives it back to
    // ApplyDefault.
    if (it != appliers.end() && it->second)
      it->second->Apply(reward);
    else
      ApplyDefault(reward);
  }
  if (currencyUpdated)
    if (UserCurrency* currencies = UserCurrency::Ins()) currencies->Save();
  if (itemUpdated)
    if (UserInventory* inventory = UserInventory::Ins()) inventory->Save();
}

namespace {
// Truncated toward zero; out of range (or NaN) saturates instead of overflowing.
int WholeUnits(double amount) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  // Otherwise 2.9 gives 2, -2.9 gives -2 and 3e9 gives the largest int.
  if (std::isnan(amount)) return 0;
  if (amount >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (amount <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(amount);
}
}  // namespace

void RewardHandler::ApplyDefault(const RewardConfig& reward) {
  if (reward.type == RewardType::Item) {
    UserInventory* inventory = UserInventory::Ins();
    if (!inventory) return;
    inventory->AddItem(reward.rewardId, WholeUnits(reward.amount));
    itemUpdated = true;
  } else if (reward.type == RewardType::Currency) {
    CurrencyConfig* config = CurrencySetting::Ins()->Find(reward.rewardId);
    if (!config) {
      // Nothing to pay into; the rest of the list is still applied.
      strikeline::Log::Error("RewardHandler: no currency configuration has the id " + std::to_string(reward.rewardId));
      return;
    }
    UserCurrency* currencies = UserCurrency::Ins();
    Currency* balance = currencies ? currencies->Get(config->name) : nullptr;
    if (!balance) return;  // the player holds no such balance: skipped
    // Currency amounts keep their fraction, unlike item amounts. The false leaves the save to the
    // end of Apply, and Notify tells the observers now.
    balance->AddValue(reward.amount, false);
    balance->Notify();
    currencyUpdated = true;
  }
}
