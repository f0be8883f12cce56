// A sound as mono PCM samples (floats in -1..1) at 44.1 kHz. There are no
// sound files: clips are synthesised from a recipe, either authored
//   { "type": "AudioClip", "synth": { "waveform": "sine", "frequency": 660,
//     "duration": 0.12, "volume": 0.5, "attack": 0.005, "release": 0.06 } }
// (a melody gives "notes": [{"frequency": 523, "duration": 0.2}, ...] instead)
// or made in code with AudioClip::Synthesize. A recipe is synthesised when
// its samples are first read (by an audio device's mix, say), not when the
// clip is loaded: its length is known from the recipe alone, so loading and
// headless play cost no synthesis.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/Reflection.h"

namespace strikeline {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Waveforms are authored by name: "sine", "square", "triangle", "saw", "noise".
template <>
struct FieldCodec<Waveform> {
  static void Read(const nlohmann::json& v, Waveform& out, ReadContext& ctx);
  static void Copy(const Waveform& s, Waveform& d, const CloneMap&) { d = s; }
  static nlohmann::json Write(const Waveform& v);
};

// One note of a melody; a frequency of 0 is a rest.
struct SynthNote {
  STRIKELINE_RECORD(SynthNote)
  float frequency = 440;  // Hz
  float duration = 0.2f;  // s
  float volume = 1;       // times the recipe's volume
  static void Reflect(TypeBuilder<SynthNote>& t);
};

struct SynthRecipe {
  STRIKELINE_RECORD(SynthRecipe)
  Waveform waveform = Waveform::Sine;
  float frequency = 440;         // Hz, at the start
  float endFrequency = 0;        // Hz at the end, a glide; 0 keeps `frequency`
  float duration = 0.2f;         // s, of the single tone
  float volume = 0.5f;           // peak, 0..1
  float attack = 0.005f;         // s, rise of each tone
  float release = 0.05f;         // s, fall at the end of each tone
  std::vector<SynthNote> notes;  // a melody; when given, replaces the single tone
  int seed = 1;                  // of the noise
  static void Reflect(TypeBuilder<SynthRecipe>& t);
};

// The samples of one clip: given, or synthesised from a recipe on first read
// (once, from whichever thread reads first). The count is known either way.
class ClipSamples {
 public:
  using Samples = std::vector<float>;
  explicit ClipSamples(Samples samples);
  explicit ClipSamples(const SynthRecipe& recipe);
  ClipSamples(const ClipSamples&) = delete;
  ClipSamples& operator=(const ClipSamples&) = delete;

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Synthesises on the first call.
  const Samples& samples() const;
  bool rendered() const { return rendered_.load(std::memory_order_acquire); }

  // The number of samples `recipe` makes, without making them.
  static size_t CountOf(const SynthRecipe& recipe);

 private:
  size_t count_ = 0;
  std::optional<SynthRecipe> recipe_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> rendered_ = false;
  mutable Samples samples_;
};

class AudioClip : public ScriptableObject {
  STRIKELINE_TYPE(AudioClip)
 public:
  static constexpr int kSampleRate = 44100;
  using Samples = std::vector<float>;

  SynthRecipe synth;

  static std::unique_ptr<AudioClip> Synthesize(const std::string& name, const SynthRecipe& recipe);
  static std::unique_ptr<AudioClip> FromSamples(const std::string& name, Samples samples);

  // Seconds; known without synthesising.
  float length() const { return static_cast<float>(sampleCount()) / kSampleRate; }
  int sampleCount() const { return static_cast<int>(samples_->size()); }
  static int frequency() { return kSampleRate; }
  // Shared with the voices that play it, so a playing sound outlives the clip.
  std::shared_ptr<const ClipSamples> samples() const { return samples_; }
  // The samples themselves (synthesised now if they were not yet).
  std::shared_ptr<const Samples> data() const;

  void OnLoaded() override { Render(); }
  // Takes `synth` as the recipe of the samples (a later change of `synth`
  // needs another Render); they are synthesised on first read.
  void Render();

  static void Reflect(TypeBuilder<AudioClip>& t);

 private:
  std::shared_ptr<const ClipSamples> samples_ = std::make_shared<const ClipSamples>(Samples{});
};

}  // namespace strikeline
