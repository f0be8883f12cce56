/*
 * Fetches configuration values over HTTP, keeps them on disk and serves typed reads. Values move
 * in two steps: a fetch fills the fetched map, and only Activate copies that into the active map,
 * which GetValue reads before the defaults. The first access to the state loads the stored file,
 * so the cache and the activated values carry over between runs. The request itself runs on a
 * worker with copied inputs, and its outcome enters the shared state on the main thread.
 */
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/util/AtomicFile.h"
#include "engine/util/CharConv.h"
#include "sdk/core/Http.h"
#include "sdk/core/ServiceSettings.h"
#include "sdk/firebase/RemoteConfigAnswer.h"

namespace strikeline::sdk::firebase {
namespace {

struct RemoteState {
  bool loaded = false;
  std::map<std::string, std::string> defaults;
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  bool hasFetch = false;  // a successful fetch is on record
  WallTime fetchTime{};
  ConfigInfo info;
};

std::filesystem::path StoreFile() { return Paths::DataDir() / "firebase" / "remote_config.json"; }

int64_t UnixMs(WallTime t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
WallTime FromUnixMs(int64_t ms) {
  return WallTime(std::chrono::duration_cast<WallTime::duration>(std::chrono::milliseconds(ms)));
}

void Load(RemoteState& s) {
  // Set before reading, so a missing or unreadable file is tried once and not again at each
  // access.
  s.loaded = true;
  try {
    const auto text = ReadFile(StoreFile());
    if (!text) return;
    // With exceptions switched off, malformed text gives a discarded value, which the is_object
    // test below turns away.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    std::string why;
    // A missing "fetched" or "active" counts as an empty object, but the fetch time is required,
    // since the cache age depends on it.
    if (!j.is_object() || !j.contains("fetch_time_unix_ms") || !j["fetch_time_unix_ms"].is_number_integer() ||
        !RemoteValuesFromJson(j.value("fetched", nlohmann::json::object()), s.fetched, why) ||
        !RemoteValuesFromJson(j.value("active", nlohmann::json::object()), s.active, why)) {
      Log::Warning("remote config: " + StoreFile().string() + " is unreadable; nothing fetched is on record");
      // "fetched" may already have been filled when "active" is refused, so both are emptied and
      // no half-read record stays.
      s.fetched.clear();
      s.active.clear();
      return;
    }
    // Restoring the fetch time lets FetchAsync answer from the cache in a new run: with an
    // expiration of 3600 seconds, a fetch stored 600 seconds ago is still used.
    s.hasFetch = true;
    s.fetchTime = FromUnixMs(j["fetch_time_unix_ms"].get<int64_t>());
    s.info.LastFetchStatus = FetchStatus::Success;
    s.info.FetchTime = s.fetchTime;
  } catch (const std::exception& e) {
    Log::Warning(std::string("remote config: ") + e.what());
  }
}

RemoteState& State() {
  RemoteState& s = Runtime::Current().RunState<FirebaseRemoteConfig, RemoteState>();
  if (!s.loaded) Load(s);
  return s;
}

void Store(const RemoteState& s) {
  nlohmann::json j = {{"fetch_time_unix_ms", UnixMs(s.fetchTime)}, {"fetched", s.fetched}, {"active", s.active}};
  try {
    std::filesystem::create_directories(StoreFile().parent_path());
    // The replace handler writes a substitute character for invalid UTF-8, where the default
    // handler would throw and lose the whole write.
    WriteFileAtomically(StoreFile(), j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  } catch (const std::exception& e) {
    Log::Warning(std::string("remote config: ") + e.what() + "; the fetch lasts for this run only");
  }
}

// Guards the limits, which belong to the process and not to a run. Readers get a copy, so no
// reference to them outlives the lock.
std::mutex& LimitsLock() {
  static std::mutex m;
  return m;
}
HttpLimits& Limits() {
  static HttpLimits limits;
  return limits;
}

}  // namespace

HttpLimits FirebaseRemoteConfig::FetchLimits() {
  std::lock_guard g(LimitsLock());
  return Limits();
}
void FirebaseRemoteConfig::SetFetchLimits(const HttpLimits& limits) {
  std::lock_guard g(LimitsLock());
  Limits() = limits;
}

int64_t ConfigValue::LongValue() const {
  int64_t v = 0;
  const char* end = StringValue.data() + StringValue.size();
  const auto [p, ec] = std::from_chars(StringValue.data(), end, v);
  // The whole text has to be consumed: "42" gives 42, while "42x", "+42" and a number too large
  // for 64 bits give 0.
  return ec == std::errc() && p == end ? v : 0;
}

double ConfigValue::DoubleValue() const {
  double v = 0;
  const char* end = StringValue.data() + StringValue.size();
  const auto [p, ec] = FromChars(StringValue.data(), end, v);
  return ec == std::errc() && p == end ? v : 0;
}

bool ConfigValue::BooleanValue() const {
  std::string t = StringValue;
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // may hold.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  return t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
}

VoidTask FirebaseRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::string>& defaults) {
  // Replaces the earlier defaults as a whole; keys missing from the new map are gone. Store does
  // not write them, so each run has to set them again.
  State().defaults = defaults;
  return VoidTask::Done(TaskStatus::Completed);
}

namespace {

// On the worker: the server's answer read into the task's outcome.
void FetchFromServer(const std::string& url, const HttpLimits& limits, Task<FetchOutcome>::Inner& t) {
  // Failure is assumed first, so every early exit below is a fault and only a fully parsed answer
  // changes it to Completed.
  t.status = TaskStatus::Faulted;
  FetchOutcome& o = t.result;
  if (url.empty()) {
    o.error = "no remote configuration address is set";
    return;
  }
  const HttpResult r = HttpGet(url, limits);
  // Taken before the status is examined, because RecordFetch needs it for a 429 answer.
  o.retryAfterSeconds = r.retryAfterSeconds;
  if (!r.error.empty()) {
    o.error = r.error;
  } else if (r.status == 429) {
    o.reason = FetchFailureReason::Throttled;
    o.error = "throttled by the server";
  } else if (r.status != 200) {
    o.error = "HTTP status " + std::to_string(r.status);
  } else if (!ParseRemoteConfigAnswer(r.body, o.values, o.error)) {
    // The parser has put its reason into the same string, so "not JSON" becomes "the answer is not
    // JSON".
    o.error = "the answer is " + o.error;
  } else {
    t.status = TaskStatus::Completed;
  }
}

// On the main thread: a fetch that came is stored; one that failed keeps the values
// fetched before and, when throttled, waits as long as the server asked (an hour unsaid).
void RecordFetch(const std::string& url, const Task<FetchOutcome>& done) {
  RemoteState& st = State();
  const FetchOutcome& o = done.Result();
  if (done.IsCompletedSuccessfully()) {
    st.fetched = o.values;
    st.hasFetch = true;
    st.fetchTime = Clock::UtcNow();
    st.info.LastFetchStatus = FetchStatus::Success;
    st.info.FetchTime = st.fetchTime;
    Store(st);
    return;
  }
  Log::Warning("remote config: fetch from " + (url.empty() ? std::string("(no address)") : url) +
               " failed: " + o.error + "; the values fetched before stay");
  // Only the status fields change here. The fetch time stays with the older values, so their age
  // in the cache is still measured correctly.
  st.info.LastFetchStatus = FetchStatus::Failure;
  st.info.LastFetchFailureReason = o.reason;
  // A requested wait of 120 blocks fetches for 120 seconds; 0 or the default of -1 gives 3600. The
  // end time is not stored on disk, so it holds for this run only.
  if (o.reason == FetchFailureReason::Throttled)
    st.info.ThrottledEndTime =
        Clock::UtcNow() + std::chrono::seconds(o.retryAfterSeconds > 0 ? o.retryAfterSeconds : 3600);
}

}  // namespace

Task<FetchOutcome> FirebaseRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
  // Three answers are tried in order: the cache, a throttle still in force, then the server. The
  // first two return tasks that have already ended and make no request.
  RemoteState& s = State();
  const WallTime now = Clock::UtcNow();
  // A fetch time a little ahead of the clock (a clock set back) still counts as recent.
  const auto age = now >= s.fetchTime ? now - s.fetchTime : s.fetchTime - now;
  // The age is never negative, so an expiration of 0 passes over the cache. A fetch time 90
  // seconds ahead of the clock counts as 90 seconds old.
  if (s.hasFetch && age < cacheExpiration) {
    FetchOutcome cached;
    cached.fromCache = true;
    cached.values = s.fetched;
    s.info.LastFetchStatus = FetchStatus::Success;
    s.info.FetchTime = s.fetchTime;
    return Task<FetchOutcome>::Done(TaskStatus::Completed, cached);
  }
  if (s.info.LastFetchStatus == FetchStatus::Failure &&
      s.info.LastFetchFailureReason == FetchFailureReason::Throttled && now < s.info.ThrottledEndTime) {
    FetchOutcome throttled;
    throttled.reason = FetchFailureReason::Throttled;
    throttled.error = "throttled";
    return Task<FetchOutcome>::Done(TaskStatus::Faulted, throttled);
  }
  // The address and limits are read here and captured by value, so the worker touches no run state
  // and a later SetFetchLimits affects only later fetches.
  const std::string url = ServiceSettings::Current().remoteConfigUrl;
  s.info.LastFetchStatus = FetchStatus::Pending;
  const HttpLimits limits = FetchLimits();
  Task<FetchOutcome> task =
      Task<FetchOutcome>::Start([url, limits](Task<FetchOutcome>::Inner& t) { FetchFromServer(url, limits, t); });
  // The service's own bookkeeping runs before any continuation of the caller.
  task.ContinueWithOnMainThread([url](const Task<FetchOutcome>& done) { RecordFetch(url, done); });
  return task;
}

ConfigInfo FirebaseRemoteConfig::Info() { return State().info; }

bool FirebaseRemoteConfig::Activate() {
  RemoteState& s = State();
  // Without a fetch on record the active values stay as they are. A fetch loaded from an earlier
  // run counts too.
  if (!s.hasFetch) return false;
  s.active = s.fetched;
  Store(s);
  return true;
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) {
  RemoteState& s = State();
  // Values fetched but not yet activated are not consulted. A key in both maps gives the remote
  // text; a key in neither is marked StaticValue.
  if (auto it = s.active.find(key); it != s.active.end()) return {it->second, ValueSource::RemoteValue};
  if (auto it = s.defaults.find(key); it != s.defaults.end()) return {it->second, ValueSource::DefaultValue};
  return {"", ValueSource::StaticValue};
}

}  // namespace strikeline::sdk::firebase
