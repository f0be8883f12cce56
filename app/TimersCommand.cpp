/*
 * Lists the user's timers or starts one, on a headless game. AddTimersCommand only registers the
 * options and leaves a closure in `run`; calling that closure enters Run, which builds the game,
 * picks List or Start and then quits the game. Both print through TimerJson or PrintLine, so a
 * started timer looks the same as a listed one. Whether the data folder may be written has to be
 * settled before the game is built.
 */
#include "TimersCommand.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "ConsoleErrors.h"
#include "NowOption.h"
#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"
#include "_Core/Scripts/Features/Timers/UITimer.h"
#include "_Core/Scripts/UserData/UserTimer.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace strikeline::app {
namespace {

using Json = nlohmann::ordered_json;

struct TimersOptions {
  bool json = false;
  bool start = false;
  std::string id;
};

// idle: not started; running: its end lies ahead; ended: started, but its end has
// passed (the next check stops it).
const char* State(const Timer& t) {
  if (!t.Started()) return "idle";
  return t.Finished() ? "ended" : "running";
}

// The end as local time; none for a timer never started.
Json EndText(const Timer& t) {
  // A null result becomes JSON null in TimerJson, and PrintLine tests for it to leave the end out.
  if (t.EndTime() <= 0) return nullptr;
  const int64_t unixSeconds = Timer::ToUnixSeconds(t.EndTime());
  return FormatLocal(WallTime(std::chrono::seconds(unixSeconds)));
}

// The configuration may be missing, so each field read from it has a fallback: an empty name, a
// duration of 0, not expandable. Time left is printed as 0 once it is no longer positive.
Json TimerJson(const Timer& t) {
  const TimerConfig* config = t.Config();
  const int64_t left = UITimer::SecondsLeft(t);
  Json out = {{"id", t.Id()},
              {"name", config ? config->name : ""},
              {"state", State(t)},
              {"seconds_left", left > 0 ? left : 0},
              {"duration", config ? config->duration : 0},
              {"expandable", config && config->expandable},
              {"end_time", t.EndTime()},
              {"end_local", EndText(t)},
              {"can_start", UITimer::CanStart(t, true)}};
  // For an expandable timer the time left is also its stock, so `stored_seconds` repeats
  // `seconds_left` beside the limit.
  if (config && config->expandable) {
    out["stored_seconds"] = left > 0 ? left : 0;
    out["max_seconds"] = config->maxDuration;
  }
  return out;
}

void PrintLine(const Timer& t) {
  const TimerConfig* config = t.Config();
  const int64_t left = UITimer::SecondsLeft(t);
  std::cout << t.Id() << " " << (config ? config->name : "") << ": " << State(t);
  if (t.Started()) std::cout << ", " << (left > 0 ? left : 0) << " s left";
  if (config && config->expandable)
    std::cout << ", stored " << (left > 0 ? left : 0) << " of " << config->maxDuration << " s";
  const Json end = EndText(t);
  if (!end.is_null()) std::cout << ", ends " << end.get<std::string>();
  std::cout << "\n";
}

// Looks the timer up by number when the whole text is one, otherwise by name. "12" is a number;
// for "12a" stoi stops after two of three characters, so it is taken as a name. Text that is no
// number, or one too large for int, makes stoi throw and is a name too.
Timer* Find(const std::string& id) {
  UserTimer* record = &UserTimer::InsOrThrow();
  int number = 0;
  size_t used = 0;
  try {
    number = std::stoi(id, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == id.size() && !id.empty()) return record->FindOrCreate(number);
  return record->FindOrCreate(id);
}

int List(bool json) {
  UserTimer* record = &UserTimer::InsOrThrow();
  if (json) {
    Json list = Json::array();
    for (const auto& t : record->timers)
      if (t) list.push_back(TimerJson(*t));
    std::cout << Json{{"now_local", FormatLocal(Clock::UtcNow())}, {"timers", list}}.dump() << "\n";
    return 0;
  }
  std::cout << "now " << FormatLocal(Clock::UtcNow()) << "\n";
  for (const auto& t : record->timers)
    if (t) PrintLine(*t);
  return 0;
}

// Returns the exit code: 0 after the press, 1 with a line on stderr when the timer is unknown, has
// no configuration or cannot be started now. The configuration check must come first, as the code
// below reads its name and kind.
int Start(const std::string& id, bool json) {
  Timer* timer = Find(id);
  if (!timer || !timer->Config()) {
    // A saved timer whose configuration was removed cannot run: it has no duration.
    std::cerr << "error: no timer has the id or name '" << id << "'\n";
    return 1;
  }
  const std::string name = timer->Config()->name;
  // The widget checks the timer on every tick before its button is pressed.
  timer->CheckEnd();
  if (!UITimer::CanStart(*timer, true)) {
    const int64_t left = UITimer::SecondsLeft(*timer);
    std::cerr << "error: timer " << timer->Id() << " (" << name << ") cannot be started: "
              << (timer->Config()->expandable ? "it holds " + std::to_string(left) + " s, the most it takes"
                                              : "it is running, " + std::to_string(left) + " s left")
              << "\n";
    return 1;
  }
  UITimer::PressStart(*timer);
  if (json)
    std::cout << Json{{"started", TimerJson(*timer)}}.dump() << "\n";
  else
    PrintLine(*timer);
  return 0;
}

// The code starts at 1 and changes only when List or Start returns. An exception from either is
// printed and still reaches Quit, which has to run while the game is alive, inside the inner
// block.
int Run(const CommonOptions& common, const TimersOptions& options) {
  const ConsoleErrors errors;
  int code = 1;
  Paths::SetDataDirReadOnly(!options.start);  // the listing writes nothing
  {
    HeadlessGame game(common);
    try {
      code = options.start ? Start(options.id, options.json) : List(options.json);
    } catch (const std::exception& e) {
      std::cerr << "error: " << e.what() << "\n";
      code = 1;
    }
    game.runtime().Quit();  // the quit save keeps a started timer
  }
  return code;
}

}  // namespace

void AddTimersCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  // Shared ownership keeps the options alive after this function returns, since parsing and
  // running happen later. Both --json flags write the same field, so the flag works before or
  // after `start`.
  auto options = std::make_shared<TimersOptions>();
  CLI::App* cmd = app.add_subcommand("timers", "List the timers, or start one");
  cmd->add_flag("--json", options->json, "Print one JSON object");
  CLI::App* start = cmd->add_subcommand("start", "Start a timer, as its widget's start button does");
  start->add_option("ID", options->id, "The timer's id or name")->required();
  start->add_flag("--json", options->json, "Print one JSON object");
  // `common` and `run` are held by reference, so both must outlive the parsing, and `common` the
  // run as well. The callback only chooses the work; whoever holds `run` does it.
  cmd->callback([&common, &run, options, start] {
    options->start = start->parsed();
    run = [&common, options] { return Run(common, *options); };
  });
}

}  // namespace strikeline::app
