// Stand-in for Firebase Remote Config: defaults, a fetch of the values as one
// JSON object of texts from the configured address (ServiceSettings) with the
// service's cache (a fetch within the cache expiration of the last successful
// one is answered from the cache), activation, and typed reads. What was
// fetched and activated is kept in <data>/firebase/remote_config.json, as the
// device keeps it. An answer that is not a JSON object of texts, too large or
// too slow is refused: one log line, and nothing already fetched changes.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Clock.h"
#include "sdk/core/Http.h"
#include "sdk/firebase/Task.h"

namespace strikeline::sdk::firebase {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

struct ConfigInfo {
  FetchStatus LastFetchStatus = FetchStatus::Failure;
  FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
  WallTime ThrottledEndTime{};
  WallTime FetchTime{};
};

struct ConfigValue {
  std::string StringValue;
  ValueSource Source = ValueSource::StaticValue;
  int64_t LongValue() const;   // 0 when the text is no whole number
  double DoubleValue() const;  // 0 when the text is no number
  bool BooleanValue() const;   // "1", "true", "t", "yes", "y", "on" in any case
};

// What a fetch brought; the task is faulted when it was refused or failed.
struct FetchOutcome {
  bool fromCache = false;
  std::string error;  // why it failed
  std::map<std::string, std::string> values;
  FetchFailureReason reason = FetchFailureReason::Error;
  long retryAfterSeconds = -1;
};

class FirebaseRemoteConfig {
 public:
  static VoidTask SetDefaultsAsync(const std::map<std::string, std::string>& defaults);
  static Task<FetchOutcome> FetchAsync(std::chrono::seconds cacheExpiration);
  static ConfigInfo Info();
  // Makes the last fetched values the active ones; true when there was a fetch to activate.
  static bool Activate();
  static ConfigValue GetValue(const std::string& key);

  // The limits every fetch's answer gets (a tool or test may tighten them for the process).
  static HttpLimits FetchLimits();
  static void SetFetchLimits(const HttpLimits& limits);
};

}  // namespace strikeline::sdk::firebase
