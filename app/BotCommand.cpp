#include "BotCommand.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <thread>
#include <vector>

#include "ConsoleErrors.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/save/SaveSettings.h"
#include "engine/util/TempFolder.h"
#include "gameplay/GameConfig.h"
#include "gameplay/LevelBot.h"

namespace strikeline::app {

namespace {

namespace fs = std::filesystem;

struct BotOptions {
  std::string levels;
  int jobs = 0;  // 0: one per core
  bool table = false;
  bool json = false;
  int repeat = 0;  // 0: no soak
};

bool ParseRange(const std::string& text, int& from, int& to) {
  static const std::regex pattern("([0-9]{1,6})(?:-([0-9]{1,6}))?");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return false;
  from = std::stoi(m[1]);
  to = m[2].matched ? std::stoi(m[2]) : from;
  return from >= 1 && to >= from;
}

// Where trials keep their throw-away profiles: memory-backed when there is
// such a folder, since every trial writes its records at the end.
fs::path ScratchRoot() {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0 && !std::getenv("TMPDIR")) return "/dev/shm";
  return fs::temp_directory_path();
}

// The profile's files copied into `to` (none when there is no profile yet).
void CopyProfile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!from.empty() && fs::is_directory(from, ec))
    for (const auto& entry : fs::directory_iterator(from, ec))
      if (entry.is_regular_file(ec)) fs::copy_file(entry.path(), to / entry.path().filename(), ec);
}

// One plan from a fresh game on a copy of the profile (so the profile is
// untouched and every trial starts from the same one): what `sim` does.
class Trials {
 public:
  Trials(const CommonOptions& common, fs::path profile) : common_(common), profile_(std::move(profile)) {}

  PlayReport operator()(int level, const std::vector<TurnScript>& plan) const {
    std::string pattern = (ScratchRoot() / "strikeline-bot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + pattern);
    const fs::path scratch = pattern;
    struct Remove {
      fs::path p;
      ~Remove() {
        std::error_code ec;
        fs::remove_all(p, ec);
      }
    } remove{scratch};
    CopyProfile(profile_, scratch);
    CommonOptions options = common_;
    options.dataDir = scratch.string();
    HeadlessGame game(options);
    return HeadlessPlayer::Play(plan, level);
  }

 private:
  CommonOptions common_;
  fs::path profile_;
};

nlohmann::ordered_json SolutionJson(const LevelBot::Solution& s) {
  return {{"level", s.level}, {"cleared", s.cleared}, {"turns_used", s.turnsUsed},
          {"stars", s.stars}, {"plan", s.plan},       {"trials", s.trials}};
}

nlohmann::ordered_json DifficultyJson(const LevelBot::Difficulty& d) {
  nlohmann::ordered_json byError = nlohmann::ordered_json::array();
  for (const auto& [err, stars] : d.starsByAimError)
    byError.push_back({{"aim_error", err}, {"stars", std::round(stars * 100) / 100}});
  return {{"clear_fraction", std::round(d.clearFraction * 1000) / 1000},
          {"strike_window", std::round(d.strikeWindow * 1000) / 1000},
          {"samples", d.samples},
          {"stars_by_aim_error", byError}};
}

// The levels still to solve, shared by the worker processes: each takes the
// next one as it finishes its last, so no worker sits idle while another has
// several levels left. Later levels are authored harder and take the bot more
// trials (one of the last ten can take a sixth of all), so the queue runs from the last level
// down: the longest ones start first.
class LevelQueue {
 public:
  LevelQueue(int from, int to) {
    for (int level = to; level >= from; --level) levels_.push_back(level);
    void* shared =
        mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share the bot's level queue");
    next_ = new (shared) std::atomic<size_t>(0);
  }
  ~LevelQueue() { munmap(next_, sizeof(std::atomic<size_t>)); }
  LevelQueue(const LevelQueue&) = delete;
  LevelQueue& operator=(const LevelQueue&) = delete;

  // The next level to solve, in any process forked after the queue was made; none when all are taken.
  std::optional<int> Take() {
    const size_t i = next_->fetch_add(1);
    return i < levels_.size() ? std::optional<int>(levels_[i]) : std::nullopt;
  }

