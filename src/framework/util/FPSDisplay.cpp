/*
 * Each Update blends the latest unscaled frame time into a running average, then writes the same
 * text to fpsText and to an overlay built on demand. Awake alone consults the cheats switch, so
 * SetCheatsSwitch has to be called before it. OnEnable and OnDisable maintain the one shared
 * reference that Shown reads, and the most recently enabled instance holds it.
 */
#include "framework/util/FPSDisplay.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace strikeline;

namespace {
// The window asks every frame: kept here rather than searched for.
Ref<FPSDisplay>& Current() {
  static Ref<FPSDisplay> current;
  return current;
}
bool (*cheatsSwitch)() = nullptr;
}  // namespace

void FPSDisplay::SetCheatsSwitch(bool (*cheatsOn)()) { cheatsSwitch = cheatsOn; }

void FPSDisplay::Awake() {
  if (!cheatsOnly) return;
  bool cheats = false;
  // A throw leaves cheats false, so an unreadable setting hides the label just as an unset switch
  // does.
  try {
    cheats = cheatsSwitch && cheatsSwitch();
  } catch (const std::exception& e) {
    Log::Warning(std::string("FPSDisplay: no cheat setting, staying hidden: ") + e.what());
  }
  if (!cheats) SetEnabled(false);
}

void FPSDisplay::Update() {
  if (!Log::enabled()) {
    ShowOverlay(false);
    return;
  }
  // Moves a tenth of the way to the newest frame: an average of 0.020 s and a frame of 0.010 s
  // give 0.019 s.
  deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  if (fpsText) fpsText->text = Label();
  ShowOverlay(true);
}

bool FPSDisplay::Visible() const { return isActiveAndEnabled() && Log::enabled(); }

std::string FPSDisplay::Label() const {
  char buf[64];
  // The average is zero until Update has run, so the division needs this guard.
  const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
  std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, fps);
  return buf;
}

void FPSDisplay::OnEnable() { Current() = this; }

void FPSDisplay::OnDisable() {
  // Another instance may have taken the reference since; disabling this one must not clear it.
  if (Current().get() == this) Current() = nullptr;
  ShowOverlay(false);
}

// A red label across the top of the screen, its height (and font size) two
// hundredths of the screen's, in whole pixels.
void FPSDisplay::ShowOverlay(bool on) {
  if (!on) {
    if (overlay_) overlay_->SetActive(false);
    return;
  }
  if (!overlay_) {
    GameObject* root = GameObject::Create("FPSDisplayOverlay");
    root->transform().SetParent(&transform(), false);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->sortingOrder = 10000;  // over every screen
    GameObject* labelObject = GameObject::Create("Label");
    labelObject->transform().SetParent(&root->transform(), false);
    auto* rect = labelObject->AddComponent<RectTransform>();
    // The anchors span the parent's top edge, so a sizeDelta x of 0 means full width.
    rect->anchorMin = Vector2(0, 1);
    rect->anchorMax = Vector2(1, 1);
    rect->pivot = Vector2(0.5f, 1);
    auto* text = labelObject->AddComponent<Text>();
    text->alignment = TextAnchor::UpperCenter;
    text->color = Color{1, 0, 0, 1};
    overlay_ = root;
    label_ = text;
  }
  overlay_->SetActive(true);
  // Worked out on each call to follow screen size changes: 1080 pixels give 21.
  const int h = LabelHeight(Camera::screenHeight());
  if (auto* rect = label_->GetComponent<RectTransform>()) rect->sizeDelta = Vector2(0, static_cast<float>(h));
  label_->fontSize = h;
  label_->text = Label();
}

FPSDisplay* FPSDisplay::Shown() {
  FPSDisplay* d = Current().get();
  return d && d->Visible() ? d : nullptr;
}

void FPSDisplay::Reflect(strikeline::TypeBuilder<FPSDisplay>& t) {
  t.Field("fpsText", &FPSDisplay::fpsText).Field("cheatsOnly", &FPSDisplay::cheatsOnly);
}
