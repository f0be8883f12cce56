// A piece of the engine that takes part in the frame loop (physics, tweens,
// input, audio). Modules are created on first use and live as long as the
// runtime.
#pragma once

namespace strikeline {

class RuntimeModule {
 public:
  virtual ~RuntimeModule() = default;
  // Before anything else in the frame (input is read here).
  virtual void BeginFrame() {}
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
