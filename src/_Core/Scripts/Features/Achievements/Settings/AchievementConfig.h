// One authored goal of a group: what it counts, what a claim pays, and which
// claim unlocks it.
#pragma once

#include <string>
#include <vector>

#include "_Core/Scripts/Features/Rewards/Settings/RequireConfig.h"
#include "_Core/Scripts/Features/Rewards/Settings/RewardConfig.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/core/BaseData.h"

class AchievementConfig : public BaseData {
  STRIKELINE_RECORD(AchievementConfig)
 public:
  // What authored entries are read into: every field comes from the file.
  AchievementConfig() = default;
  // A new entry of the group: 1 of the first currency needed, 1 of it paid.
  AchievementConfig(int group, std::string achievementName)
      : BaseData(std::move(achievementName)),
        groupId(group),
        require(RequireConfig::Create()),
        rewards{RewardConfig::Create()} {}

  int groupId = 0;
  int priority = 0;  // nothing reads it
  strikeline::Ref<strikeline::Sprite> icon;
  int unlockById = -1;  // the achievement whose claim unlocks this one; -1 (or no achievement): from the start
  bool hideOnClaimed = false;
  RequireConfig require;
  std::vector<RewardConfig> rewards;
  bool removedAfterCompleted = false;  // nothing reads it

  static void Reflect(strikeline::TypeBuilder<AchievementConfig>& t);
};
