// One running animation: a value driven from its start to its end over a
// duration, with easing, loops, a start delay and callbacks. Tweens are made
// by the factories in Tweens.h and advanced by the TweenEngine module; keep
// the returned pointer to kill or query it later.
//
//   auto t = Tweens::Float(0, 1, 2.0f, [&](float v) { bar.fillAmount = v; })
//                ->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
//   t->Kill(/*complete=*/true);   // jumps to the end state, fires OnComplete
//
// Time: scaled game time unless SetUpdate(true) (real time). Start values are
// read when the tween starts, that is after its delay. A tween with a target
// object is killed (without completing) once that object is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace strikeline {

enum class LoopType {
  Restart = 0,      // each loop starts again from the start value
  Yoyo = 1,         // every other loop runs backwards
  Incremental = 2,  // each loop continues from where the last ended
};

// Which slot of the frame advances the tween.
enum class UpdateType {
  Normal = 0,  // after update and routines
  Late = 1,    // after late update
  Fixed = 2,   // once per physics step, by the step
  Manual = 3,  // only by TweenEngine::ManualUpdate
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings, chainable; meant to be given right after the tween is made.
  TweenPtr SetEase(Ease ease);
  // -1 loops for ever; 0 counts as 1.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetDelay(float seconds);
  // True: real time, unaffected by the time scale.
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  TweenPtr SetTarget(const Object* target);
  TweenPtr SetId(std::string id);

  TweenPtr OnStart(Callback callback);         // once, when the delay is over
  TweenPtr OnUpdate(Callback callback);        // after every step that moved the value
  TweenPtr OnStepComplete(Callback callback);  // at the end of every loop
  TweenPtr OnComplete(Callback callback);      // once, at the end of the last loop (or Kill(true))
  TweenPtr OnKill(Callback callback);          // once, whenever the tween stops

  // Stops the tween. With `complete` it first jumps to its end state and fires
  // OnComplete; a tween that loops for ever ends at its end value.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  bool isActive() const { return active_; }
  bool isPlaying() const { return active_ && !paused_ && delayLeft_ <= 0; }
  bool isComplete() const { return completed_; }
  float duration() const { return duration_; }
  // Seconds into the current loop.
  float elapsed() const { return elapsed_; }
  int completedLoops() const { return completedLoops_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  float delay() const { return delay_; }
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  UpdateType updateType() const { return updateType_; }
  const std::string& id() const { return id_; }
  // The target given with SetTarget; none once it has been destroyed.
  Object* target() const { return target_.get(); }
  bool hasTarget() const { return hasTarget_; }

  // Moves the tween on by `seconds` (the engine calls this; tests may too).
  void Advance(float seconds);

 protected:
  explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
  // The delay is over: read start values here.
  virtual void OnBegin() {}
  // Sets the animated value at `progress` (eased) of loop number `loop`
  // (`loop` is non-zero only for incremental loops).
  virtual void Apply(float progress, int loop) = 0;

 private:
  TweenPtr self() { return shared_from_this(); }
  void Begin();
  void ApplyAt(float fraction, int loopIndex);
  void ApplyLoopEnd(int loopIndex);
  void Finish(bool completed);
  static void Fire(const Callback& callback);

  float duration_;
  float delay_ = 0;
  float delayLeft_ = 0;
  float elapsed_ = 0;
  int loops_ = 1;
  int completedLoops_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  UpdateType updateType_ = UpdateType::Normal;
  bool ignoreTimeScale_ = false;
  bool active_ = true;
  bool paused_ = false;
  bool begun_ = false;
  bool completed_ = false;
  bool hasTarget_ = false;
  Ref<Object> target_;
  std::string id_;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace strikeline
