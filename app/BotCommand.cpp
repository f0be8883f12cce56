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
#include <iterator>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <thread>
#include <vector>

#include "ConsoleErrors.h"
#include "SweetSpotPicture.h"
#include "WorkerProgress.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "engine/core/DataDirLock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/save/SaveSettings.h"
#include "engine/util/TempFolder.h"
#include "gameplay/GameConfig.h"
#include "gameplay/LevelBot.h"
#include "gameplay/LevelRules.h"
#include "gameplay/UserSaveData.h"

namespace strikeline::app {

namespace {

namespace fs = std::filesystem;

struct BotOptions {
  std::string levels;
  int map = 0;      // a level whose sweet-spot map to print; 0: none
  std::string png;  // with --map: also write the map here
  int jobs = 0;     // 0: one per core
  bool table = false;
  bool rules = false;  // with the table: exit 1 on a broken level rule
  bool json = false;
  bool asIs = false;  // the trials on the profile as it is, not as a returning player's
  int repeat = 0;     // 0: no soak
};

// The levels whose fresh-profile figures the table shows beside the returning player's.
constexpr int kLastFreshLevel = 3;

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

// A copy of `from` in `to` as a returning player's: the tutorial done (until
// then it shows, in its slow motion, on every level a profile plays).
void MakeReturning(const CommonOptions& common, const fs::path& from, const fs::path& to) {
  CopyProfile(from, to);
  CommonOptions options = common;
  options.dataDir = to.string();
  HeadlessGame game(options);
  UserSaveData* save = UserSaveData::Ins();
  if (!save) throw std::runtime_error("the profile in " + to.string() + " has no game record");
  save->haveTutorial = false;
  game.runtime().Quit();
  if (LocalData::SaveFailure())
    throw std::runtime_error("cannot write the returning player's profile in " + to.string());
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
        DataDirLock::Release(p);  // a table plays tens of thousands of trials in one worker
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
  auto milli = [](std::optional<double> v) {
    return v ? nlohmann::ordered_json(std::round(*v * 1000) / 1000) : nlohmann::ordered_json(nullptr);
  };
  std::optional<double> margin;
  if (d.heldTooLongAt) margin = double(*d.heldTooLongAt) - double(d.strikeLetGo);
  return {{"clear_fraction", std::round(d.clearFraction * 1000) / 1000},
          {"strike_window", std::round(d.strikeWindow * 1000) / 1000},
          {"strike_let_go", std::round(static_cast<double>(d.strikeLetGo) * 1000) / 1000},
          {"samples", d.samples},
          {"stars_by_aim_error", byError},
          {"strike_aim", milli(d.strikeAim)},
          {"held_too_long_at", milli(d.heldTooLongAt)},
          {"held_too_long_margin", milli(margin)},
          {"second_turn_share", milli(d.secondTurnShare)},
          {"second_turn_first_turns", d.secondTurnFirsts},
          {"second_turn_cells", d.secondTurnCells}};
}

// What the level rules take of a row of the table.
LevelRules::Figures FiguresOf(const nlohmann::ordered_json& row) {
  const auto& d = row["difficulty"];
  auto optional = [&](const char* key) {
    return d.contains(key) && d[key].is_number() ? std::optional<double>(double(d[key])) : std::nullopt;
  };
  return {int(row["level"]),
          bool(row["cleared"]),
          double(d["clear_fraction"]),
          double(d["strike_window"]),
          optional("strike_aim"),
          optional("held_too_long_margin"),
          optional("second_turn_share")};
}

// The rules the rows break; each row also lists those that name it ("broken_rules").
std::vector<LevelRules::Broken> CheckRules(std::vector<nlohmann::ordered_json>& rows) {
  std::vector<LevelRules::Figures> figures;
  for (const auto& r : rows) figures.push_back(FiguresOf(r));
  const std::vector<LevelRules::Broken> broken = LevelRules::Check(figures);
  for (auto& r : rows) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const LevelRules::Broken& b : broken)
      if (std::find(b.levels.begin(), b.levels.end(), int(r["level"])) != b.levels.end()) names.push_back(b.text);
    r["broken_rules"] = names;
  }
  return broken;
}

nlohmann::ordered_json MapJson(const LevelBot::SweetSpotMap& m, const LevelBot::Solution& s) {
  auto rounded = [](const std::vector<float>& v) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (float x : v) out.push_back(std::round(static_cast<double>(x) * 1000) / 1000);
    return out;
  };
  nlohmann::ordered_json pins = nlohmann::ordered_json::array();
  for (const auto& row : m.pins) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int p : row) cells.push_back(p < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(p));
    pins.push_back(cells);
  }
  return {{"level", m.level},
          {"plan", s.plan},
          {"pins_total", m.pinsTotal},
          {"down", std::round(static_cast<double>(m.down) * 1000) / 1000},
          {"aims", rounded(m.aims)},
          {"let_goes", rounded(m.letGos)},
          {"pins", pins},
          {"samples", m.samples}};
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

