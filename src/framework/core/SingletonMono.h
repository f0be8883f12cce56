// Base of long-lived manager components, reached only through T::Ins():
// finds the one in the loaded scenes, or makes one, and keeps it across
// scene changes. Once any T has been destroyed, Ins() returns none for the
// rest of the run (the quit guard), so a manager is never remade at quit.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"

template <class T>
class SingletonMono : public strikeline::Behaviour {
 public:
  static T* Ins() {
    State& s = RunState();
    if (s.applicationIsQuitting) {
      strikeline::Log::Warning(std::string("[Singleton] Instance '") + T::TypeName() +
                               "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard lock(Lock());
    if (s.instance) return s.instance.get();
    const std::vector<T*> found = strikeline::FindObjectsOfType<T>();
    s.instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
      strikeline::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
      return s.instance.get();
    }
    if (!s.instance) {
      auto* holder = strikeline::GameObject::Create("(singleton) " + std::string(T::TypeName()));
      T* made = holder->AddComponent<T>();
      s.instance = made;
      CallInit(made);
      strikeline::DontDestroyOnLoad(*holder);
    } else {
      CallInit(s.instance.get());
      strikeline::DontDestroyOnLoad(s.instance->gameObject());
    }
    return s.instance.get();
  }

  void OnDestroy() override { RunState().applicationIsQuitting = true; }

 protected:
  SingletonMono() = default;

 private:
  struct State {
    strikeline::Ref<T> instance;
    bool applicationIsQuitting = false;
  };
  // Per class and per run: a new runtime starts with a clean guard.
  static State& RunState() { return strikeline::Runtime::Current().RunState<T, State>(); }
  static std::mutex& Lock() {
    static std::mutex m;
    return m;
  }
  // The optional public Init hook of the concrete class.
  static void CallInit(T* t) {
    if constexpr (requires { t->Init(); }) t->Init();
  }
};
