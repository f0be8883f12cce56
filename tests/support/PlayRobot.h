// A test player that plays the shipped game as a person does: each frame it
// looks at what the screen shows (which view is up, where the buttons are,
// where the pointer points, where the character runs) and acts through a
// Hand, which a test binds to real input (touch fingers headless, SDL events
// in the window). It never calls into the game; it only reads it. It reacts
// to what it sees, not to fixed times, so it plays the same at any frame rate.
#pragma once

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/EndGameView.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/MainMenuView.h"
#include "gameplay/screens/TutorialController.h"

namespace strikeline::test {

// What the robot can do with its hand. A press is held until the matching release.
class Hand {
 public:
  enum class Target { Button, SwingControl, Lane };
  virtual ~Hand() = default;
  // Presses `target`; `at` is where it is on the screen (screen pixels, origin bottom-left).
  virtual void Press(Target target, Vector2 at) = 0;
  virtual void Release() = 0;
};

class PlayRobot {
 public:
  // How far into the release zone the robot lets go, 0..1 of its length.
  static constexpr float kReleaseAt = 0.8f;

  // `echo`, when given, gets each action as it happens: a run that never ends still shows where it stopped.
  explicit PlayRobot(Hand& hand, std::ostream* echo = nullptr) : hand_(hand), echo_(echo) {}

  // True once the level has been won and NEXT pressed.
  bool done() const { return done_; }
  // What the robot did, each action stamped with the game's unscaled time (s), for failure messages.
  const std::string& log() const { return log_; }
  int runs() const { return runs_; }

  // Looks and acts once; call it once per frame, before the frame is stepped.
  void Act() {
    if (const auto* tutorial = FindObjectOfType<TutorialController>()) {
      const int shown = tutorial->currentTutorial ? tutorial->showingStep : 0;
      if (shown != lastHand_) Note("hand" + std::to_string(shown));
      lastHand_ = shown;
    }
    if (held_) {
      ActWhileHeld();
      return;
    }
    if (pressedButton_) {  // a click: down one frame, up the next
      hand_.Release();
      pressedButton_ = false;
      done_ = pressedNext_;
      if (pressedScreenButton_) settle_ = kSettleFrames;  // the screen changes after a button
      pressedScreenButton_ = false;
      return;
    }
    if (settle_ > 0) {  // a person looks before pressing again
      --settle_;
      return;
    }
    View* view = CurrentView();
    if (!view) return;
    if (view->name == "MainMenu") {
      if (auto* menu = dynamic_cast<MainMenuView*>(view)) Click(menu->startBtn.get(), "start");
    } else if (view->name == "EndGame") {
      auto* end = dynamic_cast<EndGameView*>(view);
      if (end && Click(end->nextBtn.get(), "next"))
        pressedNext_ = true;
      else if (end)
        Click(end->retryBtn.get(), "retry");
    } else if (view->name == "Ingame") {
      ActInGame(dynamic_cast<IngameView*>(view));
    }
  }

 private:
  static View* CurrentView() {
    // Found, not Ins(): asking for the singleton during the boot would make a stray one.
    ViewManager* views = FindObjectOfType<ViewManager>();
    View* v = views ? views->CurrentView() : nullptr;
    if (!v || !v->uiElement() || v->uiElement()->visibility() != UIAnimatedElement::Visibility::Visible) return nullptr;
    return v;
  }
  static std::optional<Vector2> CentreIfReachable(Component* c) {
    if (!c || !c->gameObject().activeInHierarchy()) return std::nullopt;
    auto* rect = c->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const Vector2 centre = rect->GetWorldRect().center();
    for (const Transform* t = PointerEvents::Raycast(centre) ? &PointerEvents::Raycast(centre)->transform() : nullptr;
         t; t = t->parent())
      if (&t->gameObject() == &c->gameObject()) return centre;
    return std::nullopt;
  }
  static bool Reachable(Button* b) { return b && b->isInteractable() && CentreIfReachable(b); }

