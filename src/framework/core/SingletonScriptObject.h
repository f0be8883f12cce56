// Base of configuration assets that exist once, reached through T::Ins():
// loaded on first use from the resource store by the class name ("GameConfig")
// and cached for the run. A missing asset throws to the caller and is not
// cached, so the next access tries again.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Runtime.h"

template <class T>
class SingletonScriptObject : public strikeline::ScriptableObject {
 public:
  static constexpr const char* RESOURCE_DIR = "Assets/_Game/Resources/";

  static T* Ins() {
    auto& cached = strikeline::Runtime::Current().RunState<T, strikeline::Ref<T>>();
    if (cached) return cached.get();
    strikeline::Object* loaded = strikeline::Resources::LoadOrThrow(T::TypeName());
    T* typed = dynamic_cast<T*>(loaded);
    if (!typed)
      throw std::runtime_error(std::string(T::TypeName()) + ".json: /type: expected \"" + T::TypeName() + "\"");
    cached = typed;
    if constexpr (requires { typed->Init(); }) typed->Init();
    return typed;
  }

 protected:
  SingletonScriptObject() = default;
};
