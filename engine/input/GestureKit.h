// The gesture kit: the registered recognizers of the run, fed with each
// frame's touches right after they are read, in the order they were added.
//
// `runtimeScaleModifier` maps the layout's design units to screen pixels
// (1 by default); Scaled() applies it to a rectangle.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/input/TouchRecognizer.h"

namespace strikeline {

class GestureKit : public RuntimeModule {
 public:
  // The kit of the current runtime, made on first use (after the touch input,
  // so that it sees the frame's touches).
  static GestureKit& Get();

  Vector2 runtimeScaleModifier{1, 1};
  Rect Scaled(Rect designRect) const {
    return {designRect.x * runtimeScaleModifier.x, designRect.y * runtimeScaleModifier.y,
            designRect.width * runtimeScaleModifier.x, designRect.height * runtimeScaleModifier.y};
  }

  void AddRecognizer(std::shared_ptr<TouchRecognizer> recognizer);
  // Removing one during Process takes effect at once: it sees no more touches.
  void RemoveRecognizer(const TouchRecognizer* recognizer);
  int recognizerCount() const { return static_cast<int>(recognizers_.size()); }

  void Process(const std::vector<Touch>& touches);

 private:
  std::vector<std::shared_ptr<TouchRecognizer>> recognizers_;
};

}  // namespace strikeline
