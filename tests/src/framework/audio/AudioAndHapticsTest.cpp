/*
 * Runs the music, effect, channel and haptic components inside a live Runtime and reads the
 * outcome back from the mixer, the audio sources, the saved user data and the recorded vibrations.
 * The AudioTest fixture writes small JSON assets to a temporary folder and points Paths at it
 * before the Runtime starts. Tests then build their objects, call into them and step time, because
 * fades, the delayed start and the end of a clip depend on stepped seconds. The mixer, the sound
 * list and the marks of playing sounds are shared between objects, so one component's call can be
 * seen through another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameTypes.h"
#include "_Core/Scripts/UserData/BasicUserData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISounds.h"
#include "engine/util/TempFolder.h"
#include "framework/audio/AudioChannelManager.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/MusicController.h"
#include "framework/audio/SfxPlayer.h"
#include "framework/audio/SfxSingleChannelPlayer.h"
#include "framework/ui/UIMusicToggle.h"

using namespace strikeline;

namespace {

// A run over a fresh data folder and a small asset folder: two menu-free
// in-game tracks, one menu track, and a music controller wired to the mixer.
class AudioTest : public ::testing::Test {
 protected:
  // The old asset folder is read in the initializer list, before SetAssetDir replaces it, so that
  // the destructor can put it back. The assets are on disk and both folders are set before the
  // Runtime is made, so whatever it loads comes from the temporary folders.
  AudioTest() : originalAssets_(Paths::AssetDir()) {
    RegisterGameTypes();
    Paths::SetDataDir(data_.path());
    Paths::SetAssetDir(assets_.path());
    Write("Sounds/Menu", R"({"type": "AudioClip", "synth": {"frequency": 220, "duration": 2}})");
    Write("Sounds/GameA", R"({"type": "AudioClip", "synth": {"frequency": 330, "duration": 2}})");
    Write("Sounds/GameB", R"({"type": "AudioClip", "synth": {"frequency": 440, "duration": 2}})");
    // The clips are named by path without ".json", which Write adds. Two in-game tracks make the
    // alternation test strict: a pick that must differ from the last one has a single choice left.
    Write("SoundSetting", R"({"type": "SoundSetting",
      "menuMusics": [{"name": "Menu", "audioClip": "Sounds/Menu"}],
      "ingameMusics": [{"name": "A", "audioClip": "Sounds/GameA"}, {"name": "B", "audioClip": "Sounds/GameB"}]})");
    rt_ = std::make_unique<Runtime>();
  }
  // The Runtime goes first, while Paths still points at the temporary folders. The folders
  // themselves are deleted later, as members, after the paths have been put back.
  ~AudioTest() override {
    rt_.reset();
    Paths::ClearDataDir();
    Paths::SetAssetDir(originalAssets_);
  }
  // "Sounds/Menu" becomes Sounds/Menu.json under the asset folder. The directory is made first
  // because ofstream does not create one and would fail without a word. The stream is a temporary,
  // so the file is flushed and closed when the statement ends.
  void Write(const std::string& path, const std::string& json) {
    std::filesystem::create_directories((assets_.path() / path).parent_path());
    std::ofstream(assets_.path() / (path + ".json")) << json;
  }

  // Both mixer controllers sit on the same object and differ in volumeParam, so they are handed to
  // the controller by pointer; a lookup by type could not tell them apart.
  MusicController* Controller() {
    auto* g = GameObject::Create("Music");
    auto* music = g->AddComponent<AudioMixerController>();
    music->volumeParam = "MusicVolume";
    auto* sfx = g->AddComponent<AudioMixerController>();
    sfx->volumeParam = "SFXVolume";
    auto* menuSource = GameObject::Create("menu")->AddComponent<AudioSource>();
    auto* gameSource = GameObject::Create("game")->AddComponent<AudioSource>();
    auto* c = g->AddComponent<MusicController>();
    c->musicGroupMixer = music;
    c->sfxGroupMixer = sfx;
    c->menuMusicPlayer = menuSource;
    c->ingameMusicPlayer = gameSource;
    return c;
  }
  // 99 lies outside the volumes the tests expect, so a lookup that leaves v untouched fails a
  // check instead of passing as 0.
  static float Param(const char* name) {
    float v = 99;
    UISoundManager::Get().mixer().GetFloat(name, v);
    return v;
  }

  TempFolder data_, assets_;
  std::filesystem::path originalAssets_;
  std::unique_ptr<Runtime> rt_;
};

}  // namespace

TEST_F(AudioTest, MusicAndEffectSwitchesSetTheRecordAndTheMixer) {
  MusicController* c = Controller();
  EXPECT_TRUE(c->IsMusicOn());
  EXPECT_TRUE(c->IsSfxOn());

  c->SetMusicOn(false);
  EXPECT_FALSE(BasicUserData::Ins()->musicOn);
  // 0.1 s falls inside the fade, so the volume is strictly between its ends. The next step brings
  // the total to 0.22 s, by which time it has reached -80.
  rt_->StepSeconds(0.1);
  EXPECT_GT(Param("MusicVolume"), -80);
  EXPECT_LT(Param("MusicVolume"), 0);
  rt_->StepSeconds(0.12);
  EXPECT_FLOAT_EQ(Param("MusicVolume"), -80);
  c->SetMusicOn(true);
  rt_->StepSeconds(0.22);
  EXPECT_FLOAT_EQ(Param("MusicVolume"), 0);

  // No time is stepped before the check below: unlike music, effects are cut without a fade.
  c->SetSfxOn(false);
  EXPECT_FALSE(BasicUserData::Ins()->soundOn);
  EXPECT_FLOAT_EQ(Param("SFXVolume"), -80) << "effects go silent at once";
}

TEST_F(AudioTest, TheSavedEffectSwitchIsAppliedOneSecondAfterStart) {
  // The record is changed before the controller exists, so this is the state it finds at start.
  // The checks bracket the one-second delay at 0.9 s and 1.1 s.
  BasicUserData::Ins()->soundOn = false;
  Controller();
  rt_->StepSeconds(0.9);
  EXPECT_FLOAT_EQ(Param("SFXVolume"), 0);
  rt_->StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Param("SFXVolume"), -80);
}

TEST_F(AudioTest, MusicFadesOfTheScreensKeepSilentWhileMusicIsOff) {
  MusicController* c = Controller();
  c->FadeMusicVolume(-10, 2);
  rt_->StepSeconds(2.1);
  EXPECT_NEAR(Param("MusicVolume"), -10, 1e-4);
  c->SetMusicOn(false);
  // A screen asks for full volume while the switch is off. The fade has had its 2 s by the time of
  // the check, and the volume must still be -80, or changing screens would bring the music back.
  c->FadeMusicVolume(0, 2);
  rt_->StepSeconds(2.1);
  EXPECT_FLOAT_EQ(Param("MusicVolume"), -80);
}

TEST_F(AudioTest, MenuMusicIsNotRestartedAndInGameTracksAlternate) {
  MusicController* c = Controller();
  c->PlayMenuMusic();
  EXPECT_EQ(c->menuMusicPlayer->output(), UISoundManager::Get().mixer().FindGroup("Music"))
      << "music goes through the group the music switch drives";
  rt_->StepSeconds(0.5);
  // Playback time is the evidence here: a restart would drop it from about 0.5 s back to 0.
  const float playedFor = c->menuMusicPlayer->time();
  c->PlayMenuMusic();
  EXPECT_FLOAT_EQ(c->menuMusicPlayer->time(), playedFor);

  c->PlayRandomIngameMusic();
  EXPECT_FALSE(c->menuMusicPlayer->isPlaying());
  const MusicConfig* first = c->InGameMusicConfig();
  ASSERT_NE(first, nullptr);
  // The reference moves on with each pass, so a pick is compared with the one just before it and
  // not with the very first. With two tracks the run has to be A, B, A, B, A or the reverse.
  for (int i = 0; i < 4; ++i) {
    c->StopIngameMusic();
    c->PlayRandomIngameMusic();
    EXPECT_NE(c->InGameMusicConfig(), first);
    first = c->InGameMusicConfig();
  }
  EXPECT_EQ(c->ingameMusicPlayer->clip.get(), first->audioClip.get());
  c->PlayIngameMusic();  // resumes the same track
  EXPECT_EQ(c->InGameMusicConfig(), first);
  EXPECT_TRUE(c->ingameMusicPlayer->isPlaying());
}

TEST_F(AudioTest, ASingleChannelPlayerDoesNotOverlapItself) {
  SynthRecipe blip;
  blip.duration = 0.5f;
  UISoundManager::Get().AddSound("Blip", AudioClip::Synthesize("Blip", blip));
  auto* p = GameObject::Create("pin")->AddComponent<SfxPlayer>();
  p->singleChannel = true;
  p->soundName = "Blip";
  auto* other = GameObject::Create("pin2")->AddComponent<SfxPlayer>();
  other->singleChannel = true;
  other->soundName = "Blip";

  // An empty name falls back to the player's soundName. Play returns the clip length when the
  // sound starts, 0.5 here, and 0 when it is refused.
  EXPECT_FLOAT_EQ(p->Play(""), 0.5f);
  EXPECT_FLOAT_EQ(p->Play(""), 0);
  EXPECT_FLOAT_EQ(other->Play(""), 0) << "the mark is shared by every player";
  // 0.55 s outlasts the 0.5 s clip, so the shared mark has run out and the other player may start.
  rt_->StepSeconds(0.55);
  EXPECT_FLOAT_EQ(other->Play(""), 0.5f);
  EXPECT_FLOAT_EQ(p->Play("Nothing"), 0) << "marked by its own sound name";

  // "Blip" is a registered sound, so the 0 comes from mute and not from a missing clip.
  auto* quiet = GameObject::Create("quiet")->AddComponent<SfxPlayer>();
  quiet->mute = true;
  EXPECT_FLOAT_EQ(quiet->Play("Blip"), 0);
}

TEST_F(AudioTest, ALoopingSingleChannelPlayerStaysMarkedUntilDisabled) {
  SynthRecipe hum;
  hum.duration = 0.2f;
  UISoundManager::Get().AddSound("Hum", AudioClip::Synthesize("Hum", hum));
  auto* g = GameObject::Create("engine");
  auto* source = g->AddComponent<AudioSource>();
  source->loop = true;
  auto* p = g->AddComponent<SfxPlayer>();
  p->singleChannel = true;
  p->soundName = "Hum";
  p->audioSource = source;
  EXPECT_GT(p->Play(""), 0);
  // One second is five times the 0.2 s clip. A mark that ran out after one clip length would let
  // the next Play through, but the looping source is still sounding.
  rt_->StepSeconds(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(p->Play(""), 0);
  // Deactivating the object has to stop the source and also clear the shared "Hum" mark. If the
  // mark stayed, the Play after reactivation would return 0.
  g->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(SfxPlayer::playings()["Hum"]);
  g->SetActive(true);
  EXPECT_GT(p->Play(""), 0);
}

TEST_F(AudioTest, APlayerBoundToAGameEventPlaysItsSound) {
  SynthRecipe ding;
  UISoundManager::Get().AddSound("Ding", AudioClip::Synthesize("Ding", ding));
  auto* g = GameObject::Create("listener");
  // The object stays inactive until the source and the bindings are set, so the player is first
  // enabled with its setup complete.
  g->SetActive(false);
  auto* source = g->AddComponent<AudioSource>();
  auto* p = g->AddComponent<SfxPlayer>();
  p->audioSource = source;
  // The pair is sound first, event second: "Ding" plays on "Strike". "Spare" is sent first to show
  // that an unbound event starts nothing.
  p->sfxPlayerConfigs = {{"Ding", "Strike"}};
  g->SetActive(true);
  GameEvents::Send("Spare");
  EXPECT_FALSE(source->isPlaying());
  GameEvents::Send("Strike");
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ChannelsCountAsPlayingUntilKnownAndGateTheirPlayers) {
  AudioChannelManager* m = AudioChannelManager::Ins();
  // A channel nobody has registered reports true. Once it has been registered and emptied again it
  // reports false, as checked below, so an unknown channel and an empty one are different states.
  EXPECT_TRUE(m->IsChannelPlaying("hits"));
  auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
  m->RegisterChannel("hits", source);
  // Registering the same source twice keeps one entry, so a single unregister is enough to empty
  // the channel.
  m->RegisterChannel("hits", source);
  EXPECT_EQ(m->channelMap["hits"].size(), 1u);
  m->UnregisterChannel("hits", source);
  EXPECT_FALSE(m->IsChannelPlaying("hits"));

  SynthRecipe knock;
  knock.duration = 0.3f;
  auto clip = AudioClip::Synthesize("knock", knock);
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  for (GameObject* g : {a, b}) {
    g->SetActive(false);
    auto* s = g->AddComponent<AudioSource>();
    s->clip = clip.get();
    auto* player = g->AddComponent<SfxSingleChannelPlayer>();
    player->channel = "knocks";
    player->audioSource = s;
    g->SetActive(true);
  }
  // Both players share "knocks", so b is turned away while a's 0.3 s clip sounds. After 0.35 s the
  // channel is free and b's next call succeeds.
  a->GetComponent<SfxSingleChannelPlayer>()->Play();
  b->GetComponent<SfxSingleChannelPlayer>()->Play();
  EXPECT_TRUE(a->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(b->GetComponent<AudioSource>()->isPlaying());
  rt_->StepSeconds(0.35);
  b->GetComponent<SfxSingleChannelPlayer>()->Play();
  EXPECT_TRUE(b->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioTest, TheMusicToggleShowsAndFlipsTheSwitch) {
  Controller();
  auto* g = GameObject::Create("toggle");
  g->SetActive(false);
  auto* toggle = g->AddComponent<Toggle>();
  auto* label = g->AddComponent<Text>();
  auto* musicToggle = g->AddComponent<UIMusicToggle>();
  musicToggle->useText = true;
  musicToggle->text = label;
  // The saved state is off before the toggle becomes active, so the checks show that it takes its
  // look from the record. Press then has to change the record and the label together.
  BasicUserData::Ins()->musicOn = false;
  g->SetActive(true);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(label->text, "Off");
  toggle->Press();
  EXPECT_TRUE(BasicUserData::Ins()->musicOn);
  EXPECT_EQ(label->text, "On");
}

TEST(HapticManagerTest, PatternsGoToTheVibrationLibraryOnlyWhileAvailable) {
  Runtime rt;
  // The recorded calls are static and outlive a Runtime, so leftovers from earlier tests have to
  // be dropped before counting.
  sdk::Vibration::ClearRecorded();
  HapticManager* h = HapticManager::Ins();
  EXPECT_TRUE(h->IsHapticAvailable());
  h->DoHaptic(HapticTypes::MediumImpact, true);
  h->DoVibrate();
  // DoHaptic is recorded with its pattern and false in the first field, DoVibrate with None and
  // true.
  EXPECT_EQ(sdk::Vibration::Recorded(), (std::vector<sdk::VibrationRecord>{{false, HapticTypes::MediumImpact, false},
                                                                           {true, HapticTypes::None, false}}));
  // SwitchHaptic flips availability. While it is off both calls are dropped, so the record stays
  // at two entries; a second flip turns it on again.
  h->SwitchHaptic();
  h->DoHaptic(HapticTypes::HeavyImpact, false);
  h->DoVibrate();
  EXPECT_EQ(sdk::Vibration::Recorded().size(), 2u);
  h->SwitchHaptic();
  EXPECT_TRUE(h->IsHapticAvailable());
  // Pins the number behind the enumerator, so adding or reordering types ahead of it fails here.
  EXPECT_EQ(static_cast<int>(HapticTypes::HeavyImpact), 6);
}
