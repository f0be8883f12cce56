// The player's state of one authored achievement: what has been counted, whether
// it is offered (active), hidden from the lists, and claimed.
#pragma once

#include "_Core/Scripts/Features/Constants/GameAction.h"
#include "_Core/Scripts/Features/Constants/RequireType.h"
#include "engine/core/Reflection.h"

class AchievementConfig;

class Achievement {
  STRIKELINE_RECORD(Achievement)
 public:
  Achievement() = default;
  // No progress, active, shown, not claimed.
  explicit Achievement(const AchievementConfig& config);

  int Id() const { return id; }
  int GroupId() const { return groupId; }
  double Progress() const { return progress; }
  bool Active() const { return active; }
  bool Hide() const { return hide; }
  bool Claimed() const { return claimed; }

  // AchievementSetting's entry (looked up on every use); none once it is gone.
  AchievementConfig* Config() const;
  // The amount needed; 0 without a configuration.
  double Require() const;
  // Progress has reached the requirement (never without a configuration).
  bool CanClaim() const;
  // Progress / requirement, not clamped.
  float ProgressPercent() const;

  void AddProgress(double value) { progress += value; }
  void UpdateProgress(double value) { progress = progress > value ? progress : value; }
  void SetHide(bool value) { hide = value; }
  void SetActive(bool value) { active = value; }
  void SetClaimed() { claimed = true; }

  bool MatchRequire(RequireType requireType, int requireId) const;
  bool MatchAction(GameAction action) const;
  // Notifies the achievement record under this id as decimal text.
  void Notify() const;

  static void Reflect(strikeline::TypeBuilder<Achievement>& t);

 private:
  int id = 0;
  int groupId = 0;
  double progress = 0;
  bool active = true;
  bool hide = false;
  bool claimed = false;
};