LevelBot::Trial TrialOf(const Trials& trials) {
  return [&trials](int level, const std::vector<TurnScript>& plan) { return trials(level, plan); };
}

// Solves levels from the queue in this process, one JSON line per level into
// `out`; with the table, the first levels also on a fresh profile (`fresh`).
void Work(LevelQueue& queue, const Trials& trials, const Trials* fresh, bool table, const fs::path& out) {
  std::ofstream file(out);
  const LevelBot::Trial trial = TrialOf(trials);
  while (const std::optional<int> level = queue.Take()) {
    const LevelBot::Solution s = LevelBot::Solve(*level, trial);
    nlohmann::ordered_json line = SolutionJson(s);
    if (table) line["difficulty"] = DifficultyJson(LevelBot::Measure(s, trial));
    if (table && fresh && *level <= kLastFreshLevel) {
      const LevelBot::Trial freshTrial = TrialOf(*fresh);
      const LevelBot::Solution f = LevelBot::Solve(*level, freshTrial);
      nlohmann::ordered_json other = SolutionJson(f);
      other.erase("level");
      other["difficulty"] = DifficultyJson(LevelBot::Measure(f, freshTrial));
      line["fresh_profile"] = other;
    }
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

std::string Percent(double share) {
  char cell[32];
  std::snprintf(cell, sizeof cell, "%.0f%%", share * 100);
  return cell;
}

std::string Seconds(double s) {
  char cell[32];
  std::snprintf(cell, sizeof cell, "%.2f", s);
  return cell;
}

// A cell of a figure that may be missing ("-").
std::string Maybe(const nlohmann::ordered_json& d, const char* key, std::string (*cell)(double)) {
  return d.contains(key) && d[key].is_number() ? cell(double(d[key])) : "-";
}

// Under the table: the rules the levels break, or that they hold.
void PrintRules(const std::vector<LevelRules::Broken>& broken, const std::vector<nlohmann::ordered_json>& rows) {
  const std::string levels =
      "levels " + std::to_string(int(rows.front()["level"])) + "-" + std::to_string(int(rows.back()["level"]));
  if (broken.empty()) {
    std::cout << "\nThe level rules hold on " << levels << ".\n";
    return;
  }
  std::cout << "\nThe level rules broken on " << levels << " (" << broken.size() << "):\n\n";
  for (const LevelRules::Broken& b : broken) std::cout << "- " << b.rule << ": " << b.text << "\n";
}

void PrintTable(const std::vector<nlohmann::ordered_json>& rows) {
  const bool fresh = std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.contains("fresh_profile"); });
  std::cout << "| level | best stars | turns | sampled plans that clear | strike window (s) | at let-go (s) | at aim "
               "(s) | let-go short of held too long (s) | second turns that clear | mean stars, every aim off by 0 / "
               "0.05 / 0.1 / 0.2 / 0.3 s |"
            << (fresh ? " fresh profile: stars, turns, clear, window |" : "") << "\n";
  std::cout << "|---:|:---:|---:|---:|---:|---:|---:|---:|---:|:---|" << (fresh ? ":---|" : "") << "\n";
  for (const auto& r : rows) {
    const auto& d = r["difficulty"];
    std::string byError;
    char cell[32];
    for (const auto& e : d["stars_by_aim_error"]) {
      std::snprintf(cell, sizeof cell, "%.1f", double(e["stars"]));
      byError += (byError.empty() ? "" : " / ") + std::string(cell);
    }
    std::cout << "| " << int(r["level"]) << " | " << Stars(r["stars"]) << " | " << int(r["turns_used"]) << " | "
              << Percent(d["clear_fraction"]) << " | " << Seconds(d["strike_window"]) << " | "
              << Seconds(d.value("strike_let_go", 0.0)) << " | " << Maybe(d, "strike_aim", Seconds) << " | "
              << Maybe(d, "held_too_long_margin", Seconds) << " | " << Maybe(d, "second_turn_share", Percent) << " | "
              << byError << " |";
    if (fresh && r.contains("fresh_profile")) {
      const auto& f = r["fresh_profile"];
      const auto& fd = f["difficulty"];
      std::cout << " " << Stars(f["stars"]) << ", " << int(f["turns_used"]) << ", " << Percent(fd["clear_fraction"])
                << ", " << Seconds(fd["strike_window"]) << " |";
    } else if (fresh) {
      std::cout << " |";
    }
    std::cout << "\n";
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
  std::snprintf(line, sizeof line, "| mean | | | %.0f%% | %.2f | | | | | ", fraction / n * 100, window / n);
  std::cout << line;
  for (size_t i = 0; i < stars.size(); ++i) {
    std::snprintf(line, sizeof line, "%s%.2f", i ? " / " : "", stars[i] / n);
    std::cout << line;
  }
  std::cout << " |" << (fresh ? " |" : "") << "\n";
}

// The map as text: a row per let-go, a column per aim; each cell the pins
// left, '*' for a clear, '.' for a run that did not launch.
void PrintMap(const LevelBot::SweetSpotMap& m, const LevelBot::Solution& s) {
  const TurnScript first = s.plan.empty() ? TurnScript{} : LevelBot::Parse(s.plan.front());
  char cell[64];
  std::snprintf(cell, sizeof cell, "%.3f", m.down);
  std::cout << "level " << m.level << ": pins left of " << m.pinsTotal << " after the first turn, touch at " << cell
            << " s; a row per let-go (s), a column per aim (s); * all down, . no launch, < the bot's let-go\n";
  std::cout << "let-go";
  for (float aim : m.aims) {
    std::snprintf(cell, sizeof cell, " %4.0f", aim * 1000);
    std::cout << cell;
  }
  std::cout << "  (aim, ms)\n";
  for (size_t r = 0; r < m.letGos.size(); ++r) {
    std::snprintf(cell, sizeof cell, "%6.3f", m.letGos[r]);
    std::cout << cell;
    for (int p : m.pins[r]) {
      std::snprintf(cell, sizeof cell, " %4s", p < 0 ? "." : (p == 0 ? "*" : std::to_string(p).c_str()));
      std::cout << cell;
    }
    if (first.up && std::fabs(*first.up - m.letGos[r]) < 1e-4) std::cout << "  <";
    std::cout << "\n";
  }
}

int RunMap(const CommonOptions& common, const BotOptions& o, const fs::path& profile) {
  const Trials trials(common, profile);
  const LevelBot::Trial trial = TrialOf(trials);
  const LevelBot::Solution s = LevelBot::Solve(o.map, trial);
  const LevelBot::SweetSpotMap m = LevelBot::Map(s, trial);
  if (m.letGos.empty()) {
    std::cerr << "error: level " << o.map << ": the bot found no touch that launches, so there is no map\n";
    return 1;
  }
  if (!o.png.empty()) WriteMapPng(o.png, m, s);
  if (o.json)
    std::cout << MapJson(m, s).dump() << "\n";
  else
    PrintMap(m, s);
  return 0;
}

// The levels asked for (from, to), checked against the configured ones: exit 2
// when they run past the last; and the given profile's folder.
std::optional<int> CheckLevels(const CommonOptions& common, const BotOptions& o, int& from, int& to, fs::path& given) {
  if (o.map > 0)
    from = to = o.map;
  else
    ParseRange(o.levels, from, to);  // checked when parsed
  int maxLevel = 0;
  {
    HeadlessGame game(common);
    maxLevel = GameConfig::Ins()->MaxLevel();
    given = Paths::DataDir();
  }
  if (to <= maxLevel) return std::nullopt;
  std::cerr << "error: " << (o.map > 0 ? "--map " + std::to_string(o.map) : "--levels " + o.levels)
            << ": the configured levels are 1 to " << maxLevel << "\n";
  return 2;
}

// Levels from to to solved (and with the table, measured) by worker processes,
// one row each, by level.
std::vector<nlohmann::ordered_json> SolveInWorkers(const CommonOptions& common, const BotOptions& o,
                                                   const fs::path& profile, int from, int to) {
  const int jobs =
      std::clamp(o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency()), 1, to - from + 1);
  TempFolder results("strikeline-bot-results");
  TempFolder empty("strikeline-bot-fresh");
  const Trials trials(common, profile);
  const Trials freshTrials(common, empty.path());
  const Trials* fresh = o.asIs ? nullptr : &freshTrials;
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
        Work(queue, trials, fresh, o.table, out);
      } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        code = 1;
      }
      _exit(code);
    }
    workers.push_back(pid);
  }
  {
    WorkerProgress progress("bot", "levels", to - from + 1, results.path());
    if (!WaitForWorkers(workers, progress)) throw std::runtime_error("a bot worker failed");
  }
  std::vector<nlohmann::ordered_json> rows;
  for (int w = 0; w < jobs; ++w) {
    std::ifstream in(results.path() / ("worker" + std::to_string(w) + ".jsonl"));
    std::string line;
    while (std::getline(in, line))
      if (!line.empty()) rows.push_back(nlohmann::ordered_json::parse(line));
  }
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return int(a["level"]) < int(b["level"]); });
  return rows;
}

