/*
 * Keeps a plan of notifications in memory and mirrors it to a JSON file. Requests and
 * cancellations edit the plan, then pass through Write, which saves at once or, while a batch is
 * open, only marks the plan as changed. The first access to the state loads what an earlier run
 * left. Nothing here shows a notification or removes one that has fallen due; entries leave the
 * plan by being cancelled or replaced.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/util/AtomicFile.h"

namespace strikeline::sdk {
namespace {

struct ServiceState {
  bool loaded = false;
  std::vector<PlannedNotification> plan;
  int cleared = 0;
  int writes = 0;
  // A count and not a flag, so that batches can nest.
  int openBatches = 0;
  bool unwritten = false;  // changed within the open batches
};

std::filesystem::path PlanFile() { return Paths::DataDir() / "notifications.json"; }

int64_t UnixMs(WallTime t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

std::string LocalText(WallTime t) { return Clock::FormatLocal(t, "%Y-%m-%dT%H:%M:%S"); }

// What an earlier run left planned; an unreadable file is reported and starts an empty plan.
void Load(ServiceState& s) {
  // Set first, so a failed read is not repeated at each access.
  s.loaded = true;
  try {
    const auto text = ReadFile(PlanFile());
    if (!text) return;
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    // Malformed text parses to a discarded value, which is no array either, so both cases end
    // here.
    if (!j.is_array()) {
      Log::Warning("notifications: " + PlanFile().string() + " is not a JSON list; the plan starts empty");
      return;
    }
    for (const auto& e : j) {
      // An entry without a whole-number id and due time is skipped on its own and the others still
      // load. The remaining fields fall back to defaults when missing.
      if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer() || !e.contains("due_unix_ms") ||
          !e["due_unix_ms"].is_number_integer())
        continue;
      PlannedNotification n;
      n.id = e["id"].get<int>();
      n.due = WallTime(
          std::chrono::duration_cast<WallTime::duration>(std::chrono::milliseconds(e["due_unix_ms"].get<int64_t>())));
      n.repeatMs = e.value("repeat_ms", int64_t{0});
      n.title = e.value("title", std::string());
      n.text = e.value("text", std::string());
      n.channel = e.value("channel", std::string("default"));
      s.plan.push_back(std::move(n));
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("notifications: ") + e.what() + "; the plan starts empty");
  }
}

ServiceState& State() {
  ServiceState& s = Runtime::Current().RunState<LocalNotifications, ServiceState>();
  if (!s.loaded) Load(s);
  return s;
}

void Sort(std::vector<PlannedNotification>& plan) {
  std::stable_sort(plan.begin(), plan.end(), [](const PlannedNotification& a, const PlannedNotification& b) {
    // Equal due times are ordered by id, so the file and Planned() list them alike.
    return a.due != b.due ? a.due < b.due : a.id < b.id;
  });
}

void WriteNow(ServiceState& s) {
  // Cleared so that a closing batch does not write again when nothing has changed since.
  s.unwritten = false;
  ++s.writes;
  Sort(s.plan);
  // "due" is local time for a human reader; Load takes only "due_unix_ms", so a change of time
  // zone does not move a notification.
  nlohmann::json j = nlohmann::json::array();
  for (const PlannedNotification& n : s.plan)
    j.push_back({{"id", n.id},
                 {"due", LocalText(n.due)},
                 {"due_unix_ms", UnixMs(n.due)},
                 {"repeat_ms", n.repeatMs},
                 {"title", n.title},
                 {"text", n.text},
                 {"channel", n.channel}});
  if (Paths::dataDirReadOnly()) return;  // a listing run keeps the plan in memory
  try {
    // Replanned at every pause: not worth a disk flush per request.
    AtomicWriteOptions options;
    options.durable = false;
    WriteFileAtomically(PlanFile(), j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", options);
  } catch (const std::exception& e) {
    // The file keeps the plan written before; a failure (a full disk) is never silent.
    Log::Error(std::string("notifications: ") + e.what() +
               "; the file keeps its earlier plan, this one is for this run only");
  }
}

// Every change to the plan has to end here; one that skips it would be missing from the file until
// some other change is written.
void Write(ServiceState& s) {
  if (s.openBatches > 0)
    s.unwritten = true;
  else
    WriteNow(s);
}

void Plan(int id, int64_t delayMs, int64_t repeatMs, const std::string& title, const std::string& message,
          const std::string& channel) {
  ServiceState& s = State();
  // A new request under a planned identifier replaces it, as on the device.
  std::erase_if(s.plan, [id](const PlannedNotification& n) { return n.id == id; });
  PlannedNotification n;
  n.id = id;
  // The delay becomes an absolute time: 60000 ms asked for at 12:00:00 is due at 12:01:00, and a
  // later run loads that same moment. A negative delay gives a time already past.
  n.due = Clock::UtcNow() + std::chrono::duration_cast<WallTime::duration>(std::chrono::milliseconds(delayMs));
  n.repeatMs = repeatMs;
  n.title = title;
  n.text = message;
  n.channel = channel;
  s.plan.push_back(std::move(n));
  Write(s);
}

}  // namespace

void LocalNotifications::SendNotification(int id, int64_t delayMs, const std::string& title, const std::string& message,
                                          NotificationColor /*color*/, bool /*sound*/, bool /*vibrate*/,
                                          bool /*lights*/, const std::string& /*bigIcon*/,
                                          const std::string& /*soundName*/, const std::string& channel) {
  // A repeat interval of 0 marks a notification shown once. The unnamed parameters have no effect
  // on the plan.
  Plan(id, delayMs, 0, title, message, channel);
}

void LocalNotifications::SendRepeatingNotification(int id, int64_t delayMs, int64_t timeoutMs, const std::string& title,
                                                   const std::string& message, NotificationColor /*color*/,
                                                   bool /*sound*/, bool /*vibrate*/, bool /*lights*/,
                                                   const std::string& /*bigIcon*/, const std::string& /*soundName*/,
                                                   const std::string& channel) {
  // `timeoutMs` is the interval between repeats; the first one is due after `delayMs`. The due
  // time kept is that of the first and is not moved on here.
  Plan(id, delayMs, timeoutMs, title, message, channel);
}

void LocalNotifications::CancelNotification(int id) {
  ServiceState& s = State();
  // Cancelling an unknown id changes nothing, so it causes no write.
  if (std::erase_if(s.plan, [id](const PlannedNotification& n) { return n.id == id; }) > 0) Write(s);
}

// Only counts the request; planned notifications stay planned.
void LocalNotifications::ClearShowingNotifications() { ++State().cleared; }
int LocalNotifications::ClearedShowing() { return State().cleared; }
int LocalNotifications::PlanWrites() { return State().writes; }

// Opening a batch also loads the plan if this is the first access.
LocalNotifications::Batch::Batch() { ++State().openBatches; }

LocalNotifications::Batch::~Batch() {
  ServiceState& s = State();
  // With two batches open, closing the inner one takes the count from 2 to 1 and writes nothing;
  // the outer one reaches 0 and writes once if anything was marked.
  if (--s.openBatches == 0 && s.unwritten) WriteNow(s);
}

std::vector<PlannedNotification> LocalNotifications::Planned() {
  // Sorted as a copy, because new entries are appended at the end and the plan itself is put in
  // order only when written, which an open batch delays.
  std::vector<PlannedNotification> plan = State().plan;
  Sort(plan);
  return plan;
}

std::string LocalNotifications::PlanPath() { return PlanFile().string(); }

}  // namespace strikeline::sdk
