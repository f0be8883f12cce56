/*
 * Drives the real screens from boot to the end view by stepping the runtime, pressing their
 * buttons and collecting a report. Play boots and reaches the in-game view, PlayTurns runs the
 * script through TurnDriver, and Play then reads the payment and presses the requested end button.
 * Screen changes are awaited through Showing, which polls the current view between steps. Waits
 * have limits in game time, so a screen that never comes ends in an exception or an incomplete
 * report.
 */
#include "gameplay/screens/ScreenFlowPlayer.h"

#include <cmath>
#include <memory>

#include "_Core/Scripts/UserData/UserCurrency.h"
#include "ads/AdsManager.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualTouchSource.h"
#include "engine/render/Camera.h"
#include "framework/boot/SceneLoader.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/SwingController.h"
#include "gameplay/TurnDriver.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/EndGameView.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/MainMenuView.h"

using namespace strikeline;
using TurnDriver::Decided;
using TurnDriver::StepGameTime;

namespace {
bool InGameScene() { return SceneManager::GetActiveScene().name() == "Game"; }

// Gives null outside the game scene, so Showing stays false while the boot scene is active.
ViewManager* Views() { return InGameScene() ? FindObjectOfType<ViewManager>() : nullptr; }

// The view of that name is current and fully shown.
bool Showing(const std::string& name) {
  ViewManager* views = Views();
  View* current = views ? views->CurrentView() : nullptr;
  if (!current || current->name != name) return false;
  UIAnimatedElement* element = current->uiElement();
  // A view without an animated element counts as shown at once; otherwise its show animation must
  // have finished.
  return !element || element->visibility() == UIAnimatedElement::Visibility::Visible;
}

void PressOrFail(Button* button, const char* what) {
  // Checked first, so a missing or locked button stops the run with a one-line message.
  if (!button || !button->IsInteractable()) throw FlowError(std::string("the ") + what + " button cannot be pressed");
  button->Press();
}

// Plays turns until the script runs out, a turn fails to end or the level is over; script entries
// left after that are ignored.
void PlayTurns(const std::vector<TurnScript>& script, GameManager* gm, SwingController* swing, PlayReport& report) {
  bool levelOver = false;
  for (size_t i = 0; i < script.size() && !levelOver; ++i) {
    const TurnScript& turn = script[i];
    auto record = TurnDriver::WatchTurn(gm);
    TurnReport& out = *record;
    auto decided = [gm] { return Decided(gm); };

    // Aiming: the in-game view enables the swing control (after its intro);
    // the press comes AIM seconds after that.
    StepGameTime(ScreenFlowPlayer::kScreenLimit, [&] { return decided() || swing->gameObject().activeInHierarchy(); });
    // Aiming time is also cut short once the level is decided, and the check below then skips the
    // click.
    StepGameTime(turn.aim, [&] { return decided(); });
    if (!decided() && swing->gameObject().activeInHierarchy()) {
      swing->OnClick();
      // The angle is recorded only if the click really started the run and a character exists.
      if (gm->Started() && gm->MainCharacter()) out.angle = gm->MainCharacter()->desiredRot;
    }

    const bool ended = TurnDriver::RunFingers(turn, gm);
    // The turn did not end, so it is recorded with the pins as they stand and no level result is
    // written.
    if (!ended) {
      TurnDriver::Record(report, out, gm, static_cast<int>(gm->bowlings.size()));
      break;
    }

    // Turn over (the next turn starts) or level over (the end view comes).
    const int pinsAtEnd = static_cast<int>(gm->bowlings.size());
    // Kept to detect the next turn: if it was 2 and becomes 3 during the wait, play goes on; if it
    // is still 2 afterwards, the loop treats the level as over.
    const int turnNumber = gm->Turn();
    StepGameTime(TurnDriver::kRestartWait, [&] { return gm->Turn() != turnNumber || Showing("EndGame"); });
    const bool next = gm->Turn() != turnNumber;
    levelOver = !next;
    // With a next turn the pins are counted again after the change; otherwise the count taken
    // before the wait is used.
    TurnDriver::Record(report, out, gm, next ? static_cast<int>(gm->bowlings.size()) : pinsAtEnd);
    if (levelOver) TurnDriver::RecordResult(report, gm);
  }
}
}  // namespace

