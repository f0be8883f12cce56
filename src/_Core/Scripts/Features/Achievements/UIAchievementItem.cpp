/*
 * Binds one achievement to its widgets and passes claims on to the player's record. SetData stores
 * the pointer, rebuilds the badges and subscribes to the record under the achievement's id as
 * text. It does not fill the texts, bar and button itself: UpdateUI does, and OnNotify calls it.
 * The item holds a plain pointer to the achievement, which therefore has to outlive its use here.
 */
#include "_Core/Scripts/Features/Achievements/UIAchievementItem.h"

#include <algorithm>
#include <string>

#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "_Core/Scripts/Features/Rewards/UIReward.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "framework/util/ObjectExtension.h"

bool UIAchievementItem::CanClaim() const { return achievement_ && achievement_->CanClaim(); }
bool UIAchievementItem::Claimed() const { return achievement_ && achievement_->Claimed(); }

void UIAchievementItem::Awake() {
  if (auto* b = claimButton.get()) {
    // The handler goes through a Ref tested at click time; a bare this would dangle if the button
    // outlived the item.
    strikeline::Ref<UIAchievementItem> self(this);
    b->onClick += [self] {
      if (self) self->ClaimReward();
    };
  }
}

void UIAchievementItem::OnDestroy() {
  // At quit the records may be gone already; a record never calls an observer that is gone.
  if (strikeline::Runtime::Current().quitting()) return;
  if (UserAchievement* record = UserAchievement::Ins()) record->Unsubcribe(this);
}

void UIAchievementItem::SetData(::Achievement* achievement) {
  achievement_ = achievement;
  // Comes before the null check so that passing null also takes away the badges of the previous
  // achievement.
  InitRewards();
  if (!achievement_) return;
  // The scope is the id as text, so this item is told about its own achievement and not about the
  // others.
  if (UserAchievement* record = UserAchievement::Ins()) record->Subcribe(this, {std::to_string(achievement_->Id())});
}

void UIAchievementItem::ClaimReward() {
  if (!achievement_) return;
  if (UserAchievement* record = UserAchievement::Ins()) record->DoClaim(achievement_->Id());
  if (OnClaim) OnClaim(achievement_);
}

void UIAchievementItem::InitRewards() {
  if (!rewardTemplate) return;
  // Without a rewardContainer the badges go under the item itself. The children of whichever is
  // chosen are removed first, so it should hold nothing but badges.
  strikeline::Transform* container = rewardContainer ? rewardContainer.get() : &transform();
  ObjectExtension::RemoveAllChildren(*container);
  const AchievementConfig* config = achievement_ ? achievement_->Config() : nullptr;
  if (!config) return;
  for (const RewardConfig& reward : config->rewards) {
    strikeline::GameObject* badge = strikeline::Instantiate(*rewardTemplate, container);
    // Activated explicitly, so the template itself may be kept inactive.
    badge->SetActive(true);
    if (auto* ui = badge->GetComponent<UIReward>()) ui->SetData(reward);
  }
}

void UIAchievementItem::OnNotify(IObservable*, const std::vector<std::string>&) { UpdateUI(); }

void UIAchievementItem::UpdateUI() {
  if (!achievement_) return;
  const AchievementConfig* config = achievement_->Config();
  const bool canClaim = achievement_->CanClaim();
  const bool claimed = achievement_->Claimed();
  if (auto* text = nameText.get()) text->text = config ? config->name : "";
  if (auto* bar = progressBar.get()) {
    bar->SetPercent(std::clamp(achievement_->ProgressPercent(), 0.0f, 1.0f));
    // Set on every redraw, so a bar hidden while the reward was claimable comes back when that no
    // longer holds.
    bar->gameObject().SetActive(!(hideProgressOnDone && canClaim));
  }
  // Progress is capped at the requirement: 12 out of 10 reads "10/10".
  if (auto* text = progressText.get())
    text->text = strikeline::FormatGeneral(std::min(achievement_->Progress(), achievement_->Require())) + "/" +
                 strikeline::FormatGeneral(achievement_->Require());
  if (auto* text = claimedText.get(); text && claimed) text->text = "Claimed";
  if (auto* button = claimButton.get()) {
    // Clickable and visible are separate: alwayShowButton keeps the button in view while there is
    // nothing to claim, but it then takes no clicks.
    button->interactable = canClaim && !claimed;
    button->gameObject().SetActive(alwayShowButton || canClaim);
  }
}

void UIAchievementItem::Reflect(strikeline::TypeBuilder<UIAchievementItem>& t) {
  t.Field("nameText", &UIAchievementItem::nameText)
      .Field("progressText", &UIAchievementItem::progressText)
      .Field("claimedText", &UIAchievementItem::claimedText)
      .Field("progressBar", &UIAchievementItem::progressBar)
      .Field("claimButton", &UIAchievementItem::claimButton)
      .Field("rewardContainer", &UIAchievementItem::rewardContainer)
      .Field("rewardTemplate", &UIAchievementItem::rewardTemplate)
      .Field("alwayShowButton", &UIAchievementItem::alwayShowButton)
      .Field("hideProgressOnDone", &UIAchievementItem::hideProgressOnDone);
}
