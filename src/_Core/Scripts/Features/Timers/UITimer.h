// Shows one timer: the time left in the helpers' hour format ("04:59s"), a
// finished label, progress bars and a start button. It checks its timer on every
// tick of the TickTimer on its object (which it needs), so a timer past its end
// stops while shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "_Core/Scripts/Features/Timers/TickTimer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIProgressBar.h"

class Timer;

class UITimer : public strikeline::Behaviour {
  STRIKELINE_TYPE(UITimer)
 public:
  int timerId = -1;
  strikeline::Ref<strikeline::Text> finishedText;
  strikeline::Ref<strikeline::Text> timeText;
  strikeline::Ref<strikeline::Button> startButton;
  strikeline::Ref<UIProgressBar> progressBar;
  strikeline::Ref<UIProgressBar> bufferProgressBar;
  bool inverse = false;
  strikeline::Event<> onStart;  // authored event: a start began a run

  ::Timer* Timer() const { return timer_; }
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool value) { isActive_ = value; }
  // Now is not earlier than the end (true without a timer).
  bool IsFinished() const;
  // Whole seconds to the end, truncated toward zero (negative once passed).
  float RemainingTime() const;

  // Follows `timer` from now on (none: shows nothing new).
  void SetTimer(::Timer* timer);
  void UpdateUI();

  // The rules the widget applies, for callers without a widget (the command line).
  static int64_t SecondsLeft(const ::Timer& timer);
  static bool IsFinished(const ::Timer& timer);
  // Whether the start button takes a press: an expandable timer while its time
  // left plus one duration stays under its cap, another once it has finished.
  static bool CanStart(const ::Timer& timer, bool isActive);
  // What a press of the start button does.
  static void PressStart(::Timer& timer);
  // The time text: "mm:ss" or "hh:mm:ss", then "s".
  static std::string TimeText(int64_t seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<UITimer>& t);

 private:
  void OnTick();
  void OnTimerStart();
  void DetachTimer();

  ::Timer* timer_ = nullptr;
  std::shared_ptr<::Timer> keep_;  // the record's own, when it is shared
  bool isActive_ = true;
  strikeline::ListenerId startListener_ = 0;
  strikeline::ListenerId tickListener_ = 0;
  strikeline::Ref<TickTimer> tickTimer_;
};
