/*
 * Builds the service addresses afresh on each call in three layers: the struct's defaults, then
 * services.json, then the overrides set in this process, with the later layer winning. Trouble
 * with the file is logged rather than passed to the caller, and overrides still apply after it.
 * The overrides sit in one object shared by all threads, which Current and the setters touch only
 * under its lock.
 */
#include "sdk/core/ServiceSettings.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/util/AtomicFile.h"

namespace strikeline::sdk {
namespace {

struct Overrides {
  std::mutex lock;
  // No value means no override; an empty string is an override too, and replaces the file's
  // address with none.
  std::optional<std::string> remote, probe, upload;
};
Overrides& TheOverrides() {
  static Overrides o;
  return o;
}

// An absent key or a value of another type leaves `into` as it was, which is how the defaults
// survive a partial file.
void Take(const nlohmann::json& j, const char* key, std::string& into, const std::string& file) {
  if (!j.contains(key)) return;
  if (j[key].is_string())
    into = j[key].get<std::string>();
  else
    Log::Warning("services: " + file + ": \"" + key + "\" is not a text; the default is used");
}

}  // namespace

ServiceSettings ServiceSettings::Current() {
  ServiceSettings s;
  const auto file = Paths::DataDir() / "services.json";
  try {
    if (auto text = ReadFile(file)) {
      // With exceptions turned off, a syntax error yields a discarded value, which is not an
      // object and so ends in the warning below.
      const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
      if (j.is_object()) {
        Take(j, "remote_config_url", s.remoteConfigUrl, file.string());
        Take(j, "probe_url", s.probeUrl, file.string());
        Take(j, "analytics_upload_url", s.analyticsUploadUrl, file.string());
      } else {
        Log::Warning("services: " + file.string() + " is not a JSON object; the defaults are used");
      }
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("services: ") + e.what() + "; the defaults are used");
  }
  Overrides& o = TheOverrides();
  // Taken only after the file has been read, so a slow disk does not hold up the setters.
  std::lock_guard g(o.lock);
  if (o.remote) s.remoteConfigUrl = *o.remote;
  if (o.probe) s.probeUrl = *o.probe;
  if (o.upload) s.analyticsUploadUrl = *o.upload;
  return s;
}

// Passing nullopt lifts the override, and the next Current() falls back to the file or the
// default.
void ServiceSettings::OverrideRemoteConfigUrl(std::optional<std::string> url) {
  std::lock_guard g(TheOverrides().lock);
  TheOverrides().remote = std::move(url);
}
void ServiceSettings::OverrideProbeUrl(std::optional<std::string> url) {
  std::lock_guard g(TheOverrides().lock);
  TheOverrides().probe = std::move(url);
}
void ServiceSettings::OverrideAnalyticsUploadUrl(std::optional<std::string> url) {
  std::lock_guard g(TheOverrides().lock);
  TheOverrides().upload = std::move(url);
}

}  // namespace strikeline::sdk
