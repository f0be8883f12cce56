/*
 * Runs a wheel from the button press to the payout. Spin draws the segment first, then charges the
 * price or asks for an advertisement, and DoSpin turns the wheel or its pointer to an angle
 * computed from that segment, so the animation never decides the result. The tween's completion
 * leads to OnSpinDone, which pays, starts the timers and redraws. The flag spining spans all of
 * this and keeps UpdateUI from touching the buttons in between. OnEnable hooks the wheel to its
 * timers and currency, and OnDisable undoes that and finishes a turning spin.
 */
#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"

#include <algorithm>
#include <cmath>

#include "_Core/Scripts/Features/Currencies/CurrencyConfig.h"
#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinInfo.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinItem.h"
#include "_Core/Scripts/Features/Rewards/RewardHandler.h"
#include "_Core/Scripts/Features/Shop/RecordAccess.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/Timer.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "_Core/Scripts/UserData/UserTimer.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "services/TrackingManager.h"

using namespace strikeline;

namespace {
::Timer* TimerOf(int timerId) {
  // An id of -1 means the wheel has no such timer; for other ids the timer is created on first
  // use.
  if (timerId == -1) return nullptr;
  UserTimer* timers = UserTimer::Ins();
  return timers ? timers->FindOrCreate(timerId) : nullptr;
}

// Whether the timer runs now: one whose end has passed is stopped first, since
// nothing may have looked at it since (a wheel closed over its end).
bool Running(::Timer* timer) {
  if (!timer) return false;
  timer->CheckEnd();
  return timer->Started();
}

float AngleZ(const Transform& t) { return t.eulerAngles().z; }

void SetAngleZ(Transform& t, float angle) {
  const Vector3 e = t.localEulerAngles();
  t.SetLocalEulerAngles(Vector3(e.x, e.y, angle));
}
}  // namespace

// Looked up on every call rather than kept, so callers must handle none, both without settings and
// for an unknown spinId.
SpinConfig* UISpinController::Config() const {
  SpinSetting* setting = SpinSetting::Ins();
  return setting ? setting->Find(spinId) : nullptr;
}

::Timer* UISpinController::FreeTimer() const {
  const SpinConfig* config = Config();
  return config ? TimerOf(config->freeSpinTimer) : nullptr;
}

::Timer* UISpinController::PremiumTimer() const {
  const SpinConfig* config = Config();
  return config ? TimerOf(config->premiumSpinTimer) : nullptr;
}

std::vector<UISpinItem*> UISpinController::SpinItems() const {
  std::vector<UISpinItem*> out;
  for (const Ref<UISpinItem>& item : spinItems)
    if (item) out.push_back(item.get());
  return out;
}

Image* UISpinController::Image() {
  if (!image_) image_ = GetComponent<strikeline::Image>();
  return image_.get();
}

// A segment registered twice would count its weight twice in the draw, so repeats are dropped.
void UISpinController::AddSpinItem(UISpinItem* spinItem) {
  if (!spinItem) return;
  for (const Ref<UISpinItem>& item : spinItems)
    if (item.get() == spinItem) return;
  spinItems.emplace_back(spinItem);
}

// Both buttons lead to the same Spin, which decides by itself between a charged, a free and an
// advertisement spin.
void UISpinController::Awake() {
  const strikeline::Ref<UISpinController> self(this);
  if (spinButton)
    spinButton->onClick += [self] {
      if (self) self->Spin();
    };
  if (adButton)
    adButton->onClick += [self] {
      if (self) self->Spin();
    };
}

// With weights 10, 30, 60 the running sums are 10, 40, 100: r = 9.5 gives the first segment, r =
// 10 the second, r = 40 the third. At r = 100 no sum is greater and the first is returned. A
// segment without configuration weighs 0 and can win only through that last return.
UISpinItem* UISpinController::Pick(const std::vector<UISpinItem*>& sortedByRatio, float r) {
  if (sortedByRatio.empty()) return nullptr;
  int sum = 0;
  for (UISpinItem* item : sortedByRatio) {
    const SpinItemConfig* config = item->Config();
    sum += config ? config->ratio : 0;
    if (r < static_cast<float>(sum)) return item;
  }
  return sortedByRatio.front();
}

UISpinItem* UISpinController::CalculateSelectedItem() {
  std::vector<UISpinItem*> sorted = SpinItems();
  if (sorted.empty()) return nullptr;
  auto ratio = [](const UISpinItem* item) { return item->Config() ? item->Config()->ratio : 0; };
  // The stable sort keeps segments of equal weight in the order they were added, so a given r
  // leads to the same segment each time.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const UISpinItem* a, const UISpinItem* b) { return ratio(a) < ratio(b); });
  int total = 0;
  for (const UISpinItem* item : sorted) total += ratio(item);
  return Pick(sorted, Random::Range(0.0f, static_cast<float>(total)));
}

