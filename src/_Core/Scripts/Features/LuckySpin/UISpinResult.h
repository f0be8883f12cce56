// The line under a wheel that says what its last spin paid ("YOU WON 150
// CASH"), the premium multiplier included: hidden while a spin turns, shown
// as it is paid, gone after `showSeconds` of real time or when the wheel is
// shown again.
#pragma once

#include <string>

#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class UISpinResult : public strikeline::Behaviour {
  STRIKELINE_TYPE(UISpinResult)
 public:
  strikeline::Ref<UISpinController> spinController;
  strikeline::Ref<strikeline::GameObject> pill;  // shown with the line
  strikeline::Ref<strikeline::Text> text;
  float showSeconds = 4;

  // "YOU WON 450 CASH": the segment's amount times the spin's multiplier, its unit in capitals.
  static std::string ResultText(double amount, float multiply, const std::string& unit);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<UISpinResult>& t);

 private:
  void Show(bool on);
  void OnPaid();

  strikeline::ListenerId startId_ = 0, stopId_ = 0;
  strikeline::TweenPtr hide_;
};
