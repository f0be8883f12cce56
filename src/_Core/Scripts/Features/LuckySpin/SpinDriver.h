// The lucky spin driven as a player drives it, for the headless tools and the
// tests: the dialog is shown, the wheel's tab pressed and its spin (or ad)
// button pressed; the animation runs in the run's own time. Needs the game
// scene (BootToMainMenu).
#pragma once

#include <string>

class UISpinController;

struct SpinReport {
  std::string error;  // one line for the player when the button would not take the press
  std::string segment;
  int segmentId = 0;
  bool premium = false;
  bool viaAd = false;  // pressed the watch-an-ad button (the free spin was used up)
  double charged = 0;
  double paid = 0;
  double balanceAfter = 0;  // of the wheel's currency
  bool ok() const { return error.empty(); }
};

class SpinDriver {
 public:
  // Longest a spin may take, seconds of the run's time.
  static constexpr double kSpinLimit = 30;

  // Shows "LuckySpin" with the wheel of that id (or name) in front; none when
  // there is no such wheel. Throws std::runtime_error without the dialog.
  static UISpinController* Open(const std::string& wheel);
  // Presses the wheel's shown button and waits for the spin to be paid.
  static SpinReport Spin(UISpinController& wheel);
  static void Close();
};