void UISpinController::ShowButtons(bool spin, bool ad) {
  if (spinButton) spinButton->gameObject().SetActive(spin);
  if (adButton) adButton->gameObject().SetActive(ad);
}

void UISpinController::Spin(UISpinItem* selected) {
  SpinConfig* config = Config();
  if (!config) return;
  if (!selected) selected = CalculateSelectedItem();
  // Checked before anything is charged or hidden, so a wheel without segments costs nothing and
  // stays usable.
  if (!selected) {
    Log::Error("UISpinController: the wheel " + std::to_string(spinId) + " has no segment to spin to");
    return;
  }
  selectedItem_ = selected;
  ShowButtons(false, false);
  // Must be set before the balance notifies below: the notification reaches UpdateUI, which would
  // show the spin button again if the spin were not marked as running.
  spining = true;
  if (!config->watchAd) {
    ::Timer* premium = PremiumTimer();
    // Kept for the whole spin. The window may run out while the wheel turns, and the payout must
    // still follow the price that was taken.
    isPremiumSpin = Running(premium);
    const int64_t amount = isPremiumSpin ? config->premiumCost.value : config->cost.value;
    if (UserCurrency* currencies = UserCurrency::Ins())
      if (Currency* balance = currencies->Get(config->cost.currency)) {
        // Taken now and shown, written with the payout (OnSpinDone): a process
        // killed mid-spin keeps the balance it had rather than losing the price.
        balance->AddValue(-static_cast<double>(amount), false);
        balance->Notify();
        if (auto* tracking = TrackingManager::Ins())
          tracking->sendTrackingCurrencySpent(config->cost.currency, static_cast<float>(amount), "LuckySpin",
                                              config->name);
      }
    DoSpin();
    return;
  }
  ::Timer* free = FreeTimer();
  // The first spin after the cool-down is free and falls through to DoSpin; while the timer runs,
  // the host is asked instead. Without a host callback or a free timer the wheel spins at once.
  if (onRequestAd && free) {
    watchAdSpin = Running(free);
    if (watchAdSpin) {
      // From here until the host runs the action, spining is true but spinTween is still null,
      // which is how CancelAdSpin tells a waiting spin from a turning one.
      Ref<UISpinController> self(this);
      onRequestAd([self] {
        if (self) self->DoSpin();
      });
      return;
    }
  }
  DoSpin();
}

void UISpinController::CancelAdSpin() {
  if (!spining || spinTween) return;  // only a spin still waiting for its advertisement
  // Cleared before UpdateUI, which does nothing while a spin is marked as running.
  spining = false;
  watchAdSpin = false;
  selectedItem_ = nullptr;
  UpdateUI();
}

void UISpinController::DoSpin() {
  if (spinSfx) spinSfx->Play();
  if (spinCursor)
    CursorSpin();
  else
    SelfSpin();
}

// Turns the segment back to angle 0, less the padding. For a wheel at 20, a segment at 80, padding
// 5 and 10 rounds the target is 20 - 85 - 3600 = -3665; the wheel turns by -3685, which takes the
// segment from 80 to -3605, the same as -5.
float UISpinController::SelfSpinTarget(float wheelAngle, float segmentAngle, float padding, float rounds) {
  return wheelAngle - (segmentAngle + padding) - 360 * rounds;
}

float UISpinController::CursorSpinTarget(float cursorAngle, float segmentAngle, float padding, float rounds) {
  // Clockwise (decreasing) from where the pointer is to the segment, then the full turns.
  const float rest = std::fmod(segmentAngle + padding, 360.0f);
  // With the pointer at 30, a segment at 90 and padding 10, rest is 100 and the difference -70.
  // Since fmod keeps the sign, 360 is added to get 290 degrees clockwise; after 10 rounds the
  // target is 30 - 290 - 3600 = -3860, the same direction as 100.
  float delta = std::fmod(cursorAngle - rest, 360.0f);
  if (delta < 0) delta += 360;
  return cursorAngle - delta - 360 * rounds;
}

