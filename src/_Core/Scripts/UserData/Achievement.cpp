/*
 * Answers questions about one achievement by joining the player's saved progress with the authored
 * configuration. The configuration is found through group id and id together, and the requirement
 * checks treat a missing one as no match.
 */
#include "_Core/Scripts/UserData/Achievement.h"

#include <string>

#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "engine/core/FieldCodec.h"

Achievement::Achievement(const AchievementConfig& config) : id(config.id), groupId(config.groupId) {}

AchievementConfig* Achievement::Config() const { return AchievementSetting::Ins()->FindAchievement(groupId, id); }

double Achievement::Require() const {
  const AchievementConfig* config = Config();
  return config ? config->require.require : 0;
}

// The configuration test matters because Require() is 0 without one, and a progress of 0 would
// then pass. `claimed` and `active` are not looked at, so callers must check them.
bool Achievement::CanClaim() const { return Config() != nullptr && progress >= Require(); }

float Achievement::ProgressPercent() const {
  const double require = Require();
  // Progress 7 of 5 gives 1.4; a requirement of 0 gives 0 and avoids the division.
  return require > 0 ? static_cast<float>(progress / require) : 0.0f;
}

bool Achievement::MatchRequire(RequireType requireType, int requireId) const {
  const AchievementConfig* config = Config();
  return config && config->require.type == requireType && config->require.requireId == requireId;
}

bool Achievement::MatchAction(GameAction action) const {
  const AchievementConfig* config = Config();
  return config && config->require.type == RequireType::Action && config->require.action == action;
}

void Achievement::Notify() const {
  if (UserAchievement* record = UserAchievement::Ins()) record->Notify({std::to_string(id)});
}

void Achievement::Reflect(strikeline::TypeBuilder<Achievement>& t) {
  t.Field("id", &Achievement::id)
      .Field("groupId", &Achievement::groupId)
      .Field("progress", &Achievement::progress)
      .Field("active", &Achievement::active)
      .Field("hide", &Achievement::hide)
      .Field("claimed", &Achievement::claimed);
}
