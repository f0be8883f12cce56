#include "gameplay/HeadlessPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "ads/AdsManager.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/SceneLoader.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/EndGameView.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/MainMenuView.h"

using namespace strikeline;

namespace {

// A turn over restarts 3 s after its end; a little more covers the frame it lands on.
constexpr double kRestartWait = 3.5;
// Scripted times are compared with this much slack, so a time written with a
// few decimals is not a frame late through float rounding.
constexpr double kTimeSlack = 1e-6;

bool InGameScene() { return SceneManager::GetActiveScene().name() == "Game"; }

ViewManager* Views() { return InGameScene() ? FindObjectOfType<ViewManager>() : nullptr; }

std::string ItemName(int id) {
  const ItemConfig* config = ItemSetting::Ins() ? ItemSetting::Ins()->Find(id) : nullptr;
  return config ? config->name : "";
}

// The view of that name is current (shown or on its way in).
bool Current(const std::string& name) {
  ViewManager* views = Views();
  View* current = views ? views->CurrentView() : nullptr;
  return current && current->name == name;
}

// The view of that name is current and fully shown.
bool Showing(const std::string& name) {
  if (!Current(name)) return false;
  UIAnimatedElement* element = Views()->CurrentView()->uiElement();
  return !element || element->visibility() == UIAnimatedElement::Visibility::Visible;
}

// Every frame the player steps goes through here.
std::function<void()> g_onFrame;
float g_frameSeconds = Runtime::kHeadlessFrame;

void Step() {
  Runtime::Current().Step(g_frameSeconds);
  if (g_onFrame) g_onFrame();
}

// Frames until `done` holds or `seconds` of game time have passed; true when it held.
bool StepGameTime(double seconds, const std::function<bool()>& done) {
  const double start = Time::time();
  while (!done()) {
    if (Time::time() - start >= seconds) return false;
    Step();
  }
  return true;
}

// The same in unscaled time (the boot, screens that wait while the game is paused).
bool StepRealTime(const std::function<bool()>& done, double seconds) {
  const double start = Time::unscaledTime();
  while (!done()) {
    if (Time::unscaledTime() - start >= seconds) return false;
    Step();
  }
  return true;
}

// The level controller has taken its decision on the turn (not still waiting on the boost blend).
bool Decided(const GameManager* gm) { return gm->End() && !gm->BlendingBoostCam(); }

// A report of the current turn, filled in by the character's callbacks (which keep working as before).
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
      r.scale =
          std::fabs(c->transform().position().z - tapZ) / std::fabs(gm->releaseZone->transform().position().z - tapZ);
    }
    if (attack) attack(c);
  };
  auto failed = character->onFailed;
  character->onFailed = [record, failed](MainCharacter* c) {
    if (record->outcome == "no_run") record->outcome = "failed";
    if (failed) failed(c);
  };
  return record;
}

// Gives the inputs of a run: by the script's timing rules, or at the frames of
// a recorded run.
class Inputs {
 public:
  Inputs(const std::function<void(const PlayerInput&)>& onInput, const std::vector<PlayerInput>* recorded)
      : onInput_(onInput), recorded_(recorded) {}

  // Whether the input of that kind is due now: `live` says so for a scripted
  // run; a replay waits for the recorded frame.
  bool Due(const char* kind, const std::function<bool()>& live) const {
    if (!recorded_) return live();
    if (next_ >= recorded_->size() || (*recorded_)[next_].kind != kind) return false;
    return static_cast<std::int64_t>(Time::frameCount()) >= (*recorded_)[next_].frame;
  }

  // The moment a replayed touch of the run came (none for a scripted run).
  std::optional<double> RecordedAt() const {
    return recorded_ && next_ < recorded_->size() ? (*recorded_)[next_].at : std::nullopt;
  }

  // The input is given now.
  void Given(const char* kind, std::optional<double> at = std::nullopt) {
    const PlayerInput input{static_cast<std::int64_t>(Time::frameCount()), kind, at};
    if (recorded_) ++next_;
    if (onInput_) onInput_(input);
  }

