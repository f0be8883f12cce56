#include "sdk/analytics/Outbox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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
  std::set<std::string> failedFiles;  // services whose outbox could not be appended to
};

// Without a runtime (tools), failures are told once a process.
std::mutex& UnlistedFailures() {
  static std::mutex lock;
  return lock;
}
std::set<std::string>& UnlistedFailedFiles() {
  static std::set<std::string> told;
  return told;
}

// Appends `line` in one write; a write that fails midway (a full disk) is cut off
// again, so that no torn line is left for the next one to join. Returns 0 or the errno.
int AppendWholeLine(const std::filesystem::path& path, const std::string& line) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  struct stat before {};
  int error = ::fstat(fd, &before) == 0 ? 0 : errno;
  size_t done = 0;
  while (error == 0 && done < line.size()) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      error = n < 0 ? errno : EIO;
    else
      done += static_cast<size_t>(n);
  }
  if (error != 0 && done > 0) {
    const int cut = ::ftruncate(fd, before.st_size);
    (void)cut;  // the write's error is what is told
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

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
  const int error = AppendWholeLine(path, text + "\n");
  if (error == 0) return;
  // Said once a run per outbox (a full disk fails every event); the lines already there stay whole.
  RunLines* run = CurrentRunLines();
  std::lock_guard g2(run ? run->lock : UnlistedFailures());
  std::set<std::string>& told = run ? run->failedFiles : UnlistedFailedFiles();
  if (told.insert(service).second)
    Log::Error("analytics: cannot append to " + path.string() + " (" + std::strerror(error) +
               "); its earlier lines are kept, this run's events are not kept on disk");
}

std::vector<std::string> AnalyticsOutbox::SentThisRun(const std::string& service) {
  RunLines* run = CurrentRunLines();
  if (!run) return {};
  std::lock_guard g(run->lock);
  auto it = run->lines.find(service);
  return it == run->lines.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace strikeline::sdk
