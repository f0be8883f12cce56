/*
 * Spins a lucky-spin wheel a number of times in a headless game and reports each spin. Parsing
 * stores a function in run; when called, it boots to the main menu, opens the wheel and spins
 * until the count is reached or a spin is refused. Results are gathered as JSON first, and both
 * output forms are made from that array after the game has quit.
 */
#include "SpinCommand.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "ConsoleErrors.h"
#include "_Core/Scripts/Features/LuckySpin/SpinDriver.h"
#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "gameplay/MenuBoot.h"

namespace strikeline::app {
namespace {

// wheel stays text because it may be an id or a name; SpinDriver::Open resolves it.
struct SpinFlags {
  std::string wheel;
  int count = 1;
  std::optional<uint64_t> seed;
  bool json = false;
};

// Whole amounts as integers, so that the text is the same on every run.
nlohmann::ordered_json Amount(double v) {
  const double whole = std::round(v);
  // 500.0 prints as 500 and 0.5 stays 0.5. Larger whole amounts, from 9e15 up, also stay doubles,
  // since they near the limit where a double can no longer tell neighbouring integers apart.
  if (whole == v && std::fabs(v) < 9e15) return static_cast<long long>(whole);
  return v;
}

int RunSpin(const CommonOptions& common, const SpinFlags& flags) {
  const ConsoleErrors errors;  // the game's diagnostic lines would bury the result
  HeadlessGame game(common);
  // Seeded before the boot, so draws made on the way to the menu come from the pinned stream too.
  if (flags.seed) Random::InitState(*flags.seed);
  BootToMainMenu();
  UISpinController* wheel = SpinDriver::Open(flags.wheel);
  if (!wheel) {
    // Lists the wheels as "1 (A), 2 (B)" for the error; gathered before the quit, while the
    // settings are in use.
    std::string known;
    for (const SpinConfig& s : SpinSetting::Ins()->spins)
      known += (known.empty() ? "" : ", ") + std::to_string(s.id) + " (" + s.name + ")";
    game.runtime().Quit();
    std::cerr << "error: no wheel " << flags.wheel << " in the lucky spin (wheels: " << known << ")\n";
    return 1;
  }
  const SpinConfig& config = *wheel->Config();
  nlohmann::ordered_json spins = nlohmann::ordered_json::array();
  std::string refusal;
  for (int i = 0; i < flags.count; ++i) {
    const SpinReport r = SpinDriver::Spin(*wheel);
    // The first refusal ends the loop, but the spins before it stay in the report. With a count of
    // 5 and the third refused, two spins are printed, then the error.
    if (!r.ok()) {
      refusal = r.error;
      break;
    }
    spins.push_back({{"spin", i + 1},
                     {"segment", r.segment},
                     {"segment_id", r.segmentId},
                     {"premium", r.premium},
                     {"via_ad", r.viaAd},
                     {"charged", Amount(r.charged)},
                     {"paid", Amount(r.paid)},
                     {"balance_after", Amount(r.balanceAfter)}});
  }
  SpinDriver::Close();
  game.runtime().Quit();  // the quit save writes the balances and the timers
  if (flags.json) {
    std::cout << nlohmann::ordered_json{{"wheel", config.id},
                                        {"name", config.name},
                                        {"currency", config.cost.currency},
                                        {"spins", spins}}
                     .dump()
              << "\n";
  } else {
    // Numbers are streamed as JSON values, while the segment is fetched as a string because
    // streaming it directly would print its quotes.
    for (const auto& s : spins)
      std::cout << "spin " << s["spin"] << ": " << s["segment"].get<std::string>()
                << (s["premium"].get<bool>() ? " (premium)" : "") << (s["via_ad"].get<bool>() ? " (after an ad)" : "")
                << ", charged " << s["charged"] << ", paid " << s["paid"] << ", " << config.cost.currency << " balance "
                << s["balance_after"] << "\n";
  }
  // Checked after the report, so completed spins are shown even though the exit code is 1.
  if (!refusal.empty()) {
    std::cerr << "error: " << refusal << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

// The shared flags outlive this function inside the stored lambdas; common and run are held by
// reference and must stay alive until the command has run.
void AddSpinCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto flags = std::make_shared<SpinFlags>();
  CLI::App* cmd = app.add_subcommand("spin", "Spin a lucky-spin wheel as its button does (headless)");
  cmd->add_option("--wheel", flags->wheel, "The wheel's id (or name) in SpinSetting")->required();
  // The range starts at 1, so the loop in RunSpin tries at least one spin.
  cmd->add_option("--count", flags->count, "Spins to make, one after the other (default 1)")
      ->check(CLI::Range(1, 1000));
  cmd->add_option("--seed", flags->seed, "Pin the random stream (it starts from entropy otherwise)");
  cmd->add_flag("--json", flags->json, "One line of JSON");
  cmd->callback([&common, &run, flags] { run = [&common, flags] { return RunSpin(common, *flags); }; });
}

}  // namespace strikeline::app
