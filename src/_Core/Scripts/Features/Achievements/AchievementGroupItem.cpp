/*
 * Ties a group button to the group given by SetData; the id is looked up at click time, so SetData
 * may come before or after Awake, or be repeated.
 */
#include "_Core/Scripts/Features/Achievements/AchievementGroupItem.h"

#include "engine/core/FieldCodec.h"

void AchievementGroupItem::Awake() {
  if (auto* b = controller.get()) {
    strikeline::Ref<AchievementGroupItem> self(this);
    b->onClick += [self] {
      if (!self || self->groupId == -1) return;
      // Copied first, so OnSelect and then OnEvent get the same id even if OnSelect changes
      // groupId.
      const int id = self->groupId;
      if (self->OnSelect) self->OnSelect(id);
      self->OnEvent.Invoke(id);
    };
  }
}

void AchievementGroupItem::SetData(const AchievementGroup& group) {
  groupId = group.id;
  if (auto* text = nameText.get()) text->text = group.name;
}

void AchievementGroupItem::Reflect(strikeline::TypeBuilder<AchievementGroupItem>& t) {
  t.Field("nameText", &AchievementGroupItem::nameText)
      .Field("bonusText", &AchievementGroupItem::bonusText)
      .Field("controller", &AchievementGroupItem::controller);
}
