/*
 * Turns the untyped content of a tab into a group id and has the held list rebuild its entries for
 * that group.
 */
#include "_Core/Scripts/Features/Achievements/UIAchievementGroupTab.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

void UIAchievementGroupTab::SetContent(const std::any& content) {
  // The pointer form of any_cast gives null for another type instead of throwing, so wrong content
  // leaves the list as it was.
  const int* groupId = std::any_cast<int>(&content);
  if (!groupId) {
    strikeline::Log::Error("UIAchievementGroupTab: the content is not a group id");
    return;
  }
  if (auto* l = list.get()) {
    l->groupId = *groupId;
    l->Build();
  }
}

void UIAchievementGroupTab::Reflect(strikeline::TypeBuilder<UIAchievementGroupTab>& t) {
  t.Field("list", &UIAchievementGroupTab::list);
}
