// The speakers for a play window: an SDL2 audio device (44.1 kHz, stereo,
// 32-bit float) whose callback pulls the run's mix from AudioSystem::MixInto
// on SDL's audio thread. Closing it (the destructor) stops the callback first
// and then hands the voices back to frame-loop time, so it must go before the
// runtime does. Where no device opens (no sound card, the dummy driver) the
// game plays on silently: open() is false and one line says why.
#pragma once

#include <cstdint>
#include <string>

namespace strikeline {
class AudioSystem;
}

namespace strikeline::desktop {

struct AudioDeviceSettings {
  int sampleRate = 44100;   // frames per second
  int bufferFrames = 1024;  // about 23 ms of latency at 44.1 kHz
};

class AudioDevice {
 public:
  // Opens the default output for `audio` and starts it.
  explicit AudioDevice(AudioSystem& audio, AudioDeviceSettings settings = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const { return device_ != 0; }
  int sampleRate() const { return sampleRate_; }
  // Why no device is open (empty when one is).
  const std::string& problem() const { return problem_; }

 private:
  AudioSystem* audio_;
  uint32_t device_ = 0;
  int sampleRate_ = 0;
  bool startedSubsystem_ = false;
  std::string problem_;
};

}  // namespace strikeline::desktop
