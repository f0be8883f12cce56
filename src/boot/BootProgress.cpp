#include "boot/BootProgress.h"

#include <algorithm>

#include "boot/BootLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ui/SceneLoader.h"

using namespace strikeline;

void BootProgress::Update() {
  auto* loader = GetComponent<SceneLoader>();
  if (!loader || loader->asyncLoad) return;  // the load shows its own share
  const auto* boot = GetComponent<BootLoader>();
  const float steps = boot ? static_cast<float>(boot->loadingSteps.size()) : 0;
  // The boot loader's waits: before the first step, after each, and the loader's own before the load.
  const float expected = static_cast<float>(BootLoader::kFirstStepDelay) + steps * BootLoader::kStepGap + loader->delay;
  elapsed_ += Time::deltaTime();
  shown_ = std::max(shown_, loader->progressFrom * std::min(elapsed_ / std::max(expected, 0.001f), 1.0f));
  loader->ShowProgress(shown_);
}
