/*
 * Reports the authored action to the achievement record with a count of 1 per call, and does
 * nothing when there is no record.
 */
#include "_Core/Scripts/Features/Achievements/GameActionPeformer.h"

#include "_Core/Scripts/UserData/UserAchievement.h"
#include "engine/core/FieldCodec.h"

void GameActionPeformer::PerformAction() {
  if (UserAchievement* record = UserAchievement::Ins()) record->DoAchieve(gameAction, 1);
}

void GameActionPeformer::Reflect(strikeline::TypeBuilder<GameActionPeformer>& t) {
  t.Field("gameAction", &GameActionPeformer::gameAction);
}
