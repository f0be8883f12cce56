// The achievements screen ("Achievements"): one tab per authored group, each a
// list of the group's achievements with progress, rewards and a claim button.
// Lists are made again every time the screen is shown, so claimed entries that
// stay listed come back marked "Claimed".
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UITab.h"
#include "framework/ui/View.h"

class AchievementsView : public View {
  STRIKELINE_TYPE(AchievementsView)
 public:
  strikeline::Ref<UITab> tab;
  strikeline::Ref<strikeline::Button> backBtn;

  void OnWillShow(const Params& params) override;
  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<AchievementsView>& t);

 private:
  void BuildTabs();
  bool built_ = false;
};
