/*
 * Drains the analytics outboxes to a web endpoint in rounds. BeginFrame decides when a round is
 * due and hands it to a worker, which reads, posts and trims one batch per service; the completion
 * step then stores the reports and schedules the next round. The file lock is held while reading
 * and again while trimming, but not during the post, so the game can keep appending while a
 * request is under way.
 */
#include "sdk/analytics/Uploader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/util/AtomicFile.h"
#include "sdk/analytics/Outbox.h"
#include "sdk/core/Http.h"
#include "sdk/core/MainThread.h"

namespace strikeline::sdk {
namespace {

const char* const kServices[] = {AnalyticsOutbox::kGameAnalytics, AnalyticsOutbox::kFacebook,
                                 AnalyticsOutbox::kFirebase, AnalyticsOutbox::kAppsFlyer};

// Empty lines are dropped, so a blank line in the file neither counts towards a batch nor survives
// the next rewrite.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// The first `maxLines` lines of the service's outbox file (none when there is no file).
std::vector<std::string> ReadBatch(const std::string& service, size_t maxLines) {
  std::lock_guard g(AnalyticsOutbox::FileLock(service));
  const auto text = ReadFile(AnalyticsOutbox::PathOf(service));
  if (!text) return {};
  std::vector<std::string> lines = Lines(*text);
  if (lines.size() > maxLines) lines.resize(maxLines);
  return lines;
}

std::string BatchBody(const std::string& service, const std::vector<std::string>& batch) {
  nlohmann::json events = nlohmann::json::array();
  for (const std::string& line : batch) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    // A damaged line goes up as text rather than holding back every line behind it.
    events.push_back(j.is_discarded() ? nlohmann::json(line) : std::move(j));
  }
  const nlohmann::json body = {{"service", service}, {"events", std::move(events)}};
  // Invalid UTF-8 is replaced instead of throwing, which matters because a damaged line may be
  // passed on as raw text.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// How many lines of the batch the server took: all of them unless its answer counts
// fewer; none, with `error` set, when the answer is not a success.
std::optional<size_t> AcceptedLines(const HttpResult& r, size_t sent, std::string& error) {
  if (!r.error.empty()) {
    error = r.error;
    return std::nullopt;
  }
  if (r.status < 200 || r.status > 299) {
    error = "HTTP status " + std::to_string(r.status);
    return std::nullopt;
  }
  const nlohmann::json answer = nlohmann::json::parse(r.body, nullptr, false);
  // A success without a readable count accepts everything, so an empty body or plain "OK" will do.
  if (!answer.is_object() || !answer.contains("accepted")) return sent;
  // For 5 lines sent, 3 is taken as it is, while 7, -1 or "3" is an error and leaves the outbox
  // untouched.
  if (!answer["accepted"].is_number_unsigned() || answer["accepted"].get<uint64_t>() > sent) {
    error = "the answer's \"accepted\" is not a count of the lines sent";
    return std::nullopt;
  }
  return answer["accepted"].get<size_t>();
}

// Takes the accepted lines off the front of the outbox file; lines appended meanwhile
// stay behind them. The number taken off.
size_t DropAccepted(const std::string& service, const std::vector<std::string>& batch, size_t accepted) {
  const std::filesystem::path path = AnalyticsOutbox::PathOf(service);
  std::lock_guard g(AnalyticsOutbox::FileLock(service));
  const auto text = ReadFile(path);
  std::vector<std::string> lines = text ? Lines(*text) : std::vector<std::string>{};
  // Lines are matched against the batch because the file is read afresh after the post. With batch
  // a, b, c, two accepted and a file now holding a, b, c, d, drop stops at 2 and c, d are written
  // back. A front line that differs ends the removal early.
  size_t drop = 0;
  while (drop < accepted && drop < lines.size() && lines[drop] == batch[drop]) ++drop;
  std::string rest;
  for (size_t i = drop; i < lines.size(); ++i) rest += lines[i] + "\n";
  WriteFileAtomically(path, rest);
  return drop;
}

}  // namespace

AnalyticsUploader& AnalyticsUploader::Get() { return Runtime::Current().Module<AnalyticsUploader>(); }

void AnalyticsUploader::Start(const std::string& endpoint) {
  if (!endpoint.empty()) AnalyticsOutbox::RemoveStaleRewrites();
  endpoint_ = endpoint;
  // Makes the first round due at the next frame and forgets any pause earned with a previous
  // endpoint.
  next_ = Clock::UtcNow();
  backoff_ = std::chrono::seconds(0);
}

UploadReport AnalyticsUploader::UploadBatch(const std::string& endpoint, const std::string& service, size_t maxLines) {
  UploadReport report;
  report.service = service;
  std::vector<std::string> batch;
  try {
    batch = ReadBatch(service, maxLines);
  } catch (const std::exception& e) {
    report.error = e.what();
    return report;
  }
  // An empty outbox is no error: nothing is posted and the report stays at zero sent.
  if (batch.empty()) return report;
  report.sent = batch.size();
  const HttpResult r = HttpPost(endpoint, BatchBody(service, batch), "application/json");
  const std::optional<size_t> accepted = AcceptedLines(r, batch.size(), report.error);
  if (!accepted) return report;
  try {
    report.accepted = DropAccepted(service, batch, *accepted);
  } catch (const std::exception& e) {
    // The endpoint already has these lines, but accepted stays 0 and the error makes the round
    // count as failed, so they are sent again with the same ids.
    report.error = e.what();
  }
  return report;
}

void AnalyticsUploader::BeginFrame() {
  // busy_ keeps rounds from overlapping; two at once could read and post the same lines.
  if (endpoint_.empty() || busy_ || Clock::UtcNow() < next_) return;
  busy_ = true;
  // Shared by both steps: the worker fills it and the completion step reads it. The endpoint is
  // copied as well, so the worker does not touch this object's members.
  auto reports = std::make_shared<std::vector<UploadReport>>();
  MainThread::Get().Run(
      [endpoint = endpoint_, reports] {
        for (const char* service : kServices) reports->push_back(UploadBatch(endpoint, service));
      },
      [this, reports] {
        busy_ = false;
        ++rounds_;
        last_ = *reports;
        bool failed = false, more = false;
        for (const UploadReport& r : last_) {
          if (!r.error.empty()) {
            failed = true;
            Log::Warning("analytics upload of " + r.service + ": " + r.error + "; kept for the next try");
          }
          // A full batch suggests that more lines are waiting, so the next round is due at once;
          // after 40 lines it waits the quiet interval.
          if (r.error.empty() && r.sent == kBatchLines) more = true;
        }
        if (failed) {
          // Repeated failures pause 5, 10, 20, 40, 80, 160, 320 and then 600 seconds, as 640 is
          // capped. One failing service delays the next round for all four.
          backoff_ = backoff_.count() == 0 ? kFirstRetry : std::min(backoff_ * 2, kLongestRetry);
          next_ = Clock::UtcNow() + backoff_;
        } else {
          backoff_ = std::chrono::seconds(0);
          next_ = Clock::UtcNow() + (more ? std::chrono::seconds(0) : kQuietInterval);
        }
      });
}

}  // namespace strikeline::sdk
