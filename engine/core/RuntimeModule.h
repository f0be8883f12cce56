// A piece of the engine that takes part in the frame loop (physics, tweens,
// input, audio). Modules are created on first use and live as long as the
// runtime.
#pragma once

#include <optional>

namespace strikeline {

class RuntimeModule {
 public:
  virtual ~RuntimeModule() = default;
  // Before anything else in the frame (input is read here).
  virtual void BeginFrame() {}
  // The earliest moment, in the physics steps' game time, of input waiting
  // for this frame's BeginFrame, when its source said when it came; the
  // frame's physics steps up to that moment run before BeginFrame reads it.
  virtual std::optional<double> PendingInputTime() const { return std::nullopt; }
  // After the behaviours' FixedUpdate, once per physics step of `dt` seconds.
  virtual void FixedStep(float /*dt*/) {}
  // After update and the routines of the frame (tweens run here).
  virtual void AfterRoutines() {}
  // After late update (cameras settle here).
  virtual void AfterLateUpdate() {}
  // After the frame's destroys.
  virtual void EndFrame() {}
};

}  // namespace strikeline
