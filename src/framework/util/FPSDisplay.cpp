#include "framework/util/FPSDisplay.h"

#include <cstdio>
#include <stdexcept>

#include "_Core/Scripts/Features/ConstantDefine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace strikeline;

namespace {
// The window asks every frame: kept here rather than searched for.
Ref<FPSDisplay>& Current() {
  static Ref<FPSDisplay> current;
  return current;
}
}  // namespace

void FPSDisplay::Awake() {
  if (!cheatsOnly) return;
  bool cheats = false;
  try {
    ConstantDefine* constants = ConstantDefine::Ins();
    cheats = constants && constants->cheatEnabled;
  } catch (const std::exception& e) {
    Log::Warning(std::string("FPSDisplay: no cheat setting, staying hidden: ") + e.what());
  }
  if (!cheats) SetEnabled(false);
}

void FPSDisplay::Update() {
  if (!Log::Enabled()) return;
  deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  if (fpsText) fpsText->text = Label();
}

bool FPSDisplay::Visible() const { return isActiveAndEnabled() && Log::Enabled(); }

std::string FPSDisplay::Label() const {
  char buf[64];
  const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
  std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, fps);
  return buf;
}

void FPSDisplay::OnEnable() { Current() = this; }

void FPSDisplay::OnDisable() {
  if (Current().get() == this) Current() = nullptr;
}

FPSDisplay* FPSDisplay::Shown() {
  FPSDisplay* d = Current().get();
  return d && d->Visible() ? d : nullptr;
}
