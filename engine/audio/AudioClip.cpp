/*
 * Makes clip samples from synthesis recipes. A recipe's length is computed up front by the same
 * rounding that Tone uses, while Synthesise runs only when ClipSamples::samples is first called.
 * Synthesise writes one tone, or the notes one after another, through Tone, which combines a wave
 * from Shape with a rise and fall in volume. AudioClip holds the result by shared pointer and
 * replaces it whole, so earlier holders keep their samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace strikeline {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kLongest = 600;  // s; a longer recipe is cut here

struct NamedWave {
  const char* name;
  Waveform wave;
};
constexpr NamedWave kWaves[] = {{"sine", Waveform::Sine},
                                {"square", Waveform::Square},
                                {"triangle", Waveform::Triangle},
                                {"saw", Waveform::Saw},
                                {"noise", Waveform::Noise}};

// One sample of the wave, in -1..1. The triangle runs -1, 0, 1, 0 at p = 0, 0.25, 0.5, 0.75. Noise
// ignores the phase and advances the caller's state instead.
float Shape(Waveform wave, double phase, uint32_t& noise) {
  const double p = phase - std::floor(phase);  // 0..1 of one period
  switch (wave) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Square:
      return p < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Saw:
      return static_cast<float>(2 * p - 1);
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;
      // The shift leaves 24 bits, 0 to 16777215; dividing by 8388608 and taking 1 away gives -1 up
      // to just under 1.
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0;
}

float ToneSeconds(float seconds) { return std::clamp(seconds, 0.0f, kLongest); }
// Used by both CountOf and Tone, so the announced count matches the samples made: 0.2 s gives
// 8820. A negative duration gives none.
int ToneCount(float seconds) { return static_cast<int>(std::lround(ToneSeconds(seconds) * AudioClip::kSampleRate)); }

void Tone(AudioClip::Samples& out, const SynthRecipe& r, float fromHz, float toHz, float seconds, float volume,
          uint32_t& noise) {
  const int count = ToneCount(seconds);
  seconds = ToneSeconds(seconds);
  const float attack = std::max(r.attack, 0.0f), release = std::max(r.release, 0.0f);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / AudioClip::kSampleRate;
    // Runs from 0 on the first sample to 1 on the last, so a glide reaches `toHz`; a single sample
    // would divide by zero.
    const float k = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    const float hz = fromHz + (toHz - fromHz) * k;
    float env = 1;
    if (attack > 0 && t < attack) env = t / attack;
    const float left = seconds - t;
    // In a tone shorter than attack plus release the two ramps overlap, and the lower one wins.
    if (release > 0 && left < release) env = std::min(env, std::max(left, 0.0f) / release);
    // A rest still writes its zeros, which keeps the following notes in time.
    const float s = fromHz <= 0 ? 0.0f : Shape(r.waveform, phase, noise);
    out.push_back(std::clamp(s * env * volume, -1.0f, 1.0f));
    // The phase is summed step by step, so the wave stays continuous while the frequency glides.
    phase += static_cast<double>(hz) / AudioClip::kSampleRate;
  }
}

void Synthesise(const SynthRecipe& synth, AudioClip::Samples& out) {
  out.reserve(ClipSamples::CountOf(synth));
  // One noise state runs through all notes, so they continue the sequence instead of repeating it,
  // and the same seed gives the same samples.
  uint32_t noise = static_cast<uint32_t>(synth.seed);
  const float volume = std::clamp(synth.volume, 0.0f, 1.0f);
  if (synth.notes.empty()) {
    const float end = synth.endFrequency > 0 ? synth.endFrequency : synth.frequency;
    Tone(out, synth, synth.frequency, end, synth.duration, volume, noise);
  } else {
    for (const SynthNote& n : synth.notes)
      Tone(out, synth, n.frequency, n.frequency, n.duration, volume * std::clamp(n.volume, 0.0f, 1.0f), noise);
  }
}

}  // namespace

void FieldCodec<Waveform>::Read(const nlohmann::json& v, Waveform& out, ReadContext& ctx) {
  if (v.is_string())
    for (const NamedWave& w : kWaves)
      if (v.get<std::string>() == w.name) {
        out = w.wave;
        return;
      }
  ctx.Fail("expected one of \"sine\", \"square\", \"triangle\", \"saw\", \"noise\"");
}

nlohmann::json FieldCodec<Waveform>::Write(const Waveform& v) {
  for (const NamedWave& w : kWaves)
    if (w.wave == v) return w.name;
  return "sine";
}

// The size is taken before the move because count_ is declared before samples_; keep that order.
// Being marked rendered, given samples never reach the synthesis.
ClipSamples::ClipSamples(Samples samples) : count_(samples.size()), samples_(std::move(samples)) { rendered_ = true; }

ClipSamples::ClipSamples(const SynthRecipe& recipe) : count_(CountOf(recipe)), recipe_(recipe) {}

size_t ClipSamples::CountOf(const SynthRecipe& recipe) {
  if (recipe.notes.empty()) return static_cast<size_t>(ToneCount(recipe.duration));
  size_t count = 0;
  for (const SynthNote& n : recipe.notes) count += static_cast<size_t>(ToneCount(n.duration));
  return count;
}

const ClipSamples::Samples& ClipSamples::samples() const {
  // After the first synthesis readers skip call_once. The acquire load pairs with the release
  // store below, so a thread that sees true also sees the finished samples.
  if (!rendered_.load(std::memory_order_acquire))
    std::call_once(once_, [this] {
      if (recipe_) Synthesise(*recipe_, samples_);
      rendered_.store(true, std::memory_order_release);
    });
  return samples_;
}

std::shared_ptr<const AudioClip::Samples> AudioClip::data() const {
  const std::shared_ptr<const ClipSamples> held = samples_;
  // Points at the vector but shares ownership of the whole ClipSamples, so the samples live as
  // long as the caller holds the result.
  return std::shared_ptr<const Samples>(held, &held->samples());
}

void AudioClip::Render() { samples_ = std::make_shared<const ClipSamples>(synth); }

std::unique_ptr<AudioClip> AudioClip::Synthesize(const std::string& name, const SynthRecipe& recipe) {
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(name);
  clip->synth = recipe;
  clip->Render();
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, Samples samples) {
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(name);
  // `synth` keeps its defaults here, so calling Render on this clip would replace the given
  // samples with the default tone.
  clip->samples_ = std::make_shared<const ClipSamples>(std::move(samples));
  return clip;
}

void SynthNote::Reflect(TypeBuilder<SynthNote>& t) {
  t.Field("frequency", &SynthNote::frequency)
      .Field("duration", &SynthNote::duration)
      .Field("volume", &SynthNote::volume);
}

void SynthRecipe::Reflect(TypeBuilder<SynthRecipe>& t) {
  t.Field("waveform", &SynthRecipe::waveform)
      .Field("frequency", &SynthRecipe::frequency)
      .Field("endFrequency", &SynthRecipe::endFrequency)
      .Field("duration", &SynthRecipe::duration)
      .Field("volume", &SynthRecipe::volume)
      .Field("attack", &SynthRecipe::attack)
      .Field("release", &SynthRecipe::release)
      .Field("notes", &SynthRecipe::notes)
      .Field("seed", &SynthRecipe::seed);
}

void AudioClip::Reflect(TypeBuilder<AudioClip>& t) { t.Field("synth", &AudioClip::synth); }

}  // namespace strikeline
