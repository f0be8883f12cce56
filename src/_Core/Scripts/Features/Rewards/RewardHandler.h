// Applies lists of rewards to the player's records and writes them. A reward type
// can be taken over by a registered applier; the others are applied here.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "_Core/Scripts/Features/Rewards/Settings/RewardConfig.h"
#include "framework/core/SingletonMono.h"

class RewardHandler : public SingletonMono<RewardHandler> {
  STRIKELINE_TYPE(RewardHandler)
 public:
  class IRewardApplier {
   public:
    virtual ~IRewardApplier() = default;
    virtual void Apply(RewardConfig reward) = 0;
  };

  // Set once a currency (item) reward has been applied here; never cleared in the
  // run, so every later Apply writes that record again.
  bool currencyUpdated = false;
  bool itemUpdated = false;
  std::map<RewardType, std::shared_ptr<IRewardApplier>> appliers;

  // Stores (or replaces) the applier of that type.
  void RegisterApplier(RewardType type, std::shared_ptr<IRewardApplier> rewardApplier);
  // Applies every reward in order, then writes the currency record and then the
  // inventory record, each if its flag is set. Used by claims and by the spin.
  void Apply(const std::vector<RewardConfig>& rewards);
  template <size_t N>
  void Apply(const RewardConfig (&rewards)[N]) {
    Apply(std::vector<RewardConfig>(rewards, rewards + N));
  }

 private:
  void ApplyDefault(const RewardConfig& reward);
};
