#include "BotCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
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
    std::error_code ec;
    if (!profile_.empty() && fs::is_directory(profile_, ec))
      for (const auto& entry : fs::directory_iterator(profile_, ec))
        if (entry.is_regular_file(ec)) fs::copy_file(entry.path(), scratch / entry.path().filename(), ec);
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

// Solves `levels` in this process, one JSON line per level into `out`.
void Work(const std::vector<int>& levels, const Trials& trials, bool table, const fs::path& out) {
  std::ofstream file(out);
  const LevelBot::Trial trial = [&trials](int level, const std::vector<TurnScript>& plan) {
    return trials(level, plan);
  };
  for (int level : levels) {
    const LevelBot::Solution s = LevelBot::Solve(level, trial);
    nlohmann::ordered_json line = SolutionJson(s);
    if (table) line["difficulty"] = DifficultyJson(LevelBot::Measure(s, trial));
    file << line.dump() << "\n";
    file.flush();
  }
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
  Log::SetConsole(false);          // the game's lines would bury the answer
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
  std::vector<pid_t> workers;
  for (int w = 0; w < jobs; ++w) {
    std::vector<int> mine;
    for (int level = from + w; level <= to; level += jobs) mine.push_back(level);
    const fs::path out = results.path() / ("worker" + std::to_string(w) + ".jsonl");
    std::cout.flush();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a bot worker");
    if (pid == 0) {
      int code = 0;
      try {
        Work(mine, trials, o.table, out);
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
  if (o.json) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (auto& r : rows) all.push_back(r);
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
  return 0;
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
  bot->add_flag("--json", options->json, "Print one JSON array");
  bot->callback([&common, &run, options] { run = [&common, options] { return Run(common, *options); }; });
}

}  // namespace strikeline::app
