#include "EconomyPlayer.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

#include "_Core/Scripts/Features/Achievements/AchievementHandler.h"
#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "_Core/Scripts/Features/LuckySpin/SpinDriver.h"
#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "_Core/Scripts/UserData/Timer.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "ads/AdsManager.h"
#include "ads/AdsTrace.h"
#include "engine/core/Clock.h"
#include "engine/core/DataDirLock.h"
#include "engine/core/Paths.h"
#include "engine/util/Random.h"
#include "gameplay/LevelBot.h"
#include "gameplay/MenuBoot.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/shop/ShopDriver.h"
#include "sdk/ads/AdNetworksFile.h"
#include "sdk/ads/AdsSimulation.h"

namespace strikeline::app {

namespace fs = std::filesystem;

namespace {

// Turns given to a level: more than any level allows, so a miss is played again.
constexpr int kTurnsGiven = 6;
// The players' frame rate: plans end alike at any, and fewer frames cost less.
constexpr float kFrameSeconds = 1.0f / 20;
// Seconds a player spends per level outside the run: the menu, the result, the next press.
constexpr double kSecondsAroundLevel = 15;
// At most this many levels in one session and cash wheel spins in one visit.
constexpr int kMaxLevelsPerSession = 80;
constexpr int kMaxCashSpinsPerVisit = 5;
// Sessions fall between 08:00 and 22:00 of each day (seconds after its start).
constexpr double kDayStart = 8 * 3600.0, kDayLength = 14 * 3600.0;

// One 64-bit number from the run's seed and the parts that name a draw, so each
// player's, day's and session's randomness is its own whichever worker plays it.
uint64_t Mix(uint64_t seed, uint64_t a, uint64_t b = 0, uint64_t c = 0) {
  uint64_t z = seed;
  for (uint64_t part : {a, b, c}) {
    z += 0x9E3779B97F4A7C15ull + part;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
  }
  return z;
}

// A uniform draw in [0, 1) from the generator alone (the standard's
// distributions differ between libraries).
double Uniform(std::mt19937_64& rng) { return static_cast<double>(rng() >> 11) * 0x1.0p-53; }

double Normal(std::mt19937_64& rng) {
  const double u = std::max(Uniform(rng), 1e-12), v = Uniform(rng);
  return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v);
}

// A Poisson draw by multiplying uniforms (means of a few).
int Poisson(std::mt19937_64& rng, double mean) {
  const double limit = std::exp(-mean);
  int k = 0;
  for (double p = Uniform(rng); p > limit; p *= Uniform(rng)) ++k;
  return k;
}

// The distributions the players are drawn from (docs/economy.md lists them):
// aim error log-normal, median 0.06 s (a tenth of players above 0.13 s);
// timing error log-normal, median 0.03 s; sessions a day 1 + Poisson(1.5);
// minutes a session log-normal, median 6, from 1 to 30; Cash kept back
// uniform 100-600; chance of watching a rewarded ad uniform 0-1.
PlayerHabits DrawHabits(std::mt19937_64& rng) {
  PlayerHabits h;
  h.aimError = 0.06 * std::exp(0.6 * Normal(rng));
  h.timingError = 0.03 * std::exp(0.6 * Normal(rng));
  h.sessionsPerDay = 1 + Poisson(rng, 1.5);
  h.minutesPerSession = std::clamp(6 * std::exp(0.6 * Normal(rng)), 1.0, 30.0);
  h.spinAbove = 100 + 500 * Uniform(rng);
  h.adChance = Uniform(rng);
  return h;
}

double Cash() {
  UserCurrency* currencies = UserCurrency::Ins();
  Currency* cash = currencies ? currencies->Cash() : nullptr;
  return cash ? cash->Value() : 0;
}

bool TimerRunning(::Timer* timer) {
  if (!timer) return false;
  timer->CheckEnd();
  return timer->Started();
}

// Claims every complete achievement whose unlocking one is claimed, as the
// claim buttons do, until none is left; the Cash it brought.
double ClaimAchievements() {
  AchievementHandler::Ins();  // brings balance and item goals up to date
  UserAchievement* record = UserAchievement::Ins();
  AchievementSetting* setting = AchievementSetting::Ins();
  if (!record || !setting) return 0;
  double earned = 0;
  for (bool claimed = true; claimed;) {
    claimed = false;
    for (const AchievementGroup& group : setting->groups)
      for (Achievement* a : record->FindByGroup(group.id)) {
        const AchievementConfig* config = a->Config();
        if (!config || a->Claimed() || !a->CanClaim()) continue;
        const Achievement* by = record->FindById(config->unlockById);
        if (by && by->Config() && !by->Claimed()) continue;
        const double before = Cash();
        record->DoClaim(a->Id());
        earned += Cash() - before;
        claimed = claimed || a->Claimed();
      }
  }
  return earned;
}

class Player {
 public:
  Player(const EconomyRun& run, int index, LevelPlans& plans)
      : run_(run),
        plans_(plans),
        rng_(Mix(run.seed, static_cast<uint64_t>(index))),
        profile_("strikeline-economy", run.parking) {
    tally_.index = index;
    tally_.habits = DrawHabits(rng_);
  }

