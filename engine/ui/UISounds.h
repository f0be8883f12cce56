// The UI's named sounds: a database from sound name to clip, a player for
// them that needs no AudioSource, and the mixer the UI's sounds go through
// (its "SFX" group; a default mixer is made in code until one is given).
//
// Sounds come from AddSound or from the optional configuration asset
// "UISoundDatabase" ({ "type": "UISoundDatabase", "sounds": [ { "name":
// "Click", "clip": "Sounds/Click", "volume": 1 } ] }), read on first lookup.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeModule.h"

namespace strikeline {

struct UISound {
  STRIKELINE_RECORD(UISound)
  std::string name;
  Ref<AudioClip> clip;
  float volume = 1;
  static void Reflect(TypeBuilder<UISound>& t);
};

class UISoundDatabase : public ScriptableObject {
  STRIKELINE_TYPE(UISoundDatabase)
 public:
  std::vector<UISound> sounds;
  static void Reflect(TypeBuilder<UISoundDatabase>& t);
};

class UISoundManager : public RuntimeModule {
 public:
  static constexpr const char* kDatabasePath = "UISoundDatabase";

  // The manager of the current runtime, made on first use.
  static UISoundManager& Get();

  // The mixer behind the UI's sounds, and the group they play through.
  AudioMixer& mixer();
  AudioMixerGroup* outputGroup();
  // Uses another mixer (kept by its owner, e.g. a loaded asset) and its group of that name.
  void SetMixer(AudioMixer* mixer, const std::string& outputGroup = "SFX");

  // Adds or replaces a sound. The clip must outlive its use (assets do).
  void AddSound(const std::string& name, AudioClip* clip, float volume = 1);
  // Adds a clip made in code, kept by the manager.
  void AddSound(const std::string& name, std::unique_ptr<AudioClip> clip, float volume = 1);
  void AddDatabase(const UISoundDatabase& database);
  // The sound of that name, or none.
  const UISound* Find(const std::string& name);
  // Plays a named sound once through the output group; false when unknown.
  bool Play(const std::string& name);

 private:
  void LoadDatabaseOnce();
  std::unique_ptr<AudioMixer> ownMixer_;
  Ref<AudioMixer> mixer_;
  std::string outputGroup_ = "SFX";
  std::map<std::string, UISound> sounds_;
  std::vector<std::unique_ptr<AudioClip>> ownClips_;
  bool databaseTried_ = false;
};

}  // namespace strikeline
