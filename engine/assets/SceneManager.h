// Scene changes. A load replaces the active scene (objects marked to survive
// are kept) with "Scenes/<name>" from the resource store. The asynchronous
// load reports progress 0..0.9 over a few frames, then switches scenes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/Scene.h"

namespace strikeline {

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // Fired once, when the new scene is in.
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
  double startedAt_ = 0;  // unscaled time of the request
};

class SceneManager : public RuntimeModule {
 public:
  // The load starts in the current frame; progress moves on at each frame
  // start, to 0.9 over kLoadSeconds of unscaled time, then the scene switches.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Loads at once; false (and one error line) when the scene asset is missing or malformed.
  static bool LoadScene(const std::string& name);
  static Scene& GetActiveScene();

  static Event<Scene&, LoadSceneMode>& sceneLoaded();
  static Event<Scene&, Scene&>& activeSceneChanged();

  // Real seconds a load takes before the switch. Time, not frames, so that a
  // loading bar moves for as long at 15 frames a second as at 60.
  static constexpr double kLoadSeconds = 0.75;

  void BeginFrame() override;

 private:
  static bool Switch(const std::string& name);
  Event<Scene&, LoadSceneMode> sceneLoaded_;
  Event<Scene&, Scene&> activeSceneChanged_;
  std::shared_ptr<AsyncOperation> pending_;
};

}  // namespace strikeline
