/*
 * Makes the profile's classes known to the engine and connects lower layers to profile data
 * without their depending on it. RegisterProfileTypes first registers the reflected types, then
 * the saved record kinds, and last hands over three plain functions. Those functions look up their
 * singleton when called, so registration itself needs no handler, user record or constants to
 * exist yet.
 */
#include "_Core/Scripts/ProfileTypes.h"

#include "_Core/Scripts/Features/Achievements/AchievementGroupItem.h"
#include "_Core/Scripts/Features/Achievements/AchievementHandler.h"
#include "_Core/Scripts/Features/Achievements/AchievementsView.h"
#include "_Core/Scripts/Features/Achievements/GameActionPeformer.h"
#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "_Core/Scripts/Features/Achievements/UIAchievement.h"
#include "_Core/Scripts/Features/Achievements/UIAchievementGroupTab.h"
#include "_Core/Scripts/Features/Achievements/UIAchievementItem.h"
#include "_Core/Scripts/Features/ConstantDefine.h"
#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/Features/Rewards/RewardHandler.h"
#include "_Core/Scripts/Features/Rewards/UIReward.h"
#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"
#include "_Core/Scripts/Features/Timers/TickTimer.h"
#include "_Core/Scripts/Features/Timers/TimerListener.h"
#include "_Core/Scripts/Features/Timers/UITimer.h"
#include "_Core/Scripts/UserData/BasicUserData.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileRecords.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserInventory.h"
#include "_Core/Scripts/UserData/UserTimer.h"
#include "framework/audio/MusicController.h"
#include "framework/util/FPSDisplay.h"
#include "gameplay/UserSaveData.h"

namespace {
// The profile's pieces that layers below it reach through a setter.
void PayRewards(const std::vector<RewardConfig>& rewards) {
  // Does nothing when there is no reward handler at the time of the call.
  if (RewardHandler* handler = RewardHandler::Ins()) handler->Apply(rewards);
}
MusicController::Switches SoundSwitches() {
  BasicUserData* user = BasicUserData::Ins();
  // Without a user record the caller gets an empty Switches value in place of pointers into the
  // record.
  if (!user) return {};
  // These are addresses of the live fields, not copies: a write through them changes the record
  // itself. The dirty flag goes along because a changed switch reaches the disk only when the
  // record is next written. The pointers must not be used after the record is gone.
  return {&user->musicOn, &user->soundOn, &user->dirty};
}
bool CheatsOn() {
  ConstantDefine* constants = ConstantDefine::Ins();
  // Missing constants count as cheats off.
  return constants && constants->cheatEnabled;
}
}  // namespace

void RegisterProfileTypes() {
  strikeline::RegisterType<LocalData>();
  strikeline::RegisterType<ConstantDefine>();
  strikeline::RegisterType<CurrencySetting>();
  strikeline::RegisterType<ItemSetting>();
  strikeline::RegisterType<TimerSetting>();
  strikeline::RegisterType<RewardHandler>();
  strikeline::RegisterType<TickTimer>();
  strikeline::RegisterType<TimerListener>();
  strikeline::RegisterType<AchievementSetting>();
  strikeline::RegisterType<AchievementHandler>();
  strikeline::RegisterType<GameActionPeformer>();
  strikeline::RegisterType<UIReward>();
  strikeline::RegisterType<UIAchievement>();
  strikeline::RegisterType<UIAchievementItem>();
  strikeline::RegisterType<AchievementGroupItem>();
  strikeline::RegisterType<UITimer>();
  strikeline::RegisterType<UIAchievementGroupTab>();
  strikeline::RegisterType<AchievementsView>();

  // Record kinds go into a list of their own, apart from the type registrations above; a new kind
  // of saved record needs its line here for the profile tools to know it.
  ProfileRecords::Add<BasicUserData>();
  ProfileRecords::Add<UserCurrency>();
  ProfileRecords::Add<UserInventory>();
  ProfileRecords::Add<UserSaveData>();
  ProfileRecords::Add<UserTimer>();
  ProfileRecords::Add<UserAchievement>();

  UserAchievement::SetRewardPayer(&PayRewards);
  MusicController::SetSwitchesSource(&SoundSwitches);
  FPSDisplay::SetCheatsSwitch(&CheatsOn);
}
