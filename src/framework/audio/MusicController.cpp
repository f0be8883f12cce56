/*
 * Chooses tracks from the SoundSetting asset and plays them on two sources, one for the menu and
 * one for the game; starting either kind stops the other first. The switches are looked up afresh
 * through switchesSource at each use, since the record they point into may not be loaded yet.
 * Setting a switch updates the record, if there is one, and then the mixer, whether or not the
 * value changed.
 */
#include "framework/audio/MusicController.h"

#include <exception>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/UISounds.h"
#include "framework/audio/SoundSetting.h"
#include "framework/util/ListExt.h"

namespace {

// The pointers lead into the given list, so it must outlive them and not be resized. The loaded
// asset's lists are passed here, which is why a picked pointer can be kept in inGameMusicConfig_.
std::vector<const MusicConfig*> Entries(const std::vector<MusicConfig>& list) {
  std::vector<const MusicConfig*> out;
  for (const MusicConfig& m : list) out.push_back(&m);
  return out;
}

void PlayClip(strikeline::AudioSource* source, const MusicConfig& music) {
  // Without a source nothing plays, though the caller may already have recorded its choice.
  if (!source) return;
  // Music goes through the mixer's music group, so that the music switch reaches it.
  if (!source->output()) source->SetOutput(strikeline::UISoundManager::Get().mixer().FindGroup("Music"));
  source->clip = music.audioClip;
  source->Play();
}

// The sound settings; a missing or broken asset is reported and reads as no music.
const SoundSetting* Setting() {
  try {
    return SoundSetting::Ins();
  } catch (const std::exception& e) {
    strikeline::Log::Error(e.what());
    return nullptr;
  }
}

MusicController::Switches (*switchesSource)() = nullptr;

// The empty Switches has three null pointers, which the callers read as "no record".
MusicController::Switches CurrentSwitches() { return switchesSource ? switchesSource() : MusicController::Switches{}; }

}  // namespace

void MusicController::SetSwitchesSource(Switches (*source)()) { switchesSource = source; }

void MusicController::Awake() {
  executer_ = std::make_unique<LateExe::Executer>(this);
  // The saved effects switch is applied to the mixer one second after Awake. The value passed is
  // the record's own, so this does not mark the record as changed. Music is not handled here:
  // PlayMenuMusic applies its switch.
  executer_->DelayExecute(1, [this] {
    if (Switches user = CurrentSwitches(); user.soundOn) SetSfxOn(*user.soundOn);
  });
  strikeline::DontDestroyOnLoad(gameObject());
}

bool MusicController::IsMusicOn() const {
  Switches user = CurrentSwitches();
  return user.musicOn && *user.musicOn;
}

bool MusicController::IsSfxOn() const {
  Switches user = CurrentSwitches();
  return user.soundOn && *user.soundOn;
}

// A switch that changed marks the record, so the next save (the pause save
// included) writes it and a game killed in the background keeps it.
void MusicController::SetMusicOn(bool isOn) {
  // Only musicOn is tested before `changed` is written through, so a source that fills in a switch
  // must fill in `changed` as well.
  if (Switches user = CurrentSwitches(); user.musicOn && *user.musicOn != isOn) {
    *user.musicOn = isOn;
    *user.changed = true;
  }
  if (auto* mixer = musicGroupMixer.get()) {
    if (isOn)
      mixer->ToUnmute(kSwitchFade);
    else
      mixer->ToMute(kSwitchFade);
  }
}

void MusicController::SetSfxOn(bool isOn) {
  if (Switches user = CurrentSwitches(); user.soundOn && *user.soundOn != isOn) {
    *user.soundOn = isOn;
    *user.changed = true;
  }
  if (auto* mixer = sfxGroupMixer.get()) {
    if (isOn)
      mixer->Unmute();
    else
      mixer->Mute();
  }
}

void MusicController::FadeMusicVolume(float value, float duration) {
  auto* mixer = musicGroupMixer.get();
  if (!mixer) return;
  // With music off the requested value is dropped and the mixer fades to silence instead: a call
  // for -10 dB over 2 s becomes a fade to -80 dB over 0.2 s.
  if (IsMusicOn())
    mixer->SetVolume(value, duration);
  else
    mixer->ToMute(kSwitchFade);
}

void MusicController::PlayMenuMusic() {
  // Comes before the checks, so the in-game music stops even when there is no menu track to follow
  // it.
  StopIngameMusic();
  const SoundSetting* setting = Setting();
  if (!setting || setting->menuMusics.empty()) return;
  // Writing the switch back to itself leaves the record unmarked but starts a fade of the music
  // group to full or silent. This undoes a level left by FadeMusicVolume.
  SetMusicOn(IsMusicOn());
  strikeline::AudioSource* source = menuMusicPlayer.get();
  // A menu track that is already playing goes on; no new one is drawn.
  if (!source || source->isPlaying()) return;
  if (auto picked = ListExt::Random(Entries(setting->menuMusics))) PlayClip(source, **picked);
}

void MusicController::StopMenuMusic() {
  if (auto* source = menuMusicPlayer.get()) source->Stop();
}

void MusicController::PlayIngameMusic() {
  StopMenuMusic();
  const SoundSetting* setting = Setting();
  if (!setting || setting->ingameMusics.empty()) return;
  // A track chosen earlier is still the source's clip, so it is played again without a new draw.
  // Only the first call goes on to the random choice; PlayRandomIngameMusic is the way to ask for
  // another.
  if (inGameMusicConfig_) {
    if (auto* source = ingameMusicPlayer.get()) source->Play();
    return;
  }
  PlayRandomIngameMusic();
}

void MusicController::PlayRandomIngameMusic() {
  StopMenuMusic();
  const SoundSetting* setting = Setting();
  if (!setting || setting->ingameMusics.empty()) return;
  strikeline::AudioSource* source = ingameMusicPlayer.get();
  // Returning here keeps inGameMusicConfig_ in step with the clip that is playing.
  if (source && source->isPlaying()) return;
  auto picked = ListExt::Random(Entries(setting->ingameMusics), inGameMusicConfig_);
  if (!picked) return;
  // Points into the sound settings' own list, not at a copy.
  inGameMusicConfig_ = *picked;
  PlayClip(source, **picked);
}

void MusicController::StopIngameMusic() {
  if (auto* source = ingameMusicPlayer.get()) source->Stop();
}

void MusicController::Reflect(strikeline::TypeBuilder<MusicController>& t) {
  t.Field("musicGroupMixer", &MusicController::musicGroupMixer)
      .Field("menuMusicMixer", &MusicController::menuMusicMixer)
      .Field("sfxGroupMixer", &MusicController::sfxGroupMixer)
      .Field("ingameSfxMixer", &MusicController::ingameSfxMixer)
      .Field("menuMusicPlayer", &MusicController::menuMusicPlayer)
      .Field("ingameMusicPlayer", &MusicController::ingameMusicPlayer);
}
