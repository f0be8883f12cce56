/*
 * Registers the film command and carries it out: check the output, start the headless game on a
 * scratch profile, play the given turns and write pictures of them. HeadlessPlayer drives the game
 * and calls back into a Reel, which starts rolling at the start press and from then on decides by
 * game time whether a frame is due. The order in Run matters: cheap checks come before the game
 * starts, and the seed and screen size are set before play begins. Without the desktop front end
 * the command still exists but only throws.
 */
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

// The initial values are the command's defaults; the help texts in AddFilmCommand repeat some of
// them and must be changed along with them.
struct FilmFlags {
  std::optional<int> level;
  std::vector<std::string> turns;
  double every = 0.05;
  std::string size = "360x640";
  std::string out;
  bool json = false;
  uint64_t seed = 1;  // films repeat unless asked otherwise
};

// At the default 0.05 s a frame this allows 300 s of game time.
[[maybe_unused]] constexpr int kMaxFrames = 6000;  // a film longer than this is a mistake in the plan
[[maybe_unused]] constexpr double kEndHold = 2.0;  // game seconds of the end-of-level panel after the run

constexpr int kMaxSide = 4096;  // pixels of a frame's side

// Any case of the ending counts, so FILE.GIF is a GIF too. The lambda takes unsigned char because
// tolower is undefined for negative values.
[[maybe_unused]] bool IsGif(const std::string& out) {
  std::string ext = std::filesystem::path(out).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".gif";
}

#if STRIKELINE_HAS_DESKTOP
// Refuses an output that cannot be written before any work.
void CheckOutput(const FilmFlags& flags) {
  const std::filesystem::path out(flags.out);
  std::error_code ec;
  // A bare file name has no parent path and is not checked here. With ec passed, a failed lookup
  // reads as "not a folder" instead of throwing its own error.
  if (out.has_parent_path() && !std::filesystem::is_directory(out.parent_path(), ec))
    throw std::runtime_error("cannot write " + flags.out + ": folder " + out.parent_path().string() +
                             " does not exist");
  if (!IsGif(flags.out) && std::filesystem::exists(out, ec) && !std::filesystem::is_directory(out, ec))
    throw std::runtime_error("cannot write frames into " + flags.out + ": it is a file (a GIF must end in .gif)");
}

// The film being shot: a frame every `every` seconds of game time once it rolls, into an
// animated GIF or numbered PNGs.
class Reel {
 public:
  // The GIF delay is in hundredths of a second: every = 0.05 gives 5, and 0.01 is raised to the
  // minimum of 2, so such a film plays at half speed.
  Reel(const FilmFlags& flags, int width, int height)
      : flags_(flags),
        out_(flags.out),
        width_(width),
        height_(height),
        recorder_(width, height, {std::make_shared<desktop::UiPass>()}),
        delayCs_(std::max(2, static_cast<int>(std::lround(flags.every * 100)))) {
    if (IsGif(flags.out)) {
      writer_.emplace(flags.out, width, height);
      return;
    }
    std::error_code ec;
    // A folder that already exists is no error; its other files stay, and frames of the same
    // number are written over.
    std::filesystem::create_directories(out_, ec);
    if (ec) throw std::runtime_error("cannot write frames into " + flags.out + ": " + ec.message());
  }

  // The film starts as the player presses start: the boot and its waits are no show.
  void RollOnStart(const PlayerInput& input) {
    // Only the first start press counts; a later one must not reset next_ in mid-film.
    if (input.kind != "start" || rolling_) return;
    rolling_ = true;
    // Due at once, so the next Capture takes the first frame.
    next_ = Time::time();
  }

  // Takes a frame when one is due.
  void Capture(Runtime& rt) {
    // The small tolerance keeps rounding in the summed times from pushing a due frame to the next
    // step. The loop below moves next_ on in whole steps from the start, not from now, so lateness
    // does not add up. A long step gives one frame, not several: with every 0.05, next_ 1.00 and
    // the time 1.12, one is taken and next_ becomes 1.15.
    if (!rolling_ || Time::time() + 1e-9 < next_) return;
    while (next_ <= Time::time() + 1e-9) next_ += flags_.every;
    // Counted before rendering, so frame 6001 stops the film without being drawn.
    if (++frames_ > kMaxFrames)
      throw std::runtime_error("the film would have more than " + std::to_string(kMaxFrames) +
                               " frames; give a larger --every");
    const auto pixels = recorder_.Capture(rt);
    if (writer_) {
      writer_->Add(pixels, delayCs_);
    } else {
      char name[32];
      // Numbers start at 00001, and the leading zeros keep the files in film order when sorted by
      // name.
      std::snprintf(name, sizeof name, "frame-%05d.png", frames_);
      desktop::WritePng((out_ / name).string(), width_, height_, pixels);
    }
  }

