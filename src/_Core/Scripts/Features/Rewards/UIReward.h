// A reward badge: the reward's icon and its amount.
#pragma once

#include "_Core/Scripts/Features/Rewards/Settings/RewardConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Shows one reward through two optional widgets and keeps no copy of it, so SetData must be called
// again when the reward changes.
class UIReward : public strikeline::Behaviour {
  STRIKELINE_TYPE(UIReward)
 public:
  strikeline::Ref<strikeline::Image> icon;
  strikeline::Ref<strikeline::Text> amountText;

  void SetData(const RewardConfig& reward);

  static void Reflect(strikeline::TypeBuilder<UIReward>& t);
};
