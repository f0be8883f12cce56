/*
 * Builds the tree of groups and turns their decibel volumes into linear gains. Groups enter
 * through AddGroup, called by CreateDefault or by OnLoaded for the authored list, and a parent has
 * to be in before its children, so the tree has no cycles and the upward walk in GroupGain ends.
 * SetFloat only stores new decibels; GroupGain reads them afresh at each call, so a change counts
 * from the next time a gain is computed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

namespace strikeline {

std::unique_ptr<AudioMixer> AudioMixer::CreateDefault(const std::string& name) {
  auto mixer = std::make_unique<AudioMixer>();
  mixer->SetName(name);
  mixer->AddGroup("Master", "", "MasterVolume");
  mixer->AddGroup("Music", "Master", "MusicVolume");
  mixer->AddGroup("SFX", "Master", "SFXVolume");
  return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, const std::string& parent,
                                      const std::string& exposedVolume, float volumeDb) {
  if (name.empty() || FindGroup(name)) return nullptr;
  AudioMixerGroup* parentGroup = nullptr;
  if (!parent.empty()) {
    parentGroup = FindGroup(parent);
    if (!parentGroup) return nullptr;
  }
  auto g = std::make_unique<AudioMixerGroup>();
  g->SetName(name);
  g->mixer_ = this;
  g->parent_ = parentGroup;
  g->volumeDb_ = std::clamp(volumeDb, kSilentDb, kMaxDb);
  g->exposed_ = exposedVolume;
  // The vector owns the groups through pointers, so a group keeps its address as the list grows
  // and the parent links stay valid.
  built_.push_back(std::move(g));
  return built_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
  for (const auto& g : built_)
    if (g->name() == name) return g.get();
  return nullptr;
}

AudioMixerGroup* AudioMixer::FindExposed(const std::string& name) const {
  // A group that is not exposed stores an empty name, which an empty search would otherwise match.
  if (name.empty()) return nullptr;
  // AddGroup does not compare exposed names, so of two groups sharing one, the group added first
  // answers.
  for (const auto& g : built_)
    if (g->exposed_ == name) return g.get();
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  AudioMixerGroup* g = FindExposed(name);
  if (!g) return false;
  // Clamping lets NaN through, because comparisons with it are false, so it is turned into silence
  // first.
  if (std::isnan(value)) value = kSilentDb;
  g->volumeDb_ = std::clamp(value, kSilentDb, kMaxDb);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  AudioMixerGroup* g = FindExposed(name);
  if (!g) return false;
  value = g->volumeDb_;
  return true;
}

float AudioMixer::DecibelsToLinear(float db) {
  // The floor gives exact zero; the formula would still give 0.0001 at -80. Above it, -20 dB gives
  // 0.1 and 20 dB gives 10.
  if (db <= kSilentDb) return 0;
  return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
  // The logarithm has no finite value here. Above zero, 0.5 gives about -6 dB.
  if (linear <= 0) return kSilentDb;
  return std::max(kSilentDb, 20.0f * std::log10(linear));
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) {
  float gain = 1;
  // Music at -20 dB under Master at -20 dB gives 0.1 * 0.1 = 0.01; one silent ancestor makes the
  // product 0.
  for (const AudioMixerGroup* g = group; g; g = g->parent()) gain *= DecibelsToLinear(g->volume());
  return gain;
}

void AudioMixer::OnLoaded() {
  // Destroys the groups built before, so plain pointers to them end here.
  built_.clear();
  for (const AudioMixerGroupConfig& c : groups) {
    if (AddGroup(c.name, c.parent, c.exposedVolume, c.volume)) continue;
    // These are the tests AddGroup makes first, so what is left for the else branch is an unknown
    // parent.
    if (c.name.empty() || FindGroup(c.name))
      Log::Error("AudioMixer: group '" + c.name + "' has no name or a name already taken; left out");
    else
      Log::Error("AudioMixer: group '" + c.name + "' names the unknown parent '" + c.parent +
                 "' (parents come first); left out");
  }
}

void AudioMixerGroupConfig::Reflect(TypeBuilder<AudioMixerGroupConfig>& t) {
  t.Field("name", &AudioMixerGroupConfig::name)
      .Field("parent", &AudioMixerGroupConfig::parent)
      .Field("volume", &AudioMixerGroupConfig::volume)
      .Field("exposedVolume", &AudioMixerGroupConfig::exposedVolume);
}

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& t) { t.Field("groups", &AudioMixer::groups); }

}  // namespace strikeline
