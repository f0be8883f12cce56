// The boot object's driver. When created it applies the process-wide
// settings (60 fps, the log switch, no screen sleep), wakes the pool manager,
// the sound settings, Firebase and the local notifications, and selects the
// first loading step. From its start it waits 3 s, runs the loading steps one
// by one with 1 s between them, and 1 s after the last hands over to the
// scene loader on the same object. All waits are in scaled game time.
#pragma once

#include <memory>
#include <vector>

#include "boot/LoadingStep.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/deferred/Executer.h"
#include "framework/ui/SceneLoader.h"

class BootLoader : public strikeline::Behaviour {
  STRIKELINE_TYPE(BootLoader)
 public:
  static constexpr int kFirstStepDelay = 3;  // s after the start
  static constexpr int kStepGap = 1;         // s after each step

  int step = -1;  // index of the current loading step
  std::vector<strikeline::Ref<LoadingStep>> loadingSteps;
  strikeline::Ref<LoadingStep> currLoadingStep;  // none once past the last step
  strikeline::Ref<SceneLoader> sceneLoader;
  std::unique_ptr<LateExe::Executer> executer;
  bool isShowLog = true;  // scene data: the engine log on or off for the run

  void Awake() override;
  void Start() override;

  static void Reflect(strikeline::TypeBuilder<BootLoader>& t);

 private:
  void UpdateLoadingStep();
  void DoLoad();
};