  PlayerTally Play() {
    const WallTime start = run_.common.ClockStart();
    WallTime free = start;  // the player's clock: a session never starts before the last one ended
    for (int day = 1; day <= run_.days; ++day) {
      DayTally& today = tally_.days.emplace_back();
      today.levelAtStart = today.levelAtEnd = level_;
      std::vector<double> starts;
      for (int s = 0; s < tally_.habits.sessionsPerDay; ++s) starts.push_back(kDayStart + kDayLength * Uniform(rng_));
      std::sort(starts.begin(), starts.end());
      for (size_t s = 0; s < starts.size(); ++s) {
        const WallTime at = start + std::chrono::seconds((day - 1) * 86400LL + static_cast<long long>(starts[s]));
        free = Session(std::max(at, free), day, static_cast<int>(s), today);
      }
      today.levelAtEnd = level_;
    }
    return tally_;
  }

 private:
  // One session: the game started at `at`, the menu's offers taken, then levels
  // until the session's minutes are used. Returns when it ended.
  WallTime Session(WallTime at, int day, int session, DayTally& today) {
    const uint64_t key = Mix(run_.seed, static_cast<uint64_t>(tally_.index), static_cast<uint64_t>(day),
                             static_cast<uint64_t>(session) + 1);
    CommonOptions options = run_.common;
    options.dataDir = profile_.path().string();
    options.now = at;
    HeadlessGame game(options);
    // The menus, the wheels and the ads wait on the game in the levels' frames.
    game.runtime().SetHeadlessFrame(kFrameSeconds);
    Random::InitState(key);
    sdk::ads::AdNetworksSettings ads = sdk::ads::LoadAdNetworksSettings(sdk::ads::AdNetworksFilePath());
    ads.seed = key;
    sdk::ads::AdsSimulation::Get().Configure(ads);
    UserSaveData* save = UserSaveData::Ins();
    if (!save) throw std::runtime_error("the player's profile has no game record");
    // A returning player's, as the bot's plans are made on: the tutorial's
    // slow motion would shift every touch.
    if (save->haveTutorial) save->haveTutorial = false;
    ++today.sessions;

    BootToMainMenu();
    today.cash.achievements += ClaimAchievements();
    Wheels(day, today);
    Shop(day, today);

    const double budget = tally_.habits.minutesPerSession * 60;
    const WallTime began = Clock::UtcNow();
    for (int n = 0; n < kMaxLevelsPerSession; ++n) {
      if (std::chrono::duration<double>(Clock::UtcNow() - began).count() + kSecondsAroundLevel * n >= budget) break;
      if (!PlayLevel(today)) break;
    }
    today.cash.achievements += ClaimAchievements();
    level_ = save->level;
    const WallTime ended = Clock::UtcNow();
    game.runtime().Quit();
    return ended;
  }

