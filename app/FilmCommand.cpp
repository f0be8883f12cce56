#include "FilmCommand.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "ConsoleErrors.h"
#include "PictureOptions.h"
#include "SimCommand.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/util/Random.h"
#include "gameplay/HeadlessPlayer.h"
#if STRIKELINE_HAS_DESKTOP
#include "app/desktop/GifWriter.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/UiPass.h"
#endif

namespace strikeline::app {
namespace {

struct FilmFlags {
  std::optional<int> level;
  std::vector<std::string> turns;
  double every = 0.05;
  std::string size = "360x640";
  std::string out;
  bool json = false;
  uint64_t seed = 1;  // films repeat unless asked otherwise
};

[[maybe_unused]] constexpr int kMaxFrames = 6000;  // a film longer than this is a mistake in the plan
[[maybe_unused]] constexpr double kEndHold = 2.0;  // game seconds of the end-of-level panel after the run

constexpr int kMaxSide = 4096;  // pixels of a frame's side

[[maybe_unused]] bool IsGif(const std::string& out) {
  std::string ext = std::filesystem::path(out).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".gif";
}

int Run(const CommonOptions& common, const FilmFlags& flags) {
#if STRIKELINE_HAS_DESKTOP
  int width = 0, height = 0;
  ParseSize(flags.size, kMaxSide, width, height);  // checked when parsed
  std::vector<TurnScript> script;
  for (const auto& text : flags.turns) {
    TurnScript t;
    ParseTurn(text, t);
    script.push_back(t);
  }
  const bool gif = IsGif(flags.out);
  const std::filesystem::path out(flags.out);
  std::error_code ec;
  if (out.has_parent_path() && !std::filesystem::is_directory(out.parent_path(), ec))
    throw std::runtime_error("cannot write " + flags.out + ": folder " + out.parent_path().string() +
                             " does not exist");
  if (!gif && std::filesystem::exists(out, ec) && !std::filesystem::is_directory(out, ec))
    throw std::runtime_error("cannot write frames into " + flags.out + ": it is a file (a GIF must end in .gif)");
  if (!desktop::HasDisplay())
    throw std::runtime_error("no display: films need DISPLAY or WAYLAND_DISPLAY (run under a desktop or xvfb-run)");

  const ConsoleErrors errors;  // the game's diagnostic lines would bury the result
  std::optional<TempFolder> scratch;
  HeadlessGame game(WithScratchDataDir(common, scratch, "strikeline-film"));
  Runtime& rt = game.runtime();
  Random::InitState(flags.seed);
  Camera::SetScreenSize(width, height);  // the UI lays out at the film's size

  desktop::FrameRecorder recorder(width, height, {std::make_shared<desktop::UiPass>()});
  std::optional<desktop::GifWriter> writer;
  if (gif) {
    writer.emplace(flags.out, width, height);
  } else {
    std::filesystem::create_directories(out, ec);
    if (ec) throw std::runtime_error("cannot write frames into " + flags.out + ": " + ec.message());
  }
  const int delayCs = std::max(2, static_cast<int>(std::lround(flags.every * 100)));
  int frames = 0;
  bool rolling = false;
  double next = 0;
  auto capture = [&] {
    if (!rolling || Time::time() + 1e-9 < next) return;
    while (next <= Time::time() + 1e-9) next += flags.every;
    if (++frames > kMaxFrames)
      throw std::runtime_error("the film would have more than " + std::to_string(kMaxFrames) +
                               " frames; give a larger --every");
    const auto pixels = recorder.Capture(rt);
    if (writer) {
      writer->Add(pixels, delayCs);
    } else {
      char name[32];
      std::snprintf(name, sizeof name, "frame-%05d.png", frames);
      desktop::WritePng((out / name).string(), width, height, pixels);
    }
  };

  PlayOptions play;
  play.level = flags.level;
  // The film starts as the player presses start: the boot and its waits are no show.
  play.onInput = [&](const PlayerInput& input) {
    if (input.kind == "start" && !rolling) {
      rolling = true;
      next = Time::time();
    }
  };
  play.onFrame = capture;
  const PlayReport report = HeadlessPlayer::Play(script, play);
  // The end panel, its stars coming in.
  const double holdUntil = Time::time() + (report.result == "unfinished" ? 0.5 : kEndHold);
  while (Time::time() < holdUntil) {
    rt.Step();
    capture();
  }
  if (writer) writer->Close();
  rt.Quit();
  if (flags.json) {
    nlohmann::ordered_json j{{"out", flags.out},
                             {"format", gif ? "gif" : "png"},
                             {"frames", frames},
                             {"every", flags.every},
                             {"width", width},
                             {"height", height},
                             {"level", report.configLevel},
                             {"result", report.result},
                             {"stars", report.stars}};
    std::cout << j.dump() << "\n";
  } else {
    std::cout << "wrote " << flags.out << " (" << frames << " frames, " << width << "x" << height << ", level "
              << report.configLevel << ": " << report.result << ")\n";
  }
  return 0;
#else
  (void)common;
  (void)flags;
  throw std::runtime_error("no display: this build has no desktop front end");
#endif
}

}  // namespace

void AddFilmCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto flags = std::make_shared<FilmFlags>();
  CLI::App* cmd = app.add_subcommand(
      "film", "Play scripted turns as sim does and render a frame every --every seconds (needs a display)");
  AddLevelOption(*cmd, flags->level, "Store N as the saved level first");
  AddTurnOption(*cmd, flags->turns, "One per turn, in order: AIM[:DOWN[:UP]] seconds of game time, as in sim");
  cmd->add_option("--every", flags->every, "Seconds of game time between frames (default 0.05)")
      ->check(CLI::Range(0.01, 10.0));
  AddSizeOption(*cmd, flags->size, kMaxSide, "Frame size in pixels, WxH (default 360x640)");
  cmd->add_option("--out", flags->out, "An animated GIF (FILE.gif) or a folder for numbered PNGs")->required();
  cmd->add_flag("--json", flags->json, "Print one JSON object");
  cmd->add_option("--seed", flags->seed, "The game's random stream (default 1, so that a plan films the same)");
  cmd->callback([&common, &run, flags] { run = [&common, flags] { return Run(common, *flags); }; });
}

}  // namespace strikeline::app
