/*
 * Looks up authored groups and achievements by id and checks the loaded data. OnLoaded throws at
 * the first bad entry, with a path to the field, so later code can count on unique ids and on
 * enumeration values within their name tables.
 */
#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"

#include <cmath>
#include <set>

#include "engine/core/FieldCodec.h"
#include "engine/core/ReadContext.h"

// The pointer leads into the vector, so it holds only until groups is changed.
AchievementGroup* AchievementSetting::FindGroup(int groupId) {
  for (AchievementGroup& g : groups)
    if (g.id == groupId) return &g;
  return nullptr;
}

// Both ids must fit: an achievement that sits in another group is not found, although its id is
// unique.
AchievementConfig* AchievementSetting::FindAchievement(int groupId, int achievementId) {
  AchievementGroup* group = FindGroup(groupId);
  if (!group) return nullptr;
  for (AchievementConfig& a : group->achievements)
    if (a.id == achievementId) return &a;
  return nullptr;
}

void AchievementSetting::OnLoaded() {
  const char* file = "AchievementSetting.json";
  // Both sets live outside the loops, so an achievement id may not come back in another group
  // either.
  std::set<int> groupIds, achievementIds;
  for (size_t g = 0; g < groups.size(); ++g) {
    const std::string at = "/groups/" + std::to_string(g);
    if (!groupIds.insert(groups[g].id).second)
      throw strikeline::AssetError(file, at + "/id", "another group has this id");
    for (size_t i = 0; i < groups[g].achievements.size(); ++i) {
      const AchievementConfig& a = groups[g].achievements[i];
      // For the third achievement of the second group this gives "/groups/1/achievements/2".
      const std::string entry = at + "/achievements/" + std::to_string(i);
      if (!achievementIds.insert(a.id).second)
        throw strikeline::AssetError(file, entry + "/id", "another achievement has this id");
      if (a.groupId != groups[g].id)
        throw strikeline::AssetError(file, entry + "/groupId", "expected the id of the group that holds it");
      // Compared as an int because a number read from a file can lie outside the enumeration;
      // valid values run from 0 to one below the table's size.
      const int requireType = static_cast<int>(a.require.type);
      if (requireType < 0 || requireType >= static_cast<int>(kRequireTypeNames.size()))
        throw strikeline::AssetError(file, entry + "/require/type", "no RequireType has this value");
      // The finite test is needed beside the comparison: NaN <= 0 is false, so NaN would otherwise
      // pass.
      if (!std::isfinite(a.require.require) || a.require.require <= 0)
        throw strikeline::AssetError(file, entry + "/require/require", "expected an amount above 0");
      for (size_t r = 0; r < a.rewards.size(); ++r) {
        const int rewardType = static_cast<int>(a.rewards[r].type);
        if (rewardType < 0 || rewardType >= static_cast<int>(kRewardTypeNames.size()))
          throw strikeline::AssetError(file, entry + "/rewards/" + std::to_string(r) + "/type",
                                       "no RewardType has this value");
        // Unlike the requirement, a reward amount may be 0 or negative here.
        if (!std::isfinite(a.rewards[r].amount))
          throw strikeline::AssetError(file, entry + "/rewards/" + std::to_string(r) + "/amount",
                                       "expected a finite amount");
      }
    }
  }
}

void AchievementSetting::Reflect(strikeline::TypeBuilder<AchievementSetting>& t) {
  t.Field("showGroup", &AchievementSetting::showGroup)
      .Field("actions", &AchievementSetting::actions)
      .Field("groups", &AchievementSetting::groups);
}
