#include "engine/ui/UIInput.h"

#include "engine/core/Runtime.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/PointerEvents.h"

namespace strikeline {

UIInput& UIInput::Get() {
  Runtime& rt = Runtime::Current();
  rt.Module<TouchInput>();
  return rt.Module<UIInput>();
}

void UIInput::BeginFrame() {
  // A copy: a handler may load a scene or add fingers while we walk them.
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began)
      PointerEvents::PointerDown(t.fingerId, t.position);
    else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
      PointerEvents::PointerUp(t.fingerId, t.position);
  }
}

}  // namespace strikeline