FlowReport ScreenFlowPlayer::Play(const std::vector<TurnScript>& script, std::optional<int> level, EndButton then) {
  UserSaveData* save = UserSaveData::Ins();
  // Stored before the boot scene loads, so the boot already finds the requested level in the
  // record.
  if (level && save) {
    save->level = *level;
    save->SaveAndNotify();
  }
  if (!SceneManager::LoadScene("Boot")) throw std::runtime_error("the boot scene could not be loaded");
  Runtime& rt = Runtime::Current();
  // The menu alone is not enough: the scene loader must be gone too before the run goes on.
  if (!rt.StepUntil([] { return Showing("MainMenu") && !FindObjectOfType<SceneLoader>(); }, kBootLimit))
    throw std::runtime_error("the main menu did not come up after the boot");

  GameManager* gm = FindObjectOfType<GameManager>();
  if (!gm || !gm->levelConfig) throw std::runtime_error("the game scene has no level to play");
  ViewManager* views = Views();
  auto* menu = views->FindView<MainMenuView>("MainMenu");
  if (!menu) throw std::runtime_error("the main menu is not a MainMenuView");
  PressOrFail(menu->startBtn.get(), "start");
  if (!rt.StepUntil([] { return Showing("Ingame"); }, kScreenLimit))
    throw std::runtime_error("the in-game view did not come up after start");
  auto* ingame = views->FindView<IngameView>("Ingame");
  SwingController* swing = ingame ? ingame->swingController.get() : nullptr;
  if (!swing) throw std::runtime_error("the in-game view has no swing control");

  FlowReport flow;
  PlayReport& report = flow.play;
  // The saved level is never wrapped but the level configuration is, so this and configLevel can
  // differ.
  report.level = save ? save->level : 0;
  report.configLevel = gm->levelConfig->level;
  report.pinsTotal = gm->BowlingCount();
  PlayTurns(script, gm, swing, report);

  EndGameView* end = nullptr;
  // An unfinished run skips the wait, leaving end null and coins at 0.
  if (report.result != "unfinished" && rt.StepUntil([] { return Showing("EndGame"); }, kScreenLimit))
    end = views->FindView<EndGameView>("EndGame");
  if (end) flow.coins = end->PaidCoins();

  if (then != EndButton::None) {
    if (!end) throw FlowError("the end-of-level view is not shown: the level did not end");
    AdsManager* ads = AdsManager::Ins();
    // Counted before the press, so requests made earlier in the run are not credited to the
    // button.
    const size_t before = ads ? ads->interstitialRequests.size() : 0;
    if (then == EndButton::Next) {
      // The active panel tells which button is on offer: next needs the win panel, retry the loss
      // panel.
      if (!end->winNode || !end->winNode->activeSelf())
        throw FlowError("the end-of-level view offers no next button: the level was lost");
      PressOrFail(end->nextBtn.get(), "next");
    } else {
      if (!end->loseNode || !end->loseNode->activeSelf())
        throw FlowError("the end-of-level view offers no retry button: the level was won");
      PressOrFail(end->retryBtn.get(), "retry");
    }
    rt.StepUntil([] { return Showing("MainMenu"); }, kScreenLimit);
    // Read after the press: next has raised the saved level by one, retry has left it as it was.
    flow.savedLevelAfter = save ? save->level : 0;
    flow.interstitialRequested = ads && ads->interstitialRequests.size() > before;
  }

  if (auto* currencies = UserCurrency::Ins())
    if (Currency* cash = currencies->Cash()) flow.cashAfter = cash->Value();
  return flow;
}
