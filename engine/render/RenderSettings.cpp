#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"

namespace strikeline {

Material RenderSettingsData::DefaultSky() {
  // Late afternoon: deep blue overhead fading to a warm haze at the horizon.
  Material sky;
  sky.SetColor("_SkyColor", {0.22f, 0.40f, 0.80f, 1});
  sky.SetColor("_HorizonColor", {0.93f, 0.76f, 0.64f, 1});
  sky.SetColor("_GroundColor", {0.36f, 0.31f, 0.30f, 1});
  sky.SetColor(Material::kTint, {1, 1, 1, 1});
  return sky;
}

RenderSettingsData& RenderSettings::Current() {
  return Runtime::Current().RunState<RenderSettings, RenderSettingsData>();
}

void SceneRenderSettings::Awake() { RenderSettings::Current() = settings; }

}  // namespace strikeline
