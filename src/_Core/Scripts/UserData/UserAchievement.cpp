/*
 * Keeps achievement progress in a map by id and indexes it by action and by group with pointers
 * into that map. Loading joins the saved entries with the configuration and rebuilds both indexes.
 * Actions then add progress through the action index, and a claim uses the group index to find the
 * follow-ups it unlocks, pays the rewards and notifies observers.
 */
#include "_Core/Scripts/UserData/UserAchievement.h"

#include <string>

#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "engine/core/FieldCodec.h"
#include "framework/core/FieldCodecs.h"

namespace {
// Shared by the whole class and empty until SetRewardPayer is called, so DoClaim tests it before
// paying.
void (*rewardPayer)(const std::vector<RewardConfig>&) = nullptr;
}  // namespace

void UserAchievement::SetRewardPayer(void (*pay)(const std::vector<RewardConfig>& rewards)) { rewardPayer = pay; }

void UserAchievement::OnLoad() {
  // Both indexes start empty, since a repeated load would otherwise list a goal twice and count
  // each action twice for it.
  actionAchievementMap.clear();
  groupAchievementMap.clear();
  for (AchievementGroup& group : AchievementSetting::Ins()->groups) {
    std::vector<Achievement*>& list = groupAchievementMap[group.id];
    for (AchievementConfig& config : group.achievements) {
      auto it = achievements.find(config.id);
      if (it == achievements.end()) it = achievements.emplace(config.id, Achievement(config)).first;
      // Pointers to map values stay valid while later entries are added, so they can be indexed
      // during the loop.
      RegisterRequire(config.require, &it->second);
      list.push_back(&it->second);
    }
  }
  // A second pass, because an unlocker may belong to a group that comes later in the
  // configuration; by now every configured achievement has its entry.
  for (auto& [id, achievement] : achievements) {
    const AchievementConfig* config = achievement.Config();
    if (!config) {
      // Its entry was removed from the configuration: kept, but no longer offered.
      achievement.SetActive(false);
      continue;
    }
    // An unlocker whose entry was removed no longer exists in the game: it holds nothing back.
    const Achievement* unlocker = FindById(config->unlockById);
    // If 2 is unlocked by 1, then 2 stays inactive until 1 is claimed. An id with no entry gives
    // no unlocker, so the achievement is active.
    bool active = unlocker == nullptr || unlocker->Config() == nullptr || unlocker->Claimed();
    if (achievement.Claimed() && config->hideOnClaimed) active = false;
    achievement.SetActive(active);
  }
}

// Requirements of other types are not indexed, so DoAchieve does not advance them.
void UserAchievement::RegisterRequire(const RequireConfig& require, Achievement* achievement) {
  if (require.type == RequireType::Action) actionAchievementMap[require.action].push_back(achievement);
}

std::vector<AchievementGroup> UserAchievement::Groups() const { return AchievementSetting::Ins()->groups; }

Achievement* UserAchievement::FindById(int achievementId) {
  auto it = achievements.find(achievementId);
  return it == achievements.end() ? nullptr : &it->second;
}

// Uses find rather than the index operator, so asking for an unknown group adds no entry.
std::vector<Achievement*> UserAchievement::FindByGroup(int groupId) {
  auto it = groupAchievementMap.find(groupId);
  return it == groupAchievementMap.end() ? std::vector<Achievement*>() : it->second;
}

std::vector<Achievement*> UserAchievement::FindActiveByGroup(int groupId) {
  std::vector<Achievement*> out;
  for (Achievement* a : FindByGroup(groupId))
    if (a->Active()) out.push_back(a);
  return out;
}

std::vector<Achievement*> UserAchievement::FindAllActive() {
  std::vector<Achievement*> out;
  for (auto& [id, a] : achievements)
    if (a.Active()) out.push_back(&a);
  return out;
}

std::vector<Achievement*> UserAchievement::FindAllActiveByRequire(RequireType requireType, int id) {
  std::vector<Achievement*> out;
  for (Achievement* a : FindAllActive())
    if (a->MatchRequire(requireType, id)) out.push_back(a);
  return out;
}

std::vector<Achievement*> UserAchievement::FindAllActiveByAction(GameAction action) {
  std::vector<Achievement*> out;
  for (Achievement* a : FindAllActive())
    if (a->MatchAction(action)) out.push_back(a);
  return out;
}

void UserAchievement::DoAchieve(GameAction action, long value) {
  auto it = actionAchievementMap.find(action);
  if (it == actionAchievementMap.end()) return;
  // A copy, so the loop survives an observer that causes the index to be rebuilt.
  const std::vector<Achievement*> list = it->second;
  for (Achievement* a : list) {
    if (!a->Active() || a->Claimed()) continue;
    a->AddProgress(static_cast<double>(value));
    a->Notify();
  }
  // The record's own observers are called once after all goals, even if each goal was skipped as
  // inactive or claimed.
  Notify();
  dirty = true;
}

// Searches the claimed achievement's own group, so the result follows the authored order.
std::vector<Achievement*> UserAchievement::GetAchievementsUnlockedBy(const Achievement& achievement) {
  std::vector<Achievement*> out;
  for (Achievement* a : FindByGroup(achievement.GroupId())) {
    const AchievementConfig* config = a->Config();
    if (config && config->unlockById == achievement.Id()) out.push_back(a);
  }
  return out;
}

void UserAchievement::DoClaim(int achievementId) {
  Achievement* achievement = FindById(achievementId);
  // Claimed already: the claim is not offered again, so it never pays twice.
  if (!achievement || !achievement->CanClaim() || achievement->Claimed()) return;
  const AchievementConfig* config = achievement->Config();
  // Marked before any event is raised, so a listener that calls DoClaim again for this id gets
  // nothing.
  achievement->SetClaimed();
  // The same rule as in OnLoad: a claimed achievement stays active unless its configuration hides
  // it.
  achievement->SetActive(!config->hideOnClaimed);
  onAchievementRemoved.Invoke(achievement);
  for (Achievement* next : GetAchievementsUnlockedBy(*achievement)) {
    next->SetActive(true);
    onAchievementAdded.Invoke(next);
  }
  // A copy: the rewards are paid even if a listener reloads the configuration.
  const std::vector<RewardConfig> rewards = config->rewards;
  if (rewardPayer) rewardPayer(rewards);
  dirty = true;
  Notify({std::to_string(achievement->Id())});
}

void UserAchievement::Reflect(strikeline::TypeBuilder<UserAchievement>& t) {
  t.Field("achievements", &UserAchievement::achievements);
}