void UISpinController::Animate(Transform& turned, float target) {
  const float from = AngleZ(turned);
  // The duration follows from the distance: 3685 degrees at 750 per second take about 4.9 s. A
  // speed of 0 or less gives no duration instead of a division by zero.
  const float duration = angleSpeed > 0 ? std::fabs(target - from) / angleSpeed : 0;
  onStart();
  Ref<Transform> wheel(&turned);
  Ref<UISpinController> self(this);
  // The tween carries the raw angle, well below -360, so the full turns are really played; an
  // angle brought into one turn would lose them. The completion callback is the one way from the
  // animation to the payout.
  spinTween = Tweens::Float(from, target, duration,
                            [wheel](float angle) {
                              if (wheel) SetAngleZ(*wheel, angle);
                            })
                  ->SetEase(Ease::InOutExpo)
                  ->SetUpdate(true)
                  ->SetTarget(this)
                  ->OnComplete([self] {
                    if (self) self->OnSpinDone(self->SelectedItem());
                  });
}

void UISpinController::SelfSpin() {
  const float a = selectedItem_ ? AngleZ(selectedItem_->transform()) : 0;
  // A random offset keeps the wheel from stopping dead on the centre line. It must stay under half
  // a segment's width to rest on the drawn one: the default 15 fits eight equal segments of 45
  // degrees, whose half is 22.5.
  jitter_ = Random::Range(-anglePadding, anglePadding);
  Animate(transform(), SelfSpinTarget(AngleZ(transform()), a, jitter_, round));
}

void UISpinController::CursorSpin() {
  // Without a pointer image the wheel itself turns, so the spin still reaches its payout.
  if (!cursor) {
    SelfSpin();
    return;
  }
  const float a = selectedItem_ ? AngleZ(selectedItem_->transform()) : 0;
  jitter_ = Random::Range(-anglePadding, anglePadding);
  Animate(cursor->transform(), CursorSpinTarget(AngleZ(cursor->transform()), a, jitter_, round));
}

// Settles the spin in a fixed order: the state is cleared, the reward paid and saved, listeners
// told, timers started and the display redrawn. Without a configuration or segment nothing is
// paid, but the cleanup still runs, so the wheel does not stay locked.
void UISpinController::OnSpinDone(UISpinItem* spinItem) {
  const bool premium = isPremiumSpin;
  spining = false;
  spinTween = nullptr;
  SpinConfig* config = Config();
  const SpinItemConfig* item = spinItem ? spinItem->Config() : nullptr;
  if (config && item) {
    RewardConfig reward = item->reward;
    if (premium) {
      // The multiplier is applied to a clone, to keep it out of the segment's configured reward,
      // which later spins read again.
      reward = item->reward.Clone();
      reward.Multiply(config->multiplyValue);
    }
    if (RewardHandler* rewards = RewardHandler::Ins()) rewards->Apply({reward});
    // The price taken at the press, in the same write as a currency payout (a
    // record that holds it already is not written again).
    if (!config->watchAd)
      if (UserCurrency* currencies = UserCurrency::Ins()) LocalData::Save(currencies);
    // Only currency rewards are tracked, with the amount after the multiplier.
    if (const CurrencyConfig* currency = reward.type == RewardType::Currency ? reward.CurrencyConfig() : nullptr)
      if (auto* tracking = TrackingManager::Ins())
        tracking->sendTrackingCurrencyEarn(currency->name, static_cast<float>(reward.amount), "LuckySpin",
                                           config->name);
  }
  if (spinSfx) spinSfx->Stop();
  if (onEnded) onEnded(spinItem);
  onStop();
  if (config && item && config->IsBiggestReward(item->id) && bigWinSfx) bigWinSfx->Play();
  // Just the free spin starts the cool-down. A spin paid for with an advertisement happens inside
  // a running cool-down and must not prolong it.
  if (config && config->watchAd && !watchAdSpin)
    if (::Timer* free = FreeTimer()) free->Start();
  // Started after the reward was worked out, so a spin never multiplies its own payout; it opens
  // the window for the next one.
  if (::Timer* premiumTimer = PremiumTimer()) premiumTimer->Start();
  UpdateUI();
  Log::Info("Selectd item: " + (item ? item->name : std::string()));
}

