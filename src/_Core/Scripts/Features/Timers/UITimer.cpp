/*
 * Drives a countdown display and its start button from a timer record. Each tick first lets the
 * timer end if it is due and then redraws, while a start raised by the timer reaches the widget
 * through a separate listener. The tick listener lives from enable to disable, the start listener
 * until another timer is set or the widget is destroyed. The static rules work on a timer alone,
 * so the button and callers without a widget decide alike.
 */
#include "_Core/Scripts/Features/Timers/UITimer.h"

#include <cmath>

#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"
#include "_Core/Scripts/UserData/UserTimer.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "framework/util/Helper.h"

int64_t UITimer::SecondsLeft(const ::Timer& timer) {
  return (timer.EndTime() - ::Timer::Now()) / ::Timer::TicksPerSecond;  // truncated toward zero
}

// Compares ticks, not whole seconds: with half a second left SecondsLeft is already 0, but the
// timer is not finished.
bool UITimer::IsFinished(const ::Timer& timer) { return ::Timer::Now() >= timer.EndTime(); }

bool UITimer::CanStart(const ::Timer& timer, bool isActive) {
  const TimerConfig* config = timer.Config();
  if (!isActive || !config) return false;
  if (config->expandable) {
    const int64_t rem = std::max<int64_t>(SecondsLeft(timer), 0);
    // The comparison is strict: with a duration of 60 and a cap of 300, 239 seconds left allow a
    // press (299), 240 do not (300). The clamp above keeps a long-past end from counting as
    // negative time left.
    return rem + config->duration < config->maxDuration;
  }
  return IsFinished(timer);
}

void UITimer::PressStart(::Timer& timer) {
  // At its very end a timer is finished for the button (now >= end) but still
  // started for the timer (which ends once now > end), and a started timer is
  // not restarted: end it first, so the press starts it.
  if (timer.Started() && IsFinished(timer) && !(timer.Config() && timer.Config()->expandable)) timer.Stop();
  timer.Start();
}

std::string UITimer::TimeText(int64_t seconds) { return Helper::ToHourFormat(seconds) + "s"; }

bool UITimer::IsFinished() const { return !timer_ || IsFinished(*timer_); }

float UITimer::RemainingTime() const { return timer_ ? static_cast<float>(SecondsLeft(*timer_)) : 0.0f; }

void UITimer::Awake() {
  tickTimer_ = GetComponent<TickTimer>();
  if (auto* b = startButton.get()) {
    strikeline::Ref<UITimer> self(this);
    b->onClick += [self] {
      if (!self || !self->timer_) return;
      // Starting can run OnStart listeners that destroy this widget, which is why `self` is tested
      // again before the redraw.
      PressStart(*self->timer_);
      // An extension raises no start: redraw now, so a second press cannot pass the cap before the next tick.
      if (self) self->UpdateUI();
    };
  }
  if (timerId != -1)
    if (UserTimer* record = UserTimer::Ins()) SetTimer(record->FindOrCreate(timerId));
}

void UITimer::DetachTimer() {
  if (timer_ && startListener_) timer_->OnStart.Remove(startListener_);
  startListener_ = 0;
}

void UITimer::SetTimer(::Timer* timer) {
  DetachTimer();
  if (!timer) return;
  timer_ = timer;
  // Shares ownership when the timer is held by a shared_ptr, so `timer_` stays valid if the record
  // lets go of it; otherwise the lock yields null and the record must outlive the widget's use.
  keep_ = timer->weak_from_this().lock();
  strikeline::Ref<UITimer> self(this);
  startListener_ = timer_->OnStart.Add([self] {
    if (self) self->OnTimerStart();
  });
}

void UITimer::OnEnable() {
  // Looks again in case the TickTimer was added after Awake; without one the widget gets no ticks.
  if (!tickTimer_) tickTimer_ = GetComponent<TickTimer>();
  if (auto* ticks = tickTimer_.get()) {
    strikeline::Ref<UITimer> self(this);
    tickListener_ = ticks->onTick.Add([self] {
      if (self) self->OnTick();
    });
  }
}

void UITimer::OnDisable() {
  if (auto* ticks = tickTimer_.get(); ticks && tickListener_) ticks->onTick.Remove(tickListener_);
  tickListener_ = 0;
}

void UITimer::OnDestroy() { DetachTimer(); }

void UITimer::OnTick() {
  if (!timer_) return;
  timer_->CheckEnd();
  UpdateUI();
}

void UITimer::OnTimerStart() {
  onStart.Invoke();
  UpdateUI();
}

void UITimer::UpdateUI() {
  if (!timer_) return;
  const TimerConfig* config = timer_->Config();
  if (!config) return;
  const int64_t remaining = SecondsLeft(*timer_);
  const double rem = static_cast<double>(std::max<int64_t>(remaining, 0));
  const double d = static_cast<double>(config->duration);
  const double max = config->expandable ? static_cast<double>(config->maxDuration) : d;
  const bool finished = IsFinished();
  if (auto* text = timeText.get()) {
    // A negative remainder needs no clamp here, since the text is hidden once the timer has
    // finished.
    text->text = TimeText(remaining);
    text->gameObject().SetActive(!finished);
  }
  if (auto* text = finishedText.get()) text->gameObject().SetActive(finished);
  if (auto* button = startButton.get()) button->interactable = CanStart(*timer_, isActive_);
  // A cap of 0 would divide by nothing: such a bar shows empty.
  if (auto* bar = progressBar.get())
    bar->SetPercent(max > 0 ? static_cast<float>((inverse ? rem : d - rem) / max) : 0.0f);
  // Previews the bar after one more start: 90 seconds left, a duration of 60 and a cap of 300 give
  // 0.5. A timer that is not expandable has max equal to d, so its buffer bar is left untouched.
  if (auto* bar = bufferProgressBar.get(); bar && d < max) bar->SetPercent(static_cast<float>((rem + d) / max));
}

void UITimer::Reflect(strikeline::TypeBuilder<UITimer>& t) {
  t.Field("timerId", &UITimer::timerId)
      .Field("finishedText", &UITimer::finishedText)
      .Field("timeText", &UITimer::timeText)
      .Field("startButton", &UITimer::startButton)
      .Field("progressBar", &UITimer::progressBar)
      .Field("bufferProgressBar", &UITimer::bufferProgressBar)
      .Field("inverse", &UITimer::inverse);
}
