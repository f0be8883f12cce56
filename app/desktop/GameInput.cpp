#include "app/desktop/GameInput.h"

#include <map>
#include <optional>

#include "app/desktop/TestAdOverlay.h"
#include "app/desktop/UiPass.h"
#include "engine/core/Objects.h"
#include "engine/input/KeyInput.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerEvents.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/screens/MainMenuView.h"

namespace strikeline::desktop {
namespace {

constexpr int kPointerFinger = 0;
std::map<int, Vector2> lastAt;  // where each finger last came down

// The run's touch from the keyboard: the middle of the screen, above the
// swing control and below the top bar's buttons.
Vector2 LanePoint() { return {Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.5f}; }

// Esc quits from the main menu alone: not while an ad, a dialog or another
// screen (an end panel on its way out, the shop) is up, nor while the menu is
// still coming in.
bool AtMainMenu() {
  if (TestAdOverlay::Covering() || FindObjectOfType<Dialog>()) return false;
  auto* views = FindObjectOfType<ViewManager>();
  View* current = views ? views->CurrentView() : nullptr;
  return current && dynamic_cast<MainMenuView*>(current) && current->isActiveAndEnabled() && current->uiElement() &&
         current->uiElement()->visibility() == UIAnimatedElement::Visibility::Visible;
}

// A finger of the game, or, while a full-screen test ad covers the game,
// a press for the UI alone: only the ad's close button listens then, and the
// game must not see a touch.
// `at`: where it came down (none: lifted); `moment`: when, as the window says.
void Finger(int finger, std::optional<Vector2> at, InputMoment moment) {
  TouchInput& touches = TouchInput::Current();
  if (TestAdOverlay::Covering()) {
    touches.FingerUp(finger);
    if (at)
      PointerEvents::PointerDown(finger, *at);
    else
      PointerEvents::PointerUp(finger, lastAt[finger]);
  } else if (at) {
    touches.FingerDown(finger, *at, moment);
  } else {
    touches.FingerUp(finger, moment);
  }
  if (at) lastAt[finger] = *at;
}

bool OnKey(const std::string& key, bool pressed, InputMoment moment) {
  if (pressed) KeyInput::Current().KeyPressed(key);
  const int finger = KeyFinger(key);
  if (!pressed) {
    Finger(finger, std::nullopt, moment);
    return true;
  }
  std::optional<Vector2> at = KeyShortcut::PressPoint(key);
  if (!at && key == "Space" && !TestAdOverlay::Covering()) at = LanePoint();
  if (at) {
    Finger(finger, at, moment);
    return true;
  }
  return key == "Escape" && !AtMainMenu();  // unhandled Escape closes the window
}

}  // namespace

int KeyFinger(const std::string& key) {
  // Fingers 0..9 are the hand's; each key gets one of its own above them, for the run.
  static std::map<std::string, int> fingers;
  return fingers.try_emplace(key, 10 + static_cast<int>(fingers.size())).first->second;
}

void WireGameInput(PlayOptions& options, std::shared_ptr<UiPass> ui) {
  options.onPointer = [ui](float x, float y, int phase, InputMoment moment) {
    const Vector2 p(x, y);
    const bool up = phase == static_cast<int>(PointerPhase::Ended) || phase == static_cast<int>(PointerPhase::Canceled);
    if (ui) ui->SetPointer(up ? std::nullopt : std::optional<Vector2>(p));  // the pressed look
    if (phase == static_cast<int>(PointerPhase::Began))
      Finger(kPointerFinger, p, moment);
    else if (up)
      Finger(kPointerFinger, std::nullopt, moment);
    else if (!TestAdOverlay::Covering())
      TouchInput::Current().FingerMoved(kPointerFinger, p);
  };
  options.onKey = OnKey;
}

}  // namespace strikeline::desktop
