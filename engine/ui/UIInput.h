// Pointer input for the UI, read from the same per-frame touches as the rest
// of the game: a touch that begins reaches PointerEvents::PointerDown, one that
// ends PointerUp, in the frame the touch module reports them and after the
// gesture kit has judged them. Feeding fingers to TouchInput is therefore all
// a front end does; the UI and the game see one press at one moment.
#pragma once

#include "engine/core/RuntimeModule.h"

namespace strikeline {

class UIInput : public RuntimeModule {
 public:
  // The module of the current runtime, made on first use (after the touch
  // input, so that it reads the frame's touches once they are read).
  static UIInput& Get();

  void BeginFrame() override;
};

}  // namespace strikeline
