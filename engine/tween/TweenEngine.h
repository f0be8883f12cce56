// Advances every live tween once per frame, in the frame slot each asks for
// (normal: after update and routines; late: after late update; fixed: per
// physics step; manual: ManualUpdate). Tweens made while the engine is
// advancing wait for the next pass. A normal or late tween made during a
// frame first moves in the next one: the frame's time passed before it was
// made, so a tween is as far along as the game time since it began, at any
// frame rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/tween/Tween.h"

namespace strikeline {

class TweenEngine : public RuntimeModule {
 public:
  // The engine of the current runtime, made on first use.
  static TweenEngine& Get();

  // Hands a made tween to the engine (the factories do this).
  TweenPtr Add(TweenPtr tween);

  // Kills the tweens of `target` (or with `id`); returns how many.
  int Kill(const Object* target, bool complete = false);
  int KillById(const std::string& id, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  // Live tweens, in the order they were made.
  std::vector<TweenPtr> Active() const;
  int activeCount() const;

  // Advances the manual tweens by the given seconds.
  void ManualUpdate(float scaledSeconds, float realSeconds);

  void AfterRoutines() override;
  void AfterLateUpdate() override;
  void FixedStep(float dt) override;

 private:
  void Tick(UpdateType slot, float scaledSeconds, float realSeconds);
  struct Entry {
    TweenPtr tween;
    uint64_t madeInFrame = 0;
  };
  std::vector<Entry> tweens_;
};

}  // namespace strikeline
