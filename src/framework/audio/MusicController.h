// Plays the menu or the in-game music on two sources and keeps the player's
// music and sound-effect switches (BasicUserData::musicOn / soundOn, reached
// through the source the profile's type list sets: SetSwitchesSource). The
// switches act on the mixer, not on the sources: music fades to silence in
// 0.2 s, effects go silent at once. The record is not saved here; it is
// written with the next save of the player record. A music source with no
// output group is sent to the mixer's "Music" group when it first plays.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/audio/AudioMixerController.h"
#include "framework/audio/MusicConfig.h"
#include "framework/core/SingletonMono.h"
#include "framework/deferred/Executer.h"

class MusicController : public SingletonMono<MusicController> {
  STRIKELINE_TYPE(MusicController)
 public:
  static constexpr float kSwitchFade = 0.2f;  // s

  strikeline::Ref<AudioMixerController> musicGroupMixer;
  strikeline::Ref<AudioMixerController> menuMusicMixer;  // not used by the controller
  strikeline::Ref<AudioMixerController> sfxGroupMixer;
  strikeline::Ref<AudioMixerController> ingameSfxMixer;  // not used by the controller
  strikeline::Ref<strikeline::AudioSource> menuMusicPlayer;
  strikeline::Ref<strikeline::AudioSource> ingameMusicPlayer;

  // The in-game track chosen last; none at start. It stays between levels.
  const MusicConfig* InGameMusicConfig() const { return inGameMusicConfig_; }

  void PlayMenuMusic();
  void StopMenuMusic();
  void PlayIngameMusic();
  void PlayRandomIngameMusic();
  void StopIngameMusic();

  bool IsMusicOn() const;
  void SetMusicOn(bool isOn);
  bool IsSfxOn() const;
  void SetSfxOn(bool isOn);

  // Fades the music parameter to `value` dB over `duration` s, but only while
  // the music switch is on: with music off the music stays silent.
  void FadeMusicVolume(float value, float duration);

  void Awake() override;

  // The switches as the player's record keeps them: pointers into the loaded
  // record, all null while none is loaded (the switches then read off and a
  // change is dropped). `changed` is set with a change, so the record's next
  // write keeps it.
  struct Switches {
    bool* musicOn = nullptr;
    bool* soundOn = nullptr;
    bool* changed = nullptr;
  };
  // Where the switches are found. The record sits above the framework, so its
  // layer hands this in; unset, there are no switches.
  static void SetSwitchesSource(Switches (*source)());

  static void Reflect(strikeline::TypeBuilder<MusicController>& t);

 private:
  std::unique_ptr<LateExe::Executer> executer_;
  const MusicConfig* inGameMusicConfig_ = nullptr;
};
