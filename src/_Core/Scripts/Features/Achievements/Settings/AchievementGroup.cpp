/*
 * Binds an authored group's field names to its members; the class has no base, so id and name are
 * listed here too.
 */
#include "_Core/Scripts/Features/Achievements/Settings/AchievementGroup.h"

#include "engine/core/FieldCodec.h"

void AchievementGroup::Reflect(strikeline::TypeBuilder<AchievementGroup>& t) {
  t.Field("id", &AchievementGroup::id)
      .Field("name", &AchievementGroup::name)
      .Field("bonus", &AchievementGroup::bonus)
      .Field("showAchievement", &AchievementGroup::showAchievement)
      .Field("achievements", &AchievementGroup::achievements);
}
