// Base of long-lived manager components, reached only through T::Ins():
// finds the one in the loaded scenes, or makes one, and keeps it across
// scene changes; T::InsOrThrow() where having none is a fault. A manager authored in a scene (its children and
// references live there) declares `static constexpr bool kSceneOwned = true;`: it is found, never made, so asking
// before its scene is in gives none instead of an empty stand-in that would shadow the real one. Once any T has been
// destroyed, Ins() returns none for the rest of the run (the quit guard), so a manager is never remade at quit.
//
// The lock is re-entrant: a creation hook or Init may reach Ins() of its own
// class, or of a manager whose hooks come back to it, and gets the one being made.
// A chain back to a class that has nothing to give yet (A made, whose creation
// asks for A before it can be found) is a cycle: logged, and none is returned
// instead of making a second one.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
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
    if (s.resolving) return ReenteredWhileResolving();
    s.resolving = true;
    Resolving mark{s};
    const std::vector<T*> found = strikeline::FindObjectsOfType<T>();
    s.instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
      strikeline::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
      return s.instance.get();
    }
    if (!s.instance) {
      if constexpr (requires { requires T::kSceneOwned; }) return nullptr;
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

  // Ins() where having none is a fault: throws strikeline::NullReferenceError
  // naming the class instead of handing out none.
  static T& InsOrThrow() {
    if (T* t = Ins()) return *t;
    throw strikeline::NullReferenceError(std::string("there is no ") + T::TypeName() +
                                         " (the run is quitting, or its scene is not in)");
  }

  void OnDestroy() override { RunState().applicationIsQuitting = true; }

 protected:
  SingletonMono() = default;

 private:
  struct State {
    strikeline::Ref<T> instance;
    bool applicationIsQuitting = false;
    bool resolving = false;  // this thread is inside the first Ins() (the lock is held)
  };
  // The classes whose first Ins() is running on this thread, outermost first.
  static std::vector<const char*>& Chain() {
    thread_local std::vector<const char*> chain;
    return chain;
  }
  struct Resolving {
    State& s;
    explicit Resolving(State& state) : s(state) { Chain().push_back(T::TypeName()); }
    ~Resolving() {
      s.resolving = false;
      Chain().pop_back();
    }
    Resolving(const Resolving&) = delete;
    Resolving& operator=(const Resolving&) = delete;
  };
  static T* ReenteredWhileResolving() {
    // The one being made is already in the scene once its component is added.
    if (T* inScene = strikeline::FindObjectOfType<T>()) return inScene;
    std::string chain;
    for (const char* name : Chain()) chain += std::string(name) + " -> ";
    strikeline::Log::Error(std::string("[Singleton] Cycle: ") + chain + T::TypeName() + " is asked for before '" +
                           T::TypeName() + "' exists; returning null");
    return nullptr;
  }
  // Per class and per run: a new runtime starts with a clean guard.
  static State& RunState() { return strikeline::Runtime::Current().RunState<T, State>(); }
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex m;
    return m;
  }
  // The optional public Init hook of the concrete class.
  static void CallInit(T* t) {
    if constexpr (requires { t->Init(); }) t->Init();
  }
};
