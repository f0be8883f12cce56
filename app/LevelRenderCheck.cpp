/*
 * Plays each configured level up to the moment of aiming, renders that frame off screen and judges
 * how well its pins can be seen. Problems are appended to the caller's check, while the returned
 * list holds one measure for each level that reached its aim. The game is booted to the main menu
 * once, and the levels are then loaded one after another in the same runtime. A build without the
 * desktop front end only throws.
 */
#include "LevelRenderCheck.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameConfig.h"
#include "gameplay/GameManager.h"
#include "gameplay/MenuBoot.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/IngameView.h"
#if STRIKELINE_HAS_DESKTOP
#include "app/desktop/GlWindow.h"
#include "app/desktop/PinReadability.h"
#include "app/desktop/Screenshot.h"
#endif

namespace strikeline::app {

#if STRIKELINE_HAS_DESKTOP
namespace {

constexpr int kWidth = 540, kHeight = 960;  // pixels, the phone screen the levels are made for
constexpr double kIntroLimit = 60;          // seconds of frames for the intro to hand over to the aim
constexpr double kAimSettle = 0.5;          // seconds into the aim, the camera at rest

std::string Fixed(float v, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

// The level loaded behind the menu, the in-game view shown and its intro
// played: the frame the player aims in.
bool ShowAiming(int level) {
  // LoadLevel takes no level number, so the profile's level is set before the call. This changes
  // the current profile's data, which is why a scratch profile is needed.
  UserSaveData::InsOrThrow().level = level;
  GameBroker::InsOrThrow().LoadLevel();
  ViewManager* views = &ViewManager::InsOrThrow();
  views->Show("Ingame");
  auto* ingame = views->FindView<IngameView>("Ingame");
  SwingController* swing = ingame ? ingame->swingController.get() : nullptr;
  if (!swing) return false;
  // Counts 1/60 s per frame, so it gives up after about 3600 frames, and stops as soon as the
  // swing control is active.
  for (double t = 0; t < kIntroLimit && !swing->isActiveAndEnabled(); t += 1.0 / 60) Runtime::Current().StepFrames(1);
  // Tells a timeout from a control that came up, since the loop ends the same way for both.
  if (!swing->isActiveAndEnabled()) return false;
  Runtime::Current().StepSeconds(kAimSettle);
  return true;
}

}  // namespace

std::vector<LevelRender> CheckLevelsOnRender(LevelCheck& check) {
  // Tested before the boot, so a missing display is reported before any level is played.
  if (!desktop::HasDisplay())
    throw std::runtime_error("no display: --render needs DISPLAY or WAYLAND_DISPLAY (run under a desktop or xvfb-run)");
  BootToMainMenu();
  // The camera and the recorder get the same size, so the picture is measured in the proportions
  // it was framed for.
  Camera::SetScreenSize(kWidth, kHeight);
  desktop::FrameRecorder recorder(kWidth, kHeight);
  std::vector<const LevelConfig*> levels;
  // Only addresses are kept, so the configuration's list must not change while the levels are
  // played.
  for (const LevelConfig& c : GameConfig::Ins()->levelConfigs) levels.push_back(&c);
  // Stable, so entries sharing a level number keep their order in the configuration.
  std::stable_sort(levels.begin(), levels.end(), [](auto* a, auto* b) { return a->level < b->level; });
  std::vector<LevelRender> measures;
  for (const LevelConfig* config : levels) {
    LevelRender m;
    m.level = config->level;
    m.file = config->mapTemplate.path() + ".json";
    const std::string where = "level " + std::to_string(config->level) + "'s aiming view: ";
    auto problem = [&](const std::string& field, const std::string& what) {
      check.problems.push_back({m.file, field, where + what});
    };
    if (!ShowAiming(config->level)) {
      problem("aim", "the swing control never came up");
      // The level gets a problem but no measure, and the next one is still tried.
      continue;
    }
    int dim = 0, measured = 0;
    for (const desktop::PinReading& pin : desktop::ReadPins(Runtime::Current(), recorder)) {
      // Such a pin has no hidden share or colour worth judging, so it stays out of both measures.
      if (pin.openPixels == 0) {
        problem(pin.name, "the pin is out of the picture");
        continue;
      }
      m.mostHidden = std::max(m.mostHidden, pin.HiddenShare());
      // Exactly 25% hidden still passes; 30% is reported.
      if (pin.HiddenShare() > kMostPinHidden)
        problem(pin.name, Fixed(100 * pin.HiddenShare(), 0) + "% of the pin is hidden by " + pin.hiddenBy +
                              " (at most " + Fixed(100 * kMostPinHidden, 0) + "%)");
      const float difference = pin.Difference();
      if (difference <= 0) continue;  // too little of it shows to tell
      ++measured;
      if (difference < kLeastPinDifference) ++dim;
      // The empty name marks the first pin measured. Without that test nothing would be recorded,
      // as `m.difference` starts at 0 and every value reaching this line is above it.
      if (m.pin.empty() || difference < m.difference) {
        m.pin = pin.name, m.difference = difference;
        m.differenceBelow = pin.differenceBelow, m.differenceAbove = pin.differenceAbove;
      }
    }
    // One line for the whole level, naming its worst pin; a dim pin has been measured, so `m.pin`
    // is set here.
    if (dim > 0)
      problem(m.pin, std::to_string(dim) + " of " + std::to_string(measured) +
                         " pins differ in colour from what is around them by less than " +
                         Fixed(kLeastPinDifference, 0) + "; the least, " + m.pin + ", by " + Fixed(m.difference, 1) +
                         " (from the lane below " + Fixed(m.differenceBelow, 1) + ", from what is behind it " +
                         Fixed(m.differenceAbove, 1) + ")");
    // A level whose pins could not be told apart from their surroundings by measurement is still
    // listed, with an empty pin name.
    measures.push_back(m);
  }
  return measures;
}
#else
std::vector<LevelRender> CheckLevelsOnRender(LevelCheck&) {
  throw std::runtime_error("no display: this build has no desktop front end, which --render needs");
}
#endif

}  // namespace strikeline::app
