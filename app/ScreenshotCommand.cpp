#include "ScreenshotCommand.h"

#include <iostream>
#include <optional>
#include <stdexcept>

#include "ConsoleErrors.h"
#include "PictureOptions.h"
#include "SimCommand.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/ui/DialogManager.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/HeadlessPlayer.h"
#include "gameplay/MenuBoot.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/IngameView.h"
#include "gameplay/screens/StarController.h"
#if STRIKELINE_HAS_DESKTOP
#include "app/desktop/GlWindow.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/TestAdOverlay.h"
#include "app/desktop/UiPass.h"
#endif

namespace strikeline::app {
namespace {

struct ScreenshotFlags {
  std::string out;
  std::string view = "MainMenu";
  std::optional<int> level;
  std::string size = "540x960";
};

constexpr int kMaxSide = 8192;  // pixels of the picture's side

// The drive to each view, for the windowed build only.
#if STRIKELINE_HAS_DESKTOP
constexpr double kSettle = 0.6;          // seconds for show animations to finish
constexpr double kRunTime = 0.9;         // seconds into a run for the in-game picture
constexpr int kAimFrameLimit = 60 * 60;  // frames for the intro to hand over to the aim

void Settle(double seconds) { Runtime::Current().StepSeconds(seconds); }

void DriveToIngame() {
  // The whole flow from the boot on; the aim swings a little, then a moment of the run.
  PlayOptions options;  // the saved level was stored by the caller
  options.stopAfterPress = kRunTime;
  HeadlessPlayer::Play({TurnScript{0.5f}}, options);
}

void DriveToAiming() {
  // The whole flow from the boot on, to the swing control as the player aims (after the intro).
  BootToMainMenu();
  ViewManager& views = ViewManager::InsOrThrow();
  views.Show("Ingame");
  auto* ingame = views.FindView<IngameView>("Ingame");
  SwingController* swing = ingame ? ingame->swingController.get() : nullptr;
  if (!swing) throw std::runtime_error("the in-game view has no swing control");
  for (int frame = 0; frame < kAimFrameLimit && !swing->isActiveAndEnabled(); ++frame) Runtime::Current().StepFrames(1);
  if (!swing->isActiveAndEnabled()) throw std::runtime_error("the swing control never came up");
  Settle(kSettle);
}

void DriveToEndGame(std::optional<int> level) {
  // The whole flow from the boot on; four well-timed turns (they clear level 1) end any level.
  const std::vector<TurnScript> plan(4, TurnScript{0.5f, 1.15f, 1.6f});
  const PlayReport report = HeadlessPlayer::Play(plan, level);
  if (report.result == "unfinished") throw std::runtime_error("the level did not end, so there is no EndGame view");
  Settle(kSettle + 3 * StarController::kStarGap);  // every star has come in
}

void ShowView(const std::string& name) {
  if (!ViewManager::InsOrThrow().ShowWithParams(name, {}))
    throw std::runtime_error("there is no " + name + " view (no Views/" + name + "View)");
  Settle(kSettle);
}

void DriveTo(const std::string& view, std::optional<int> level) {
  desktop::TestAdOverlay::Install(false);  // the banner strip; full-screen ads end by themselves
  if (view == "EndGame") return DriveToEndGame(level);
  if (view == "Ingame") return DriveToIngame();
  if (view == "Aiming") return DriveToAiming();
  BootToMainMenu();
  if (view == "MainMenu") return;
  if (view == "Settings" || view == "LuckySpin") {
    const std::string dialog = view == "Settings" ? "Setting" : view;
    if (!DialogManager::InsOrThrow().Show(dialog))
      throw std::runtime_error("there is no " + view + " dialog (no Dialogs/" + dialog + ")");
    Settle(kSettle);
    return;
  }
  ShowView(view);
}
#endif

int Run(const CommonOptions& common, const ScreenshotFlags& flags) {
  int width = 0, height = 0;
  ParseSize(flags.size, kMaxSide, width, height);  // checked when parsed
#if STRIKELINE_HAS_DESKTOP
  if (!desktop::HasDisplay())
    throw std::runtime_error(
        "no display: screenshots need DISPLAY or WAYLAND_DISPLAY (run under a desktop or xvfb-run)");
  const ConsoleErrors errors;  // the game's diagnostic lines would bury the result
  std::optional<TempFolder> scratch;
  HeadlessGame game(WithScratchDataDir(common, scratch, "strikeline-screenshot"));
  Camera::SetScreenSize(width, height);  // the UI lays out at the picture's size
  if (flags.level && flags.view != "EndGame" && UserSaveData::Ins()) {
    UserSaveData::InsOrThrow().level = *flags.level;
    UserSaveData::InsOrThrow().SaveAndNotify();
  }
  DriveTo(flags.view, flags.level);

  desktop::ScreenshotOptions shot;
  shot.outPath = flags.out;
  shot.width = width;
  shot.height = height;
  shot.overlays.push_back(std::make_shared<desktop::UiPass>());
  desktop::SaveScreenshot(game.runtime(), shot);
  game.runtime().Quit();
  std::cout << "wrote " << flags.out << " (" << flags.view << ", " << width << "x" << height << ")\n";
  return 0;
#else
  (void)common;
  throw std::runtime_error("no display: this build has no desktop front end");
#endif
}

}  // namespace

void AddScreenshotCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto flags = std::make_shared<ScreenshotFlags>();
  CLI::App* cmd = app.add_subcommand("screenshot", "Render one view of the game into a PNG (needs a display)");
  cmd->add_option("--out", flags->out, "The PNG to write")->required();
  cmd->add_option("--view", flags->view,
                  "MainMenu, Ingame (a moment of the run), Aiming, EndGame, Shop, LuckySpin, Settings or Achievements")
      ->check(
          CLI::IsMember({"MainMenu", "Ingame", "Aiming", "EndGame", "Shop", "LuckySpin", "Settings", "Achievements"}));
  AddLevelOption(*cmd, flags->level, "Play this saved level");
  AddSizeOption(*cmd, flags->size, kMaxSide, "Picture size in pixels, WxH (default 540x960)");
  cmd->callback([&common, &run, flags] { run = [&common, flags] { return Run(common, *flags); }; });
}

}  // namespace strikeline::app
