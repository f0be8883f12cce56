// Optional upload of the analytics outboxes: every so often the oldest lines
// of each service's outbox are posted in one batch to the configured endpoint;
// what the endpoint accepts leaves the outbox, the rest stays and is tried
// again after a growing pause (5 s, doubling up to 10 minutes). Posting runs on
// a worker thread; the schedule runs at the start of each frame.
//
// Request: POST <endpoint> {"service": "<service>", "events": [<line objects>]}.
// Answer: any 2xx accepts the whole batch, or its first N lines with a JSON
// body {"accepted": N}; anything else accepts nothing. The outbox is rewritten
// only after an accept, so a batch may arrive twice (a kill between the accept
// and the rewrite): each line's "id" lets the collector drop the repeat
// (docs/analytics-upload.md).
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/RuntimeModule.h"

namespace strikeline::sdk {

struct UploadReport {
  std::string service;
  size_t sent = 0;      // lines posted
  size_t accepted = 0;  // lines the endpoint took (gone from the outbox)
  std::string error;    // why nothing was accepted
};

class AnalyticsUploader : public RuntimeModule {
 public:
  static constexpr size_t kBatchLines = 100;
  static constexpr std::chrono::seconds kFirstRetry{5};
  static constexpr std::chrono::seconds kLongestRetry{600};
  static constexpr std::chrono::seconds kQuietInterval{30};

  static AnalyticsUploader& Get();

  // Starts uploading to `endpoint` (an http(s) address); an empty one stops it.
  void Start(const std::string& endpoint);
  bool Running() const { return !endpoint_.empty(); }

  // One batch of one service, at once, on the calling thread (the worker calls this).
  static UploadReport UploadBatch(const std::string& endpoint, const std::string& service,
                                  size_t maxLines = kBatchLines);

  // When the next round is due, and the pause after the last failed one.
  WallTime NextRound() const { return next_; }
  std::chrono::seconds Backoff() const { return backoff_; }
  const std::vector<UploadReport>& LastRound() const { return last_; }
  int Rounds() const { return rounds_; }

  void BeginFrame() override;

 private:
  std::string endpoint_;
  WallTime next_{};
  std::chrono::seconds backoff_{0};
  bool busy_ = false;
  int rounds_ = 0;
  std::vector<UploadReport> last_;
};

}  // namespace strikeline::sdk
