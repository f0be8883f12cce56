/*
 * Checks sound from clip data to mixed output without an audio device. Clips are either given
 * samples or synthesised from a recipe when first read; sources and one-shots play them as voices,
 * and mixer groups scale the result. Time is moved by stepping the runtime until a test calls
 * MixInto, which plays the part of the device and from then on moves the voices itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/util/TempFolder.h"

using namespace strikeline;

namespace {
// Every sample has the same value, so a mixed output can be worked out by hand wherever the voice
// stands. There is one sample per tick of the clip rate, with a fraction cut off.
std::unique_ptr<AudioClip> Constant(float value, float seconds) {
  return AudioClip::FromSamples("constant",
                                AudioClip::Samples(static_cast<size_t>(seconds * AudioClip::kSampleRate), value));
}
}  // namespace

// The gain is 10^(dB / 20), so -6.0206 dB halves and 20 dB gives 10. The bottom of the range, -80
// dB, counts as silence, and a gain of 0 maps back to -80 instead of minus infinity.
TEST(AudioMixerTest, DecibelsMapToGainsAndExposedParametersDriveTheirGroup) {
  struct Case {
    float db;
    float gain;
  };
  for (const Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-120, 0}, Case{20, 10}}) {
    SCOPED_TRACE(c.db);
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.db), c.gain, 1e-4);
  }
  EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0), -80);

  auto mixer = AudioMixer::CreateDefault();
  float v = 1;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, 0);
  // A value out of range is clamped and still reported as set; false is kept for a name the mixer
  // does not know.
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -200));
  mixer->GetFloat("MusicVolume", v);
  EXPECT_FLOAT_EQ(v, -80) << "kept within -80..20";
  EXPECT_FALSE(mixer->SetFloat("NoSuchVolume", 0));
  EXPECT_FALSE(mixer->GetFloat("NoSuchVolume", v));

  mixer->SetFloat("MusicVolume", -6.0206f);
  mixer->SetFloat("MasterVolume", -6.0206f);
  // Music lies below Master, so both settings count: 0.5 * 0.5 = 0.25. SFX has no cut of its own
  // and gets Master's 0.5 alone.
  EXPECT_NEAR(AudioMixer::GroupGain(mixer->FindGroup("Music")), 0.25f, 1e-4) << "groups multiply down the tree";
  EXPECT_NEAR(AudioMixer::GroupGain(mixer->FindGroup("SFX")), 0.5f, 1e-4);
}

TEST(AudioClipTest, SynthesisedClipsHaveTheirLengthsAndStayInRange) {
  SynthRecipe tone;
  tone.waveform = Waveform::Square;
  tone.duration = 0.5f;
  tone.volume = 0.8f;
  auto clip = AudioClip::Synthesize("tone", tone);
  // Half a second at 44100 samples a second.
  EXPECT_EQ(clip->sampleCount(), 22050);
  EXPECT_NEAR(clip->length(), 0.5f, 1e-6);
  float peak = 0;
  for (float s : *clip->data()) peak = std::max(peak, std::abs(s));
  EXPECT_NEAR(peak, 0.8f, 1e-3);

  SynthRecipe melody;
  // The notes play one after another, and the one with frequency 0 still takes its time: 0.25 +
  // 0.25 + 0.5 = 1 s.
  melody.notes = {{440, 0.25f, 1}, {0, 0.25f, 1}, {660, 0.5f, 1}};
  EXPECT_NEAR(AudioClip::Synthesize("melody", melody)->length(), 1.0f, 1e-4);
}

TEST(AudioClipTest, ARecipeIsSynthesisedOnFirstReadToTheCountKnownBefore) {
  SynthRecipe glide;
  glide.waveform = Waveform::Saw;
  glide.endFrequency = 880;
  glide.duration = 0.1234f;
  SynthRecipe melody;
  melody.waveform = Waveform::Noise;
  // The last note has a negative length and must add no samples, neither to the count nor to the
  // data.
  melody.notes = {{440, 0.25f, 1}, {0, 0.1f, 1}, {660, 0.3333f, 0.5f}, {330, -1, 1}};
  SynthRecipe silent;
  silent.duration = 0;
  for (const SynthRecipe& recipe : {glide, melody, silent}) {
    auto clip = AudioClip::Synthesize("lazy", recipe);
    // Asking for the count must not trigger synthesis, so it has to follow from the recipe alone
    // and then agree with what is made.
    const int count = clip->sampleCount();
    EXPECT_FALSE(clip->samples()->rendered()) << "nothing is made before a read";
    const auto made = clip->data();
    EXPECT_TRUE(clip->samples()->rendered());
    EXPECT_EQ(static_cast<int>(made->size()), count);
    EXPECT_EQ(clip->data().get(), made.get()) << "made once";
    // This covers the noise recipe as well, so its noise must repeat exactly from one clip to the
    // next.
    EXPECT_EQ(*AudioClip::Synthesize("again", recipe)->data(), *made) << "the same recipe, the same samples";
  }
  // Lengths are rounded to the nearest sample: 0.1234 s * 44100 = 5441.94 gives 5442, and the
  // melody's 0.3333 s gives 14699.
  EXPECT_EQ(AudioClip::Synthesize("glide", glide)->sampleCount(), 5442);
  EXPECT_EQ(AudioClip::Synthesize("melody", melody)->sampleCount(), 11025 + 4410 + 14699);
}

TEST(AudioSourceTest, AClipPlayedHeadlessKeepsTimeWithoutItsSamples) {
  Runtime rt;
  SynthRecipe tone;
  tone.duration = 0.3f;
  auto lazy = AudioClip::Synthesize("lazy", tone);
  // This clip owns the same samples from the start, so its source is the yardstick for the one
  // whose samples are not made yet.
  auto made = AudioClip::FromSamples("made", *AudioClip::Synthesize("copy", tone)->data());
  auto* a = GameObject::Create("a")->AddComponent<AudioSource>();
  auto* b = GameObject::Create("b")->AddComponent<AudioSource>();
  a->clip = lazy.get();
  b->clip = made.get();
  a->Play();
  b->Play();
  AudioSystem::Get().PlayOneShot(*lazy, 1, nullptr);
  EXPECT_EQ(AudioSystem::Get().playingVoiceCount(), 3);
  // Thirty frames of 1/60 s make 0.5 s, enough to go past the end of the 0.3 s clips.
  for (int frame = 0; frame < 30; ++frame) {
    rt.Step();
    ASSERT_EQ(a->isPlaying(), b->isPlaying()) << "frame " << frame;
    ASSERT_FLOAT_EQ(a->time(), b->time()) << "frame " << frame;
  }
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(AudioSystem::Get().playingVoiceCount(), 0) << "the one-shot ended with them";
  EXPECT_FALSE(lazy->samples()->rendered()) << "headless play reads no sample";

  a->Play();
  // The output is interleaved stereo, two floats for each of the 64 frames.
  std::vector<float> out(2 * 64);
  AudioSystem::Get().MixInto(out.data(), 64, 44100);
  EXPECT_TRUE(lazy->samples()->rendered()) << "a device's mix makes them";
  auto next = AudioClip::Synthesize("next", tone);
  AudioSystem::Get().PlayOneShot(*next, 1, nullptr);
  EXPECT_TRUE(next->samples()->rendered()) << "with a device, made before its thread mixes";
}

TEST(AudioClipTest, AnUnknownWaveformIsReportedWithItsFileAndField) {
  RegisterAudioTypes();
  TempFolder assets;
  // Kept as a copy, because the setting is changed on the next line and has to be restored at the
  // end.
  const auto original = Paths::AssetDir();
  Paths::SetAssetDir(assets.path());
  std::ofstream(assets.path() / "Bad.json") << R"({"type": "AudioClip", "synth": {"waveform": "zigzag"}})";
  Runtime rt;
  LogCapture log;
  EXPECT_EQ(Resources::Load("Bad"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("Bad.json"), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find("waveform"), std::string::npos) << log.lines()[0].text;
  Paths::SetAssetDir(original);
}

TEST(AudioSourceTest, HeadlessPlaybackKeepsTimeLoopsAndPauses) {
  Runtime rt;
  auto clip = Constant(0.5f, 0.5f);
  auto* once = GameObject::Create("once")->AddComponent<AudioSource>();
  auto* looped = GameObject::Create("looped")->AddComponent<AudioSource>();
  once->clip = clip.get();
  looped->clip = clip.get();
  looped->loop = true;
  once->Play();
  looped->Play();
  rt.StepSeconds(0.25);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.25f, 0.02f);

  AudioSystem::Get().SetPaused(true);
  // One second is twice the clip's length, so a voice that kept running while paused would have
  // ended.
  rt.StepSeconds(1);
  EXPECT_TRUE(once->isPlaying()) << "a paused listener holds every voice where it is";
  AudioSystem::Get().SetPaused(false);

  // 0.25 s played before the pause plus 0.3 s now passes the 0.5 s end; the looped source wraps
  // round instead.
  rt.StepSeconds(0.3);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  looped->gameObject().SetActive(false);
  EXPECT_FALSE(looped->isPlaying()) << "a disabled source stops";
}

TEST(AudioSourceTest, MixIntoAppliesVolumesAndGroupsAndTakesOverTheClock) {
  Runtime rt;
  auto clip = Constant(0.5f, 1);
  auto mixer = AudioMixer::CreateDefault();
  auto* source = GameObject::Create("music")->AddComponent<AudioSource>();
  source->clip = clip.get();
  source->volume = 0.5f;
  source->SetOutput(mixer->FindGroup("Music"));
  source->Play();
  // Filled with 1 beforehand, so the 0.25 expected below (sample 0.5 * volume 0.5 * group gain 1)
  // also shows that mixing overwrites the buffer and does not add to it. 441 frames at 44100 are
  // 0.01 s.
  std::vector<float> out(2 * 441, 1.0f);
  AudioSystem::Get().MixInto(out.data(), 441, 44100);
  EXPECT_NEAR(out[0], 0.25f, 1e-5);
  EXPECT_NEAR(out[1], 0.25f, 1e-5);
  EXPECT_NEAR(source->time(), 0.01f, 1e-4) << "the device's pull moves the voice";

  mixer->SetFloat("MusicVolume", -80);
  rt.StepFrames(1);  // gains follow the mixer once per frame
  EXPECT_NEAR(source->time(), 0.01f, 1e-4) << "the frame loop no longer moves it";
  AudioSystem::Get().MixInto(out.data(), 441, 44100);
  EXPECT_FLOAT_EQ(out[0], 0);
}
