// The look of the whole run: fog, sky, ambient light and the sun. It is
// global state of the current runtime (a new run starts from the defaults);
// a scene sets its own look with a SceneRenderSettings component.
//
// The sky material's colours: "_SkyColor" overhead, "_HorizonColor" at the
// horizon, "_GroundColor" below it, all multiplied by "_Tint".
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace strikeline {

// Values as in the usual engines: linear fades between the start and end
// distances; exponential keeps exp(-density * distance) of the colour.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsData {
  STRIKELINE_RECORD(RenderSettingsData)
  bool fog = true;
  FogMode fogMode = FogMode::Exponential;
  Color fogColor{0.86f, 0.72f, 0.66f, 1};
  float fogDensity = 0.012f;   // per metre
  float fogStartDistance = 0;  // metres, linear fog
  float fogEndDistance = 300;  // metres, linear fog
  Color ambientLight{0.36f, 0.36f, 0.44f, 1};
  Vector3 sunDirection{-0.35f, -0.55f, 0.75f};  // where the light travels, world axes
  Color sunColor{1, 0.9f, 0.78f, 1};
  float sunIntensity = 1.25f;
  Material skybox = DefaultSky();

  static Material DefaultSky();

  static void Reflect(TypeBuilder<RenderSettingsData>& t);
};

// The current runtime's render settings.
class RenderSettings {
 public:
  static RenderSettingsData& Current();

  static bool fog() { return Current().fog; }
  static void SetFog(bool on) { Current().fog = on; }
  static FogMode fogMode() { return Current().fogMode; }
  static void SetFogMode(FogMode mode) { Current().fogMode = mode; }
  static Color fogColor() { return Current().fogColor; }
  static void SetFogColor(Color c) { Current().fogColor = c; }
  static float fogDensity() { return Current().fogDensity; }
  static void SetFogDensity(float density) { Current().fogDensity = density; }
  static Color ambientLight() { return Current().ambientLight; }
  static void SetAmbientLight(Color c) { Current().ambientLight = c; }
  // The sky material; its "_Tint" is what the under-water look switches.
  static Material& skybox() { return Current().skybox; }
};

// Authored in a scene: its values become the run's render settings when it
// is created. {"type": "SceneRenderSettings", "settings": {"fogDensity": 0.02, ...}}
class SceneRenderSettings : public Behaviour {
  STRIKELINE_TYPE(SceneRenderSettings)
 public:
  RenderSettingsData settings;

  void Awake() override;

  static void Reflect(TypeBuilder<SceneRenderSettings>& t);
};

}  // namespace strikeline
