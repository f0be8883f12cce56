#include "sdk/analytics/Outbox.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/util/AtomicFile.h"

namespace strikeline::sdk {
namespace {

struct RunLines {
  std::mutex lock;
  std::map<std::string, std::vector<std::string>> lines;
};

RunLines* CurrentRunLines() {
  return Runtime::HasCurrent() ? &Runtime::Current().RunState<AnalyticsOutbox, RunLines>() : nullptr;
}

std::string IsoUtc(WallTime t) { return Clock::FormatUtc(t, "%Y-%m-%dT%H:%M:%SZ"); }

nlohmann::json ToJson(const EventValue& v) {
  return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

// "<16 hex digits of this process>-<n>": unique across processes and devices
// without reading the game's random stream (seeded runs repeat).
std::string NextLineId() {
  static std::mutex guard;
  static const std::string process = [] {
    std::random_device entropy;
    const uint64_t bits = (uint64_t{entropy()} << 32) ^ entropy();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return std::string(text);
  }();
  static uint64_t next = 0;
  std::lock_guard g(guard);
  return process + "-" + std::to_string(++next);
}

}  // namespace

void AnalyticsOutbox::RemoveStaleRewrites() {
  static std::mutex guard;
  static std::set<std::filesystem::path> cleaned;
  if (Paths::dataDirReadOnly()) return;
  const std::filesystem::path folder = PathOf(kGameAnalytics).parent_path();
  std::lock_guard g(guard);
  if (cleaned.insert(folder).second) RemoveStaleTemporaryFiles(folder);
}

std::filesystem::path AnalyticsOutbox::PathOf(const std::string& service) {
  return Paths::DataDir() / "analytics" / (service + ".jsonl");
}

std::mutex& AnalyticsOutbox::FileLock(const std::string& service) {
  static std::mutex guard;
  static std::map<std::string, std::mutex> locks;
  std::lock_guard g(guard);
  return locks[service];
}

void AnalyticsOutbox::Append(const std::string& service, const std::string& event, const EventParams& params,
                             const EventParams& fields) {
  nlohmann::json line;
  line["t"] = IsoUtc(Clock::UtcNow());
  line["event"] = event;
  line["id"] = NextLineId();
  nlohmann::json p = nlohmann::json::object();
  for (const auto& [key, value] : params) p[key] = ToJson(value);
  line["params"] = std::move(p);
  for (const auto& [key, value] : fields) line[key] = ToJson(value);
  // Names and texts come from the game and may hold anything; never fail on bad UTF-8.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

  if (RunLines* run = CurrentRunLines()) {
    std::lock_guard g(run->lock);
    run->lines[service].push_back(text);
  }
  if (Paths::dataDirReadOnly()) return;  // a listing run keeps its events in memory
  RemoveStaleRewrites();
  const std::filesystem::path path = PathOf(service);
  std::lock_guard g(FileLock(service));
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::FILE* f = std::fopen(path.c_str(), "ab");
  const bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fputc('\n', f) != EOF;
  if (f) std::fclose(f);
  if (!written) Log::Warning("analytics: cannot append to " + path.string() + "; the event is not kept on disk");
}

std::vector<std::string> AnalyticsOutbox::SentThisRun(const std::string& service) {
  RunLines* run = CurrentRunLines();
  if (!run) return {};
  std::lock_guard g(run->lock);
  auto it = run->lines.find(service);
  return it == run->lines.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace strikeline::sdk
