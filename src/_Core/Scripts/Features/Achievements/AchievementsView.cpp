/*
 * Fills the achievements screen from AchievementSetting. The first show makes one tab per group;
 * later shows keep the tabs and rebuild the lists inside them, so group changes after the first
 * build do not reach the strip.
 */
#include "_Core/Scripts/Features/Achievements/AchievementsView.h"

#include "_Core/Scripts/Features/Achievements/AchievementGroupItem.h"
#include "_Core/Scripts/Features/Achievements/AchievementHandler.h"
#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "_Core/Scripts/Features/Achievements/UIAchievementGroupTab.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

void AchievementsView::Awake() {
  const strikeline::Ref<AchievementsView> self(this);
  View::Awake();
  if (auto* b = backBtn.get())
    b->onClick += [self] {
      if (self) self->GoBack();
    };
}

void AchievementsView::BuildTabs() {
  UITab* strip = tab.get();
  if (!strip || built_) return;
  // Set only once a strip exists, so a show without one tries again next time.
  built_ = true;
  bool first = true;
  for (const AchievementGroup& group : AchievementSetting::Ins()->groups) {
    // The group id travels with the tab as its value, and only the first group's tab is added with
    // true.
    const int index = strip->AddTab(group.name, std::any(group.id), first);
    first = false;
    if (UITabLabel* label = strip->GetTabLabel(index))
      if (auto* item = label->GetComponent<AchievementGroupItem>()) item->SetData(group);
  }
}

void AchievementsView::OnWillShow(const Params& params) {
  View::OnWillShow(params);
  // Called for its effect: Ins makes the handler if there is none, and its Awake starts the
  // tracking.
  AchievementHandler::Ins();  // goals follow the balances while the screen is up
  if (!built_) {
    BuildTabs();
    return;
  }
  UITab* strip = tab.get();
  if (!strip) return;
  // The number of tabs is not asked for; the first index without content ends the loop.
  for (int i = 0;; ++i) {
    UITabContent* content = strip->GetTabContent(i);
    if (!content) break;
    if (auto* panel = dynamic_cast<UIAchievementGroupTab*>(content))
      if (auto* list = panel->list.get()) list->Build();
  }
}

void AchievementsView::Reflect(strikeline::TypeBuilder<AchievementsView>& t) {
  ReflectBase(t);
  t.Field("tab", &AchievementsView::tab).Field("backBtn", &AchievementsView::backBtn);
}