void UISpinController::UpdateUI() {
  SpinConfig* config = Config();
  // A running spin keeps its buttons hidden; OnSpinDone calls this again once the flag is cleared.
  if (spining || !config) return;
  if (price) price->UpdateUI();
  if (config->watchAd) {
    ::Timer* free = FreeTimer();
    // The free button and the advertisement button take turns: the first while no cool-down runs,
    // the second during it. Without a free timer the free button stays.
    const bool cooling = Running(free);
    ShowButtons(!cooling, cooling);
    return;
  }
  // Background, pointer, segment amounts, odds tables and price switch together, so that what is
  // shown matches what the next spin charges and pays.
  if (::Timer* premium = PremiumTimer()) {
    const bool p = Running(premium);
    if (strikeline::Image* wheel = Image())
      wheel->sprite = p ? premiumBackgroundSprite.get() : normalBackgroundSprite.get();
    if (cursor) cursor->sprite = p ? premiumCursorSprite.get() : normalCursorSprite.get();
    for (UISpinItem* item : SpinItems()) item->SetMultiplyValue(p ? config->multiplyValue : 1);
    // The wheel's odds tables show the amounts the wheel shows.
    for (UISpinInfoContainer* odds : FindObjectsOfType<UISpinInfoContainer>())
      if (odds->spinId == spinId) odds->SetMultiplyValue(p ? config->multiplyValue : 1);
    if (price) price->SetPrice(p ? config->premiumCost : config->cost);
  }
  if (spinButton) {
    // Comes after the price was switched above, since affordability is judged on the price now
    // shown. A wheel without a price widget can always be pressed.
    spinButton->interactable = price ? price->UserCanBuy() : true;
    spinButton->gameObject().SetActive(true);
  }
  if (adButton) adButton->gameObject().SetActive(false);
}

void UISpinController::OnNotify(IObservable*, const std::vector<std::string>&) { UpdateUI(); }

// The end of either timer changes the display: the free spin returns, or the premium look and
// price go.
void UISpinController::OnTimerEnded() { UpdateUI(); }

UISpinItem* UISpinController::FindSpinItem(const SpinItemConfig& itemConfig) {
  for (UISpinItem* item : SpinItems())
    if (item->Config() && item->Config()->name == itemConfig.name) return item;
  return nullptr;
}

void UISpinController::OnEnable() {
  SpinConfig* config = Config();
  if (!config) return;
  if (price) {
    price->SetPrice(config->cost);
    price->gameObject().SetActive(!config->watchAd);
  }
  timerHooks_.clear();
  // Each timer is paired with its countdown widget. A timer without a widget is still hooked,
  // because its end must refresh the buttons.
  const std::pair<::Timer*, UITimer*> timers[] = {{FreeTimer(), uiFreeTimer.get()},
                                                  {PremiumTimer(), uiPremiumTimer.get()}};
  for (auto [timer, widget] : timers) {
    if (!timer) continue;
    if (widget) widget->SetTimer(timer);
    timerHooks_.push_back({timer, timer->OnEnded += [this] { OnTimerEnded(); }});
  }
  if (UserCurrency* currencies = UserCurrency::Ins()) {
    // Subscribes to the price's currency alone, as that balance decides whether the button can be
    // pressed.
    currencies->Subcribe(this, {config->cost.currency});
    subscribed_ = true;
  }
}

// The order matters: the currency is let go first, so that the payout of a cut-short spin does not
// notify a closing wheel, and the timer hooks go last.
void UISpinController::OnDisable() {
  if (subscribed_ && RecordsReachable())
    if (UserCurrency* currencies = UserCurrency::Ins()) currencies->Unsubcribe(this);
  subscribed_ = false;
  // A spin cut short by closing the wheel is finished at once: it was paid
  // for, so it comes to rest and pays its segment now.
  // At quit the records are gone: the spin then ends unpaid.
  if (spinTween && spinTween->isActive()) spinTween->Kill(RecordsReachable());
  // The hooks hold a bare pointer to this wheel, so they must be removed before it can go away.
  // Without reachable records the timer pointers are not touched and the list is just emptied.
  if (RecordsReachable())
    for (const TimerHook& hook : timerHooks_) hook.timer->OnEnded -= hook.id;
  timerHooks_.clear();
}

// The segments are not among these fields; they join at run time through AddSpinItem.
void UISpinController::Reflect(strikeline::TypeBuilder<UISpinController>& t) {
  t.Field("spinId", &UISpinController::spinId)
      .Field("angleSpeed", &UISpinController::angleSpeed)
      .Field("round", &UISpinController::round)
      .Field("spinCursor", &UISpinController::spinCursor)
      .Field("anglePadding", &UISpinController::anglePadding)
      .Field("spinSfx", &UISpinController::spinSfx)
      .Field("bigWinSfx", &UISpinController::bigWinSfx)
      .Field("price", &UISpinController::price)
      .Field("spinButton", &UISpinController::spinButton)
      .Field("adButton", &UISpinController::adButton)
      .Field("uiFreeTimer", &UISpinController::uiFreeTimer)
      .Field("uiPremiumTimer", &UISpinController::uiPremiumTimer)
      .Field("cursor", &UISpinController::cursor)
      .Field("normalCursorSprite", &UISpinController::normalCursorSprite)
      .Field("normalBackgroundSprite", &UISpinController::normalBackgroundSprite)
      .Field("premiumCursorSprite", &UISpinController::premiumCursorSprite)
      .Field("premiumBackgroundSprite", &UISpinController::premiumBackgroundSprite);
}
