/*
 * Passes named events through one hub held in the current Runtime's run state; the hub gives
 * subscribers every name, and GameEventListener filters for its own.
 */
#include "engine/ui/GameEvents.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Runtime.h"

namespace strikeline {
namespace {
using Hub = Event<const std::string&>;
Hub& Events() { return Runtime::Current().RunState<GameEvents, Hub>(); }
}  // namespace

void GameEvents::Send(const std::string& eventName) { Events().Invoke(eventName); }
ListenerId GameEvents::Subscribe(Listener listener) { return Events().Add(std::move(listener)); }
void GameEvents::Unsubscribe(ListenerId id) {
  // Events() needs a current Runtime, so without one the removal is skipped.
  if (Runtime::HasCurrent()) Events().Remove(id);
}

void GameEventListener::OnEnable() {
  // A nonzero id marks a live subscription, so a repeated enable doesn't add a second.
  if (id_) return;
  Ref<GameEventListener> self(this);
  id_ = GameEvents::Subscribe([self](const std::string& name) {
    GameEventListener* l = self.get();
    if (l && l->isActiveAndEnabled() && name == l->eventName && l->onEvent) l->onEvent(name);
  });
}

void GameEventListener::OnDisable() {
  if (!id_) return;
  GameEvents::Unsubscribe(id_);
  id_ = 0;
}

void GameEventListener::Reflect(TypeBuilder<GameEventListener>& t) {
  t.Field("eventName", &GameEventListener::eventName);
}

}  // namespace strikeline
