/*
 * Adds the `achievements` command, which lists the achievement groups or claims one achievement
 * inside a headless game. Parsing only stores a closure in `run`; the game starts when the caller
 * invokes it, and the exit code comes back from there. Listing and claiming read the same
 * UserAchievement record through the same locked and claimable tests, so both judge a goal alike.
 * AchievementHandler has to be brought up before the record is read, and the runtime quits
 * afterwards even when the command threw.
 */
#include "AchievementsCommand.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ConsoleErrors.h"
#include "_Core/Scripts/Features/Achievements/AchievementHandler.h"
#include "_Core/Scripts/Features/Achievements/Settings/AchievementSetting.h"
#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/Features/Items/ItemSetting.h"
#include "_Core/Scripts/UserData/UserAchievement.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace strikeline::app {
namespace {

using Json = nlohmann::ordered_json;

// Filled during parsing. Both `--json` flags, on the command and on `claim`, write the same field,
// so either position works; `id` is read only when `claim` is set.
struct AchievementsOptions {
  bool json = false;
  bool claim = false;
  int id = 0;
};

// Whole amounts as integers, others as they are.
Json Amount(double v) {
  const double whole = std::round(v);
  // 9e15 lies just under 2^53, up to which a double holds each whole number exactly, so the cast
  // loses nothing: 250.0 becomes 250 and 2.5 stays 2.5. NaN fails the equality and infinity the
  // bound, so neither is cast.
  if (whole == v && std::fabs(v) < 9e15) return static_cast<long long>(whole);
  return v;
}

std::string Text(double v) {
  std::ostringstream out;
  // Keeps the point as decimal mark and leaves out digit grouping, whatever the global locale is.
  out.imbue(std::locale::classic());
  // The stream's default of 6 digits would print 1234567 as 1.23457e+06.
  out.precision(15);
  out << v;
  return out.str();
}

// What the reward names: the currency's or item's name, "" when it names nothing.
std::string RewardName(const RewardConfig& r) {
  if (r.type == RewardType::Currency) {
    const CurrencyConfig* c = r.CurrencyConfig();
    return c ? c->name : "";
  }
  if (r.type == RewardType::Item) {
    const ItemConfig* i = r.ItemConfig();
    return i ? i->name : "";
  }
  return "";
}

Json RewardsJson(const AchievementConfig* config) {
  // Made an array explicitly, so that no config or no rewards gives [] and not null.
  Json out = Json::array();
  if (!config) return out;
  for (const RewardConfig& r : config->rewards)
    out.push_back({{"type", r.type == RewardType::Item ? "Item" : "Currency"},
                   {"id", r.rewardId},
                   {"name", RewardName(r)},
                   {"amount", Amount(r.amount)}});
  return out;
}

// Its unlocking achievement (if any) has been claimed; locked goals are not offered.
bool Unlocked(UserAchievement& record, const AchievementConfig* config) {
  if (!config) return false;
  const Achievement* by = record.FindById(config->unlockById);
  // An achievement without a config does not hold back the goals behind it, just like an id that
  // finds none.
  return by == nullptr || by->Config() == nullptr || by->Claimed();
}

// The claim button's offer: complete and not yet claimed.
bool Claimable(const Achievement& a) { return a.CanClaim() && !a.Claimed(); }

// Used for both the listing and the claim's answer. "claimable" does not take the lock into
// account: a complete goal behind an unclaimed one has claimable true and unlocked false, so a
// reader needs both.
Json AchievementJson(UserAchievement& record, const Achievement& a) {
  const AchievementConfig* config = a.Config();
  return {{"id", a.Id()},
          {"name", config ? config->name : ""},
          {"progress", Amount(a.Progress())},
          {"require", Amount(a.Require())},
          {"claimable", Claimable(a)},
          {"claimed", a.Claimed()},
          {"unlocked", Unlocked(record, config)},
          {"active", a.Active()},
          {"hide", a.Hide()},
          {"rewards", RewardsJson(config)}};
}

std::string RewardsText(const AchievementConfig* config) {
  std::string out;
  if (!config) return out;
  for (const RewardConfig& r : config->rewards) {
    if (!out.empty()) out += ", ";
    out += Text(r.amount) + " " + RewardName(r);
  }
  return out;
}

// The lock is tested first, so a complete goal whose unlocking achievement is unclaimed reads
// "locked", not "claimable".
std::string StateText(UserAchievement& record, const Achievement& a) {
  if (!Unlocked(record, a.Config())) return "locked";
  if (a.Claimed()) return "claimed";
  if (Claimable(a)) return "claimable";
  return "in progress";
}

int List(bool json) {
  UserAchievement& record = *UserAchievement::Ins();
  Json groups = Json::array();
  for (const AchievementGroup& group : AchievementSetting::Ins()->groups) {
    Json list = Json::array();
    // Hidden achievements are not filtered out; their "hide" field tells them apart.
    for (Achievement* a : record.FindByGroup(group.id)) list.push_back(AchievementJson(record, *a));
    groups.push_back({{"id", group.id}, {"name", group.name}, {"achievements", list}});
  }
  if (json) {
    std::cout << Json{{"groups", groups}}.dump() << "\n";
    return 0;
  }
  for (const AchievementGroup& group : AchievementSetting::Ins()->groups) {
    std::cout << group.name << " (group " << group.id << ")\n";
    for (Achievement* a : record.FindByGroup(group.id)) {
      const AchievementConfig* config = a->Config();
      // The text caps progress at the requirement, so 12 of 10 shows as 10/10, while the JSON
      // gives the raw 12.
      std::cout << "  " << a->Id() << " " << (config ? config->name : "") << ": "
                << Text(std::min(a->Progress(), a->Require())) << "/" << Text(a->Require()) << ", "
                << StateText(record, *a) << ", reward " << RewardsText(config) << "\n";
    }
  }
  return 0;
}

int Claim(int id, bool json) {
  UserAchievement& record = *UserAchievement::Ins();
  Achievement* a = record.FindById(id);
  // The config is required too, since the name and the unlocking id below are read through it.
  if (!a || !a->Config()) {
    std::cerr << "error: no achievement has the id " << id << "\n";
    return 1;
  }
  const std::string name = a->Config()->name;
  // The button is not offered before the unlocking achievement is claimed,
  // whatever progress the record says it has.
  if (!Unlocked(record, a->Config())) {
    std::cerr << "error: achievement " << id << " (" << name << ") cannot be claimed: locked until achievement "
              << a->Config()->unlockById << " is claimed\n";
    return 1;
  }
  if (!Claimable(*a)) {
    std::cerr << "error: achievement " << id << " (" << name << ") cannot be claimed: "
              << (a->Claimed() ? "already claimed" : "progress " + Text(a->Progress()) + " of " + Text(a->Require()))
              << "\n";
    return 1;
  }
  record.DoClaim(id);  // what the claim button does
  // Success is read back from the achievement itself, so a claim that did not take effect ends in
  // exit 1.
  if (!a->Claimed()) {
    std::cerr << "error: achievement " << id << " (" << name << ") was not claimed\n";
    return 1;
  }
  // An object even when there are no balances, so the JSON shows {}. The text output walks this
  // same object and so shows the same rounded amounts.
  Json balances = Json::object();
  for (const auto& [currency, balance] : UserCurrency::InsOrThrow().list)
    if (balance) balances[currency] = Amount(balance->Value());
  if (json) {
    std::cout << Json{{"claimed", AchievementJson(record, *a)}, {"balances", balances}}.dump() << "\n";
    return 0;
  }
  std::cout << "claimed " << id << " " << name << ": " << RewardsText(a->Config()) << "\n";
  for (auto it = balances.begin(); it != balances.end(); ++it)
    std::cout << it.key() << " " << it.value().dump() << "\n";
  return 0;
}

// The console guard is declared before the game, so it also covers the lines of the game's start
// and shutdown.
int Run(const CommonOptions& common, const AchievementsOptions& options) {
  // Game lines would mix with the report: only errors reach the console.
  const ConsoleErrors errors;
  int code = 1;
  // Set before the game is made, so that its start already runs under the chosen mode.
  Paths::SetDataDirReadOnly(!options.claim);  // the listing writes nothing
  {
    HeadlessGame game(common);
    // Only the command is inside the try, so the Quit below still runs after a failure, and the
    // exit code is then 1.
    try {
      AchievementHandler::Ins();  // tracking brings balance and item goals up to date
      code = options.claim ? Claim(options.id, options.json) : List(options.json);
    } catch (const std::exception& e) {
      std::cerr << "error: " << e.what() << "\n";
      code = 1;
    }
    game.runtime().Quit();  // the quit save keeps progress and claims
  }
  return code;
}

}  // namespace

void AddAchievementsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  // Shared with the closures below, because parsing and the run both happen after this function
  // has returned.
  auto options = std::make_shared<AchievementsOptions>();
  CLI::App* cmd = app.add_subcommand("achievements", "List the achievements, or claim one");
  cmd->add_flag("--json", options->json, "Print one JSON object");
  CLI::App* claim = cmd->add_subcommand("claim", "Claim a complete achievement's rewards, as its claim button does");
  claim->add_option("ID", options->id, "The achievement's id")->required();
  claim->add_flag("--json", options->json, "Print one JSON object");
  cmd->callback([&common, &run, options, claim] {
    // Whether `claim` was given is known only once parsing is done, so it is asked here and not at
    // setup.
    options->claim = claim->parsed();
    run = [&common, options] { return Run(common, *options); };
  });
}

}  // namespace strikeline::app
