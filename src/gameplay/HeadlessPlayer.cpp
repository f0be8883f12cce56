#include "gameplay/HeadlessPlayer.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualTouchSource.h"
#include "engine/render/Camera.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"

using namespace strikeline;

namespace {
constexpr int kFinger = 0;
constexpr double kRestartWait = 3.5;  // a turn over restarts 3 s after its end

SwingController* FindSwingControl() {
  for (auto& g : Runtime::Current().Objects())
    if (!g->IsAsset() && !g->destroyRequested())
      if (auto* s = g->GetComponent<SwingController>()) return s;
  return nullptr;
}

// Frames until `done` or `seconds` of game time have passed; true when done held.
template <class F>
bool StepGameTime(double seconds, F&& done) {
  Runtime& rt = Runtime::Current();
  const double start = Time::time();
  while (!done()) {
    if (Time::time() - start >= seconds) return false;
    rt.Step();
  }
  return true;
}
}  // namespace

PlayReport HeadlessPlayer::Play(const std::vector<TurnScript>& script, std::optional<int> level) {
  UserSaveData* save = UserSaveData::Ins();
  if (level && save) {
    save->level = *level;
    save->SaveAndNotify();
  }
  if (!Resources::LoadSceneInto("Game")) throw std::runtime_error("the game scene could not be loaded");
  GameManager* gm = FindObjectOfType<GameManager>();
  if (!gm || !gm->levelConfig) throw std::runtime_error("the game scene has no level to play");
  SwingController* swing = FindSwingControl();
  if (!swing) throw std::runtime_error("the game scene has no swing control");

  PlayReport report;
  report.level = save ? save->level : 0;
  report.configLevel = gm->levelConfig->level;
  report.pinsTotal = gm->BowlingCount();
  const Vector2 screenCentre(Camera::screenWidth() / 2.0f, Camera::screenHeight() / 2.0f);
  Runtime& rt = Runtime::Current();
  rt.Step();  // the level's first frame: starts, sleeping pins

  bool levelOver = false;
  for (size_t i = 0; i < script.size() && !levelOver; ++i) {
    const TurnScript& turn = script[i];
    // Shared with the character's callbacks, which may outlive this turn's loop.
    auto record = std::make_shared<TurnReport>();
    TurnReport& out = *record;
    out.turn = gm->Turn();
    MainCharacter* character = gm->MainCharacter();
    if (character) {
      auto attack = character->onAttack;
      character->onAttack = [record, gm, attack](MainCharacter* c) {
        TurnReport& r = *record;
        r.outcome = "launched";
        if (gm->tapZone && gm->releaseZone) {
          const float tapZ = gm->tapZone->transform().position().z;
          r.scale = std::fabs(c->transform().position().z - tapZ) /
                      std::fabs(gm->releaseZone->transform().position().z - tapZ);
        }
        if (attack) attack(c);
      };
      auto failed = character->onFailed;
      character->onFailed = [record, failed](MainCharacter* c) {
        if (record->outcome == "no_run") record->outcome = "failed";
        if (failed) failed(c);
      };
    }
    auto decided = [gm] { return gm->End() && !gm->BlendingBoostCam(); };

    // Aiming: the in-game screen shows the swing control (shown here when
    // nothing else has); the press comes AIM seconds after it was last enabled.
    if (!swing->gameObject().activeSelf()) swing->gameObject().SetActive(true);
    const bool over = StepGameTime(kTurnLimit, [&] {
      if (decided()) return true;
      return swing->isActiveAndEnabled() && Time::time() - swing->EnabledAt() >= turn.aim - 1e-6;
    });
    if (!over) {  // the control never came back
      out.pinsStanding = static_cast<int>(gm->bowlings.size());
      out.diamonds = gm->DiamondCount();
      report.turns.push_back(out);
      break;
    }
    if (!decided()) {  // else the level ended before the press (its last pin fell)
      swing->OnClick();
      if (gm->Started() && gm->MainCharacter()) out.angle = gm->MainCharacter()->desiredRot;

      // The run: one finger down and up at the scripted times after Play.
      const double played = Time::time();
      bool pressed = false, lifted = false;
      const bool ended = StepGameTime(kTurnLimit, [&] {
        const double t = Time::time() - played;
        if (turn.down && !pressed && t >= *turn.down) {
          VirtualTouchSource::Press(kFinger, screenCentre);
          pressed = true;
        }
        if (pressed && !lifted && turn.up && t >= *turn.up) {
          VirtualTouchSource::Release(kFinger);
          lifted = true;
        }
        return decided();
      });
      if (pressed && !lifted) VirtualTouchSource::Release(kFinger);
      if (!ended) {
        out.pinsStanding = static_cast<int>(gm->bowlings.size());
        out.diamonds = gm->DiamondCount();
        report.turns.push_back(out);
        break;
      }
    }

    // Turn over (the next turn starts) or level over (nothing follows).
    const int pinsAtEnd = static_cast<int>(gm->bowlings.size());
    const int turnNumber = gm->Turn();
    const bool next = StepGameTime(kRestartWait, [gm, turnNumber] { return gm->Turn() != turnNumber; });
    levelOver = !next;
    out.pinsStanding = next ? static_cast<int>(gm->bowlings.size()) : pinsAtEnd;
    out.diamonds = gm->DiamondCount();
    report.turns.push_back(out);
    if (levelOver) {
      report.result = gm->Win() ? "win" : "loss";
      report.stars = gm->Star();
    }
  }
  return report;
}
