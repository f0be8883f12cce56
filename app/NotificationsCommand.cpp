/*
 * Plans the game's local reminders without a window and prints them. Parsing checks each custom
 * reminder and stores a function in `run`; that function starts a headless game, goes through the
 * game's own start and pause steps, then reads back the planned list. The list is first built as
 * JSON, and the plain text output is printed from the same array.
 */
#include "NotificationsCommand.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "ConsoleErrors.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/PushNotificationManager.h"

namespace strikeline::app {
namespace {

// Filled by the parser and read when the stored function runs, so it is held by a shared pointer
// that both share.
struct PlanOptions {
  std::vector<std::string> customs;
  std::optional<uint64_t> seed;
  bool json = false;
};

struct Custom {
  int64_t seconds = 0;
  std::string text;
};

// SECONDS:TEXT, SECONDS a whole number from 0 (the game takes a negative delay as
// 5 s; on the command line it is a mistake) and a TEXT that says something.
bool ParseCustom(const std::string& arg, Custom& out) {
  // The first colon splits, so the text may hold more: "60:Back at 5:30" gives 60 and "Back at
  // 5:30".
  const size_t colon = arg.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::string number = arg.substr(0, colon);
  size_t used = 0;
  try {
    out.seconds = std::stoll(number, &used);
  } catch (const std::exception&) {
    return false;
  }
  // stoll stops at the first character it can't use: for "60s" it reads 2 of 3 characters, and the
  // argument is refused.
  if (used != number.size()) return false;
  // A span beyond ten years is no reminder; it would also overflow the clock.
  if (out.seconds > 10LL * 366 * 24 * 3600 || out.seconds < 0) return false;
  out.text = arg.substr(colon + 1);
  return out.text.find_first_not_of(" \t") != std::string::npos;
}

std::string Minutes(WallTime t) { return Clock::FormatLocal(t, "%Y-%m-%dT%H:%M"); }

int Plan(const CommonOptions& common, const PlanOptions& options) {
  std::vector<Custom> customs;
  for (const std::string& arg : options.customs) {
    Custom c;
    // The result can be ignored: the option's check has already refused arguments that don't
    // parse.
    ParseCustom(arg, c);
    customs.push_back(c);
  }
  // Held in an optional so that it can be ended before the results are printed, while the game
  // still exists.
  std::optional<ConsoleErrors> errors(std::in_place);
  HeadlessGame game(common);
  // Seeded after the game is built and before the reminders are planned, so draws made during
  // construction don't shift the ones that follow.
  if (options.seed) Random::InitState(*options.seed);
  PushNotificationManager* push = &PushNotificationManager::InsOrThrow();
  // As every start of the game does, then as the pause handler does.
  push->initNotification();
  for (const Custom& c : customs) push->addScheduleNotify(std::chrono::seconds(c.seconds), c.text);
  push->OnApplicationPause(true);
  errors.reset();

  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const sdk::PlannedNotification& n : sdk::LocalNotifications::Planned())
    out.push_back({{"id", n.id}, {"due", Minutes(n.due)}, {"text", n.text}});
  if (options.json) {
    // Custom texts may hold bytes that are not valid UTF-8. A plain dump() would throw on them;
    // this handler writes the replacement character instead.
    std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
  }
  if (out.empty()) std::cout << "nothing planned (notifications are switched off)\n";
  for (const auto& n : out)
    std::cout << n["id"].get<int>() << "  " << n["due"].get<std::string>() << "  " << n["text"].get<std::string>()
              << "\n";
  return 0;
}

}  // namespace

void AddNotificationsCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto options = std::make_shared<PlanOptions>();
  CLI::App* notifications = app.add_subcommand("notifications", "The local reminders the game plans when left");
  notifications->require_subcommand(1);
  CLI::App* plan = notifications->add_subcommand(
      "plan", "Plan the reminders as leaving the game at --now (local time) does, and print them");
  // Each --custom takes exactly one value and repeats add up, so "--custom 60:A --custom 90:B"
  // gives two entries. The check only tests the text; Plan parses it again.
  plan->add_option("--custom", options->customs,
                   "A custom notification SECONDS after leaving, with its TEXT (repeatable): SECONDS:TEXT")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false)
      ->check([](const std::string& text) {
        Custom c;
        return ParseCustom(text, c) ? std::string()
                                    : "expected SECONDS:TEXT, whole SECONDS from 0 and a TEXT, got '" + text + "'";
      });
  plan->add_option("--seed", options->seed, "Seed of the reminder texts' draw");
  plan->add_flag("--json", options->json, R"(Print [{"id": n, "due": "YYYY-MM-DDTHH:MM", "text": "..."}])");
  plan->callback([&common, &run, options] { run = [&common, options] { return Plan(common, *options); }; });
}

}  // namespace strikeline::app
