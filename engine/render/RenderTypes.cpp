/*
 * Registers the engine's render types in one call, so that the reflection system knows them; a new
 * render type needs its own line here.
 */
#include "engine/core/Reflection.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/VirtualCamera.h"

namespace strikeline {
// The render-side components register here.
void RegisterRenderTypes() {
  RegisterType<Animator>();
  RegisterType<Camera>();
  RegisterType<VirtualCamera>();
  RegisterType<CameraBrain>();
  RegisterType<ParticleSystem>();
  // An asset rather than a component, but it registers the same way.
  RegisterType<Sprite>();
  RegisterType<MeshRenderer>();
  // Registered in its own right, although it derives from MeshRenderer.
  RegisterType<SkinnedMeshRenderer>();
  RegisterType<SceneRenderSettings>();
}
}  // namespace strikeline