void PrintSolutions(const std::vector<nlohmann::ordered_json>& rows) {
  for (const auto& r : rows) {
    std::cout << "level " << int(r["level"]) << ": " << (bool(r["cleared"]) ? "cleared" : "not cleared") << " in "
              << int(r["turns_used"]) << " turns, " << int(r["stars"]) << " stars, plan";
    for (const auto& t : r["plan"]) std::cout << " " << std::string(t);
    std::cout << " (" << int(r["trials"]) << " trials)\n";
  }
}

int Run(const CommonOptions& common, const BotOptions& o) {
  const ConsoleErrors errors;  // the game's lines would bury the answer
  int from = 0, to = 0;
  fs::path given;
  if (const std::optional<int> bad = CheckLevels(common, o, from, to, given)) return *bad;
  TempFolder returning("strikeline-bot-profile");
  fs::path profile = given;
  if (!o.asIs) {
    MakeReturning(common, given, returning.path());
    profile = returning.path();
  }
  if (o.map > 0) return RunMap(common, o, profile);
  std::vector<nlohmann::ordered_json> rows = SolveInWorkers(common, o, profile, from, to);
  std::vector<LevelRules::Broken> broken;
  if (o.table) broken = CheckRules(rows);
  std::optional<SoakReport> soak;
  if (o.repeat > 0) soak = Soak(common, profile, rows, o.repeat);
  if (o.json) {
    nlohmann::ordered_json all(rows);
    std::cout << (soak ? nlohmann::ordered_json{{"levels", all}, {"soak", SoakJson(*soak)}} : all).dump() << "\n";
  } else if (o.table) {
    PrintTable(rows);
    if (!rows.empty()) PrintRules(broken, rows);
  } else {
    PrintSolutions(rows);
  }
  if (soak && !o.json) PrintSoak(*soak);
  if (o.rules)
    for (const LevelRules::Broken& b : broken) std::cerr << "rule broken: " << b.rule << ": " << b.text << "\n";
  return (soak && !soak->records.Good()) || (o.rules && !broken.empty()) ? 1 : 0;
}

}  // namespace

void AddBotCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto options = std::make_shared<BotOptions>();
  CLI::App* bot = app.add_subcommand("bot", "Solve levels: search each turn's aim and touch timing headless");
  CLI::Option* levels =
      bot->add_option("--levels", options->levels, "A level N or a range A-B")
          ->check(CLI::Validator(
              [](std::string& s) {
                int a = 0, b = 0;
                return ParseRange(s, a, b) ? std::string() : "expected N or A-B with 1 <= A <= B: " + s;
              },
              "A-B"));
  CLI::Option* map = bot->add_option("--map", options->map,
                                     "Instead: the sweet-spot map of level N, pins left after the first turn for "
                                     "every aim and let-go (text, or one JSON object with --json)")
                         ->check(CLI::Range(1, 999999))
                         ->excludes(levels);
  bot->add_option("--png", options->png, "With --map: also write the map as a PNG picture to FILE")->needs(map);
  bot->add_flag("--as-is", options->asIs,
                "Play the trials on the profile exactly as it is (by default on a copy as a returning player's, "
                "the tutorial done; a fresh profile shows it on every level)");
  bot->add_option("--jobs", options->jobs, "Worker processes (default: one per core)")->check(CLI::Range(1, 256));
  CLI::Option* table = bot->add_flag(
      "--table", options->table,
      "Also sample plans per level: the share that clears, the widest strike window and its let-go, stars "
      "as the aim worsens, the window's aim and margin to holding too long, second turns that clear, and the "
      "level rules they break; levels 1-3 also on a fresh profile (a Markdown table without --json)");
  bot->add_flag("--rules", options->rules,
                "With --table: exit 1 when the levels break a level rule, each broken rule one line on stderr")
      ->needs(table);
  bot->add_flag("--json", options->json, "Print one JSON array (with --repeat: {\"levels\": [...], \"soak\": {...}})");
  bot->add_option("--repeat", options->repeat,
                  "A soak: then play the levels' plans N times over in this one process on a copy of the profile, "
                  "and report its memory and whether every record still reads (exit 1 if one does not)")
      ->check(CLI::Range(1, 100000));
  bot->callback([&common, &run, options] {
    if (options->levels.empty() && options->map == 0) throw CLI::RequiredError("--levels (or --map)");
    run = [&common, options] { return Run(common, *options); };
  });
}

}  // namespace strikeline::app
