/*
 * Hands the clip, mixer and source classes to the type registry through one RegisterType call
 * each.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

namespace strikeline {

void RegisterAudioTypes() {
  RegisterType<AudioClip>();
  RegisterType<AudioMixer>();
  RegisterType<AudioSource>();
}

}  // namespace strikeline
