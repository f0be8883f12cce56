/*
 * Compares the object's height with the water line every frame and applies the matching fog and
 * sky tint when the side changes.
 */
#include "gameplay/UnderWaterEffect.h"

#include "engine/core/FieldCodec.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

using namespace strikeline;

void UnderWaterEffect::Update() {
  const bool below = transform().position().y < waterHeight;
  // isUnderwater starts false, so an object starting above writes nothing, while one starting
  // below switches on its first update. A height equal to waterHeight counts as above.
  if (below == isUnderwater) return;
  isUnderwater = below;
  RenderSettings::SetFogColor(below ? underwaterColor : normalColor);
  RenderSettings::SetFogDensity(below ? waterFogDensity : normalFogDensity);
  RenderSettings::skybox().SetColor(Material::kTint, below ? skyboxUnderWaterColor : skyboxColor);
}

void UnderWaterEffect::Reflect(strikeline::TypeBuilder<UnderWaterEffect>& t) {
  t.Field("waterHeight", &UnderWaterEffect::waterHeight)
      .Field("normalFogDensity", &UnderWaterEffect::normalFogDensity)
      .Field("skyboxColor", &UnderWaterEffect::skyboxColor)
      .Field("normalColor", &UnderWaterEffect::normalColor)
      .Field("waterFogDensity", &UnderWaterEffect::waterFogDensity)
      .Field("skyboxUnderWaterColor", &UnderWaterEffect::skyboxUnderWaterColor)
      .Field("underwaterColor", &UnderWaterEffect::underwaterColor);
}
