/*
 * Plays one level headless from scripted turns and prints a report, optionally with a replay file.
 * The --turn texts are checked while the command line is parsed, then parsed again by PlaySim into
 * the script it hands to HeadlessPlayer::Play. PlaySim serves recording and replaying alike: it
 * can collect the inputs given or take a recorded list. For --record, the seed, the profile and
 * the clock are fixed before play, because the run itself moves all of them on.
 */
#include "SimCommand.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "ConsoleErrors.h"
#include "Replay.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/util/Random.h"
#include "gameplay/HeadlessPlayer.h"

namespace strikeline::app {

namespace {

namespace fs = std::filesystem;

// Enforced in the sim callback while parsing; PlaySim does not count turns itself.
constexpr size_t kMaxTurns = 100;

// Filled by CLI11 during parsing and translated into a SimRun when the command runs.
struct SimOptions {
  int level = 0;  // 0: the saved level
  std::vector<std::string> turns;
  bool json = false;
  std::string then;  // "", "next" or "retry"
  std::optional<uint64_t> seed;
  std::string record;  // a replay file to write
};

// A time in seconds: a finite number, 0 or more.
bool ParseSeconds(const std::string& text, float& out) {
  if (text.empty()) return false;
  std::istringstream in(text);
  // Makes "1.5" read with a decimal point whatever the global locale is.
  in.imbue(std::locale::classic());
  // The read must use up the whole text: "1.5s" and "2 " stop before the end and are refused. The
  // limit itself is still accepted.
  double v = 0;
  in >> v;
  // A turn never lasts longer than the player's turn limit: later times are never reached.
  if (!in || !in.eof() || !std::isfinite(v) || v < 0 || v > HeadlessPlayer::kTurnLimit) return false;
  out = static_cast<float>(v);
  return true;
}

}  // namespace

// Returns an empty string on success, which is also what a CLI11 check expects. "1.5:0.2:0.8"
// gives aim 1.5, down 0.2 and up 0.8; "1.5" alone leaves down and up as they were. On an error out
// may already be partly filled, so callers must not use it.
std::string ParseTurn(const std::string& text, TurnScript& out) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, ':')) parts.push_back(part);
  // getline yields nothing after a final colon, so "1:" would pass as "1"; the added empty part
  // makes ParseSeconds refuse it.
  if (!text.empty() && text.back() == ':') parts.push_back("");
  const std::string shape = "--turn " + text + ": expected AIM[:DOWN[:UP]] in seconds (numbers from 0 to " +
                            std::to_string(static_cast<int>(HeadlessPlayer::kTurnLimit)) + ")";
  if (parts.empty() || parts.size() > 3) return shape;
  float v = 0;
  if (!ParseSeconds(parts[0], out.aim)) return shape;
  if (parts.size() >= 2) {
    if (!ParseSeconds(parts[1], v)) return shape;
    out.down = v;
  }
  if (parts.size() == 3) {
    if (!ParseSeconds(parts[2], v)) return shape;
    // The third part is reached only after the second was stored, so down has a value here. Equal
    // times are allowed: "1:0.5:0.5" passes.
    if (v < *out.down) return "--turn " + text + ": UP must not come before DOWN";
    out.up = v;
  }
  return "";
}

std::vector<TurnScript> ParseTurns(const std::vector<std::string>& texts) {
  std::vector<TurnScript> script;
  for (const auto& text : texts) {
    TurnScript t;
    // Texts given through --turn have passed this same check already; the throw covers a SimRun
    // filled in some other way.
    if (const std::string error = ParseTurn(text, t); !error.empty()) throw std::runtime_error(error);
    script.push_back(t);
  }
  return script;
}

// Each --turn takes exactly one text, so a following word is not swallowed as another turn, and
// TakeAll keeps the repeated ones in the order typed.
CLI::Option* AddTurnOption(CLI::App& cmd, std::vector<std::string>& turns, const std::string& description) {
  return cmd.add_option("--turn", turns, description)
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false)
      ->check([](const std::string& text) {
        TurnScript t;
        return ParseTurn(text, t);
      });
}