 private:
  static_assert(std::atomic<size_t>::is_always_lock_free, "the counter is shared between processes");
  std::vector<int> levels_;
  std::atomic<size_t>* next_ = nullptr;
};

// Solves levels from the queue in this process, one JSON line per level into `out`.
void Work(LevelQueue& queue, const Trials& trials, bool table, const fs::path& out) {
  std::ofstream file(out);
  const LevelBot::Trial trial = [&trials](int level, const std::vector<TurnScript>& plan) {
    return trials(level, plan);
  };
  while (const std::optional<int> level = queue.Take()) {
    const LevelBot::Solution s = LevelBot::Solve(*level, trial);
    nlohmann::ordered_json line = SolutionJson(s);
    if (table) line["difficulty"] = DifficultyJson(LevelBot::Measure(s, trial));
    file << line.dump() << "\n";
    file.flush();
  }
}

// Peak resident memory of this process so far (VmHWM), KiB; -1 when unknown.
long PeakRssKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct SoakReport {
  int played = 0;
  int won = 0;  // the plans were found on the profile as it was: a played one may end otherwise
  double seconds = 0;
  long rssAfterFirstKiB = 0, rssAtEndKiB = 0;
  ProfileCheck records;
  double RssGrowth() const {
    return rssAfterFirstKiB > 0 ? double(rssAtEndKiB - rssAfterFirstKiB) / double(rssAfterFirstKiB) : 0;
  }
};

// The soak: every solved level's plan played `repeat` times over, level after
// level, in this one process, each play a fresh game on one copy of the profile
// (so its records are written again and again while the profile itself stays
// as it was). Memory and every record file are looked at afterwards.
SoakReport Soak(const CommonOptions& common, const fs::path& profile, const std::vector<nlohmann::ordered_json>& rows,
                int repeat) {
  TempFolder scratch("strikeline-soak");
  CopyProfile(profile, scratch.path());
  CommonOptions options = common;
  options.dataDir = scratch.path().string();
  std::vector<std::vector<TurnScript>> plans;
  for (const auto& r : rows) {
    plans.emplace_back();
    for (const auto& t : r["plan"]) plans.back().push_back(LevelBot::Parse(t));
  }
  SoakReport report;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < repeat; ++round)
    for (size_t i = 0; i < rows.size(); ++i) {
      PlayReport play;
      {
        HeadlessGame game(options);
        play = HeadlessPlayer::Play(plans[i], int(rows[i]["level"]));
      }
      report.won += play.result == "win" ? 1 : 0;
      if (++report.played == 1) report.rssAfterFirstKiB = PeakRssKiB();
    }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report.rssAtEndKiB = PeakRssKiB();
  report.records = VerifyProfileFolder(scratch.path(), SaveSettings::Default());
  return report;
}

nlohmann::ordered_json SoakJson(const SoakReport& s) {
  nlohmann::ordered_json unreadable = nlohmann::ordered_json::array();
  for (const RecordFileProblem& p : s.records.problems)
    unreadable.push_back({{"record", p.record}, {"file", p.file}, {"reason", p.reason}});
  return {{"played", s.played},
          {"won", s.won},
          {"seconds", std::round(s.seconds * 10) / 10},
          {"peak_rss_kib_after_first", s.rssAfterFirstKiB},
          {"peak_rss_kib_at_end", s.rssAtEndKiB},
          {"rss_growth", std::round(s.RssGrowth() * 1000) / 1000},
          {"record_files", s.records.recordFiles},
          {"unreadable", unreadable}};
}

void PrintSoak(const SoakReport& s) {
  char line[256];
  std::snprintf(line, sizeof line,
                "soak: levels played %d, won %d, in %.1f s; peak memory %ld KiB after the first, %ld KiB at the "
                "end (%+.1f %%); record files %d, unreadable %zu\n",
                s.played, s.won, s.seconds, s.rssAfterFirstKiB, s.rssAtEndKiB, s.RssGrowth() * 100,
                s.records.recordFiles, s.records.problems.size());
  std::cout << line;
  for (const RecordFileProblem& p : s.records.problems)
    std::cout << "  " << p.record << " (file " << p.file << "): " << p.reason << "\n";
}

std::string Stars(int n) { return n > 0 ? std::string(static_cast<size_t>(n), '*') : "-"; }

void PrintTable(const std::vector<nlohmann::ordered_json>& rows) {
  std::cout
      << "| level | best stars | turns | sampled plans that clear | strike window (s) | mean stars, every aim off by "
         "0 / 0.05 / 0.1 / 0.2 / 0.3 s |\n";
  std::cout << "|---:|:---:|---:|---:|---:|:---|\n";
  for (const auto& r : rows) {
    const auto& d = r["difficulty"];
    std::string byError;
    char cell[32];
    for (const auto& e : d["stars_by_aim_error"]) {
      std::snprintf(cell, sizeof cell, "%.1f", double(e["stars"]));
      byError += (byError.empty() ? "" : " / ") + std::string(cell);
    }
    char fraction[32], window[32];
    std::snprintf(fraction, sizeof fraction, "%.0f%%", double(d["clear_fraction"]) * 100);
    std::snprintf(window, sizeof window, "%.2f", double(d["strike_window"]));
    std::cout << "| " << int(r["level"]) << " | " << Stars(r["stars"]) << " | " << int(r["turns_used"]) << " | "
              << fraction << " | " << window << " | " << byError << " |\n";
  }
  // The levels together: how the stars fall as the aim gets worse.
  if (rows.empty()) return;
  double fraction = 0, window = 0;
  std::vector<double> stars;
  for (const auto& r : rows) {
    const auto& d = r["difficulty"];
    fraction += double(d["clear_fraction"]);
    window += double(d["strike_window"]);
    const auto& byError = d["stars_by_aim_error"];
    if (stars.size() < byError.size()) stars.resize(byError.size());
    for (size_t i = 0; i < byError.size(); ++i) stars[i] += double(byError[i]["stars"]);
  }
  const double n = static_cast<double>(rows.size());
  char line[128];
  std::snprintf(line, sizeof line, "| mean | | | %.0f%% | %.2f | ", fraction / n * 100, window / n);
  std::cout << line;
  for (size_t i = 0; i < stars.size(); ++i) {
    std::snprintf(line, sizeof line, "%s%.2f", i ? " / " : "", stars[i] / n);
    std::cout << line;
  }
  std::cout << " |\n";
}

