/*
 * Lists a track's fields: the base's id and name, then its clip.
 */
#include "framework/audio/MusicConfig.h"

#include "engine/core/FieldCodec.h"

void MusicConfig::Reflect(strikeline::TypeBuilder<MusicConfig>& t) {
  ReflectBase(t);
  t.Field("audioClip", &MusicConfig::audioClip);
}