namespace {

// Four decimals: the same text on every run and platform.
double Rounded(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

// A balance as JSON: whole amounts as integers.
nlohmann::ordered_json Amount(double v) {
  const double whole = std::round(v);
  // A balance of 1200.0 becomes 1200 and 12.5 stays as it is. Below the bound each whole double
  // converts to long long exactly.
  if (whole == v && std::fabs(v) < 9e15) return static_cast<long long>(whole);
  return v;
}

// A turn without an angle or scale keeps the key with null, while the two fields about the step
// after the level are left out entirely when they have no value. A reader of the JSON has to
// handle both forms.
nlohmann::ordered_json ToJson(const PlayReport& r) {
  nlohmann::ordered_json turns = nlohmann::ordered_json::array();
  for (const TurnReport& t : r.turns)
    turns.push_back({{"turn", t.turn},
                     {"angle", t.angle ? nlohmann::ordered_json(Rounded(*t.angle)) : nlohmann::ordered_json(nullptr)},
                     {"outcome", t.outcome},
                     {"scale", t.scale ? nlohmann::ordered_json(Rounded(*t.scale)) : nlohmann::ordered_json(nullptr)},
                     {"pins_standing", t.pinsStanding},
                     {"diamonds", t.diamonds}});
  nlohmann::ordered_json out = {{"level", r.level}, {"config_level", r.configLevel},    {"result", r.result},
                                {"stars", r.stars}, {"pins_total", r.pinsTotal},        {"turns", turns},
                                {"coins", r.coins}, {"cash_after", Amount(r.cashAfter)}};
  auto name = [](const std::string& n) {
    return n.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(n);
  };
  out["look"] = {{"skin", name(r.look.skin)}, {"form", name(r.look.form)}, {"trail", name(r.look.trail)}};
  if (r.savedLevelAfter) out["saved_level_after"] = *r.savedLevelAfter;
  if (r.interstitialRequested) out["interstitial_requested"] = *r.interstitialRequested;
  return out;
}

// The text form of the same report. then appears only in the last line, which is printed when a
// saved level after the button press was reported.
void PrintLines(std::ostream& out, const PlayReport& r, const std::string& then) {
  out << "level " << r.level << " (config level " << r.configLevel << "): " << r.result << ", " << r.stars << " stars, "
      << r.pinsTotal << " pins\n";
  auto name = [](const std::string& n) { return n.empty() ? std::string("none") : n; };
  out << "look: skin " << name(r.look.skin) << ", form " << name(r.look.form) << ", trail " << name(r.look.trail)
      << "\n";
  for (const TurnReport& t : r.turns) {
    out << "turn " << t.turn << ": angle ";
    if (t.angle)
      out << Rounded(*t.angle);
    else
      out << "none";
    out << ", " << t.outcome << ", scale ";
    if (t.scale)
      out << Rounded(*t.scale);
    else
      out << "none";
    out << ", pins standing " << t.pinsStanding << ", diamonds " << t.diamonds << "\n";
  }
  out << "coins paid " << r.coins << ", cash after " << Amount(r.cashAfter).dump() << "\n";
  if (r.savedLevelAfter)
    out << "then " << then << ": saved level " << *r.savedLevelAfter << ", interstitial "
        << (r.interstitialRequested.value_or(false) ? "requested" : "not requested") << "\n";
}

}  // namespace

void AddSimCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto options = std::make_shared<SimOptions>();
  CLI::App* sim = app.add_subcommand("sim", "Run the game headless: boot, main menu, scripted turns, end of level");
  AddLevelOption(*sim, options->level, "Store N as the saved level first (as the debug level button does)");
  AddTurnOption(*sim, options->turns,
                "One per turn, in order: AIM[:DOWN[:UP]] seconds of game time; AIM after the swing control is "
                "enabled, DOWN and UP after Play");
  sim->add_flag("--json", options->json, "Print one JSON object");
  sim->add_option("--seed", options->seed, "Pin the game's random stream (it starts from entropy otherwise)");
  sim->add_option(
         "--then", options->then,
         "Press that button on the end-of-level view afterwards: next or retry (the panel shown must offer it)")
      ->check(CLI::IsMember({"next", "retry"}));
  sim->add_option("--record", options->record,
                  "Write a replay file: every input with its frame, the profile and clock it started from")
      ->check([](const std::string& path) {
        // The replay is renamed into place: never over a device, a folder or a pipe.
        std::error_code error;
        // symlink_status does not follow links, so a symbolic link is refused too, even one to a
        // regular file. A path that does not exist yet passes.
        const auto status = fs::symlink_status(path, error);
        return fs::exists(status) && !fs::is_regular_file(status) ? "not a regular file: " + path : std::string();
      });
  // Runs while CLI11 is still parsing, so too many turns are reported like any other bad option.
  // The work itself is put into run for later.
  sim->callback([&common, &run, options] {
    // More turns than any level has are never played.
    if (options->turns.size() > kMaxTurns)
      throw CLI::ValidationError("--turn", "at most " + std::to_string(kMaxTurns) + " turns");
    run = [&common, options] {
      SimRun what;
      what.turns = options->turns;
      // The option accepts 1 and up, so 0 can only mean that it was not given; the level then
      // stays unset.
      if (options->level > 0) what.level = options->level;
      what.then = options->then;
      what.json = options->json;
      what.seed = options->seed;
      // Without a recording, the seed and the clock are left as the user gave them.
      if (options->record.empty()) return PlaySim(common, what);
      ReplayFile replay;
      replay.version = Application::version();
      replay.level = what.level;
      replay.turns = what.turns;
      replay.then = what.then;
      replay.json = what.json;
      // The random stream too: drawn here when not pinned, so the replay draws the same.
      if (!what.seed) what.seed = std::random_device{}();
      replay.seed = *what.seed;
      // Must come before PlaySim, whose game saves into this same folder at the end.
      replay.profile = SnapshotProfile(common.dataDir.empty() ? Paths::DataDir() : fs::path(common.dataDir));
      CommonOptions pinned = common;  // the clock the replay starts at
      pinned.now = pinned.ClockStart();
      // The replay stores whole seconds, so this run's clock is cut to the same value: a start at
      // 10.7 s is stored as 10 and also played from 10. With the fraction kept, the two runs would
      // start at different times.
      replay.clockStart = std::chrono::duration_cast<std::chrono::seconds>(pinned.now->time_since_epoch()).count();
      pinned.now = WallTime(std::chrono::seconds(replay.clockStart));
      const int code = PlaySim(pinned, what, &replay.printed, &replay.inputs);
      // A run that failed to save or could not press the --then button leaves no replay behind.
      if (code == 0) WriteReplay(replay, options->record);
      return code;
    };
  });
}