  void Note(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "@%.1f ", Time::unscaledTime());
    log_ += what + at;
    if (echo_) *echo_ << "robot: " << what << at << std::endl;
  }

  bool Click(Button* button, const char* what) {
    if (!Reachable(button)) return false;
    hand_.Press(Hand::Target::Button, *CentreIfReachable(button));
    pressedButton_ = true;
    pressedScreenButton_ = true;
    Note(what);
    return true;
  }

  void ActInGame(IngameView* ingame) {
    GameManager* gm = FindObjectOfType<GameManager>();
    SwingController* swing = ingame ? ingame->swingController.get() : nullptr;
    if (!gm || !swing) return;
    if (swing->gameObject().activeInHierarchy() && swing->cursor) {
      // The pointer sweeps at a steady rate; press when it will cross the
      // middle before the next look, judged by how far it moved since the
      // last. While the first level's tutorial is on, wait for its hand (the
      // game slows down for it) as a new player would: the slow sweep is
      // what makes the press precise at any frame rate.
      float roll = swing->cursor->localEulerAngles().z;
      if (roll > 180) roll -= 360;
      const bool fresh = !lastRoll_ || swing->EnabledAt() != enabledAt_;
      enabledAt_ = swing->EnabledAt();
      const float step = fresh ? 0 : roll - *lastRoll_;
      lastRoll_ = roll;
      if (fresh || (TutorialOn() && !HandShown(1))) return;
      const bool crossesNext = (roll >= 0) != (roll + step >= 0) || Mathf::Abs(roll) < 0.5f;
      if (crossesNext)
        if (auto at = CentreIfReachable(swing)) {
          hand_.Press(Hand::Target::SwingControl, *at);
          pressedButton_ = true;
          lastRoll_.reset();
          Note("aim(" + std::to_string(roll) + ")");
        }
      return;
    }
    MainCharacter* c = gm->MainCharacter();
    if (!gm->Started() || !c || c->Failed() || c->Launched() || c->TouchDown()) return;
    if (c->InTapZone()) {
      hand_.Press(Hand::Target::Lane, LanePoint());
      held_ = true;
      ++runs_;
      Note("touch(z=" + std::to_string(c->transform().position().z) + ")");
    }
  }

  void ActWhileHeld() {
    GameManager* gm = FindObjectOfType<GameManager>();
    MainCharacter* c = gm ? gm->MainCharacter() : nullptr;
    const bool over = !c || c->Failed() || c->Launched();
    if (over || c->transform().position().z >= ReleaseZ()) {
      hand_.Release();
      held_ = false;
      if (c) Note("release(z=" + std::to_string(c->transform().position().z) + ")");
    }
  }

  static bool TutorialOn() { return UserSaveData::Ins() && UserSaveData::Ins()->haveTutorial; }
  static bool HandShown(int step) {
    const auto* tutorial = FindObjectOfType<TutorialController>();
    return tutorial && tutorial->currentTutorial && tutorial->showingStep == step;
  }

  static float ReleaseZ() {
    const ReleaseZone* zone = FindObjectOfType<ReleaseZone>();
    const BoxCollider* box = zone ? zone->GetComponent<BoxCollider>() : nullptr;
    if (!box) return 0;
    const float start = zone->transform().position().z + box->center.z - box->size.z / 2;
    return start + box->size.z * kReleaseAt;
  }
  static Vector2 LanePoint() { return {Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.5f}; }

  Hand& hand_;
  std::ostream* echo_;
  bool held_ = false;
  bool pressedButton_ = false;
  static constexpr int kSettleFrames = 10;
  int settle_ = 0;
  bool pressedScreenButton_ = false;
  bool pressedNext_ = false;
  int lastHand_ = 0;
  bool done_ = false;
  int runs_ = 0;
  std::optional<float> lastRoll_;
  double enabledAt_ = -1;
  std::string log_;
};

}  // namespace strikeline::test