  // Steps until the input is due (true) or `stop` holds or `seconds` pass (false).
  bool WaitFor(const char* kind, const std::function<bool()>& live, const std::function<bool()>& stop, double seconds) {
    bool due = false;
    StepGameTime(seconds, [&] {
      if (stop()) return true;
      due = Due(kind, live);
      return due;
    });
    return due;
  }

 private:
  std::function<void(const PlayerInput&)> onInput_;
  const std::vector<PlayerInput>* recorded_;
  size_t next_ = 0;
};

// The player's hand: fingers on the screen, read by the game and its UI from
// the frame's touches, as a front end feeds them. A press given between two
// frames reaches the game at the start of the next one.
constexpr int kPressFinger = 0;  // buttons and the swing control

// The middle of the element's rectangle on the screen, when a press there
// reaches it (nothing of the UI lies above it).
std::optional<Vector2> CentreIfReachable(Component* c) {
  if (!c || !c->gameObject().activeInHierarchy()) return std::nullopt;
  auto* rect = c->GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  const Vector2 centre = rect->GetWorldRect().center();
  GameObject* hit = PointerEvents::Raycast(centre);
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &c->gameObject()) return centre;
  return std::nullopt;
}

// A tap: the finger comes down, stays one frame and comes up.
void Tap(Vector2 at) {
  TouchInput::Current().FingerDown(kPressFinger, at);
  Step();
  TouchInput::Current().FingerUp(kPressFinger);
  Step();
}

void PressOrFail(Button* button, const char* what) {
  const std::optional<Vector2> at = button && button->isInteractable() ? CentreIfReachable(button) : std::nullopt;
  if (!at) throw FlowError(std::string("the ") + what + " button cannot be pressed");
  Tap(*at);
}

void Record(PlayReport& report, TurnReport turn, const GameManager* gm, int pinsStanding) {
  turn.pinsStanding = pinsStanding;
  turn.diamonds = gm->DiamondCount();
  report.turns.push_back(std::move(turn));
}

// The next frame reaches that moment of the physics steps' clock: its steps
// run up to it, or its game time does.
bool NextFrameReaches(double at) {
  const Runtime& run = Runtime::Current();
  const double frameEnd = Time::time() + std::min(g_frameSeconds, run.time.maximumDeltaTime) * Time::timeScale();
  return run.FixedTimeAfterFrame(g_frameSeconds) >= at - kTimeSlack || frameEnd >= at - kTimeSlack;
}

// The run after Play: one finger down and up at the scripted times, counted
// from `runStart`, the run's first physics step, and said to the game with
// their moment, so they meet the world between the steps they came between.
// True when the turn was decided within the turn limit.
bool Run(const TurnScript& turn, GameManager* gm, Inputs& inputs, double runStart) {
  const Vector2 screenCentre(Camera::screenWidth() / 2.0f, Camera::screenHeight() / 2.0f);
  bool pressed = false, lifted = false;
  auto moment = [&](float after) { return inputs.RecordedAt().value_or(runStart + after); };
  const bool ended = StepGameTime(HeadlessPlayer::kTurnLimit, [&] {
    if (Decided(gm)) return true;
    if (turn.down && !pressed && inputs.Due("down", [&] { return NextFrameReaches(runStart + *turn.down); })) {
      const double at = moment(*turn.down);
      TouchInput::Current().FingerDown(HeadlessPlayer::kFinger, screenCentre, at);
      inputs.Given("down", at);
      pressed = true;
    }
    if (pressed && !lifted && turn.up && inputs.Due("up", [&] { return NextFrameReaches(runStart + *turn.up); })) {
      const double at = moment(*turn.up);
      TouchInput::Current().FingerUp(HeadlessPlayer::kFinger, at);
      inputs.Given("up", at);
      lifted = true;
    }
    return false;
  });
  // A finger held to the end comes off once the turn is over; not an input of the plan.
  if (pressed && !lifted) TouchInput::Current().FingerUp(HeadlessPlayer::kFinger);
  return ended;
}