  // One level from the main menu, then next or retry; false when it did not
  // end (the session ends there).
  bool PlayLevel(DayTally& today) {
    const std::vector<TurnScript>& plan = plans_.For(UserSaveData::InsOrThrow().level);
    std::vector<TurnScript> script;
    for (int t = 0; t < kTurnsGiven; ++t) {
      TurnScript turn = plan.empty() ? TurnScript{0.5f, {}, {}} : plan[std::min<size_t>(t, plan.size() - 1)];
      const PlayerHabits& h = tally_.habits;
      turn.aim = static_cast<float>(std::clamp(turn.aim + h.aimError * Normal(rng_), 0.0, 10.0));
      if (turn.down) turn.down = static_cast<float>(std::max(0.0, *turn.down + h.timingError * Normal(rng_)));
      if (turn.up) turn.up = static_cast<float>(std::max<double>(*turn.down, *turn.up + h.timingError * Normal(rng_)));
      script.push_back(turn);
    }
    ++today.plays;
    PlayOptions options;
    options.boot = false;
    options.then = EndButton::Onward;
    options.frameSeconds = kFrameSeconds;
    PlayReport report;
    try {
      report = HeadlessPlayer::Play(script, options);
    } catch (const FlowError&) {
      return false;
    }
    if (report.result == "win") ++today.wins;
    today.cash.levels += report.coins;
    AdsManager* ads = AdsManager::Ins();
    if (report.interstitialRequested.value_or(false) && ads &&
        ads->Trace().LastRequestNetwork() != AdsManager::AdsNetwork::NONE)
      ++today.interstitials;
    return true;
  }

  // Each wheel as its kind invites: the ad wheel spun when its spin is free,
  // else after an ad with the player's chance; a cash wheel while the balance
  // is above what the player keeps back.
  void Wheels(int day, DayTally& today) {
    SpinSetting* setting = SpinSetting::Ins();
    if (!setting) return;
    for (const SpinConfig& config : setting->spins) {
      if (config.cost.currency != "Cash") continue;
      UISpinController* wheel = SpinDriver::Open(std::to_string(config.id));
      if (!wheel) continue;
      if (config.watchAd) {
        const bool needsAd = TimerRunning(wheel->FreeTimer());
        if (!needsAd || Uniform(rng_) < tally_.habits.adChance) Spin(*wheel, today, needsAd ? "free_ad" : "free");
      } else {
        for (int n = 0; n < kMaxCashSpinsPerVisit; ++n) {
          const bool premium = TimerRunning(wheel->PremiumTimer());
          const double price = static_cast<double>(premium ? config.premiumCost.value : config.cost.value);
          if (Cash() - price < tally_.habits.spinAbove) break;
          if (!Spin(*wheel, today, premium ? "premium" : "cash")) break;
        }
      }
      SpinDriver::Close();
    }
    (void)day;
  }

  bool Spin(UISpinController& wheel, DayTally& today, const std::string& kind) {
    const SpinReport r = SpinDriver::Spin(wheel);
    if (!r.ok()) return false;
    WheelTally& w = today.wheels[r.premium ? "premium" : kind];
    ++w.spins;
    w.charged += r.charged;
    w.paid += r.paid;
    today.cash.wheel += r.paid;
    today.cash.wheelSpent += r.charged;
    if (r.viaAd) ++today.rewarded;
    return true;
  }

  // The cheapest look not owned yet that the balance covers, if any.
  void Shop(int day, DayTally& today) {
    const std::vector<ShopEntry> items = ShopDriver::List();
    const ShopEntry* cheapest = nullptr;
    for (const ShopEntry& e : items)
      if (!e.owned && e.currency == "Cash" && static_cast<double>(e.price) <= Cash() &&
          (!cheapest || e.price < cheapest->price))
        cheapest = &e;
    if (cheapest) {
      const ShopResult r = ShopDriver::Buy(cheapest->name);
      if (r.ok()) {
        ++today.looksBought;
        today.cash.shop += static_cast<double>(r.item.price);
        if (!tally_.firstLookDay) tally_.firstLookDay = day;
      }
    }
    ShopDriver::Close();
  }

  const EconomyRun& run_;
  LevelPlans& plans_;
  std::mt19937_64 rng_;
  ThrowAwayProfile profile_;
  PlayerTally tally_;
  int level_ = 1;
};

// Copies the files of `from` into `to`.
void CopyFiles(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(from, ec))
    if (entry.is_regular_file(ec)) fs::copy_file(entry.path(), to / entry.path().filename(), ec);
}

}  // namespace

ThrowAwayProfile::~ThrowAwayProfile() {
  Paths::SetDataDir(parking_);
  // A worker plays thousands of these: each held lock would keep a descriptor open.
  DataDirLock::Release(folder_.path());
}

