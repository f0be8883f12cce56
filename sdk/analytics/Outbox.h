// The analytics outboxes: every event a service is sent is appended as one
// JSON line to <data>/analytics/<service>.jsonl, {"t": UTC ISO-8601,
// "event": name, "id": the line's own id, "params": {...}} plus the service's
// own fields (docs/analytics-upload.md). The lines
// of the current run are also kept in memory, so tools and tests can read
// what this run sent without parsing older runs' lines.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/analytics/EventParams.h"

namespace strikeline::sdk {

class AnalyticsOutbox {
 public:
  // The four services.
  static constexpr const char* kGameAnalytics = "gameanalytics";
  static constexpr const char* kFacebook = "facebook";
  static constexpr const char* kFirebase = "firebase";
  static constexpr const char* kAppsFlyer = "appsflyer";

  // Appends one line; `fields` go beside "t", "event" and "params". A file that
  // cannot be written (a full disk) keeps its earlier lines whole and costs one
  // error line a run; the event stays in this run's lines.
  static void Append(const std::string& service, const std::string& event, const EventParams& params,
                     const EventParams& fields = {});

  static std::filesystem::path PathOf(const std::string& service);
  // The lines appended by the current run, oldest first (JSON text).
  static std::vector<std::string> SentThisRun(const std::string& service);
  // Removes the temporary files that a rewrite of the outboxes killed midway left
  // (once a process per data folder; nothing in a read-only one).
  static void RemoveStaleRewrites();
  // Guards a service's file against the uploader rewriting it at the same time.
  static std::mutex& FileLock(const std::string& service);
};

}  // namespace strikeline::sdk
