// Loads one scene asynchronously while a progress bar and a percentage text
// follow the load; once the scene is in, shows a first view, fires
// onSceneLoaded and destroys its own object (with whatever else sits on it).
// The object survives the scene change until then.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/SceneManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/deferred/Executer.h"
#include "framework/ui/UIProgressBar.h"

class SceneLoader : public strikeline::Behaviour {
  STRIKELINE_TYPE(SceneLoader)
 public:
  std::string sceneName;
  std::string viewOnLoad;  // empty: no view
  float delay = 1;         // s of scaled game time before the load starts
  float progressFrom = 0;  // the bar's share filled before the load (the boot's steps); the load fills the rest
  bool loadOnStart = true;
  strikeline::Ref<strikeline::Text> progressText;
  strikeline::Ref<UIProgressBar> progressBar;
  strikeline::Event<> onSceneLoaded;
  std::unique_ptr<LateExe::Executer> executer;  // declared; not used
  std::shared_ptr<strikeline::AsyncOperation> asyncLoad;
  bool loop = false;  // true while the load runs

  // Starts the load routine on this component.
  void LoadScene();
  // Shows the load's `progress` (0..1) as its share of the bar, after `progressFrom`.
  void SetProgress(float progress);
  // Shows `whole` (0..1) on the bar and as "00%"-style text: 0.05 shows "05%".
  void ShowProgress(float whole);

  void Start() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<SceneLoader>& t);

 private:
  strikeline::Routine _LoadScene();
  void OnActiveSceneChanged();
  void OnSceneLoaded();
  void Unregister();

  strikeline::ListenerId loadedListener_ = 0;
  strikeline::ListenerId changedListener_ = 0;
};
