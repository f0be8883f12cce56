// The frame loop and owner of every scene object of a run. One runtime is
// current at a time; the static facades (Time, Clock, Find, Instantiate)
// read it. A run starts when the runtime is made and ends when it goes.
//
// Frame order: [physics steps that came before the frame's input, when its
// source said when it came] -> modules' BeginFrame (input) -> pending Start -> physics steps
// (FixedUpdate, then the step with its contacts) -> Update -> routines ->
// modules' AfterRoutines (tweens) -> LateUpdate -> end-of-frame routines ->
// deferred destroys -> modules' EndFrame.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace strikeline {

class Behaviour;
class Component;
class GameObject;
class Object;

struct RuntimeSettings {
  // Headless runs step 1/60 s frames against a virtual wall clock.
  bool headless = true;
  WallTime virtualClockStart = WallTime(std::chrono::seconds(1798761600));  // 2027-01-01T00:00:00Z
};

class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  static constexpr float kHeadlessFrame = 1.0f / 60.0f;

  // One frame of `unscaledDelta` real seconds; without it, a headless frame.
  void Step(float unscaledDelta);
  void Step() { Step(headlessFrame_); }
  // The length of a headless frame (real seconds, kHeadlessFrame unless set):
  // Step(), StepFrames, StepSeconds and StepUntil step it. Play ends alike at
  // any frame rate, so a driver that only waits on the game steps longer ones.
  void SetHeadlessFrame(float seconds) { headlessFrame_ = seconds; }
  float headlessFrame() const { return headlessFrame_; }
  void StepFrames(int frames);
  // Headless frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(double seconds);
  // The physics steps' game time once a frame of `unscaledDelta` real
  // seconds would have run its steps (at the present time scale).
  double FixedTimeAfterFrame(float unscaledDelta = kHeadlessFrame) const;
  // The physics steps' clock `unscaledSeconds` of real time into the coming
  // frame (from 0 to the longest frame step, at the present time scale): the
  // moment to tell the touch input of a touch a window says the time of.
  double FixedTimeIn(float unscaledSeconds) const;
  // Headless frames until `done` holds or `maxSeconds` of unscaled time pass; true when it held.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds);

  TimeState time;
  WallClock wallClock;
  const RuntimeSettings& settings() const { return settings_; }

  // Pause and quit reach every behaviour.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // OnApplicationQuit to every behaviour, then every object is destroyed.
  void Quit();
  bool quitting() const { return quitting_; }

  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  std::vector<Scene*> LoadedScenes();
  // Destroys the objects of the active scene (not the persistent ones),
  // makes a new active scene and lets `build` fill it.
  Scene& ReplaceActiveScene(const std::string& name, const std::function<void(Scene&)>& build);

  // Objects. Creating an asset object puts it in no scene.
  GameObject* CreateObject(const std::string& name, bool asset = false);
  void Destroy(Object* object);
  void DestroyImmediate(Object* object);
  void MarkPersistent(GameObject* object);
  void FlushDestroys();
  // Every scene object and asset object, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  RoutineScheduler& routines() { return routines_; }

  // A module of type M, made on first use.
  template <class M>
  M& Module() {
    auto it = modules_.find(typeid(M));
    if (it == modules_.end()) {
      auto m = std::make_unique<M>();
      M& ref = *m;
      moduleOrder_.push_back(m.get());
      modules_.emplace(typeid(M), std::move(m));
      return ref;
    }
    return static_cast<M&>(*it->second);
  }
  template <class M>
  M* FindModule() {
    auto it = modules_.find(typeid(M));
    return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
  }

  // State that lives as long as the run, one value per key type (the
  // per-class state of singletons and caches lives here, so a new run starts clean).
  template <class Key, class S>
  S& RunState() {
    auto& slot = runState_[typeid(Key)];
    if (!slot) slot = std::shared_ptr<void>(new S(), [](void* p) { delete static_cast<S*>(p); });
    return *static_cast<S*>(slot.get());
  }

 private:
  // Hook plumbing: only GameObject and Behaviour report these.
  friend class GameObject;
  friend class Behaviour;
  void OnActivationChanged(GameObject& root, bool nowActive);
  void OnComponentAdded(GameObject& owner, Component& component);
  void OnBehaviourEnabledChanged(Behaviour& b, bool enabled);

  void Activate(GameObject& g);
  void Deactivate(GameObject& g);
  void RunStarts();
  // The frame's physics steps, those up to `until` (physics game time) only.
  void RunFixedSteps(double until = 1e300);
  void DestroyNow(std::vector<Object*> roots);
  // An object with its children: OnDisable, then OnDestroy of every behaviour, then
  // the memory, children first.
  void DestroyTreeNow(GameObject& root);
  void ReleaseTree(const std::vector<GameObject*>& tree);
  void DestroyComponentNow(Component& component);
  // One per-step hook (a Behaviour member) on every started, active and
  // enabled behaviour that overrides it.
  void RunHook(void (Behaviour::*hook)(), unsigned char unusedFlag, const char* name);
  void ForEachModule(const std::function<void(RuntimeModule&)>& f);

  RuntimeSettings settings_;
  float headlessFrame_ = kHeadlessFrame;
  Runtime* previous_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // creation order; null slots compacted at frame end
  std::vector<Object*> pendingDestroy_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  int nextSceneHandle_ = 1;
  RoutineScheduler routines_;
  std::unordered_map<std::type_index, std::unique_ptr<RuntimeModule>> modules_;
  std::vector<RuntimeModule*> moduleOrder_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> runState_;
  double fixedAccumulator_ = 0;
  bool paused_ = false;
  bool quitting_ = false;
  bool tearingDown_ = false;
  // A pass of RunStarts that started everything due stays valid until a
  // behaviour is added, enabled or woken, or the hierarchy changes.
  uint64_t lifecycleChanges_ = 0;
  uint64_t settledChanges_ = 0;
  uint64_t settledHierarchy_ = 0;
};

namespace detail {
// Calls a hook, turning an escaping error into one log line (the runtime and
// the physics world's contact delivery call hooks this way).
void SafeCall(const Behaviour& b, const char* hook, const std::function<void()>& call);
void LogHookError(const Behaviour& b, const char* hook, const std::exception& e);
}  // namespace detail

}  // namespace strikeline
