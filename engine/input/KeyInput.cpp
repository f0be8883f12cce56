/*
 * Collects key presses by name and releases them one frame at a time, repeats counting once.
 */
#include "engine/input/KeyInput.h"

#include "engine/core/Runtime.h"

namespace strikeline {

KeyInput& KeyInput::Current() { return Runtime::Current().Module<KeyInput>(); }

void KeyInput::KeyPressed(const std::string& key) { pending_.insert(key); }

void KeyInput::BeginFrame() {
  thisFrame_.clear();
  thisFrame_.swap(pending_);
}

}  // namespace strikeline
