#include "sdk/analytics/Uploader.h"

#include <fstream>
#include <nlohmann/json.hpp>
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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

}  // namespace

AnalyticsUploader& AnalyticsUploader::Get() { return Runtime::Current().Module<AnalyticsUploader>(); }

void AnalyticsUploader::Start(const std::string& endpoint) {
  if (!endpoint.empty()) AnalyticsOutbox::RemoveStaleRewrites();
  endpoint_ = endpoint;
  next_ = Clock::UtcNow();
  backoff_ = std::chrono::seconds(0);
}

UploadReport AnalyticsUploader::UploadBatch(const std::string& endpoint, const std::string& service, size_t maxLines) {
  UploadReport report;
  report.service = service;
  const std::filesystem::path path = AnalyticsOutbox::PathOf(service);
  std::vector<std::string> batch;
  try {
    std::lock_guard g(AnalyticsOutbox::FileLock(service));
    const auto text = ReadFile(path);
    if (!text) return report;
    std::vector<std::string> lines = Lines(*text);
    if (lines.size() > maxLines) lines.resize(maxLines);
    batch = std::move(lines);
  } catch (const std::exception& e) {
    report.error = e.what();
    return report;
  }
  if (batch.empty()) return report;

  nlohmann::json events = nlohmann::json::array();
  for (const std::string& line : batch) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    // A damaged line goes up as text rather than holding back every line behind it.
    events.push_back(j.is_discarded() ? nlohmann::json(line) : std::move(j));
  }
  const nlohmann::json body = {{"service", service}, {"events", std::move(events)}};
  report.sent = batch.size();
  const HttpResult r =
      HttpPost(endpoint, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
  if (!r.error.empty()) {
    report.error = r.error;
    return report;
  }
  if (r.status < 200 || r.status > 299) {
    report.error = "HTTP status " + std::to_string(r.status);
    return report;
  }
  size_t accepted = batch.size();
  const nlohmann::json answer = nlohmann::json::parse(r.body, nullptr, false);
  if (answer.is_object() && answer.contains("accepted")) {
    if (!answer["accepted"].is_number_unsigned() || answer["accepted"].get<uint64_t>() > batch.size()) {
      report.error = "the answer's \"accepted\" is not a count of the lines sent";
      return report;
    }
    accepted = answer["accepted"].get<size_t>();
  }
  // Take the accepted lines off the front; lines appended meanwhile stay behind them.
  try {
    std::lock_guard g(AnalyticsOutbox::FileLock(service));
    const auto text = ReadFile(path);
    std::vector<std::string> lines = text ? Lines(*text) : std::vector<std::string>{};
    size_t drop = 0;
    while (drop < accepted && drop < lines.size() && lines[drop] == batch[drop]) ++drop;
    std::string rest;
    for (size_t i = drop; i < lines.size(); ++i) rest += lines[i] + "\n";
    WriteFileAtomically(path, rest);
    report.accepted = drop;
  } catch (const std::exception& e) {
    report.error = e.what();
  }
  return report;
}

void AnalyticsUploader::BeginFrame() {
  if (endpoint_.empty() || busy_ || Clock::UtcNow() < next_) return;
  busy_ = true;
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
          if (r.error.empty() && r.sent == kBatchLines) more = true;
        }
        if (failed) {
          backoff_ = backoff_.count() == 0 ? kFirstRetry : std::min(backoff_ * 2, kLongestRetry);
          next_ = Clock::UtcNow() + backoff_;
        } else {
          backoff_ = std::chrono::seconds(0);
          next_ = Clock::UtcNow() + (more ? std::chrono::seconds(0) : kQuietInterval);
        }
      });
}

}  // namespace strikeline::sdk
