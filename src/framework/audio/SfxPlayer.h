// Plays named UI sounds (the UI sound database), on its own audio source or
// through the UI's sound player, when asked, when enabled (autoPlay) or when
// a named game event fires. A single-channel player's sound never overlaps
// itself across all players: its name stays marked as playing for the
// clip's length (until disabled, for a looping source). A source with no
// output group is sent to the UI's effect group when it first plays.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/deferred/Executer.h"

struct SfxPlayerConfig {
  STRIKELINE_RECORD(SfxPlayerConfig)
  std::string soundName;
  std::string eventName;
  static void Reflect(strikeline::TypeBuilder<SfxPlayerConfig>& t);
};

class SfxPlayer : public strikeline::Behaviour {
  STRIKELINE_TYPE(SfxPlayer)
 public:
  bool singleChannel = false;
  std::string soundName;
  bool autoPlay = false;
  bool playByEvent = false;  // declared; not read
  strikeline::Ref<strikeline::AudioSource> audioSource;
  std::vector<SfxPlayerConfig> sfxPlayerConfigs;
  bool mute = false;

  // Which sound names are marked playing, shared by every player of the run.
  static std::map<std::string, bool>& playings();

  // Seconds of the clip started; 0 when nothing was started. An empty name
  // means soundName.
  float Play(const std::string& sfxName);
  void OnSfx() { Play(""); }
  void OnSfx(const std::string& sfxName) { Play(sfxName); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<SfxPlayer>& t);

 private:
  bool EnsureSingleChannel();
  std::unique_ptr<LateExe::Executer> executer_;
};
