// A wheel of fortune on screen. A spin draws a segment by the segments' weights,
// charges the wheel's price (or, on an advertisement wheel, is free once per
// cool-down and otherwise asks the host for an advertisement), turns the wheel
// (or its pointer) in real time so that it rests on the drawn segment, then pays
// the segment's reward, tripled (multiplyValue) inside the premium window that
// every spin opens.
#pragma once

#include <functional>
#include <vector>

#include "_Core/Scripts/Features/LuckySpin/SpinConfig.h"
#include "_Core/Scripts/Features/Shop/UIPrice.h"
#include "_Core/Scripts/Features/Timers/UITimer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/IObserver.h"

class Timer;
class UISpinItem;

class UISpinController : public strikeline::Behaviour, public IObserver {
  STRIKELINE_TYPE(UISpinController)
 public:
  int spinId = -1;
  float angleSpeed = 750;   // degrees per second
  float round = 10;         // full turns added to every spin
  bool spinCursor = false;  // the pointer turns around a fixed wheel
  float anglePadding = 15;  // largest offset of the resting angle from the segment's centre line
  strikeline::Ref<strikeline::AudioSource> spinSfx;
  strikeline::Ref<strikeline::AudioSource> bigWinSfx;
  strikeline::Ref<UIPrice> price;
  strikeline::Ref<strikeline::Button> spinButton;
  strikeline::Ref<strikeline::Button> adButton;
  strikeline::Ref<UITimer> uiFreeTimer;
  strikeline::Ref<UITimer> uiPremiumTimer;
  strikeline::Ref<strikeline::Image> cursor;
  strikeline::Ref<strikeline::Sprite> normalCursorSprite;
  strikeline::Ref<strikeline::Sprite> normalBackgroundSprite;
  strikeline::Ref<strikeline::Sprite> premiumCursorSprite;
  strikeline::Ref<strikeline::Sprite> premiumBackgroundSprite;
  strikeline::Event<> onStart;  // the animation starts
  strikeline::Event<> onStop;   // the spin has been paid

  // Called with the chosen segment once a spin is paid.
  std::function<void(UISpinItem*)> onEnded;
  // Set by the host to show an advertisement and run the action afterwards.
  std::function<void(std::function<void()>)> onRequestAd;

  SpinConfig* Config() const;
  ::Timer* FreeTimer() const;
  ::Timer* PremiumTimer() const;
  std::vector<UISpinItem*> SpinItems() const;
  UISpinItem* SelectedItem() const { return selectedItem_.get(); }
  strikeline::Image* Image();
  bool Spinning() const { return spining; }
  bool IsPremiumSpin() const { return isPremiumSpin; }
  bool WatchAdSpin() const { return watchAdSpin; }
  const strikeline::TweenPtr& SpinTween() const { return spinTween; }

  // The advertisement a spin waited for was not watched to its end: no spin,
  // the buttons come back.
  void CancelAdSpin();
  void AddSpinItem(UISpinItem* spinItem);
  // A spin with a drawn result (the spin and ad buttons).
  void Spin() { Spin(nullptr); }
  // A spin towards that segment; none draws one.
  void Spin(UISpinItem* selectedItem);
  void UpdateUI();
  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;

  // The draw over the registered segments: sorted by ratio, `r` in [0, total],
  // the first whose running sum exceeds r, else the smallest.
  UISpinItem* CalculateSelectedItem();
  // The same rule with a given r, for a list already in ratio order.
  static UISpinItem* Pick(const std::vector<UISpinItem*>& sortedByRatio, float r);
  // The wheel's end angle for a segment at `segmentAngle` from a wheel at `wheelAngle`.
  static float SelfSpinTarget(float wheelAngle, float segmentAngle, float padding, float rounds);
  // The pointer's end angle from `cursorAngle`: `rounds` clockwise turns and on to
  // the segment's angle plus the padding.
  static float CursorSpinTarget(float cursorAngle, float segmentAngle, float padding, float rounds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<UISpinController>& t);

 private:
  void DoSpin();
  void SelfSpin();
  void CursorSpin();
  void Animate(strikeline::Transform& turned, float target);
  void OnSpinDone(UISpinItem* spinItem);
  void OnTimerEnded();
  UISpinItem* FindSpinItem(const SpinItemConfig& itemConfig);
  void ShowButtons(bool spin, bool ad);

  std::vector<strikeline::Ref<UISpinItem>> spinItems;
  strikeline::Ref<UISpinItem> selectedItem_;
  strikeline::TweenPtr spinTween;
  bool spining = false;
  bool watchAdSpin = false;
  bool isPremiumSpin = false;
  float jitter_ = 0;
  strikeline::Ref<strikeline::Image> image_;
  struct TimerHook {
    ::Timer* timer = nullptr;
    strikeline::ListenerId id = 0;
  };
  std::vector<TimerHook> timerHooks_;
  bool subscribed_ = false;
};
