// Where the stand-ins reach outside: the remote-configuration address, the
// connectivity probe and the analytics upload endpoint. Read from
// <data>/services.json when it exists ({"remote_config_url": ..., "probe_url":
// ..., "analytics_upload_url": ...}); a tool or test may override each for the
// whole process. No address means that service stays local.
#pragma once

#include <optional>
#include <string>

namespace strikeline::sdk {

struct ServiceSettings {
  std::string remoteConfigUrl;                                                 // none: fetches fail, stored values stay
  std::string probeUrl = "http://connectivitycheck.gstatic.com/generate_204";  // answers plain requests
  std::string analyticsUploadUrl;                                              // none: the outboxes stay local

  static ServiceSettings Current();
  static void OverrideRemoteConfigUrl(std::optional<std::string> url);
  static void OverrideProbeUrl(std::optional<std::string> url);
  static void OverrideAnalyticsUploadUrl(std::optional<std::string> url);
};

}  // namespace strikeline::sdk
