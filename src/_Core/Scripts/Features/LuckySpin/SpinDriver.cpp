/*
 * Plays the lucky spin through its real buttons and reports what came of it. Open brings up the
 * dialog and the wheel's tab, Spin presses whichever button is shown and steps the runtime until
 * the wheel rests, and Close dismisses the dialog. Nothing moves unless the runtime is stepped
 * here, so each press is followed by a wait. Refused presses come back as a text in the report,
 * while a missing dialog throws.
 */
#include "_Core/Scripts/Features/LuckySpin/SpinDriver.h"

#include <stdexcept>

#include "_Core/Scripts/Features/LuckySpin/LuckySpinDialog.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinItem.h"
#include "_Core/Scripts/UserData/Timer.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "framework/ui/DialogManager.h"
#include "framework/ui/UITabLabel.h"

using namespace strikeline;

namespace {
constexpr double kSettle = 0.6;  // seconds for the dialog's show animation

double Balance(const std::string& currency) {
  UserCurrency* currencies = UserCurrency::Ins();
  const Currency* balance = currencies ? currencies->Get(currency) : nullptr;
  return balance ? balance->Value() : 0;
}

// A dialog that exists but is hidden counts as none, so Open shows it again and Close leaves it
// alone.
LuckySpinDialog* Shown() {
  DialogManager* dialogs = DialogManager::Ins();
  auto* dialog = dialogs ? dialogs->FindDialog<LuckySpinDialog>("LuckySpin") : nullptr;
  return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
}

bool Shows(const Button* button) { return button && button->gameObject().activeInHierarchy(); }
}  // namespace

UISpinController* SpinDriver::Open(const std::string& wheelName) {
  LuckySpinDialog* dialog = Shown();
  if (!dialog) {
    DialogManager* dialogs = DialogManager::Ins();
    if (!dialogs || !dialogs->Show("LuckySpin")) throw std::runtime_error("the game has no LuckySpin dialog");
    Runtime::Current().StepSeconds(kSettle);
    dialog = Shown();
    if (!dialog) throw std::runtime_error("the LuckySpin dialog did not come up");
  }
  UISpinController* wheel = nullptr;
  // The name matches either the id written as text or the configured name. The loop runs to its
  // end, so the last match wins.
  for (const Ref<UISpinController>& w : dialog->wheels) {
    const SpinConfig* config = w ? w->Config() : nullptr;
    if (config && (std::to_string(config->id) == wheelName || config->name == wheelName)) wheel = w.get();
  }
  if (!wheel) return nullptr;
  // A wheel on an unselected tab is inactive and could not animate or show its buttons. The search
  // includes inactive labels, and the frames stepped after the press let the tab change take
  // effect.
  if (!wheel->isActiveAndEnabled()) {
    // Its tab: the label whose panel holds the wheel.
    for (UITabLabel* label : dialog->gameObject().GetComponentsInChildren<UITabLabel>(true))
      if (label->tabContent && wheel->transform().IsChildOf(&label->tabContent->transform())) {
        if (Button* b = label->Button()) b->Press();
        Runtime::Current().StepFrames(2);
        break;
      }
  }
  // None also comes back when the wheel exists but no tab press could bring it to the front.
  return wheel->isActiveAndEnabled() ? wheel : nullptr;
}

SpinReport SpinDriver::Spin(UISpinController& wheel) {
  SpinReport report;
  const SpinConfig* config = wheel.Config();
  if (!config) {
    report.error = "the wheel has no configuration";
    return report;
  }
  const std::string& currency = config->cost.currency;
  const double before = Balance(currency);
  // The early returns below leave this value in place, so a refused spin reports an unchanged
  // balance.
  report.balanceAfter = before;
  Button* spin = wheel.spinButton.get();
  Button* ad = wheel.adButton.get();
  // UpdateUI shows one of the two buttons at most; during a spin both are hidden and nothing can
  // be pressed.
  Button* press = Shows(spin) ? spin : Shows(ad) ? ad : nullptr;
  if (!press) {
    report.error = "the wheel takes no spin now (no button is shown)";
    return report;
  }
  if (!press->isInteractable()) {
    const bool premium = wheel.PremiumTimer() && wheel.PremiumTimer()->Started();
    const int64_t price = premium ? config->premiumCost.value : config->cost.value;
    report.error = "the spin button is not clickable: the " + currency + " balance " + FormatGeneral(before) +
                   " is below the price " + std::to_string(price);
    return report;
  }
  report.viaAd = press == ad;
  press->Press();
  if (!Runtime::Current().StepUntil([&wheel] { return !wheel.Spinning(); }, kSpinLimit)) {
    report.error = "the spin did not end in " + std::to_string(int(kSpinLimit)) + " s";
    return report;
  }
  Runtime::Current().Step();
  const UISpinItem* chosen = wheel.SelectedItem();
  const SpinItemConfig* item = chosen ? chosen->Config() : nullptr;
  // The flag was fixed at the press. The premium timer cannot be asked here, because the finished
  // spin has just started it again.
  report.premium = wheel.IsPremiumSpin() && !config->watchAd;
  report.charged =
      config->watchAd ? 0 : static_cast<double>(report.premium ? config->premiumCost.value : config->cost.value);
  if (item) {
    report.segment = item->name;
    report.segmentId = item->id;
    // Worked out from the configuration, not from the balance: an amount of 50 with a multiplier
    // of 3 is reported as 150 on a premium spin and 50 otherwise.
    report.paid = item->reward.amount * (report.premium ? config->multiplyValue : 1);
  }
  report.balanceAfter = Balance(currency);
  return report;
}

void SpinDriver::Close() {
  if (LuckySpinDialog* dialog = Shown()) {
    if (dialog->closeButton)
      dialog->closeButton->Press();
    else
      dialog->Hide();
    Runtime::Current().StepSeconds(kSettle);
  }
}
