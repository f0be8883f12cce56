/*
 * Registers the economy subcommand and, when it runs, simulates players in forked worker processes
 * and reports on them. Run fixes the start time, seed and worker count, then PlayAll forks the
 * workers, which take player indices from one shared counter and write tallies as JSON lines into
 * a temporary folder. The parent waits, reads the files back and hands the tallies to
 * EconomyReport. With compare on this happens twice, first on the authored assets and then on the
 * changed ones. The asset folder must be set before the fork, because the workers inherit it.
 */
#include "EconomyCommand.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "ConsoleErrors.h"
#include "EconomyPlayer.h"
#include "EconomyPlot.h"
#include "EconomyReport.h"
#include "SettingsOverlay.h"
#include "WorkerProgress.h"
#include "engine/core/Paths.h"
#include "engine/util/TempFolder.h"

namespace strikeline::app {

namespace {

namespace fs = std::filesystem;

// Filled by the command line parser. The zeros of players and days do not reach Run from there:
// both options are required and checked to be at least 1, which the clamp of the worker count
// relies on.
struct EconomyOptions {
  int players = 0;
  int days = 0;
  uint64_t seed = 1;
  int jobs = 0;  // 0: one per core
  bool json = false;
  std::string set;   // a file of settings changed for the run
  std::string plot;  // a PNG of the main curves to write
  bool compare = false;
};

// The players still to play, shared by the worker processes forked after it
// was made: each takes the next as it finishes its last.
class PlayerQueue {
 public:
  explicit PlayerQueue(int players) : players_(players) {
    // An anonymous shared mapping stays one piece of memory across fork. In ordinary memory each
    // worker would count on its own copy and play every player.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share the economy's player queue");
    next_ = new (shared) std::atomic<int>(0);
  }
  ~PlayerQueue() { munmap(next_, sizeof(std::atomic<int>)); }
  PlayerQueue(const PlayerQueue&) = delete;
  PlayerQueue& operator=(const PlayerQueue&) = delete;

  // The counter runs past the end once for each worker that finds nothing left: with 3 players and
  // 2 workers the calls give 0, 1, 2, then two empty results from 3 and 4. Timing decides which
  // worker gets an index, but a player's draws are seeded from the run's seed and the index, not
  // from the worker.
  std::optional<int> Take() {
    const int i = next_->fetch_add(1);
    return i < players_ ? std::optional<int>(i) : std::nullopt;
  }

 private:
  static_assert(std::atomic<int>::is_always_lock_free, "the counter is shared between processes");
  int players_;
  std::atomic<int>* next_ = nullptr;
};

// Plays players from the queue in this process, one JSON line of tallies each into `out`.
void Work(PlayerQueue& queue, const EconomyRun& run, const fs::path& out) {
  std::ofstream file(out);
  // Kept for all of this worker's players, so a level solved for one is only looked up for the
  // next.
  LevelPlans plans(run.common, run.parking);
  while (const std::optional<int> index = queue.Take()) {
    file << ToJson(PlayPlayer(run, *index, plans)).dump() << "\n";
    // Flushing after each player makes a failed write, such as on a full disk, show in the
    // stream's state here, so the worker stops instead of playing on.
    file.flush();
    if (!file) throw std::runtime_error("cannot write the player's tallies to " + out.string());
  }
}

// Every player of the run, played by worker processes (the runtime is one per
// process); the tallies in the players' order.
std::vector<PlayerTally> PlayAll(EconomyRun run, int players, int jobs) {
  TempFolder results("strikeline-economy-results");
  // LevelPlans also keeps its solved plans in this folder, so one worker's solution serves the
  // others. Each call makes its own folder, which keeps plans solved on the authored settings out
  // of the run on changed ones.
  run.parking = results.path();
  PlayerQueue queue(players);
  std::vector<pid_t> workers;
  for (int w = 0; w < jobs; ++w) {
    const fs::path out = results.path() / ("worker" + std::to_string(w) + ".jsonl");
    // Text still buffered at the fork would be copied into the worker and could be printed twice.
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start an economy worker");
    if (pid == 0) {
      // Every save is written through to the disk: the throw-away profiles go
      // to memory when there is a folder for it and no other is asked for.
      if (!std::getenv("TMPDIR") && access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
      int code = 0;
      try {
        Work(queue, run, out);
      } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        code = 1;
      }
      // Ends the worker without running the destructors of this frame or the exit handlers it
      // inherited; the folder and the queue stay the parent's to clean up.
      _exit(code);
    }
    workers.push_back(pid);
  }
  {
    WorkerProgress progress("economy", "players", players, results.path());
    if (!WaitForWorkers(workers, progress)) throw std::runtime_error("an economy worker failed");
  }
  std::vector<PlayerTally> tallies;
  for (int w = 0; w < jobs; ++w) {
    std::ifstream in(results.path() / ("worker" + std::to_string(w) + ".jsonl"));
    std::string line;
    while (std::getline(in, line))
      if (!line.empty()) tallies.push_back(TallyFromJson(nlohmann::ordered_json::parse(line)));
  }
  // Each index is handed out once and gives one line, so any other count means results were lost
  // or left over.
  if (static_cast<int>(tallies.size()) != players)
    throw std::runtime_error("the workers brought back " + std::to_string(tallies.size()) + " of " +
                             std::to_string(players) + " players");
  return tallies;
}

// The numbers that differ between two reports of the same shape, by their
// path ("by_day/2/cash_per_player/earned/wheel"): {"was", "now"}.
void Differences(const nlohmann::ordered_json& was, const nlohmann::ordered_json& now, const std::string& path,
                 nlohmann::ordered_json& out) {
  // Walks the keys of both sides. A key absent on one side counts as null there, so a subtree
  // found on one side only is recorded whole, and null against absent is no difference. The
  // contains check matters because a const lookup of a missing key is undefined.
  if (was.is_object() && now.is_object()) {
    for (auto it = now.begin(); it != now.end(); ++it)
      Differences(was.contains(it.key()) ? was[it.key()] : nlohmann::ordered_json(), it.value(),
                  path + (path.empty() ? "" : "/") + it.key(), out);
    for (auto it = was.begin(); it != was.end(); ++it)
      if (!now.contains(it.key())) Differences(it.value(), nullptr, path + "/" + it.key(), out);
  } else if (was.is_array() && now.is_array() && was.size() == now.size()) {
    // Positions count from 1, so the second entry of by_day appears as by_day/2. Arrays of unequal
    // length are not matched up but recorded whole below.
    for (size_t i = 0; i < now.size(); ++i) Differences(was[i], now[i], path + "/" + std::to_string(i + 1), out);
  } else if (was != now) {
    out[path] = {{"was", was}, {"now", now}};
  }
}

nlohmann::ordered_json RunReport(const EconomyRun& run, const EconomyOptions& o, int jobs) {
  return EconomyReport(PlayAll(run, o.players, jobs), o.days);
}

int Run(const CommonOptions& common, const EconomyOptions& o) {
  const ConsoleErrors errors;  // the game's lines would bury the report
  EconomyRun run;
  run.common = common;
  // The default is the real time, so reading it once also gives both runs of a comparison the same
  // start.
  run.common.now = common.ClockStart();  // every player's day 1 starts at the same moment
  run.seed = o.seed;
  run.days = o.days;
  // hardware_concurrency may return 0, which the clamp raises to 1. No more workers start than
  // there are players: 3 players with 8 jobs asked for get 3.
  const int jobs =
      std::clamp(o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency()), 1, o.players);
  const fs::path authored = Paths::AssetDir();
  std::optional<SettingsOverlay> overlay;
  if (!o.set.empty()) {
    try {
      // Built before anyone plays, so a settings file that is refused ends the command at once
      // with code 2.
      overlay.emplace(o.set, authored);
    } catch (const std::runtime_error& e) {
      std::cerr << "error: " << e.what() << "\n";
      return 2;
    }
  }
  nlohmann::ordered_json baseline;
  if (o.compare) baseline = RunReport(run, o, jobs);  // the same run on the authored settings
  // The switch comes after the baseline run and before the second one forks its workers.
  if (overlay) Paths::SetAssetDir(overlay->folder());
  const nlohmann::ordered_json report = RunReport(run, o, jobs);
  Paths::SetAssetDir(authored);

