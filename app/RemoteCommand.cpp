/*
 * Runs the remote configuration's fetch inside a headless game and prints the two values in force,
 * each with its source. AddRemoteCommand checks the options and leaves a closure in `run`; Show
 * then steps frames until the fetch task completes or 30 seconds pass. Whether an update is
 * required is learnt from the log, through a listener that covers the game's start-up and the last
 * frame. The result is gathered in one JSON object, which the text listing reads too.
 */
#include "RemoteCommand.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "ConsoleErrors.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "sdk/core/Http.h"
#include "sdk/core/ServiceSettings.h"
#include "services/RemoteConfigManager.h"

namespace strikeline::app {
namespace {

struct RemoteOptions {
  std::string url;
  bool json = false;
};

int Show(const CommonOptions& common, const RemoteOptions& options) {
  // Set before the game and the manager are used, so that the fetch below does not start with the
  // configured address.
  if (!options.url.empty()) sdk::ServiceSettings::OverrideRemoteConfigUrl(options.url);
  const ConsoleErrors errors;
  bool versionFailed = false;
  // Held in an optional so that listening can end before the output. The flag depends on this
  // exact log text: if the message is reworded, update_required stays false.
  std::optional<LogListening> listening(std::in_place, [&](const LogLine& line) {
    if (line.text == "ZORVA - ValidateForceUpdate FAILED") versionFailed = true;
  });
  HeadlessGame game(common);
  RemoteConfigManager& remote = RemoteConfigManager::InsOrThrow();
  remote.InitializeFirebase();
  RemoteConfigManager::FetchTask task = remote.FetchDataAsync();
  // The fetch answers on another thread: frames, at their own pace, until it has
  // (the fetch's limits bound the wait).
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
    game.runtime().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  // The loop can end on an answer that no frame has seen yet, so one more runs while the log is
  // still heard.
  game.runtime().Step();
  listening.reset();

  const bool fetched = task.IsCompletedSuccessfully();
  const bool cached = fetched && task.Result().fromCache;
  const std::string fetch = fetched ? (cached ? "cached" : "fetched") : "failed";
  nlohmann::ordered_json out;
  const std::string keys[] = {RemoteConfigManager::REMOTE_DEFINES::FORCE_UPDATE,
                              RemoteConfigManager::REMOTE_DEFINES::LATEST_VERSION};
  for (const std::string& key : keys) {
    const bool stored = Prefs::HasKey(key);
    // Where the value in force came from: this run's fetch, the 12-hour cache, a
    // stored earlier fetch, or the built-in default.
    const std::string source = fetched && !cached ? "remote" : cached ? "cache" : stored ? "stored" : "default";
    out[key] = {
        {"value", stored ? Prefs::GetString(key) : RemoteConfigManager::REMOTE_DEFINES::DEFAULT_VALUE().at(key)},
        {"source", source}};
  }
  out["fetch"] = fetch;
  // Result() is read only once the task has completed; a timeout has its own text.
  if (!fetched) out["error"] = task.IsCompleted() ? task.Result().error : "no answer within 30 s";
  out["update_required"] = versionFailed;
  if (options.json) {
    // The replace handler turns invalid UTF-8 in a value into U+FFFD; the default handler would
    // throw.
    std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
  }
  for (const std::string& key : keys)
    std::cout << key << " = \"" << out[key]["value"].get<std::string>() << "\" ("
              << out[key]["source"].get<std::string>() << ")\n";
  std::cout << "fetch: " << fetch;
  if (!fetched) std::cout << " (" << out["error"].get<std::string>() << ")";
  std::cout << "\n";
  if (versionFailed)
    std::cout << "version " << Application::version() << " differs from the latest and an update is forced\n";
  return 0;
}

}  // namespace

void AddRemoteCommand(CLI::App& app, CommonOptions& common, std::function<int()>& run) {
  auto options = std::make_shared<RemoteOptions>();
  CLI::App* remote = app.add_subcommand("remote", "The remote configuration");
  remote->require_subcommand(1);
  CLI::App* show =
      remote->add_subcommand("show", "Fetch the remote configuration (12-hour cache) and print both values");
  show->add_option("--url", options->url, "Fetch from this http(s) address instead of the configured one")
      ->check([](const std::string& url) {
        // CLI11 takes an empty string from a check as success and other text as the error; the two
        // parts are not used.
        std::string origin, path;
        return sdk::SplitHttpUrl(url, origin, path) ? std::string() : "not an http:// or https:// address: " + url;
      });
  show->add_flag("--json", options->json,
                 R"(Print {"force_update": {"value", "source"}, "latest_version": {...}, "fetch", ...})");
  show->callback([&common, &run, options] { run = [&common, options] { return Show(common, *options); }; });
}

}  // namespace strikeline::app
