/*
 * Writes a reward's icon and amount into the badge, skipping a widget that is not set; a reward
 * without an icon clears the sprite.
 */
#include "_Core/Scripts/Features/Rewards/UIReward.h"

#include "engine/core/FieldCodec.h"
#include "engine/util/Format.h"

void UIReward::SetData(const RewardConfig& reward) {
  if (auto* image = icon.get()) image->sprite = reward.GetIcon();
  if (auto* text = amountText.get()) text->text = strikeline::FormatGeneral(reward.amount);
}

void UIReward::Reflect(strikeline::TypeBuilder<UIReward>& t) {
  t.Field("icon", &UIReward::icon).Field("amountText", &UIReward::amountText);
}
