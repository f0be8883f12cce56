/*
 * Drives one turn by stepping the runtime by hand and collects what happened in a report.
 * WatchTurn hooks the character before the run, RunFingers injects the touch and steps until the
 * turn is decided or times out, and Record and RecordResult copy the outcome from the game
 * manager. The hooks fill the report while frames are stepping, so the caller reads it after the
 * run.
 */
#include "gameplay/TurnDriver.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualTouchSource.h"
#include "engine/render/Camera.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"

using namespace strikeline;

namespace TurnDriver {

bool StepGameTime(double seconds, const std::function<bool()>& done) {
  Runtime& rt = Runtime::Current();
  const double start = Time::time();
  // Testing the condition before the time makes a turn that is decided on the last allowed frame
  // count, and steps no frame when it already holds.
  while (!done()) {
    if (Time::time() - start >= seconds) return false;
    rt.Step();
  }
  return true;
}

bool Decided(const GameManager* gm) { return gm->End() && !gm->BlendingBoostCam(); }

std::shared_ptr<TurnReport> WatchTurn(GameManager* gm) {
  // Shared with the character's callbacks, which may outlive the caller's loop.
  auto record = std::make_shared<TurnReport>();
  record->turn = gm->Turn();
  MainCharacter* character = gm->MainCharacter();
  if (!character) return record;
  auto attack = character->onAttack;
  character->onAttack = [record, gm, attack](MainCharacter* c) {
    TurnReport& r = *record;
    r.outcome = "launched";
    if (gm->tapZone && gm->releaseZone) {
      const float tapZ = gm->tapZone->transform().position().z;
      // With the tap zone at z 10 and the release zone at 30, a launch at 25 scores 0.75.
      r.scale =
          std::fabs(c->transform().position().z - tapZ) / std::fabs(gm->releaseZone->transform().position().z - tapZ);
    }
    if (attack) attack(c);
  };
  auto failed = character->onFailed;
  character->onFailed = [record, failed](MainCharacter* c) {
    // A failure after a launch leaves the outcome at "launched".
    if (record->outcome == "no_run") record->outcome = "failed";
    if (failed) failed(c);
  };
  return record;
}

bool RunFingers(const TurnScript& turn, GameManager* gm) {
  const Vector2 screenCentre(Camera::screenWidth() / 2.0f, Camera::screenHeight() / 2.0f);
  const double played = Time::time();
  bool pressed = false, lifted = false;
  const bool ended = StepGameTime(HeadlessPlayer::kTurnLimit, [&] {
    const double t = Time::time() - played;
    if (turn.down && !pressed && t >= *turn.down) {
      VirtualTouchSource::Press(kFinger, screenCentre);
      pressed = true;
    }
    if (pressed && !lifted && turn.up && t >= *turn.up) {
      VirtualTouchSource::Release(kFinger);
      lifted = true;
    }
    return Decided(gm);
  });
  // A finger still down at the end would carry over into the next turn.
  if (pressed && !lifted) VirtualTouchSource::Release(kFinger);
  return ended;
}

void Record(PlayReport& report, TurnReport turn, const GameManager* gm, int pinsStanding) {
  turn.pinsStanding = pinsStanding;
  turn.diamonds = gm->DiamondCount();
  report.turns.push_back(std::move(turn));
}

void RecordResult(PlayReport& report, const GameManager* gm) {
  report.result = gm->Win() ? "win" : "loss";
  report.stars = gm->Star();
}

}  // namespace TurnDriver
