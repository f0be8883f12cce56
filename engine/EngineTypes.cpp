#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTypes.h"

namespace strikeline {

// Each engine folder that adds reflected types lists them in its own function.
void RegisterPhysicsTypes();
void RegisterRenderTypes();

void RegisterEngineTypes() {
  RegisterType<Transform>();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterAudioTypes();
}

}  // namespace strikeline
