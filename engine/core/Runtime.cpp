/*
 * Drives a game frame by frame and owns its objects, scenes, modules and routines. Step advances
 * the clocks, then runs physics, hooks, routines and destroys in a fixed order. Behaviours enter
 * behaviours_ through OnComponentAdded, and their awoken_, enabledCalled_ and started_ flags
 * decide which hooks are still due. Hooks may add or destroy behaviours while a pass walks that
 * list, so passes go by index and destroying only nulls a slot, which Step removes at the end of
 * the frame. Destroy queues an object; DestroyNow calls its last hooks and frees it.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace strikeline {
using detail::SafeCall;

namespace {
// The constructor saves the old value in previous_ and the destructor puts it back, so nested
// runtimes must end in reverse order of creation.
Runtime* current = nullptr;
}

Runtime::Runtime(RuntimeSettings settings) : settings_(settings), previous_(current) {
  current = this;
  scenes_.push_back(std::make_unique<Scene>(*this, "Main", nextSceneHandle_++));
  activeScene_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad", nextSceneHandle_++));
  persistentScene_ = scenes_.back().get();
  if (settings_.headless)
    wallClock.UseVirtualClock(settings_.virtualClockStart);
  else
    wallClock.UseSystemClock();
}

Runtime::~Runtime() {
  // Objects go while the modules and Current() still work, since their OnDisable and OnDestroy
  // hooks may use both. Asset objects are included here, unlike in Quit.
  tearingDown_ = true;
  std::vector<Object*> roots;
  for (auto& g : objects_)
    if (!g->transform().parent()) roots.push_back(g.get());
  DestroyNow(roots);
  routines_.StopEverything();
  // DestroyNow works from a fixed list of roots, so objects that hooks created meanwhile are still
  // here.
  objects_.clear();
  // Modules go in reverse order of creation, after the objects that used them.
  for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it)
    for (auto& [type, m] : modules_)
      if (m.get() == *it) m.reset();
  modules_.clear();
  runState_.clear();
  current = previous_;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no runtime is running");
  return *current;
}
bool Runtime::HasCurrent() { return current != nullptr; }

// Catches only what derives from std::exception; other thrown types pass on to the caller.
void detail::SafeCall(const Behaviour& b, const char* hook, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogHookError(b, hook, e);
  }
}

void detail::LogHookError(const Behaviour& b, const char* hook, const std::exception& e) {
  Log::Error(std::string(b.GetType().name) + "." + hook + " on '" + b.gameObject().name() + "': " + e.what());
}

// ---- frame loop ----

void Runtime::Step(float unscaledDelta) {
  time.frameCount++;
  time.unscaledDeltaTime = unscaledDelta;
  // A long frame is cut before scaling: with a maximum of 0.1 and a time scale of 2, a 0.5 s frame
  // adds 0.2 s of game time, while unscaledTime takes the full 0.5 s.
  time.deltaTime = std::min(unscaledDelta, time.maximumDeltaTime) * time.timeScale;
  time.unscaledTime += unscaledDelta;
  time.time += time.deltaTime;
  if (wallClock.isVirtual()) wallClock.Advance(unscaledDelta);
  fixedAccumulator_ += time.deltaTime;

  // A touch that came between two physics steps of this frame meets the
  // world as it was then, at any frame rate or time scale.
  std::optional<double> inputAt;
  // Takes the earliest time the modules report, so no pending input is read after a physics step
  // later than its own moment.
  ForEachModule([&](RuntimeModule& m) {
    if (const auto at = m.PendingInputTime(); at && (!inputAt || *at < *inputAt)) inputAt = at;
  });
  if (inputAt) {
    RunStarts();
    RunFixedSteps(*inputAt);
  }
  ForEachModule([&](RuntimeModule& m) { m.BeginFrame(); });
  // Repeated around the physics steps, because input handling, FixedUpdate and contacts can create
  // or enable behaviours, and RunHook passes over those not yet started.
  RunStarts();
  RunFixedSteps();
  RunStarts();
  RunHook(&Behaviour::Update, Behaviour::kNoUpdate, "Update");
  routines_.Run(RoutineScheduler::Phase::AfterUpdate, time.frameCount, time.time, time.unscaledTime);
  ForEachModule([&](RuntimeModule& m) { m.AfterRoutines(); });
  RunHook(&Behaviour::LateUpdate, Behaviour::kNoLateUpdate, "LateUpdate");
  ForEachModule([&](RuntimeModule& m) { m.AfterLateUpdate(); });
  routines_.Run(RoutineScheduler::Phase::EndOfFrame, time.frameCount, time.time, time.unscaledTime);
  FlushDestroys();
  // The passes above hold indexes into this list, so null slots are removed only after them.
  std::erase(behaviours_, nullptr);
  ForEachModule([&](RuntimeModule& m) { m.EndFrame(); });
}

void Runtime::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step(headlessFrame_);
}

void Runtime::StepSeconds(double seconds) {
  // The 1e-9 keeps a rounding error in the summed time from costing one more frame.
  const double end = time.unscaledTime + seconds - 1e-9;
  while (time.unscaledTime < end) Step(headlessFrame_);
}

bool Runtime::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  const double end = time.unscaledTime + maxSeconds;
  // The condition is tested before the time limit, so the frame that reaches the limit still
  // counts, and a condition that already holds steps no frame.
  while (!done()) {
    if (time.unscaledTime >= end) return false;
    Step(headlessFrame_);
  }
  return true;
}

// By index: a hook may make the first module of a kind (a first sound during a step).
void Runtime::ForEachModule(const std::function<void(RuntimeModule&)>& f) {
  for (size_t i = 0; i < moduleOrder_.size(); ++i) f(*moduleOrder_[i]);
}

void Runtime::RunHook(void (Behaviour::*hook)(), unsigned char unusedFlag, const char* name) {
  // Behaviours added by a hook lie beyond count and wait for a later pass. The list doesn't shrink
  // during a pass, so indexes below count stay valid.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    // An object queued by Destroy gets no more of these hooks, though it exists until
    // FlushDestroys.
    if (!b || (b->unusedHooks_ & unusedFlag) || !b->started_ || b->gameObject().destroyRequested() ||
        !b->isActiveAndEnabled())
      continue;
    try {
      (b->*hook)();
    } catch (const std::exception& e) {
      detail::LogHookError(*b, name, e);
    }
  }
}

void Runtime::RunStarts() {
  const uint64_t changes = lifecycleChanges_;
  const uint64_t hierarchy = GameObject::hierarchyVersion();
  // Nothing that could make a Start due has changed since the last settled pass, so the scan is
  // skipped.
  if (changes == settledChanges_ && hierarchy == settledHierarchy_) return;
  // The size is read anew each round, so behaviours added by a Start are reached in this same
  // pass.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
      // Set before the call, so a Start that throws isn't run again.
      b->started_ = true;
      SafeCall(*b, "Start", [&] { b->Start(); });
    }
  }
  // Settled only when no Start changed what is due behind the pass.
  if (lifecycleChanges_ == changes && GameObject::hierarchyVersion() == hierarchy) {
    settledChanges_ = changes;
    settledHierarchy_ = hierarchy;
  }
}

// Repeats the arithmetic of Step and RunFixedSteps without running anything, so the clamp, scale
// and 1e-7 slack must match theirs. With a 0.02 step, 0.01 accumulated and a 0.035 s frame at
// scale 1, 0.045 gives two steps: fixedTime plus 0.04.
double Runtime::FixedTimeAfterFrame(float unscaledDelta) const {
  const float step = time.fixedDeltaTime;
  double accumulator = fixedAccumulator_ + std::min(unscaledDelta, time.maximumDeltaTime) * time.timeScale;
  double fixed = time.fixedTime;
  while (accumulator >= step - 1e-7) {
    accumulator -= step;
    fixed += step;
  }
  return fixed;
}

double Runtime::FixedTimeIn(float unscaledSeconds) const {
  // fixedTime plus the accumulated rest is the game time the last frame reached. With 1.00, a rest
  // of 0.015 and 0.01 s at scale 0.5, the result is 1.02.
  return time.fixedTime + fixedAccumulator_ +
         static_cast<double>(std::clamp(unscaledSeconds, 0.0f, time.maximumDeltaTime) * time.timeScale);
}

void Runtime::RunFixedSteps(double until) {
  const float step = time.fixedDeltaTime;
  constexpr double kSlack = 1e-6;  // a step due at the input's moment runs before it
  // Stops before a step that would pass until and leaves its time for the frame's second call.
  // From 1.00 with a 0.02 step, 0.07 accumulated and until at 1.05, steps run to 1.02 and 1.04;
  // 0.03 remains, and the unbounded call then runs 1.06.
  while (fixedAccumulator_ >= step - 1e-7 && time.fixedTime + step <= until + kSlack) {
    fixedAccumulator_ -= step;
    time.inFixedStep = true;
    // Moved on before FixedUpdate, so hooks and modules see the time of the step they are in.
    time.fixedTime += step;
    RunHook(&Behaviour::FixedUpdate, Behaviour::kNoFixedUpdate, "FixedUpdate");
    ForEachModule([&](RuntimeModule& m) { m.FixedStep(step); });
    time.inFixedStep = false;
  }
}

// ---- pause and quit ----

void Runtime::SetPaused(bool paused) {
  // Only records the flag and tells active behaviours. Step doesn't read paused_, so holding back
  // frames is up to the caller.
  paused_ = paused;
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled())
      SafeCall(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void Runtime::Quit() {
  if (quitting_) return;
  // Set before the hooks, so a hook that calls Quit again returns at once. Disabled behaviours are
  // told too, provided they had their Awake.
  quitting_ = true;
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* b = behaviours_[i]; b && b->awoken_)
      SafeCall(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  std::vector<Object*> roots;
  for (auto& g : objects_)
    if (!g->isAsset() && !g->transform().parent()) roots.push_back(g.get());
  DestroyNow(roots);
}

// ---- scenes ----

std::vector<Scene*> Runtime::LoadedScenes() { return {activeScene_, persistentScene_}; }

Scene& Runtime::ReplaceActiveScene(const std::string& name, const std::function<void(Scene&)>& build) {
  Scene* old = activeScene_;
  std::vector<Object*> roots;
  for (auto& g : objects_)
    if (g->scene() == old && !g->transform().parent()) roots.push_back(g.get());
  // The old scene is freed only after this, since its objects' last hooks can still ask for their
  // scene. Persistent objects were moved to another scene by MarkPersistent and so aren't among
  // the roots.
  DestroyNow(roots);
  scenes_.push_back(std::make_unique<Scene>(*this, name, nextSceneHandle_++));
  activeScene_ = scenes_.back().get();
  std::erase_if(scenes_, [old](auto& s) { return s.get() == old; });
  if (build) build(*activeScene_);
  return *activeScene_;
}

// ---- objects ----

GameObject* Runtime::CreateObject(const std::string& name, bool asset) {
  auto g = std::unique_ptr<GameObject>(new GameObject());
  g->SetName(name);
  g->runtime_ = this;
  // Without a scene, an asset is passed over when ReplaceActiveScene gathers the objects to
  // destroy.
  g->scene_ = asset ? nullptr : activeScene_;
  auto t = std::make_unique<Transform>();
  g->transform_ = t.get();
  t->owner_ = g.get();
  // The transform is the first component, which lets ReleaseTree free it last by popping from the
  // back.
  g->components_.push_back(std::move(t));
  GameObject* raw = g.get();
  objects_.push_back(std::move(g));
  return raw;
}

void Runtime::MarkPersistent(GameObject* object) {
  if (!object || object->isAsset()) return;
  // Starts at the root even when given a child, because ReplaceActiveScene chooses whole trees by
  // their root's scene.
  GameObject& root = object->transform().root()->gameObject();
  root.VisitHierarchy(true, [&](const GameObject& g) {
    const_cast<GameObject&>(g).scene_ = persistentScene_;
    return true;
  });
}

void Runtime::OnComponentAdded(GameObject& owner, Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  // Behaviours on assets aren't registered, so the frame loop calls no hooks on them.
  if (owner.isAsset()) return;
  behaviours_.push_back(b);
  ++lifecycleChanges_;
  if (owner.activeInHierarchy()) {
    b->awoken_ = true;
    SafeCall(*b, "Awake", [&] { b->Awake(); });
    // Checked afresh, since Awake may have disabled the behaviour, switched off its object or
    // already triggered OnEnable.
    if (b->enabled_ && owner.activeInHierarchy() && !b->enabledCalled_) {
      b->enabledCalled_ = true;
      SafeCall(*b, "OnEnable", [&] { b->OnEnable(); });
    }
  }
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& b, bool enabled) {
  ++lifecycleChanges_;
  // On an inactive object nothing is called now; Activate reads enabled_ when the object comes on.
  if (b.gameObject().isAsset() || !b.gameObject().activeInHierarchy()) return;
  if (enabled && !b.enabledCalled_) {
    if (!b.awoken_) {
      b.awoken_ = true;
      SafeCall(b, "Awake", [&] { b.Awake(); });
    }
    b.enabledCalled_ = true;
    SafeCall(b, "OnEnable", [&] { b.OnEnable(); });
  } else if (!enabled && b.enabledCalled_) {
    b.enabledCalled_ = false;
    // Routines are stopped first, so OnDisable finds none of them still running.
    routines_.StopAll(&b);
    SafeCall(b, "OnDisable", [&] { b.OnDisable(); });
  }
}

void Runtime::OnActivationChanged(GameObject& root, bool nowActive) {
  if (nowActive)
    Activate(root);
  else
    Deactivate(root);
}

// Parent first; each behaviour gets Awake (once) then OnEnable.
void Runtime::Activate(GameObject& g) {
  // A child that is switched off itself keeps its whole subtree asleep.
  if (!g.activeSelf_ || g.isAsset()) return;
  ++lifecycleChanges_;
  // Copied, because the hooks below may add or remove components.
  const auto components = g.GetComponents<Behaviour>();
  for (Behaviour* b : components) {
    if (!g.activeInHierarchy()) return;  // a hook switched it off again
    if (!b->awoken_) {
      b->awoken_ = true;
      SafeCall(*b, "Awake", [&] { b->Awake(); });
    }
    if (b->enabled_ && !b->enabledCalled_ && g.activeInHierarchy()) {
      b->enabledCalled_ = true;
      SafeCall(*b, "OnEnable", [&] { b->OnEnable(); });
    }
  }
  const auto children = g.transform().children();
  for (Transform* c : children) Activate(c->gameObject());
}

void Runtime::Deactivate(GameObject& g) {
  const auto components = g.GetComponents<Behaviour>();
  for (Behaviour* b : components) {
    // Only behaviours that had OnEnable get OnDisable. awoken_ and started_ stay set, so switching
    // on again repeats neither Awake nor Start.
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      routines_.StopAll(b);
      SafeCall(*b, "OnDisable", [&] { b->OnDisable(); });
    }
  }
  const auto children = g.transform().children();
  for (Transform* c : children) Deactivate(c->gameObject());
}

// The object lives on until FlushDestroys. A second request is dropped, by the flag for a
// GameObject and by the search for a component.
void Runtime::Destroy(Object* object) {
  if (!object) return;
  if (auto* g = dynamic_cast<GameObject*>(object)) {
    if (g->destroyRequested_) return;
    g->destroyRequested_ = true;
  }
  if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), object) == pendingDestroy_.end())
    pendingDestroy_.push_back(object);
}

void Runtime::DestroyImmediate(Object* object) {
  if (object) DestroyNow({object});
}

void Runtime::FlushDestroys() {
  while (!pendingDestroy_.empty()) {
    std::vector<Object*> batch;
    // Hooks run by DestroyNow may queue more objects; they land in the emptied list and go in the
    // next round of the loop.
    batch.swap(pendingDestroy_);
    // Drop entries whose object already went with an earlier one of the batch.
    std::vector<Ref<Object>> refs(batch.begin(), batch.end());
    std::vector<Object*> live;
    for (auto& r : refs)
      if (r) live.push_back(r.get());
    DestroyNow(live);
  }
}

void Runtime::DestroyNow(std::vector<Object*> roots) {
  // The references are made before anything is freed, so a root that goes with an earlier one, or
  // by a hook, reads as null and is skipped.
  std::vector<Ref<Object>> refs(roots.begin(), roots.end());
  for (auto& ref : refs) {
    Object* object = ref.get();
    if (!object) continue;
    if (auto* g = dynamic_cast<GameObject*>(object))
      DestroyTreeNow(*g);
    else if (auto* c = dynamic_cast<Component*>(object))
      DestroyComponentNow(*c);
  }
}

void Runtime::DestroyTreeNow(GameObject& g) {
  g.destroyRequested_ = true;
  std::vector<GameObject*> tree;
  g.VisitHierarchy(true, [&](const GameObject& o) {
    tree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  // Marked before the hooks run, so a hook that calls Destroy on an object of this tree queues
  // nothing.
  for (GameObject* o : tree) o->destroyRequested_ = true;
  for (GameObject* o : tree)
    for (Behaviour* b : o->GetComponents<Behaviour>()) {
      routines_.StopAll(b);
      if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        SafeCall(*b, "OnDisable", [&] { b->OnDisable(); });
      }
    }
  // A second pass, so the whole tree has had OnDisable before the first OnDestroy, and its objects
  // are still in memory for these hooks.
  for (GameObject* o : tree)
    for (Behaviour* b : o->GetComponents<Behaviour>())
      if (b->awoken_) SafeCall(*b, "OnDestroy", [&] { b->OnDestroy(); });
  // A surviving parent would otherwise keep a pointer to freed memory.
  if (Transform* p = g.transform().parent()) std::erase(p->children_, &g.transform());
  g.transform().parent_ = nullptr;
  GameObject::HierarchyChanged();
  ReleaseTree(tree);
}

void Runtime::ReleaseTree(const std::vector<GameObject*>& tree) {
  // One pass over the run's lists, not one per component or object (a
  // scene change destroys hundreds of objects at once).
  std::unordered_set<const Behaviour*> goneBehaviours;
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) goneBehaviours.insert(b);
  // Nulled rather than erased, as RunHook or RunStarts may be partway through this list.
  for (Behaviour*& b : behaviours_)
    if (b && goneBehaviours.count(b)) b = nullptr;
  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> released;
  const std::unordered_set<const GameObject*> doomed(tree.begin(), tree.end());
  // Ownership moves to the map first, so objects_ no longer holds these objects when their
  // destructors run, and the loop below can choose the order.
  std::erase_if(objects_, [&](std::unique_ptr<GameObject>& u) {
    if (!doomed.count(u.get())) return false;
    const GameObject* key = u.get();
    released.emplace(key, std::move(u));
    return true;
  });
  // Children first, so a child never outlives its parent's memory.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    auto owned = released.find(*it);
    if (owned == released.end()) continue;
    GameObject* o = owned->second.get();
    // Release components in reverse order of addition, the transform last.
    while (!o->components_.empty()) o->components_.pop_back();
    owned->second.reset();
  }
}

void Runtime::DestroyComponentNow(Component& c) {
  GameObject& owner = c.gameObject();
  if (&c == &owner.transform()) return;  // a transform goes only with its object
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    routines_.StopAll(b);
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      SafeCall(*b, "OnDisable", [&] { b->OnDisable(); });
    }
    // OnDestroy pairs with Awake: a behaviour that never woke gets neither.
    if (b->awoken_) SafeCall(*b, "OnDestroy", [&] { b->OnDestroy(); });
    std::replace(behaviours_.begin(), behaviours_.end(), b, (Behaviour*)nullptr);
  }
  // Frees the component, so c must not be used after this.
  std::erase_if(owner.components_, [&c](auto& u) { return u.get() == &c; });
}

}  // namespace strikeline
