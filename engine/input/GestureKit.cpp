/*
 * Passes each frame's touches to the registered recognizers, sharing ownership of them.
 */
#include "engine/input/GestureKit.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/TouchInput.h"

namespace strikeline {

GestureKit& GestureKit::Get() {
  Runtime& rt = Runtime::Current();
  rt.Module<TouchInput>();
  return rt.Module<GestureKit>();
}

void GestureKit::AddRecognizer(std::shared_ptr<TouchRecognizer> recognizer) {
  if (!recognizer) return;
  // Taken at registration, so the press that led to it isn't judged as a new touch.
  recognizer->SetRestingFingers(TouchInput::Current().DownFingers());
  recognizers_.push_back(std::move(recognizer));
}

void GestureKit::RemoveRecognizer(const TouchRecognizer* recognizer) {
  std::erase_if(recognizers_, [recognizer](const auto& r) { return r.get() == recognizer; });
}

void GestureKit::Process(const std::vector<Touch>& touches) {
  // The copy keeps iteration valid and recognizers alive while callbacks add or remove some; an
  // added one starts with the next call.
  const auto snapshot = recognizers_;
  for (const auto& r : snapshot) {
    const bool stillRegistered =
        std::any_of(recognizers_.begin(), recognizers_.end(), [&](const auto& x) { return x == r; });
    if (stillRegistered && r->enabled) r->Process(touches);
  }
}

}  // namespace strikeline
