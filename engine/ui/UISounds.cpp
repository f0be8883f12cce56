/*
 * Maps names to clips and plays them through a mixer that is settled only when needed. Play() goes
 * through Find(), which first gives the optional database its one chance to load, and then asks
 * outputGroup() for the group. Sounds added in code before that load win over the database's
 * entries.
 */
#include "engine/ui/UISounds.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Runtime.h"

namespace strikeline {

UISoundManager& UISoundManager::Get() { return Runtime::Current().Module<UISoundManager>(); }

// The default mixer is made at most once and kept, so it serves again whenever mixer_ holds none,
// as after SetMixer(nullptr).
AudioMixer& UISoundManager::mixer() {
  if (AudioMixer* m = mixer_.get()) return *m;
  if (!ownMixer_) ownMixer_ = AudioMixer::CreateDefault();
  mixer_ = ownMixer_.get();
  return *ownMixer_;
}

AudioMixerGroup* UISoundManager::outputGroup() { return mixer().FindGroup(outputGroup_); }

void UISoundManager::SetMixer(AudioMixer* mixer, const std::string& outputGroup) {
  mixer_ = mixer;
  outputGroup_ = outputGroup;
}

void UISoundManager::AddSound(const std::string& name, AudioClip* clip, float volume) {
  UISound s;
  s.name = name;
  s.clip = clip;
  s.volume = volume;
  sounds_[name] = s;
}

void UISoundManager::AddSound(const std::string& name, std::unique_ptr<AudioClip> clip, float volume) {
  // The raw pointer is taken before the move; moving the owner leaves the clip at the same
  // address.
  AddSound(name, clip.get(), volume);
  ownClips_.push_back(std::move(clip));
}

// Replaces sounds of the same name, unlike the first-lookup load, which only fills in missing
// ones.
void UISoundManager::AddDatabase(const UISoundDatabase& database) {
  for (const UISound& s : database.sounds) sounds_[s.name] = s;
}

void UISoundManager::LoadDatabaseOnce() {
  if (databaseTried_) return;
  // Set before trying, so a missing or malformed database is not looked for again on each lookup.
  databaseTried_ = true;
  std::error_code ec;
  if (!std::filesystem::exists(Resources::FileFor(kDatabasePath), ec)) return;
  // A malformed database is reported by the resource store, naming its file and field.
  if (auto* db = Resources::Load<UISoundDatabase>(kDatabasePath))
    for (const UISound& s : db->sounds) sounds_.try_emplace(s.name, s);
}

// A name without a clip counts as unknown. The result points into the map, where adding other
// names does not move it.
const UISound* UISoundManager::Find(const std::string& name) {
  LoadDatabaseOnce();
  auto it = sounds_.find(name);
  if (it == sounds_.end() || !it->second.clip) return nullptr;
  return &it->second;
}

bool UISoundManager::Play(const std::string& name) {
  const UISound* s = Find(name);
  if (!s) return false;
  AudioSystem::Get().PlayOneShot(*s->clip, s->volume, outputGroup());
  return true;
}

void UISound::Reflect(TypeBuilder<UISound>& t) {
  t.Field("name", &UISound::name).Field("clip", &UISound::clip).Field("volume", &UISound::volume);
}

void UISoundDatabase::Reflect(TypeBuilder<UISoundDatabase>& t) { t.Field("sounds", &UISoundDatabase::sounds); }

}  // namespace strikeline
