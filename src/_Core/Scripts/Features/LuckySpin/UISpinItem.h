// One segment of a wheel, placed at its segment's angle under the wheel: the
// reward's amount (times the wheel's premium multiplier while it is open), its
// unit and icon.
#pragma once

#include "_Core/Scripts/Features/LuckySpin/SpinConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UISpinController;

class UISpinItem : public strikeline::Behaviour {
  STRIKELINE_TYPE(UISpinItem)
 public:
  strikeline::Ref<UISpinController> spinController;
  strikeline::Ref<strikeline::Text> amountText;
  strikeline::Ref<strikeline::Text> unitText;
  strikeline::Ref<strikeline::Image> icon;
  int spinItemId = -1;

  float Multiply() const { return multiply_; }
  // The segment's configuration in its wheel's; none without a wheel.
  const SpinItemConfig* Config() const;
  void UpdateUI();
  void SetMultiplyValue(float value);
  // The amount text for a reward amount and multiplier: rounded half to even,
  // with thousands separators.
  static std::string AmountText(double amount, float multiply);

  void OnEnable() override;

  static void Reflect(strikeline::TypeBuilder<UISpinItem>& t);

 private:
  float multiply_ = 1;
};
