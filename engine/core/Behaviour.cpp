/*
 * Passes a behaviour's enabled changes and its routines on to the runtime.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace strikeline {

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without a runtime on the object, only the flag is stored. The flag is already new when the
  // runtime is told, so isActiveAndEnabled answers with the new state.
  if (gameObject().runtime_) gameObject().runtime_->OnBehaviourEnabledChanged(*this, on);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
  Runtime& rt = Runtime::Current();
  // An inactive behaviour cannot run routines; the routine is dropped.
  if (!isActiveAndEnabled()) return {};
  return rt.routines().Start(this, std::move(routine), rt.time.frameCount);
}

void Behaviour::StopCoroutine(RoutineId id) {
  // An id that tests false is ignored, without asking for the current runtime.
  if (id) Runtime::Current().routines().Stop(id);
}

void Behaviour::StopAllCoroutines() { Runtime::Current().routines().StopAll(this); }

}  // namespace strikeline
