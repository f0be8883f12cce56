// A tree of mixer groups, each with a volume in decibels (0 full, -80
// silent), and named parameters exposed to code, each bound to one group's
// volume. A source sent to a group sounds at the product of the linear gains
// of the group and all its ancestors.
//
// Authored: { "type": "AudioMixer", "groups": [
//   { "name": "Master", "exposedVolume": "MasterVolume" },
//   { "name": "Music", "parent": "Master", "exposedVolume": "MusicVolume" } ] }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/Reflection.h"

namespace strikeline {

class AudioMixer;

struct AudioMixerGroupConfig {
  STRIKELINE_RECORD(AudioMixerGroupConfig)
  std::string name;
  std::string parent;         // empty: a top group
  float volume = 0;           // dB
  std::string exposedVolume;  // parameter name; empty: not exposed
  static void Reflect(TypeBuilder<AudioMixerGroupConfig>& t);
};

class AudioMixerGroup : public Object {
 public:
  static const char* TypeName() { return "AudioMixerGroup"; }
  AudioMixer& audioMixer() const { return *mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  float volume() const { return volumeDb_; }

 private:
  friend class AudioMixer;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  float volumeDb_ = 0;
  std::string exposed_;
};

class AudioMixer : public ScriptableObject {
  STRIKELINE_TYPE(AudioMixer)
 public:
  static constexpr float kSilentDb = -80;
  static constexpr float kMaxDb = 20;

  std::vector<AudioMixerGroupConfig> groups;

  // A mixer with a "Master" group (exposed as "MasterVolume") and, under it,
  // "Music" ("MusicVolume") and "SFX" ("SFXVolume").
  static std::unique_ptr<AudioMixer> CreateDefault(const std::string& name = "MainMixer");

  // Adds a group (the parent must exist; empty for a top group). Returns none
  // when the name is taken or the parent is unknown.
  AudioMixerGroup* AddGroup(const std::string& name, const std::string& parent = "",
                            const std::string& exposedVolume = "", float volumeDb = 0);
  AudioMixerGroup* FindGroup(const std::string& name) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& builtGroups() const { return built_; }

  // Exposed parameters, in dB, kept within -80..20. False when no parameter has that name.
  bool SetFloat(const std::string& name, float value);
  bool GetFloat(const std::string& name, float& value) const;

  // Linear gain of a group and its ancestors; 1 for none.
  static float GroupGain(const AudioMixerGroup* group);
  // -80 dB and below is silence.
  static float DecibelsToLinear(float db);
  static float LinearToDecibels(float linear);

  // Builds the groups from the authored list; a group naming an unknown
  // parent or a taken name is reported and left out.
  void OnLoaded() override;

  static void Reflect(TypeBuilder<AudioMixer>& t);

 private:
  AudioMixerGroup* FindExposed(const std::string& name) const;
  std::vector<std::unique_ptr<AudioMixerGroup>> built_;
};

}  // namespace strikeline
