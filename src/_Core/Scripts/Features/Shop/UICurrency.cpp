/*
 * Keeps one balance on screen by observing it from OnEnable to OnDisable. A notification leads to
 * UpdateUI, which draws the icon and the current value. The two ShowLastValue methods write only
 * the text, from the previous value, and the next notification replaces it. currency_ is not
 * owned, and the drawing methods do nothing while it is null.
 */
#include "_Core/Scripts/Features/Shop/UICurrency.h"

#include "_Core/Scripts/Features/Shop/RecordAccess.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/core/FieldCodec.h"
#include "framework/util/NumberExt.h"

void UICurrency::OnEnable() {
  UserCurrency* record = UserCurrency::Ins();
  currency_ = record ? record->Get(currencyName) : nullptr;
  if (currency_) currency_->Subscibe(this);
}

void UICurrency::OnDisable() {
  // The balance is looked up again: the one held since OnEnable may be gone (the
  // record loaded anew), and calling it would touch freed memory.
  UserCurrency* record = currency_ && RecordsReachable() ? UserCurrency::Ins() : nullptr;
  // The balance is found by name again, so currencyName must not change while enabled, or the old
  // balance keeps this observer.
  if (::Currency* current = record ? record->Get(currencyName) : nullptr) current->Unsubcribe(this);
  currency_ = nullptr;
}

void UICurrency::OnNotify(IObservable*, const std::vector<std::string>&) { UpdateUI(); }

void UICurrency::UpdateUI() {
  if (!currency_) return;
  if (icon) icon->sprite = currency_->Icon();
  if (valueText) valueText->text = NumberExt::ToShortString(currency_->Value(), digit, 0);
}

void UICurrency::ShowLastValue() {
  if (currency_ && valueText) valueText->text = NumberExt::ToShortString(currency_->LastValue(), digit, 0);
}

void UICurrency::ShowLastValueWithPercent(float percent) {
  if (!currency_ || !valueText) return;
  // percent is a fraction: a last value of 100 and a difference of 50 at 0.5 show 125.
  const double shown = currency_->LastValue() + currency_->DiffFromLastValue() * percent;
  valueText->text = NumberExt::ToShortString(shown, digit, 0);
}

void UICurrency::Reflect(strikeline::TypeBuilder<UICurrency>& t) {
  t.Field("digit", &UICurrency::digit)
      .Field("icon", &UICurrency::icon)
      .Field("valueText", &UICurrency::valueText)
      .Field("currencyName", &UICurrency::currencyName)
      .Field("alignment", &UICurrency::alignment);
}
