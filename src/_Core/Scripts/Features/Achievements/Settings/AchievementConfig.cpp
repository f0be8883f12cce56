/*
 * Binds the field names of an authored achievement to its members, after those of its base;
 * AchievementSetting::OnLoaded spells names such as "groupId" and "require" in its error paths, so
 * a rename has to cover both.
 */
#include "_Core/Scripts/Features/Achievements/Settings/AchievementConfig.h"

#include "engine/core/FieldCodec.h"

void AchievementConfig::Reflect(strikeline::TypeBuilder<AchievementConfig>& t) {
  ReflectBase(t);
  t.Field("groupId", &AchievementConfig::groupId)
      .Field("priority", &AchievementConfig::priority)
      .Field("icon", &AchievementConfig::icon)
      .Field("unlockById", &AchievementConfig::unlockById)
      .Field("hideOnClaimed", &AchievementConfig::hideOnClaimed)
      .Field("require", &AchievementConfig::require)
      .Field("rewards", &AchievementConfig::rewards)
      .Field("removedAfterCompleted", &AchievementConfig::removedAfterCompleted);
}
