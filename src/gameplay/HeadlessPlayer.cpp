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
#include "gameplay/TurnDriver.h"
#include "gameplay/UserSaveData.h"

using namespace strikeline;
using TurnDriver::Decided;
using TurnDriver::StepGameTime;

namespace {
SwingController* FindSwingControl() {
  for (auto& g : Runtime::Current().Objects())
    if (!g->IsAsset() && !g->destroyRequested())
      if (auto* s = g->GetComponent<SwingController>()) return s;
  return nullptr;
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
  Runtime& rt = Runtime::Current();
  rt.Step();  // the level's first frame: starts, sleeping pins

  bool levelOver = false;
  for (size_t i = 0; i < script.size() && !levelOver; ++i) {
    const TurnScript& turn = script[i];
    auto record = TurnDriver::WatchTurn(gm);
    TurnReport& out = *record;
    auto decided = [gm] { return Decided(gm); };

    // Aiming: the in-game screen shows the swing control (shown here when
    // nothing else has); the press comes AIM seconds after it was last enabled.
    if (!swing->gameObject().activeSelf()) swing->gameObject().SetActive(true);
    const bool over = StepGameTime(kTurnLimit, [&] {
      if (decided()) return true;
      return swing->isActiveAndEnabled() && Time::time() - swing->EnabledAt() >= turn.aim - 1e-6;
    });
    if (!over) {  // the control never came back
      TurnDriver::Record(report, out, gm, static_cast<int>(gm->bowlings.size()));
      break;
    }
    if (!decided()) {  // else the level ended before the press (its last pin fell)
      swing->OnClick();
      if (gm->Started() && gm->MainCharacter()) out.angle = gm->MainCharacter()->desiredRot;

      // The run: one finger down and up at the scripted times after Play.
      const bool ended = TurnDriver::RunFingers(turn, gm);
      if (!ended) {
        TurnDriver::Record(report, out, gm, static_cast<int>(gm->bowlings.size()));
        break;
      }
    }

    // Turn over (the next turn starts) or level over (nothing follows).
    const int pinsAtEnd = static_cast<int>(gm->bowlings.size());
    const int turnNumber = gm->Turn();
    const bool next = StepGameTime(TurnDriver::kRestartWait, [gm, turnNumber] { return gm->Turn() != turnNumber; });
    levelOver = !next;
    TurnDriver::Record(report, out, gm, next ? static_cast<int>(gm->bowlings.size()) : pinsAtEnd);
    if (levelOver) TurnDriver::RecordResult(report, gm);
  }
  return report;
}
