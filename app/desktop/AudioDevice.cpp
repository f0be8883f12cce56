#include "app/desktop/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioSystem.h"

namespace strikeline::desktop {
namespace {

struct CallbackData {
  AudioSystem* audio;
  int sampleRate;
};

// SDL's audio thread: the buffer arrives dirty and MixInto adds into it.
void Fill(void* userdata, Uint8* stream, int bytes) {
  std::memset(stream, 0, static_cast<size_t>(bytes));
  auto* data = static_cast<CallbackData*>(userdata);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  data->audio->MixInto(reinterpret_cast<float*>(stream), frames, data->sampleRate);
}

// One per open device; the device is the only user of its data.
CallbackData gCallback{nullptr, 0};

}  // namespace

AudioDevice::AudioDevice(AudioSystem& audio, AudioDeviceSettings settings) : audio_(&audio) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem_ = std::string("no sound: SDL cannot start audio (") + SDL_GetError() + ")";
      return;
    }
    startedSubsystem_ = true;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::strcmp(driver, "dummy") == 0) {
    problem_ = "no sound: SDL has only its dummy audio driver";
    return;
  }
  if (gCallback.audio) {
    problem_ = "no sound: another audio device is open";
    return;
  }
  SDL_AudioSpec want{};
  want.freq = settings.sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(std::clamp(settings.bufferFrames, 64, 8192));
  want.callback = Fill;
  want.userdata = &gCallback;
  gCallback = {audio_, settings.sampleRate};
  SDL_AudioSpec got{};
  // Format, rate and channels stay as asked; SDL converts for the hardware.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device_ == 0) {
    gCallback = {nullptr, 0};
    problem_ = std::string("no sound: no audio device opens (") + SDL_GetError() + ")";
    return;
  }
  sampleRate_ = got.freq;
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback; none follows
    gCallback = {nullptr, 0};
    audio_->DetachDevice();
  }
  if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace strikeline::desktop
