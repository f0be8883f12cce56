/*
 * Announces what a spin paid by listening to the wheel's start and stop events. A start hides the
 * line; a stop builds the text from the selected segment, shows it and starts a delayed call that
 * hides it again. The listeners are added in Awake and removed in OnDestroy by the ids kept in
 * between.
 */
#include "_Core/Scripts/Features/LuckySpin/UISpinResult.h"

#include "_Core/Scripts/Features/LuckySpin/UISpinItem.h"
#include "engine/core/FieldCodec.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"

using namespace strikeline;

std::string UISpinResult::ResultText(double amount, float multiply, const std::string& unit) {
  const std::string upper = Capitals(unit);
  // 150 at 3 with the unit "cash" gives "YOU WON 450 CASH"; without a unit the separating space is
  // dropped too.
  return "YOU WON " + UISpinItem::AmountText(amount, multiply) + (upper.empty() ? "" : " " + upper);
}

void UISpinResult::Awake() {
  UISpinController* wheel = spinController.get();
  if (!wheel) return;
  // The callbacks hold a Ref and test it on each call, so one that fires after this object is
  // destroyed does nothing.
  Ref<UISpinResult> self(this);
  startId_ = wheel->onStart += [self] {
    if (self) self->Show(false);
  };
  stopId_ = wheel->onStop += [self] {
    if (self) self->OnPaid();
  };
}

void UISpinResult::OnEnable() { Show(false); }

void UISpinResult::OnDestroy() {
  if (UISpinController* wheel = spinController.get()) {
    wheel->onStart -= startId_;
    wheel->onStop -= stopId_;
  }
}

void UISpinResult::Show(bool on) {
  // A hide still pending from an earlier spin is cancelled here, or it could cut the next result
  // short.
  if (hide_) hide_->Kill();
  hide_ = nullptr;
  if (GameObject* p = pill.get()) p->SetActive(on);
  if (Text* t = text.get()) t->gameObject().SetActive(on);
}

void UISpinResult::OnPaid() {
  const UISpinController* wheel = spinController.get();
  const UISpinItem* item = wheel ? wheel->SelectedItem() : nullptr;
  const SpinItemConfig* segment = item ? item->Config() : nullptr;
  const SpinConfig* config = wheel ? wheel->Config() : nullptr;
  if (!segment || !config) return;
  // The payout's rule: the premium multiplier when the spin began inside the window.
  const float multiply = wheel->IsPremiumSpin() ? config->multiplyValue : 1;
  if (Text* t = text.get()) t->text = ResultText(segment->reward.amount, multiply, segment->unitName);
  // Show clears hide_, so it must run before the new delayed call is stored; the other way round
  // it would cancel that call.
  Show(true);
  Ref<UISpinResult> self(this);
  hide_ = Tweens::DelayedCall(
      showSeconds,
      [self] {
        if (self) self->Show(false);
      },
      true);
}

void UISpinResult::Reflect(strikeline::TypeBuilder<UISpinResult>& t) {
  t.Field("spinController", &UISpinResult::spinController)
      .Field("pill", &UISpinResult::pill)
      .Field("text", &UISpinResult::text)
      .Field("showSeconds", &UISpinResult::showSeconds);
}
