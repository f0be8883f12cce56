// The panel of one achievement group in the achievements screen's tab strip: its
// content is the group's id, handed to the list it holds.
#pragma once

#include "_Core/Scripts/Features/Achievements/UIAchievement.h"
#include "engine/core/Ref.h"
#include "framework/ui/UITabContent.h"

class UIAchievementGroupTab : public UITabContent {
  STRIKELINE_TYPE(UIAchievementGroupTab)
 public:
  strikeline::Ref<UIAchievement> list;

  int GroupId() const { return list ? list->groupId : -1; }
  // `content` is the group id (int).
  void SetContent(const std::any& content) override;

  static void Reflect(strikeline::TypeBuilder<UIAchievementGroupTab>& t);
};
