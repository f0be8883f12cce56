/*
 * Switches scenes, either at once or after a timed wait. LoadSceneAsync only records a request;
 * BeginFrame advances its progress and ends in the same Switch that LoadScene calls directly.
 * Switch fills the new scene before telling listeners, and tells them even when the load failed.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace strikeline {
namespace {
SceneManager& Module() { return Runtime::Current().Module<SceneManager>(); }
}  // namespace

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return Module().sceneLoaded_; }
Event<Scene&, Scene&>& SceneManager::activeSceneChanged() { return Module().activeSceneChanged_; }
Scene& SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  op->startedAt_ = Time::unscaledTime();
  Module().pending_ = op;  // a newer load replaces one still waiting
  return op;
}

bool SceneManager::LoadScene(const std::string& name) { return Switch(name); }

bool SceneManager::Switch(const std::string& name) {
  Runtime& rt = Runtime::Current();
  Scene& previous = rt.activeScene();
  // Copied because `previous` no longer refers to a live scene after the replacement.
  const std::string previousName = previous.name();
  bool ok = true;
  Scene& next = rt.ReplaceActiveScene(name, [&](Scene&) { ok = Resources::LoadSceneInto(name); });
  // The old scene object is gone; listeners get a stand-in with its name.
  Scene gone(rt, previousName, -1);
  Module().activeSceneChanged_(gone, next);
  Module().sceneLoaded_(next, LoadSceneMode::Single);
  return ok;
}

void SceneManager::BeginFrame() {
  if (!pending_) return;
  auto op = pending_;
  const double elapsed = Time::unscaledTime() - op->startedAt_;
  // Halfway, at 0.375 s, progress is 0.45. The small tolerance keeps rounding from costing an
  // extra frame.
  if (elapsed < kLoadSeconds - 1e-9) {
    op->progress_ = static_cast<float>(0.9 * elapsed / kLoadSeconds);
    return;
  }
  // Cleared before the switch, so a load requested by a listener stays pending.
  pending_ = nullptr;
  Switch(op->sceneName_);
  op->progress_ = 1;
  op->done_ = true;
  op->completed(*op);
}

}  // namespace strikeline
