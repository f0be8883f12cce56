// The authored achievements ("AchievementSetting.json"), in groups.
#pragma once

#include <string>
#include <vector>

#include "_Core/Scripts/Features/Achievements/Settings/AchievementGroup.h"
#include "framework/core/SingletonScriptObject.h"

class AchievementSetting : public SingletonScriptObject<AchievementSetting> {
  STRIKELINE_TYPE(AchievementSetting)
 public:
  bool showGroup = false;            // nothing reads it
  std::vector<std::string> actions;  // nothing reads it
  std::vector<AchievementGroup> groups;

  // The achievement with that id inside the group with that id, or none.
  AchievementConfig* FindAchievement(int groupId, int achievementId);
  AchievementGroup* FindGroup(int groupId);

  // Rejects what would make the achievements misbehave, naming the entry: ids used
  // twice, an entry whose groupId is not its group's, enumeration values that are
  // no member, a requirement of 0 or less.
  void OnLoaded() override;
  std::vector<const char*> RequiredFields() const override { return {"groups"}; }

  static void Reflect(strikeline::TypeBuilder<AchievementSetting>& t);
};
