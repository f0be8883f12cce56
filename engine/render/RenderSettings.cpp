/*
 * Holds the look of the current run as state of the runtime, reached by reference through Current,
 * so changes made there apply to the run directly. A scene component overwrites that state with
 * its own values when it awakes, and the default sky fills in where none is authored.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Runtime.h"

namespace strikeline {

Material RenderSettingsData::DefaultSky() {
  // Late afternoon: deep blue overhead fading to a warm haze at the horizon.
  Material sky;
  sky.SetColor("_SkyColor", {0.22f, 0.40f, 0.80f, 1});
  sky.SetColor("_HorizonColor", {0.93f, 0.76f, 0.64f, 1});
  sky.SetColor("_GroundColor", {0.36f, 0.31f, 0.30f, 1});
  // White leaves the three colours above unchanged, as the tint multiplies them.
  sky.SetColor(Material::kTint, {1, 1, 1, 1});
  return sky;
}

RenderSettingsData& RenderSettings::Current() {
  return Runtime::Current().RunState<RenderSettings, RenderSettingsData>();
}

// Copies the whole record, so fields the scene leaves out go to their defaults instead of keeping
// the run's earlier values. The last component to awake wins.
void SceneRenderSettings::Awake() { RenderSettings::Current() = settings; }

void RenderSettingsData::Reflect(TypeBuilder<RenderSettingsData>& t) {
  t.Field("fog", &RenderSettingsData::fog)
      .Field("fogMode", &RenderSettingsData::fogMode)
      .Field("fogColor", &RenderSettingsData::fogColor)
      .Field("fogDensity", &RenderSettingsData::fogDensity)
      .Field("fogStartDistance", &RenderSettingsData::fogStartDistance)
      .Field("fogEndDistance", &RenderSettingsData::fogEndDistance)
      .Field("ambientLight", &RenderSettingsData::ambientLight)
      .Field("sunDirection", &RenderSettingsData::sunDirection)
      .Field("sunColor", &RenderSettingsData::sunColor)
      .Field("sunIntensity", &RenderSettingsData::sunIntensity)
      .Field("skybox", &RenderSettingsData::skybox);
}

void SceneRenderSettings::Reflect(TypeBuilder<SceneRenderSettings>& t) {
  t.Field("settings", &SceneRenderSettings::settings);
}

}  // namespace strikeline
