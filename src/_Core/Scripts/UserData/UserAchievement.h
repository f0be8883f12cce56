// The player's progress on every authored achievement. Saved as
//   {"achievements": {"1234": {"id": 1234, "groupId": 9, "progress": 150.0, "active": true,
//                              "hide": false, "claimed": false}, ...}}
// Achievements added to the configuration join at the next load; none is ever
// removed. `active` is recomputed from the claims at every load.
#pragma once

#include <map>
#include <vector>

#include "_Core/Scripts/Features/Achievements/Settings/AchievementGroup.h"
#include "_Core/Scripts/Features/Rewards/Settings/RewardConfig.h"
#include "_Core/Scripts/UserData/Achievement.h"
#include "_Core/Scripts/UserData/SavedRecord.h"
#include "engine/core/Event.h"

class UserAchievement : public SavedRecord<UserAchievement> {
  STRIKELINE_RECORD(UserAchievement)
 public:
  std::map<int, Achievement> achievements;  // saved, by id

  // A claim unlocked this achievement (raised for each, in group order).
  strikeline::Event<Achievement*> onAchievementAdded;
  // This achievement was claimed (also when it stays active).
  strikeline::Event<Achievement*> onAchievementRemoved;

  void OnLoad() override;

  // A new list of the authored groups.
  std::vector<AchievementGroup> Groups() const;
  Achievement* FindById(int achievementId);
  // The group's achievements in authored order (a new empty list for a group the
  // configuration lacks).
  std::vector<Achievement*> FindByGroup(int groupId);
  std::vector<Achievement*> FindActiveByGroup(int groupId);
  std::vector<Achievement*> FindAllActive();
  std::vector<Achievement*> FindAllActiveByRequire(RequireType requireType, int id);
  std::vector<Achievement*> FindAllActiveByAction(GameAction action);

  // Counts `value` performed actions on the active, unclaimed goals of the action;
  // marks the record dirty. Nothing happens for an action without goals.
  void DoAchieve(GameAction action, long value);
  // Claims a claimable achievement: marks it, unlocks its follow-ups, pays its
  // rewards (which writes the currency and inventory records), marks this record
  // dirty and notifies its id. Unknown or not claimable: nothing happens.
  void DoClaim(int achievementId);
  // Pays a claim's rewards. Paying is a feature above the player's records
  // (RewardHandler), so the profile's type list hands this in; unset, a claim
  // pays nothing.
  static void SetRewardPayer(void (*pay)(const std::vector<RewardConfig>& rewards));

  static void Reflect(strikeline::TypeBuilder<UserAchievement>& t);

 private:
  void RegisterRequire(const RequireConfig& require, Achievement* achievement);
  std::vector<Achievement*> GetAchievementsUnlockedBy(const Achievement& achievement);

  std::map<GameAction, std::vector<Achievement*>> actionAchievementMap;
  std::map<int, std::vector<Achievement*>> groupAchievementMap;
};
