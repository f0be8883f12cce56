/*
 * Draws one wheel segment. Its configuration is looked up through the controller on each draw and
 * not kept, so a redraw picks up the current entry. Enabling the segment registers it with the
 * controller and draws it; SetMultiplyValue stores the new multiplier and draws again.
 */
#include "_Core/Scripts/Features/LuckySpin/UISpinItem.h"

#include <string>

#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/util/Format.h"

const SpinItemConfig* UISpinItem::Config() const {
  const SpinConfig* wheel = spinController ? spinController->Config() : nullptr;
  return wheel ? wheel->Find(spinItemId) : nullptr;
}

std::string UISpinItem::AmountText(double amount, float multiply) {
  // The product is rounded, not the reward: 400 at 3 gives 1200 and reads "1,200", and 12.5 at 1
  // reads "12".
  return strikeline::WithThousands(std::to_string(strikeline::Mathf::RoundToInt(amount * multiply)));
}

void UISpinItem::UpdateUI() {
  // -1 is the unassigned id. Such a segment keeps whatever its widgets already show.
  if (spinItemId == -1 || !spinController) return;
  const SpinItemConfig* config = Config();
  if (!config) return;
  if (amountText) amountText->text = AmountText(config->reward.amount, multiply_);
  if (unitText) unitText->text = config->unitName;
  if (icon) icon->sprite = config->icon.get();
}

void UISpinItem::SetMultiplyValue(float value) {
  multiply_ = value;
  UpdateUI();
}

void UISpinItem::OnEnable() {
  if (!spinController) return;
  spinController->AddSpinItem(this);
  UpdateUI();
}

void UISpinItem::Reflect(strikeline::TypeBuilder<UISpinItem>& t) {
  t.Field("spinController", &UISpinItem::spinController)
      .Field("amountText", &UISpinItem::amountText)
      .Field("unitText", &UISpinItem::unitText)
      .Field("icon", &UISpinItem::icon)
      .Field("spinItemId", &UISpinItem::spinItemId);
}