int Run(const CommonOptions& common, const BotOptions& o) {
  int from = 0, to = 0;
  ParseRange(o.levels, from, to);  // checked when parsed
  const ConsoleErrors errors;      // the game's lines would bury the answer
  int maxLevel = 0;
  fs::path profile;
  {
    HeadlessGame game(common);
    maxLevel = GameConfig::Ins()->MaxLevel();
    profile = Paths::DataDir();
  }
  if (to > maxLevel) {
    std::cerr << "error: --levels " << o.levels << ": the configured levels are 1 to " << maxLevel << "\n";
    return 2;
  }
  const int jobs =
      std::clamp(o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency()), 1, to - from + 1);
  TempFolder results("strikeline-bot-results");
  const Trials trials(common, profile);
  LevelQueue queue(from, to);
  std::vector<pid_t> workers;
  for (int w = 0; w < jobs; ++w) {
    const fs::path out = results.path() / ("worker" + std::to_string(w) + ".jsonl");
    std::cout.flush();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a bot worker");
    if (pid == 0) {
      int code = 0;
      try {
        Work(queue, trials, o.table, out);
      } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        code = 1;
      }
      _exit(code);
    }
    workers.push_back(pid);
  }
  bool failed = false;
  for (pid_t pid : workers) {
    int status = 0;
    waitpid(pid, &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (failed) throw std::runtime_error("a bot worker failed");

  std::vector<nlohmann::ordered_json> rows;
  for (int w = 0; w < jobs; ++w) {
    std::ifstream in(results.path() / ("worker" + std::to_string(w) + ".jsonl"));
    std::string line;
    while (std::getline(in, line))
      if (!line.empty()) rows.push_back(nlohmann::ordered_json::parse(line));
  }
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return int(a["level"]) < int(b["level"]); });
  std::optional<SoakReport> soak;
  if (o.repeat > 0) soak = Soak(common, profile, rows, o.repeat);
  if (o.json) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (auto& r : rows) all.push_back(r);
    if (soak)
      std::cout << nlohmann::ordered_json{{"levels", all}, {"soak", SoakJson(*soak)}}.dump() << "\n";
    else
      std::cout << all.dump() << "\n";
  } else if (o.table) {
    PrintTable(rows);
  } else {
    for (const auto& r : rows) {
      std::cout << "level " << int(r["level"]) << ": " << (bool(r["cleared"]) ? "cleared" : "not cleared") << " in "
                << int(r["turns_used"]) << " turns, " << int(r["stars"]) << " stars, plan";
      for (const auto& t : r["plan"]) std::cout << " " << std::string(t);
      std::cout << " (" << int(r["trials"]) << " trials)\n";
    }
  }
  if (soak && !o.json) PrintSoak(*soak);
  return soak && !soak->records.Good() ? 1 : 0;
}

}  // namespace

void AddBotCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto options = std::make_shared<BotOptions>();
  CLI::App* bot = app.add_subcommand("bot", "Solve levels: search each turn's aim and touch timing headless");
  bot->add_option("--levels", options->levels, "A level N or a range A-B")
      ->required()
      ->check(CLI::Validator(
          [](std::string& s) {
            int a = 0, b = 0;
            return ParseRange(s, a, b) ? std::string() : "expected N or A-B with 1 <= A <= B: " + s;
          },
          "A-B"));
  bot->add_option("--jobs", options->jobs, "Worker processes (default: one per core)")->check(CLI::Range(1, 256));
  bot->add_flag("--table", options->table,
                "Also sample plans per level: the share that clears, the strike window, stars as the aim worsens "
                "(a Markdown table without --json)");
  bot->add_flag("--json", options->json, "Print one JSON array (with --repeat: {\"levels\": [...], \"soak\": {...}})");
  bot->add_option("--repeat", options->repeat,
                  "A soak: then play the levels' plans N times over in this one process on a copy of the profile, "
                  "and report its memory and whether every record still reads (exit 1 if one does not)")
      ->check(CLI::Range(1, 100000));
  bot->callback([&common, &run, options] { run = [&common, options] { return Run(common, *options); }; });
}

}  // namespace strikeline::app