  nlohmann::ordered_json out = {{"players", o.players}, {"days", o.days}, {"seed", o.seed}};
  if (overlay) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SettingOverride& s : overlay->overrides())
      list.push_back({{"path", s.path}, {"was", s.was}, {"now", s.now}});
    out["overrides"] = list;
  }
  // The report's own "players" entry is left out because it would replace the player count set
  // above.
  for (auto it = report.begin(); it != report.end(); ++it)
    if (it.key() != "players") out[it.key()] = it.value();
  nlohmann::ordered_json differences = nlohmann::ordered_json::object();
  if (o.compare) {
    Differences(baseline, report, "", differences);
    out["differences_from_authored"] = differences;
  }
  // Drawn before the output format is chosen, so --plot works with and without --json.
  if (!o.plot.empty()) WriteEconomyPlot(o.plot, out);
  if (o.json) {
    std::cout << out.dump() << "\n";
    return 0;
  }
  std::cout << "economy: " << o.players << " players, " << o.days << " days, seed " << o.seed << "\n";
  if (overlay)
    for (const SettingOverride& s : overlay->overrides())
      std::cout << "setting " << s.path << ": " << s.was.dump() << " -> " << s.now.dump() << "\n";
  std::cout << EconomyText(out);
  if (o.compare) {
    std::cout << "differences from the authored settings (was -> now):\n";
    for (auto it = differences.begin(); it != differences.end(); ++it)
      std::cout << "  " << it.key() << ": " << it.value()["was"].dump() << " -> " << it.value()["now"].dump() << "\n";
  }
  return 0;
}

}  // namespace

void AddEconomyCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  // Shared ownership keeps the options alive after this function returns, since the parser writes
  // into them and the stored command reads them later.
  auto options = std::make_shared<EconomyOptions>();
  CLI::App* cmd = app.add_subcommand(
      "economy", "Simulated players through the real game headless, and what the economy does to them day by day");
  cmd->add_option("--players", options->players, "Players to simulate")->required()->check(CLI::Range(1, 1000000));
  cmd->add_option("--days", options->days, "Days each plays, from --now (default: the real time)")
      ->required()
      ->check(CLI::Range(1, 365));
  cmd->add_option("--seed", options->seed, "Seed of every draw of the run (default 1)");
  cmd->add_option("--jobs", options->jobs, "Worker processes (default: one per core)")->check(CLI::Range(1, 256));
  cmd->add_flag("--json", options->json, "Print one JSON object");
  cmd->add_option("--plot", options->plot, "Also draw the main curves, a column per day, into FILE.png");
  CLI::Option* set = cmd->add_option("--set", options->set,
                                     "A JSON file of {\"PATH\": value} changing authored settings for the run, PATH "
                                     "an asset file and a field in it: SpinSetting/spins/Cash Wheel/premiumCost/value");
  cmd->add_flag("--compare", options->compare,
                "With --set: also run the same players on the authored settings and print what differs")
      ->needs(set);
  // Parsing only stores the command in run; the caller starts it. The common options are held by
  // reference, so they must outlive run, and are read as they stand when it is called.
  cmd->callback([&common, &run, options] { run = [&common, options] { return Run(common, *options); }; });
}

}  // namespace strikeline::app
