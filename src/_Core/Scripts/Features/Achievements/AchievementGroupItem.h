// A group button: shows the group's name; a click selects the group (nothing
// before it has been given a group).
#pragma once

#include <functional>

#include "_Core/Scripts/Features/Achievements/Settings/AchievementGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class AchievementGroupItem : public strikeline::Behaviour {
  STRIKELINE_TYPE(AchievementGroupItem)
 public:
  strikeline::Ref<strikeline::Text> nameText;
  strikeline::Ref<strikeline::Text> bonusText;  // not read
  strikeline::Ref<strikeline::Button> controller;
  strikeline::Event<int> OnEvent;  // the authored group event

  int groupId = -1;
  std::function<void(int)> OnSelect;

  void SetData(const AchievementGroup& group);

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<AchievementGroupItem>& t);
};
