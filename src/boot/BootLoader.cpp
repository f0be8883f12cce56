/*
 * Runs the boot as a chain of callbacks. Awake builds the executer, the step list and the first
 * selection that the delayed DoLoad relies on. Each step's completion callback selects the next
 * step and schedules DoLoad again, so a step that never calls back stops the boot there.
 */
#include "boot/BootLoader.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "framework/audio/SoundSetting.h"
#include "framework/core/PoolSystem.h"
#include "services/FirebaseManager.h"
#include "services/PushNotificationManager.h"

using strikeline::Log;

namespace {
constexpr int kTargetFrameRate = 60;
constexpr int kNeverSleep = -1;
}  // namespace

void BootLoader::Awake() {
  strikeline::Application::SetTargetFrameRate(kTargetFrameRate);
  Log::SetEnabled(isShowLog);
  strikeline::Application::SetSleepTimeout(kNeverSleep);
  PoolSystem::Ins();
  try {
    SoundSetting::Ins();
  } catch (const std::exception& e) {
    // Without sound settings the game runs silent; the boot goes on.
    Log::Warning(std::string(e.what()) + "; the game runs without music");
  }
  executer = std::make_unique<LateExe::Executer>(this);
  loadingSteps.clear();
  for (LoadingStep* s : gameObject().GetComponents<LoadingStep>()) loadingSteps.emplace_back(s);
  sceneLoader = GetComponent<SceneLoader>();
  if (auto* firebase = FirebaseManager::Ins()) firebase->InitializeFirebase();
  if (auto* push = PushNotificationManager::Ins()) push->initNotification();
  UpdateLoadingStep();
}

void BootLoader::Start() {
  executer->DelayExecuteByFrame(kFirstStepDelay, [this] { DoLoad(); });
}

void BootLoader::UpdateLoadingStep() {
  ++step;
  // step starts at -1, so the call in Awake selects index 0. With two steps the third call gives
  // 2, which is past the end, and the empty reference makes DoLoad turn to the scene loader.
  currLoadingStep = step >= 0 && step < static_cast<int>(loadingSteps.size()) ? loadingSteps[step] : nullptr;
}

void BootLoader::DoLoad() {
  if (!currLoadingStep) {
    if (sceneLoader)
      sceneLoader->LoadScene();
    else
      Log::Error("BootLoader - no SceneLoader on " + gameObject().name() + "; the game scene is not loaded");
    return;
  }
  // A step may finish after this object is destroyed, so its callback holds a Ref that it can test
  // instead of a plain this.
  strikeline::Ref<BootLoader> self(this);
  currLoadingStep->DoLoad([self] {
    if (!self) return;
    self->UpdateLoadingStep();
    self->executer->DelayExecuteByFrame(kStepGap, [raw = self.get()] { raw->DoLoad(); });
  });
}

void BootLoader::Reflect(strikeline::TypeBuilder<BootLoader>& t) { t.Field("isShowLog", &BootLoader::isShowLog); }
