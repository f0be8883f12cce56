/*
 * Plays a named sound on the player's own source if it has one, otherwise through UISoundManager.
 * Enabling, game events and direct calls all end in Play, which checks mute and the single-channel
 * mark before it starts anything. The marks live in one map per run, shared between players: a
 * delayed call clears a mark when the clip's time is up, and OnDisable clears it early. Awake must
 * have run before a single-channel Play, because it creates the executer.
 */
#include "framework/audio/SfxPlayer.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/UISounds.h"

using strikeline::UISoundManager;

std::map<std::string, bool>& SfxPlayer::playings() {
  // Kept in the runtime's run state rather than in a plain static, so the marks belong to the
  // current run.
  return strikeline::Runtime::Current().RunState<SfxPlayer, std::map<std::string, bool>>();
}

void SfxPlayer::Awake() {
  executer_ = std::make_unique<LateExe::Executer>(this);
  // Adds one listener component to this object per configured event. Each captures its own copy of
  // the sound name, and a Ref that is checked before use in case the player is gone when the event
  // fires.
  for (const SfxPlayerConfig& config : sfxPlayerConfigs) {
    auto* trigger = gameObject().AddComponent<strikeline::GameEventListener>();
    trigger->eventName = config.eventName;
    strikeline::Ref<SfxPlayer> self(this);
    const std::string sound = config.soundName;
    trigger->onEvent = [self, sound](const std::string&) {
      if (self) self->Play(sound);
    };
  }
}

void SfxPlayer::OnEnable() {
  if (autoPlay) Play("");
}

void SfxPlayer::OnDisable() {
  if (auto* source = audioSource.get(); source && source->loop) source->Stop();
  // The delayed clearing below stops with this component, so the mark goes now.
  auto& marks = playings();
  if (auto it = marks.find(soundName); it != marks.end() && it->second) it->second = false;
}

// Claims the sound's mark, or returns false if it is already held. With a 0.5 s clip, a second
// Play at 0.3 s is refused, and one after the mark is cleared at 0.5 s is let through.
bool SfxPlayer::EnsureSingleChannel() {
  if (!singleChannel) return true;
  auto& marks = playings();
  // A name not seen before is added as false, so it counts as free.
  if (marks[soundName]) return false;
  marks[soundName] = true;
  // A looping source has no end to wait for, so no clearing is scheduled and OnDisable releases
  // the mark.
  if (auto* source = audioSource.get(); source && source->loop) return true;
  const strikeline::UISound* sound = UISoundManager::Get().Find(soundName);
  if (!sound) return true;
  const std::string name = soundName;
  // Captures the name by value and not the player, so a later change of soundName still clears the
  // right mark.
  executer_->DelayExecute(sound->clip->length(), [name] { playings()[name] = false; });
  return true;
}

float SfxPlayer::Play(const std::string& sfxName) {
  // Mute is tested first, so a muted player does not claim the mark and block others.
  if (mute || !EnsureSingleChannel()) return 0;
  const std::string name = sfxName.empty() ? soundName : sfxName;
  UISoundManager& sounds = UISoundManager::Get();
  const strikeline::UISound* sound = sounds.Find(name);
  if (!sound) return 0;
  if (auto* source = audioSource.get()) {
    // Effects go through the UI's effect group, so that the effect switch reaches them.
    if (!source->output()) source->SetOutput(sounds.outputGroup());
    source->clip = sound->clip;
    source->Play();
  } else {
    sounds.Play(name);
  }
  return sound->clip->length();
}

void SfxPlayerConfig::Reflect(strikeline::TypeBuilder<SfxPlayerConfig>& t) {
  t.Field("soundName", &SfxPlayerConfig::soundName).Field("eventName", &SfxPlayerConfig::eventName);
}

void SfxPlayer::Reflect(strikeline::TypeBuilder<SfxPlayer>& t) {
  t.Field("singleChannel", &SfxPlayer::singleChannel)
      .Field("soundName", &SfxPlayer::soundName)
      .Field("autoPlay", &SfxPlayer::autoPlay)
      .Field("playByEvent", &SfxPlayer::playByEvent)
      .Field("audioSource", &SfxPlayer::audioSource)
      .Field("sfxPlayerConfigs", &SfxPlayer::sfxPlayerConfigs)
      .Field("mute", &SfxPlayer::mute);
}