LevelPlans::LevelPlans(const CommonOptions& common, const fs::path& parking)
    : common_(common), parking_(parking), profile_("strikeline-economy-plans", parking) {
  CommonOptions options = common_;
  options.dataDir = profile_.path().string();
  HeadlessGame game(options);
  UserSaveData* save = UserSaveData::Ins();
  if (!save) throw std::runtime_error("the plans' profile has no game record");
  save->haveTutorial = false;
  game.runtime().Quit();
}

const std::vector<TurnScript>& LevelPlans::For(int level) {
  if (auto it = plans_.find(level); it != plans_.end()) return it->second;
  std::vector<TurnScript>& plan = plans_[level];
  // Another worker's answer when there is one; a solution is the same whoever solves it.
  const fs::path kept = parking_ / ("plan-" + std::to_string(level) + ".json");
  if (std::ifstream in(kept); in) {
    for (const auto& t : nlohmann::json::parse(in)) plan.push_back(LevelBot::Parse(t.get<std::string>()));
    return plan;
  }
  const LevelBot::Trial trial = [this](int lv, const std::vector<TurnScript>& tried) {
    ThrowAwayProfile scratch("strikeline-economy-trial", parking_);
    CopyFiles(profile_.path(), scratch.path());
    CommonOptions options = common_;
    options.dataDir = scratch.path().string();
    HeadlessGame game(options);
    return HeadlessPlayer::Play(tried, lv);
  };
  const LevelBot::Solution s = LevelBot::Solve(level, trial);
  for (const std::string& t : s.plan) plan.push_back(LevelBot::Parse(t));
  // Written whole under another name, then renamed: a reader never sees half a plan.
  const fs::path part = kept.string() + "." + std::to_string(getpid());
  std::ofstream(part) << nlohmann::json(s.plan).dump() << "\n";
  std::error_code ec;
  fs::rename(part, kept, ec);
  return plan;
}

PlayerTally PlayPlayer(const EconomyRun& run, int index, LevelPlans& plans) { return Player(run, index, plans).Play(); }

nlohmann::ordered_json ToJson(const PlayerTally& t) {
  nlohmann::ordered_json days = nlohmann::ordered_json::array();
  for (const DayTally& d : t.days) {
    nlohmann::ordered_json wheels = nlohmann::ordered_json::object();
    for (const auto& [kind, w] : d.wheels) wheels[kind] = {w.spins, w.charged, w.paid};
    days.push_back({{"level", {d.levelAtStart, d.levelAtEnd}},
                    {"counts", {d.sessions, d.plays, d.wins, d.interstitials, d.rewarded, d.looksBought}},
                    {"cash", {d.cash.levels, d.cash.wheel, d.cash.achievements, d.cash.shop, d.cash.wheelSpent}},
                    {"wheels", wheels}});
  }
  const PlayerHabits& h = t.habits;
  return {{"index", t.index},
          {"habits", {h.aimError, h.timingError, h.sessionsPerDay, h.minutesPerSession, h.spinAbove, h.adChance}},
          {"first_look_day", t.firstLookDay ? nlohmann::ordered_json(*t.firstLookDay) : nlohmann::ordered_json()},
          {"days", days}};
}

PlayerTally TallyFromJson(const nlohmann::ordered_json& j) {
  PlayerTally t;
  t.index = j["index"];
  const auto& h = j["habits"];
  t.habits = {h[0], h[1], h[2], h[3], h[4], h[5]};
  if (!j["first_look_day"].is_null()) t.firstLookDay = j["first_look_day"].get<int>();
  for (const auto& d : j["days"]) {
    DayTally& day = t.days.emplace_back();
    day.levelAtStart = d["level"][0];
    day.levelAtEnd = d["level"][1];
    const auto& c = d["counts"];
    day.sessions = c[0], day.plays = c[1], day.wins = c[2], day.interstitials = c[3], day.rewarded = c[4],
    day.looksBought = c[5];
    const auto& m = d["cash"];
    day.cash = {m[0], m[1], m[2], m[3], m[4]};
    for (auto it = d["wheels"].begin(); it != d["wheels"].end(); ++it)
      day.wheels[it.key()] = {it.value()[0], it.value()[1], it.value()[2]};
  }
  return t;
}

}  // namespace strikeline::app
