// strikeline: the game and its tools.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>

#include "AchievementsCommand.h"
#include "AdsCommand.h"
#include "ArgumentChecks.h"
#include "BotCommand.h"
#include "EconomyCommand.h"
#include "FilmCommand.h"
#include "HeadlessGame.h"
#include "LevelsCommand.h"
#include "NotificationsCommand.h"
#include "NowOption.h"
#include "PlayCommand.h"
#include "ProfileCommand.h"
#include "RemoteCommand.h"
#include "ReplayCommand.h"
#include "ScreenshotCommand.h"
#include "ShopCommand.h"
#include "SimCommand.h"
#include "SpinCommand.h"
#include "TimersCommand.h"
#include "WindowHandOff.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

using namespace strikeline;

namespace {

// The common options and the command table; each command sets `run` when it is the one asked for.
void AddCommands(CLI::App& app, app::CommonOptions& common, std::function<int()>& run) {
  app.add_option("--data-dir", common.dataDir, "Folder of the saved profile");
  app::AddNowOption(app, common.now);
  app.require_subcommand(1);
  app::AddAchievementsCommand(app, common, run);
  app::AddAdsCommand(app, common, run);
  app::AddBotCommand(app, common, run);
  app::AddEconomyCommand(app, common, run);
  app::AddFilmCommand(app, common, run);
  app::AddLevelsCommand(app, common, run, &app::CheckLevelsOnRender);
  app::AddNotificationsCommand(app, common, run);
  app::AddPlayCommand(app, common, run);
  app::AddProfileCommand(app, common, run);
  app::AddRemoteCommand(app, common, run);
  app::AddReplayCommand(app, common, run);
  app::AddScreenshotCommand(app, common, run);
  app::AddSimCommand(app, common, run);
  app::AddTimersCommand(app, common, run);
  app::AddShopCommand(app, common, run);
  app::AddCheatCommand(app, common, run);
  app::AddSpinCommand(app, common, run);
  // Every subcommand takes the common options too (`strikeline levels list --data-dir D`).
  std::function<void(CLI::App*)> fallthrough = [&](CLI::App* a) {
    for (CLI::App* sub : a->get_subcommands({})) {
      sub->fallthrough();
      fallthrough(sub);
    }
  };
  fallthrough(&app);
  app::AddArgumentChecks(app);
}

// The exit code when parsing ends the run (help, version, a bad argument); none to go on.
std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "error: " << e.what() << " (see --help)\n";
    return 2;
  }
  return std::nullopt;
}

// Runs the command: an error is one line and exit 1, and so is a save that did not reach
// the disk, which is never reported as success.
int RunCommand(const std::function<int()>& run) {
  int code = 0;
  try {
    code = run();
  } catch (const app::Interrupted& interrupted) {
    // The run has quit (and saved) on its way out.
    std::cerr << "interrupted by " << (interrupted.signal == SIGINT ? "SIGINT" : "SIGTERM") << "\n";
    code = 128 + interrupted.signal;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  if (const std::optional<std::string> failure = LocalData::SaveFailure()) {
    std::cerr << "error: " << *failure << "\n";
    return 1;
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
#if STRIKELINE_WINDOW_HANDOFF
  app::HandOffToWindow(argc, argv);
#endif
  const std::string version = Application::productName() + " " + Application::version();
  // Asked for the version alone: answered as the parser would, before the
  // commands and their options are built (an eighth of such a run's CPU).
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << version << "\n";
    return 0;
  }
  CLI::App app{"Strikeline: a physics bowling game"};
  app.set_version_flag("--version", version);
  app::CommonOptions common;
  std::function<int()> run;
  AddCommands(app, common, run);
  if (const std::optional<int> code = Parse(app, argc, argv)) return *code;
  return run ? RunCommand(run) : 0;
}