void PlayTurns(const std::vector<TurnScript>& script, GameManager* gm, SwingController* swing, PlayReport& report,
               Inputs& inputs, std::optional<double> stopAfterPress) {
  auto levelOver = [] { return Current("EndGame"); };
  auto swingReady = [swing] { return swing->isActiveAndEnabled(); };
  for (const TurnScript& turn : script) {
    if (levelOver()) break;
    auto record = WatchTurn(gm);
    TurnReport& out = *record;

    // Aiming: the in-game view enables the swing control (after its intro);
    // the press comes AIM seconds of game time after it was enabled.
    StepGameTime(HeadlessPlayer::kScreenLimit, [&] { return Decided(gm) || swingReady(); });
    if (!Decided(gm)) {  // else the level ended before the press (its last pin fell)
      const bool due = inputs.WaitFor(
          "swing", [&] { return Time::time() - swing->EnabledAt() >= turn.aim - kTimeSlack; },
          [&] { return Decided(gm) || !swingReady(); }, HeadlessPlayer::kTurnLimit);
      if (!due) {  // the control never came back
        Record(report, out, gm, static_cast<int>(gm->bowlings.size()));
        break;
      }
      const std::optional<Vector2> dial = CentreIfReachable(swing);
      if (!dial) throw std::runtime_error("the swing control cannot be pressed where it is on the screen");
      // The press: the game reads it at the start of the next frame, before
      // anything moves, so the heading is the pointer's as it is now, and DOWN
      // and UP count from now. The finger comes up a frame later.
      const double pressed = Time::time();
      // The run starts with the first physics step after the press.
      const double runStart = Runtime::Current().time.fixedTime + Time::fixedDeltaTime();
      TouchInput::Current().FingerDown(kPressFinger, *dial);
      inputs.Given("swing");
      Step();
      TouchInput::Current().FingerUp(kPressFinger);
      if (gm->Started() && gm->MainCharacter()) out.angle = gm->MainCharacter()->desiredRot;
      if (stopAfterPress) {  // a moment of the run, not its end
        StepGameTime(*stopAfterPress + 1, [&] { return Time::time() - pressed >= *stopAfterPress - kTimeSlack; });
        return;
      }
      if (!Run(turn, gm, inputs, runStart)) {
        Record(report, out, gm, static_cast<int>(gm->bowlings.size()));
        break;
      }
    }

    // The turn is played to its end: the next turn starts, or the level ends.
    const int turnNumber = gm->Turn();
    StepGameTime(kRestartWait, [&] { return gm->Turn() != turnNumber || levelOver(); });
    Record(report, out, gm, static_cast<int>(gm->bowlings.size()));
    if (levelOver()) {
      report.result = gm->Win() ? "win" : "loss";
      report.stars = gm->Star();
    }
  }
}

// Boots when asked, with the level to play saved first, and waits for the main menu.
void ReachMainMenu(const PlayOptions& options, UserSaveData* save) {
  if (options.level && save) {
    save->level = *options.level;
    save->SaveAndNotify();
  }
  if (options.boot && !SceneManager::LoadScene("Boot")) throw std::runtime_error("the boot scene could not be loaded");
  if (!StepRealTime([] { return Showing("MainMenu") && !FindObjectOfType<SceneLoader>(); }, HeadlessPlayer::kBootLimit))
    throw std::runtime_error(options.boot ? "the main menu did not come up after the boot"
                                          : "the main menu is not shown");
}

// The game scene's manager, once it holds a level that can be played.
GameManager* LevelToPlay() {
  GameManager* gm = FindObjectOfType<GameManager>();
  if (!gm || !gm->levelConfig) throw std::runtime_error("the game scene has no level to play");
  // Its error names the file; playing on would report a level of no pins as played.
  if (!gm->levelMap)
    throw std::runtime_error("level " + std::to_string(gm->levelConfig->level) +
                             " cannot be played: its map did not load");
  return gm;
}

// Waits until the press of that kind is due (a replay: its recorded frame) and gives it.
void GivePress(Inputs& inputs, const char* kind) {
  if (!inputs.WaitFor(
          kind, [] { return true; }, [] { return false; }, HeadlessPlayer::kScreenLimit))
    throw std::runtime_error(std::string("the recorded ") + kind + " press never came");
  inputs.Given(kind);
}

