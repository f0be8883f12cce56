/*
 * Runs the character shop and the Cash cheat from the command line in a headless game. Parsing
 * only fills shared flags and stores a function in run; the game starts when that function is
 * called. A run that changes the profile acts first, then quits the game so that the save is
 * written, and checks LocalData::SaveFailure before it reports success. Errors go to stderr with
 * exit code 1, results to stdout.
 */
#include "ShopCommand.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "ConsoleErrors.h"
#include "_Core/Scripts/Features/ConstantDefine.h"
#include "_Core/Scripts/UserData/LocalData.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/util/Format.h"
#include "gameplay/MenuBoot.h"
#include "gameplay/shop/ShopDriver.h"

namespace strikeline::app {
namespace {

// One instance serves all three subcommands: the callback of the parsed one sets action, and name
// stays empty for "list".
struct ShopFlags {
  std::string action;  // "list", "buy" or "equip"
  std::string name;
  bool json = false;
};

// Whole amounts as integers, so that the text is the same on every run.
nlohmann::ordered_json Amount(double v) {
  // 250.0 becomes 250 while 2.5 stays a double. The bound lies just under 2^53, up to which a
  // double holds every integer exactly; NaN fails the equality and infinity the bound, so neither
  // reaches the cast.
  const double whole = std::round(v);
  if (whole == v && std::fabs(v) < 9e15) return static_cast<long long>(whole);
  return v;
}

nlohmann::ordered_json ToJson(const ShopEntry& e) {
  return {{"id", e.id},       {"kind", e.kind},        {"name", e.name}, {"price", e.price}, {"currency", e.currency},
          {"owned", e.owned}, {"equipped", e.equipped}};
}

int RunShop(const CommonOptions& common, const ShopFlags& flags) {
  const ConsoleErrors errors;                         // the game's diagnostic lines would bury the result
  // Set before the game is constructed, so the mode already holds while it starts; buy and equip
  // set it to false.
  Paths::SetDataDirReadOnly(flags.action == "list");  // the listing writes nothing
  HeadlessGame game(common);
  BootToMainMenu();
  if (flags.action == "list") {
    // Taken into a vector while the shop is open; the printing below works from it after the game
    // has quit.
    const std::vector<ShopEntry> items = ShopDriver::List();
    ShopDriver::Close();
    game.runtime().Quit();
    if (flags.json) {
      nlohmann::ordered_json out = nlohmann::ordered_json::array();
      for (const ShopEntry& e : items) out.push_back(ToJson(e));
      std::cout << out.dump() << "\n";
      return 0;
    }
    for (const ShopEntry& e : items)
      std::cout << e.kind << "\t" << e.name << "\t" << e.price << " " << e.currency << "\t"
                << (e.equipped ? "equipped"
                    : e.owned  ? "owned"
                               : "-")
                << "\tid " << e.id << "\n";
    return 0;
  }
  // Only "list", "buy" and "equip" are ever bound as actions, so what is not "buy" here is
  // "equip".
  const ShopResult result = flags.action == "buy" ? ShopDriver::Buy(flags.name) : ShopDriver::Equip(flags.name);
  // Closing dresses the level's character; the quit save writes the record.
  ShopDriver::Close();
  game.runtime().Quit();
  // A refusal is reported only after the shop is closed and the game has quit, so both outcomes
  // shut down the same way.
  if (!result.ok()) {
    std::cerr << "error: " << result.error << "\n";
    return 1;
  }
  if (LocalData::SaveFailure()) return 1;  // main names the file; nothing is claimed done
  if (flags.json) {
    nlohmann::ordered_json out = ToJson(result.item);
    // Added for equip as well as buy, so both print the same keys.
    out["balance_after"] = Amount(result.balanceAfter);
    std::cout << out.dump() << "\n";
    return 0;
  }
  if (flags.action == "buy")
    std::cout << "bought " << result.item.name << " for " << result.item.price << " " << result.item.currency
              << " and equipped it; " << result.item.currency << " balance " << Amount(result.balanceAfter).dump()
              << "\n";
  else
    std::cout << "equipped " << result.item.name << "\n";
  return 0;
}

// Adds the amount through the game's own currency object. Each precondition, the constants
// enabling cheats and a Cash currency being there, is checked before the balance is touched.
int RunCheatCash(const CommonOptions& common, int64_t amount) {
  const ConsoleErrors errors;
  HeadlessGame game(common);
  // Missing constants count as cheats being off.
  if (!ConstantDefine::Ins() || !ConstantDefine::Ins()->cheatEnabled) {
    std::cerr << "error: cheats are disabled (cheatEnabled is false in ConstantDefine)\n";
    return 1;
  }
  UserCurrency* currencies = UserCurrency::Ins();
  Currency* cash = currencies ? currencies->Cash() : nullptr;
  if (!cash) {
    std::cerr << "error: the profile has no Cash balance\n";
    return 1;
  }
  // The option's upper limit of 10^12 is far below 2^53, so the conversion to double is exact.
  cash->AddValue(static_cast<double>(amount), true);
  // Read while the game is still running; it is printed only once the save is known to have
  // worked.
  const double after = cash->Value();
  game.runtime().Quit();
  if (LocalData::SaveFailure()) return 1;  // main names the file; no balance is claimed
  std::cout << "Cash balance " << Amount(after).dump() << "\n";
  return 0;
}

}  // namespace

// The flags live in a shared_ptr because the options and callbacks use them after this function
// returns. common and run are captured by reference, so the caller must keep both alive until the
// stored function has run.
void AddShopCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto flags = std::make_shared<ShopFlags>();
  CLI::App* shop = app.add_subcommand("shop", "The character shop: list, buy and equip skins, forms and trails");
  shop->require_subcommand(1);
  // Gives a subcommand its --json flag and its callback. action is captured as a bare pointer, so
  // it must be a string literal or something else that lives as long.
  auto bind = [&common, &run, flags](CLI::App* sub, const char* action) {
    sub->add_flag("--json", flags->json, "Print JSON");
    // CLI11 calls this once the subcommand has been parsed; it only picks the work, and a later
    // call of run does it.
    sub->callback([&common, &run, flags, action] {
      flags->action = action;
      run = [&common, flags] { return RunShop(common, *flags); };
    });
  };
  bind(shop->add_subcommand("list", "Every item in the shop's order per kind, with price, owned and equipped"), "list");
  CLI::App* buy = shop->add_subcommand("buy", "Buy an item with its price (as the buy button does) and equip it");
  buy->add_option("NAME", flags->name, "The item's name, as in shop list")->required();
  bind(buy, "buy");
  CLI::App* equip = shop->add_subcommand("equip", "Equip an owned item (as selecting its tile does)");
  equip->add_option("NAME", flags->name, "The item's name, as in shop list")->required();
  bind(equip, "equip");
}

void AddCheatCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  // The option writes into this integer during parsing; the copy of the pointer in the callback
  // keeps it alive until the cheat runs.
  auto amount = std::make_shared<int64_t>(0);
  CLI::App* cheat = app.add_subcommand("cheat", "Testers' shortcuts (only when the constants enable cheats)");
  cheat->require_subcommand(1);
  CLI::App* cash = cheat->add_subcommand("cash", "Add AMOUNT to the Cash balance");
  cash->add_option("AMOUNT", *amount, "Whole amount to add, 1 or more")
      ->required()
      ->check(CLI::Range(int64_t{1}, int64_t{1000000000000}));
  cash->callback([&common, &run, amount] { run = [&common, amount] { return RunCheatCash(common, *amount); }; });
}

}  // namespace strikeline::app
