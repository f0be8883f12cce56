// One piece of start-up work on the boot object. The boot loader runs the
// steps in the order they sit on the object; a step calls `onDone` exactly
// once when it has finished (at once or later). A step that never calls it
// stalls the boot.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

class LoadingStep : public strikeline::Behaviour {
 public:
  static const char* TypeName() { return "LoadingStep"; }
  using Action = std::function<void()>;

  virtual void DoLoad(Action onDone) = 0;

 protected:
  LoadingStep() = default;
};
