/*
 * Lists the two track lists under the names the asset's JSON uses.
 */
#include "framework/audio/SoundSetting.h"

#include "engine/core/FieldCodec.h"

void SoundSetting::Reflect(strikeline::TypeBuilder<SoundSetting>& t) {
  t.Field("ingameMusics", &SoundSetting::ingameMusics).Field("menuMusics", &SoundSetting::menuMusics);
}
