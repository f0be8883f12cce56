/*
 * Compares the object's height with waterHeight each frame but writes the shared render settings
 * only when the side changes; a height exactly on the line counts as above.
 */
#include "gameplay/UnderWaterEffect.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

using namespace strikeline;

void UnderWaterEffect::Update() {
  const bool below = transform().position().y < waterHeight;
  if (below == isUnderwater) return;
  isUnderwater = below;
  RenderSettings::SetFogColor(below ? underwaterColor : normalColor);
  RenderSettings::SetFogDensity(below ? waterFogDensity : normalFogDensity);
  RenderSettings::skybox().SetColor(Material::kTint, below ? skyboxUnderWaterColor : skyboxColor);
}
