// Generated from ConstantDefine.rewardTypes (in value order). Regenerate it with
// that list rather than editing it.
#pragma once

#include <array>
#include <string_view>

enum class RewardType : int {
  Currency = 0,
  Item = 1,
};

inline constexpr std::array<std::string_view, 2> kRewardTypeNames{"Currency", "Item"};
