/*
 * Keeps the list of tweens and advances them from the frame hooks, which all lead to Tick with
 * their slot and time. Killing a tween only marks it inactive; its entry leaves the list at the
 * end of a Tick or KillAll, so the queries filter by isActive.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace strikeline {

TweenEngine& TweenEngine::Get() { return Runtime::Current().Module<TweenEngine>(); }

TweenPtr TweenEngine::Add(TweenPtr tween) {
  if (tween && tween->isActive()) tweens_.push_back({tween, Time::frameCount()});
  return tween;
}

void TweenEngine::Tick(UpdateType slot, float scaledSeconds, float realSeconds) {
  // A snapshot: tweens made by callbacks start with the next pass.
  const std::vector<Entry> snapshot = tweens_;
  // Fixed and manual tweens are exempt from the frame check and may move in the frame they were
  // made.
  const bool perFrame = slot == UpdateType::Normal || slot == UpdateType::Late;
  for (const Entry& entry : snapshot) {
    const TweenPtr& t = entry.tween;
    // A callback earlier in this pass may have killed a tween that is still in the snapshot.
    if (!t->isActive() || t->updateType() != slot) continue;
    if (perFrame && entry.madeInFrame == Time::frameCount()) continue;
    if (t->hasTarget() && !t->target()) {
      t->Kill(false);
      continue;
    }
    try {
      t->Advance(t->ignoreTimeScale() ? realSeconds : scaledSeconds);
    } catch (const std::exception& e) {
      // Tween::Fire already logs standard exceptions from callbacks, so those caught here come
      // from elsewhere, such as a getter or setter. Without the kill, the tween could fail again
      // on every pass.
      Log::Error(std::string("Tween stopped by an error: ") + e.what());
      t->Kill(false);
    }
  }
  // Works on the live list, not the snapshot, so tweens added during the pass are kept.
  std::erase_if(tweens_, [](const Entry& e) { return !e.tween->isActive(); });
}

void TweenEngine::AfterRoutines() { Tick(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); }
void TweenEngine::AfterLateUpdate() { Tick(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); }
// Both times are dt, so ignoreTimeScale makes no difference in this slot.
void TweenEngine::FixedStep(float dt) { Tick(UpdateType::Fixed, dt, dt); }
void TweenEngine::ManualUpdate(float scaledSeconds, float realSeconds) {
  Tick(UpdateType::Manual, scaledSeconds, realSeconds);
}

int TweenEngine::Kill(const Object* target, bool complete) {
  // A null target would otherwise match every tween without one.
  if (!target) return 0;
  int n = 0;
  // Active returns a copy, so callbacks may add tweens meanwhile; a tween stopped by another's
  // callback is not counted.
  for (const TweenPtr& t : Active())
    if (t->isActive() && t->target() == target) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

int TweenEngine::KillById(const std::string& id, bool complete) {
  int n = 0;
  for (const TweenPtr& t : Active())
    if (t->isActive() && t->id() == id) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

int TweenEngine::KillAll(bool complete) {
  int n = 0;
  for (const TweenPtr& t : Active())
    if (t->isActive()) {
      t->Kill(complete);
      ++n;
    }
  std::erase_if(tweens_, [](const Entry& e) { return !e.tween->isActive(); });
  return n;
}

bool TweenEngine::IsTweening(const Object* target) const {
  return target && std::any_of(tweens_.begin(), tweens_.end(),
                               [&](const Entry& e) { return e.tween->isActive() && e.tween->target() == target; });
}

std::vector<TweenPtr> TweenEngine::Active() const {
  std::vector<TweenPtr> out;
  for (const Entry& e : tweens_)
    if (e.tween->isActive()) out.push_back(e.tween);
  return out;
}

int TweenEngine::activeCount() const { return static_cast<int>(Active().size()); }

}  // namespace strikeline