// Presses start on the main menu; the swing control of the in-game view that comes up.
SwingController* StartLevel(ViewManager* views, Inputs& inputs) {
  auto* menu = views->FindView<MainMenuView>("MainMenu");
  if (!menu) throw std::runtime_error("the main menu is not a MainMenuView");
  GivePress(inputs, "start");
  PressOrFail(menu->startBtn.get(), "start");
  if (!StepRealTime([] { return Showing("Ingame"); }, HeadlessPlayer::kScreenLimit))
    throw std::runtime_error("the in-game view did not come up after start");
  auto* ingame = views->FindView<IngameView>("Ingame");
  SwingController* swing = ingame ? ingame->swingController.get() : nullptr;
  if (!swing) throw std::runtime_error("the in-game view has no swing control");
  return swing;
}

PlayReport StartReport(const GameManager* gm, const UserSaveData* save) {
  PlayReport report;
  report.level = save ? save->level : 0;
  report.configLevel = gm->levelConfig->level;
  report.pinsTotal = gm->BowlingCount();
  report.look = EquippedLook(save);
  return report;
}

// Presses the end-of-level button `asked` names (Onward: next after a win,
// retry after a loss) and waits for the main menu.
void PressEndButton(EndGameView* end, EndButton asked, Inputs& inputs, PlayReport& report, const UserSaveData* save) {
  if (!end) throw FlowError("the end-of-level view is not shown: the level did not end");
  const bool won = end->winNode && end->winNode->activeSelf();
  const EndButton then = asked != EndButton::Onward ? asked : won ? EndButton::Next : EndButton::Retry;
  AdsManager* ads = AdsManager::Ins();
  const size_t before = ads ? ads->Trace().InterstitialRequests().size() : 0;
  const char* kind = then == EndButton::Next ? "next" : "retry";
  if (then == EndButton::Next && !won)
    throw FlowError("the end-of-level view offers no next button: the level was lost");
  if (then == EndButton::Retry && (!end->loseNode || !end->loseNode->activeSelf()))
    throw FlowError("the end-of-level view offers no retry button: the level was won");
  GivePress(inputs, kind);
  PressOrFail(then == EndButton::Next ? end->nextBtn.get() : end->retryBtn.get(), kind);
  StepRealTime([] { return Showing("MainMenu"); }, HeadlessPlayer::kScreenLimit);
  report.savedLevelAfter = save ? save->level : 0;
  report.interstitialRequested = ads && ads->Trace().InterstitialRequests().size() > before;
}

}  // namespace

Look EquippedLook(const UserSaveData* save) {
  if (!save) return {};
  return {ItemName(save->skinId), ItemName(save->formId), ItemName(save->trailId)};
}

PlayReport HeadlessPlayer::Play(const std::vector<TurnScript>& script, const PlayOptions& options) {
  Inputs inputs(options.onInput, options.recorded);
  g_onFrame = options.onFrame;
  g_frameSeconds = options.frameSeconds;
  struct Unhook {
    ~Unhook() {
      g_onFrame = nullptr;
      g_frameSeconds = Runtime::kHeadlessFrame;
    }
  } unhook;
  UserSaveData* save = UserSaveData::Ins();
  ReachMainMenu(options, save);
  GameManager* gm = LevelToPlay();
  ViewManager* views = Views();
  SwingController* swing = StartLevel(views, inputs);

  PlayReport report = StartReport(gm, save);
  PlayTurns(script, gm, swing, report, inputs, options.stopAfterPress);
  if (options.stopAfterPress) return report;

  EndGameView* end = nullptr;
  if (report.result != "unfinished" && StepRealTime([] { return Showing("EndGame"); }, kScreenLimit))
    end = views->FindView<EndGameView>("EndGame");
  if (end) report.coins = end->PaidCoins();
  if (options.then != EndButton::None) PressEndButton(end, options.then, inputs, report, save);

  if (auto* currencies = UserCurrency::Ins())
    if (Currency* cash = currencies->Cash()) report.cashAfter = cash->Value();
  return report;
}
