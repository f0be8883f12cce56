/*
 * Keeps two remote values usable with or without a network by letting the stored preferences stand
 * between the service and the version check. InitializeFirebase passes the current values on as
 * defaults, and FetchDataAsync starts a fetch that ends in FetchComplete on the main thread. A
 * successful fetch is activated and copied into the preferences. ValidateForceUpdate then reads
 * only through GetFirebaseConfig, so it works the same way after a failed fetch.
 */
#include "services/RemoteConfigManager.h"

#include <chrono>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"

using strikeline::Log;
using strikeline::Prefs;
namespace fb = strikeline::sdk::firebase;

namespace {
std::string TimeText(strikeline::WallTime t) { return strikeline::Clock::FormatUtc(t, "%Y-%m-%dT%H:%M:%SZ"); }
}  // namespace

const std::map<std::string, std::string>& RemoteConfigManager::REMOTE_DEFINES::DEFAULT_VALUE() {
  // Built on the first call from the two key strings, so it must not be called from a static
  // initialiser that could run before they are constructed.
  static const std::map<std::string, std::string> defaults = {{FORCE_UPDATE, "false"}, {LATEST_VERSION, ""}};
  return defaults;
}

void RemoteConfigManager::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

void RemoteConfigManager::InitializeFirebase() {
  const std::map<std::string, std::string> defaults = {
      {REMOTE_DEFINES::FORCE_UPDATE, GetFirebaseConfig(REMOTE_DEFINES::FORCE_UPDATE)},
      {REMOTE_DEFINES::LATEST_VERSION, GetFirebaseConfig(REMOTE_DEFINES::LATEST_VERSION)}};
  (void)fb::FirebaseRemoteConfig::SetDefaultsAsync(defaults);
  Log::Info("ZORVA FIREBASE REMOTE RemoteConfig configured and ready!");
  // Set once the defaults have been handed over; the task returned by SetDefaultsAsync is not
  // waited for.
  isFirebaseInitialized = true;
}

RemoteConfigManager::FetchTask RemoteConfigManager::FetchDataAsync() {
  Log::Info("Fetching data...");
  FetchTask task = fb::FirebaseRemoteConfig::FetchAsync(std::chrono::hours(kCacheExpirationHours));
  // The fetch can end after this component is gone, so the continuation holds a Ref and tests it
  // before calling FetchComplete.
  strikeline::Ref<RemoteConfigManager> self(this);
  task.ContinueWithOnMainThread([self](const FetchTask& done) {
    if (self) self->FetchComplete(done);
  });
  return task;
}

void RemoteConfigManager::FetchComplete(const FetchTask& task) {
  // The task's outcome is only logged. What happens to the values depends on the service's own
  // LastFetchStatus below.
  if (task.IsCanceled())
    Log::Info("ZORVA FIREBASE REMOTE Fetch canceled.");
  else if (task.IsFaulted())
    Log::Info("ZORVA FIREBASE REMOTE Fetch encountered an error.");
  else if (task.IsCompleted())
    Log::Info("ZORVA FIREBASE REMOTE Fetch completed successfully!");

  const fb::ConfigInfo info = fb::FirebaseRemoteConfig::Info();
  switch (info.LastFetchStatus) {
    case fb::FetchStatus::Pending:
      Log::Info("ZORVA FIREBASE REMOTE Latest Fetch call still pending.");
      break;
    case fb::FetchStatus::Failure:
      if (info.LastFetchFailureReason == fb::FetchFailureReason::Throttled)
        Log::Info("ZORVA FIREBASE REMOTE Fetch throttled until " + TimeText(info.ThrottledEndTime));
      else if (info.LastFetchFailureReason == fb::FetchFailureReason::Error)
        Log::Info("ZORVA FIREBASE REMOTE Fetch failed for unknown reason");
      break;
    case fb::FetchStatus::Success:
      // Must come before the values are read: Firebase serves fetched values through GetValue only
      // after they are activated.
      fb::FirebaseRemoteConfig::Activate();
      Log::Info("ZORVA FIREBASE REMOTE data loaded and ready (last fetch time " + TimeText(info.FetchTime) + ").");
      isFirebaseFetched = true;
      // Asking for "string" makes GetDataByKey return its text alternative; with a type such as
      // "bool" the std::get would throw.
      for (const std::string& key : {REMOTE_DEFINES::LATEST_VERSION, REMOTE_DEFINES::FORCE_UPDATE})
        SetFirebaseConfigToLocal(key, std::get<std::string>(GetDataByKey(key, "string")));
      SaveFirebaseConfigToLocal();
      break;
  }
  // Runs after every outcome, also a failed or pending fetch, and then compares with the values
  // stored earlier or the built-in ones.
  ValidateForceUpdate();
}

std::string RemoteConfigManager::GetFirebaseConfig(const std::string& key) {
  // A stored empty string counts as stored and hides the default. A key found in neither place
  // gives an empty string.
  if (Prefs::HasKey(key)) {
    const std::string value = Prefs::GetString(key);
    Log::Info("ZORVA FIREBASE REMOTE GetFirebaseConfig from Local " + key + "|" + value);
    return value;
  }
  const auto& defaults = REMOTE_DEFINES::DEFAULT_VALUE();
  const auto it = defaults.find(key);
  const std::string value = it == defaults.end() ? "" : it->second;
  Log::Info("ZORVA FIREBASE REMOTE GetFirebaseConfig from Default " + key + "|" + value);
  return value;
}

RemoteConfigManager::RemoteValue RemoteConfigManager::GetDataByKey(const std::string& key, const std::string& type) {
  const fb::ConfigValue v = fb::FirebaseRemoteConfig::GetValue(key);
  // The type names are compared exactly; "Long" or an unknown name falls through to the text.
  if (type == "long") return v.LongValue();
  if (type == "double") return v.DoubleValue();
  if (type == "bool") return v.BooleanValue();
  return v.StringValue;
}

void RemoteConfigManager::SetFirebaseConfigToLocal(const std::string& key, const std::string& value) {
  Log::Info("ZORVA - FIREBASE REMOTE SetFirebaseConfigToLocal " + key + " = " + value);
  Prefs::SetString(key, value);
}

// Every preference is written to disk when it is set; this only marks the point.
void RemoteConfigManager::SaveFirebaseConfigToLocal() { Log::Info("ZORVA FIREBASE REMOTE SaveFirebaseConfigToLocal"); }

void RemoteConfigManager::ValidateForceUpdate() {
  const std::string running = strikeline::Application::version();
  const std::string force = GetFirebaseConfig(REMOTE_DEFINES::FORCE_UPDATE);
  const std::string latest = GetFirebaseConfig(REMOTE_DEFINES::LATEST_VERSION);
  Log::Info("ZORVA - FIREBASE REMOTE ValidateForceUpdate " + running + "|" + force + "|" + latest);
  // Versions are compared as plain text for equality, not by order, so "1.2" and "1.2.0" count as
  // different. The built-in defaults, "false" and an empty version, never meet this condition.
  if (force == "true" && !latest.empty() && running != latest) Log::Info("ZORVA - ValidateForceUpdate FAILED");
}
