// An authored group of achievements, shown as one tab.
#pragma once

#include <string>
#include <vector>

#include "_Core/Scripts/Features/Achievements/Settings/AchievementConfig.h"

class AchievementGroup {
  STRIKELINE_RECORD(AchievementGroup)
 public:
  AchievementGroup() : id(BaseData::NewId()) {}
  explicit AchievementGroup(std::string groupName)
      : id(BaseData::NewId()), name(std::move(groupName)), bonus(RewardConfig::Create()) {}

  int id;
  std::string name;                             // shown on the group's button
  RewardConfig bonus;                           // nothing reads it
  bool showAchievement = false;                 // nothing reads it
  std::vector<AchievementConfig> achievements;  // in order

  static void Reflect(strikeline::TypeBuilder<AchievementGroup>& t);
};