// Returns 0 when the report was printed, 1 when the save failed and 2 when the requested end
// button could not be pressed. The printed text is set only on 0, but inputs may already hold
// entries after a failure.
int PlaySim(const CommonOptions& common, const SimRun& what, std::string* printed, std::vector<PlayerInput>* inputs,
            const std::vector<PlayerInput>* recorded) {
  // Parsed before the game is constructed, so a bad turn throws with nothing started.
  const std::vector<TurnScript> script = ParseTurns(what.turns);
  // Game lines would mix with the report: only errors reach the console.
  // A failed save is reported once, at the end, by the command's exit.
  const ConsoleErrors errors;
  HeadlessGame game(common);
  // Recording and replaying both seed at this point, after construction and before Play; moving it
  // could shift the draws between a replay and its recording.
  if (what.seed) Random::InitState(*what.seed);
  PlayOptions play;
  play.level = what.level;
  // Text other than "next" or "retry" means that no button is pressed.
  play.then = what.then == "next" ? EndButton::Next : what.then == "retry" ? EndButton::Retry : EndButton::None;
  play.recorded = recorded;
  // Appends to the caller's vector without clearing it, so a recording should pass in an empty
  // one.
  if (inputs) play.onInput = [inputs](const PlayerInput& in) { inputs->push_back(in); };
  PlayReport report;
  try {
    // The whole program: boot, main menu, start, the turns, the end view.
    report = HeadlessPlayer::Play(script, play);
  } catch (const FlowError& e) {
    std::cerr << "error: --then " << what.then << ": " << e.what() << "\n";
    return 2;
  }
  // The quit save first: what is printed is what was written.
  game.runtime().Quit();
  if (LocalData::SaveFailure()) return 1;
  // Built as one string first, so that the console and the printed copy get the same text.
  std::ostringstream out;
  if (what.json)
    out << ToJson(report).dump() << "\n";
  else
    PrintLines(out, report, what.then);
  std::cout << out.str();
  if (printed) *printed = out.str();
  return 0;
}

}  // namespace strikeline::app