  // Does nothing for PNGs, which are each written out in Capture.
  void Close() {
    if (writer_) writer_->Close();
  }
  int frames() const { return frames_; }

 private:
  // A reference, so the flags must outlive the reel.
  const FilmFlags& flags_;
  const std::filesystem::path out_;
  const int width_, height_;
  desktop::FrameRecorder recorder_;
  std::optional<desktop::GifWriter> writer_;
  const int delayCs_;
  int frames_ = 0;
  bool rolling_ = false;
  double next_ = 0;
};

// Plays the turns as sim does, filming every frame, then holds on the end panel while
// its stars come in.
PlayReport PlayFilmed(const std::vector<TurnScript>& script, std::optional<int> level, Reel& reel, Runtime& rt) {
  PlayOptions play;
  play.level = level;
  // Both callbacks hold references to the reel and the runtime, which stay alive in Run for the
  // whole of Play.
  play.onInput = [&](const PlayerInput& input) { reel.RollOnStart(input); };
  play.onFrame = [&] { reel.Capture(rt); };
  const PlayReport report = HeadlessPlayer::Play(script, play);
  // An unfinished run gets only half a second. Time here is game time, so it moves on only through
  // the Step calls below.
  const double holdUntil = Time::time() + (report.result == "unfinished" ? 0.5 : kEndHold);
  while (Time::time() < holdUntil) {
    rt.Step();
    reel.Capture(rt);
  }
  return report;
}

void PrintFilmed(const FilmFlags& flags, int frames, int width, int height, const PlayReport& report) {
  if (flags.json) {
    nlohmann::ordered_json j{{"out", flags.out},
                             {"format", IsGif(flags.out) ? "gif" : "png"},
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
}
#endif

int Run(const CommonOptions& common, const FilmFlags& flags) {
#if STRIKELINE_HAS_DESKTOP
  int width = 0, height = 0;
  ParseSize(flags.size, kMaxSide, width, height);  // checked when parsed
  const std::vector<TurnScript> script = ParseTurns(flags.turns);
  CheckOutput(flags);
  if (!desktop::HasDisplay())
    throw std::runtime_error("no display: films need DISPLAY or WAYLAND_DISPLAY (run under a desktop or xvfb-run)");

  const ConsoleErrors errors;  // the game's diagnostic lines would bury the result
  // Declared before the game so that it is destroyed after it: a scratch folder held here must
  // last as long as the game uses it.
  std::optional<TempFolder> scratch;
  HeadlessGame game(WithScratchDataDir(common, scratch, "strikeline-film"));
  // Seeded before any turn is played, so the same plan and seed draw the same random stream.
  Random::InitState(flags.seed);
  Camera::SetScreenSize(width, height);  // the UI lays out at the film's size

  // Declared after the game, so it goes first, while the runtime it captures from still exists.
  Reel reel(flags, width, height);
  const PlayReport report = PlayFilmed(script, flags.level, reel, game.runtime());
  // Finishes the GIF before the result is printed, so the output is complete when the command
  // reports it.
  reel.Close();
  game.runtime().Quit();
  PrintFilmed(flags, reel.frames(), width, height, report);
  return 0;
#else
  (void)common;
  (void)flags;
  throw std::runtime_error("no display: this build has no desktop front end");
#endif
}

}  // namespace

void AddFilmCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  // Shared because parsing happens after this function has returned: the options write into these
  // flags, and the callbacks below keep them alive.
  auto flags = std::make_shared<FilmFlags>();
  CLI::App* cmd = app.add_subcommand(
      "film", "Play scripted turns as sim does and render a frame every --every seconds (needs a display)");
  AddLevelOption(*cmd, flags->level, "Store N as the saved level first");
  AddTurnOption(*cmd, flags->turns, "One per turn, in order: AIM[:DOWN[:UP]] seconds of game time, as in sim");
  // The lower bound also protects Capture, whose catch-up loop would never end with a step of
  // zero.
  cmd->add_option("--every", flags->every, "Seconds of game time between frames (default 0.05)")
      ->check(CLI::Range(0.01, 10.0));
  AddSizeOption(*cmd, flags->size, kMaxSide, "Frame size in pixels, WxH (default 360x640)");
  cmd->add_option("--out", flags->out, "An animated GIF (FILE.gif) or a folder for numbered PNGs")->required();
  cmd->add_flag("--json", flags->json, "Print one JSON object");
  cmd->add_option("--seed", flags->seed, "The game's random stream (default 1, so that a plan films the same)");
  // Parsing only stores the work in run, for the caller to start later. common and run are held by
  // reference and must outlive the parsing, and common the run itself.
  cmd->callback([&common, &run, flags] { run = [&common, flags] { return Run(common, *flags); }; });
}

}  // namespace strikeline::app
