#include "PlayCommand.h"

#include <iostream>
#include <optional>

#include "ConsoleErrors.h"
#include "PictureOptions.h"
#include "SimCommand.h"
#include "_Core/Scripts/UserData/QuitSignal.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/util/TempFolder.h"
#include "gameplay/HeadlessPlayer.h"
#include "gameplay/UserSaveData.h"
#if STRIKELINE_HAS_DESKTOP
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/ScriptedPlay.h"
#include "app/desktop/TestAdOverlay.h"
#include "app/desktop/UiPass.h"
#endif

namespace strikeline::app {
namespace {

struct PlayFlags {
  std::optional<int> level;
  int frames = 0;
  bool report = false;
  std::vector<std::string> turns;  // scripted turns, as in sim
  std::string size = "540x960";    // the window, in window units
};

constexpr int kMaxSide = 8192;  // window units of the window's side

// Levels 1 to 3 with a fixed plan of well-timed turns, each turn printed.
// It plays in a throw-away profile so the player's own progress is untouched.
int RunHeadlessDemo(const CommonOptions& common) {
  std::cout << "no display: playing a short headless demo of levels 1 to 3\n";
  const ConsoleErrors errors;  // the game's diagnostic lines would bury the demo's own
  TempFolder scratch("strikeline-demo");
  CommonOptions demo = common;
  demo.dataDir = scratch.path().string();
  const std::vector<TurnScript> plan(4, TurnScript{0.5f, 1.15f, 1.6f});
  for (int level = 1; level <= 3; ++level) {
    HeadlessGame game(demo);
    const PlayReport r = HeadlessPlayer::Play(plan, level);  // the whole flow, as sim plays it
    std::cout << "level " << r.level << ": " << r.pinsTotal << " pins\n";
    for (const TurnReport& t : r.turns)
      std::cout << "  turn " << t.turn << ": " << t.outcome << ", " << t.pinsStanding << " pins standing\n";
    std::cout << "  result: " << r.result << ", " << r.stars << " stars\n";
  }
  return 0;
}

#if STRIKELINE_HAS_DESKTOP
// The window's size from the flags (checked when parsed).
void WindowSize(const PlayFlags& flags, int& width, int& height) { ParseSize(flags.size, kMaxSide, width, height); }

// The scripted turns played in the window by the headless player, every frame shown.
int RunScriptedWindow(const CommonOptions& common, const PlayFlags& flags) {
  const std::vector<TurnScript> script = ParseTurns(flags.turns);
  const ConsoleErrors errors;  // the game's diagnostic lines would bury the report
  HeadlessGame game(common);
  desktop::ScriptedWindowOptions options;
  WindowSize(flags, options.width, options.height);
  options.frames = flags.frames;
  options.report = flags.report;
  options.level = flags.level;
  options.overlays.push_back(std::make_shared<desktop::UiPass>());
  desktop::PlayScriptedInWindow(game.runtime(), script, options);
  game.runtime().Quit();
  return 0;
}

int RunWindow(const CommonOptions& common, const PlayFlags& flags) {
  RuntimeSettings settings;
  settings.headless = false;
  HeadlessGame game(common, settings);
  Runtime& rt = game.runtime();
  if (flags.level) UserSaveData::InsOrThrow().level = *flags.level;
  const bool hasBoot = std::filesystem::exists(Resources::FileFor("Scenes/Boot"));
  if (!Resources::LoadSceneInto(hasBoot ? "Boot" : "Game")) return 1;
  InstallQuitSignalHandlers();
  desktop::TestAdOverlay::Install();

  desktop::PlayOptions options;
  WindowSize(flags, options.width, options.height);
  options.frames = flags.frames;
  options.report = flags.report;
  auto ui = std::make_shared<desktop::UiPass>();
  options.overlays.push_back(ui);
  desktop::WireGameInput(options, ui);
  options.beforeStep = [&rt] {
    if (QuitRequested()) rt.Quit();
  };
  const int code = desktop::RunPlayWindow(rt, options);
  rt.Quit();  // the quit save runs whichever way the window ended
  return code;
}
#endif

}  // namespace

void AddPlayCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto flags = std::make_shared<PlayFlags>();
  CLI::App* play = app.add_subcommand("play", "Play in a window (a headless demo where there is no display)");
  AddLevelOption(*play, flags->level, "Start at this saved level");
  // A day of frames at 60 per second is more than any use of the flag.
  play->add_option("--frames", flags->frames, "Stop after this many frames")->check(CLI::Range(1, 60 * 60 * 60 * 24));
  AddSizeOption(*play, flags->size, kMaxSide, "Window size, WxH (default 540x960; shrunk to fit the display)");
  play->add_flag("--report", flags->report, "Print the CPU time per frame at the end");
  AddTurnOption(*play, flags->turns, "Play these turns (AIM[:DOWN[:UP]] as in sim) in the window instead of by hand");
  play->callback([&common, &run, flags] {
    run = [&common, flags] {
#if STRIKELINE_HAS_DESKTOP
      if (desktop::HasDisplay())
        return flags->turns.empty() ? RunWindow(common, *flags) : RunScriptedWindow(common, *flags);
#endif
      return RunHeadlessDemo(common);
    };
  });
}

}  // namespace strikeline::app
