#include "_Core/Scripts/Features/Achievements/GameActionPeformer.h"

#include "_Core/Scripts/UserData/UserAchievement.h"

void GameActionPeformer::PerformAction() {
  if (UserAchievement* record = UserAchievement::Ins()) record->DoAchieve(gameAction, 1);
}
