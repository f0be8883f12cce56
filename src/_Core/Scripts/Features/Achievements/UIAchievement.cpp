/*
 * Keeps a list of achievement entries in step with the achievement record. Build clears the
 * children, makes an entry for each active achievement that is not hidden, and listens for
 * additions and removals, which then change single entries. The handles added_ and removed_ tie
 * the list to the record; OnDestroy gives them back unless the program is quitting.
 */
#include "_Core/Scripts/Features/Achievements/UIAchievement.h"

#include "_Core/Scripts/Features/Achievements/UIAchievementItem.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "framework/util/ObjectExtension.h"

void UIAchievement::Awake() { Build(); }

void UIAchievement::Build() {
  // Build runs again on a living list, so old entries go first or they would show twice.
  ObjectExtension::RemoveAllChildren(*this);
  UserAchievement* record = UserAchievement::Ins();
  if (!record) return;
  const std::vector<Achievement*> list = showAll ? record->FindAllActive() : record->FindActiveByGroup(groupId);
  for (Achievement* a : list)
    if (!a->Hide()) AddEntry(a);
  // Drops the registrations of an earlier Build; otherwise one added achievement would make two
  // entries.
  Unregister();
  // The callbacks hold a Ref instead of this, so a call after the list is gone does nothing.
  strikeline::Ref<UIAchievement> self(this);
  added_ = record->onAchievementAdded.Add([self](Achievement* a) {
    if (self) self->OnAchievementAdded(a);
  });
  removed_ = record->onAchievementRemoved.Add([self](Achievement* a) {
    if (self) self->OnAchievementRemoved(a);
  });
}

void UIAchievement::Unregister() {
  // 0 stands for not registered, which makes a repeated call harmless.
  if (!added_ && !removed_) return;
  if (UserAchievement* record = UserAchievement::Ins()) {
    record->onAchievementAdded.Remove(added_);
    record->onAchievementRemoved.Remove(removed_);
  }
  added_ = removed_ = 0;
}

void UIAchievement::OnDestroy() {
  // At quit the record may be gone; the callbacks check that this list still exists.
  if (!strikeline::Runtime::Current().quitting()) Unregister();
}

void UIAchievement::AddEntry(Achievement* achievement) {
  if (!achievementTemplate) {
    strikeline::Log::Error("UIAchievement: no achievementTemplate to make an entry from");
    return;
  }
  strikeline::GameObject* entry = strikeline::Instantiate(*achievementTemplate, &transform());
  // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
  entry->SetActive(true);
  if (auto* item = entry->GetComponent<UIAchievementItem>()) item->SetData(achievement);
}

void UIAchievement::OnAchievementAdded(Achievement* achievement) {
  // A list of one group ignores the other groups' achievements; with showAll the groupId plays no
  // part.
  if (!achievement || (!showAll && achievement->GroupId() != groupId)) return;
  AddEntry(achievement);
}

void UIAchievement::OnAchievementRemoved(Achievement* achievement) {
  if (!achievement || (!showAll && achievement->GroupId() != groupId)) return;
  for (strikeline::Transform* child : transform().children()) {
    auto* item = child->gameObject().GetComponent<UIAchievementItem>();
    // An entry already due for destruction can still be among the children, so it is passed over
    // to reach the live one.
    if (item && item->Achievement() == achievement && !child->gameObject().destroyRequested()) {
      strikeline::Destroy(&child->gameObject());
      return;
    }
  }
}

void UIAchievement::Reflect(strikeline::TypeBuilder<UIAchievement>& t) {
  t.Field("showAll", &UIAchievement::showAll)
      .Field("groupId", &UIAchievement::groupId)
      .Field("achievementTemplate", &UIAchievement::achievementTemplate);
}
