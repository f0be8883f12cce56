/*
 * Sends each log line to stderr and to the registered listeners, with one mutex guarding the
 * switches and the listener table. Info, Warning and Error all go through Write, which works under
 * the lock until it has its own copy of the listeners and then calls them unlocked. LogCapture is
 * such a listener, storing lines for as long as it lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace strikeline {
namespace {
struct LogState {
  std::mutex mutex;
  bool enabled = true;
  bool console = true;
  int nextId = 1;
  // Ordered by id, and ids only count up, so listeners are called in the order they were added.
  std::map<int, Log::Listener> listeners;
};
// Created on first use, so logging also works from the constructors of other static objects.
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
  std::map<int, Listener> listeners;
  {
    std::lock_guard lock(State().mutex);
    // The global switch comes first: while it is off, neither stderr nor the listeners get the
    // line.
    if (!State().enabled) return;
    if (State().console) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
    listeners = State().listeners;
  }
  const LogLine line{level, text};
  // Called without the lock because the mutex is not recursive: a listener that logs, or adds or
  // removes a listener, would otherwise block on itself.
  for (auto& [id, listener] : listeners) listener(line);
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().enabled = enabled;
}
bool Log::enabled() {
  std::lock_guard lock(State().mutex);
  return State().enabled;
}
void Log::SetConsole(bool on) {
  std::lock_guard lock(State().mutex);
  State().console = on;
}
int Log::AddListener(Listener listener) {
  std::lock_guard lock(State().mutex);
  const int id = State().nextId++;
  State().listeners[id] = std::move(listener);
  return id;
}
void Log::RemoveListener(int id) {
  std::lock_guard lock(State().mutex);
  State().listeners.erase(id);
}

LogCapture::LogCapture() : id_(Log::AddListener([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::RemoveListener(id_); }
// Compares the whole text, not a part of it, and without the "error: " prefix, which is added only
// for stderr.
bool LogCapture::Contains(const std::string& text, LogLevel level) const {
  for (auto& l : lines_)
    if (l.level == level && l.text == text) return true;
  return false;
}
bool LogCapture::Contains(const std::string& text) const {
  for (auto& l : lines_)
    if (l.text == text) return true;
  return false;
}
int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& l : lines_) n += l.level == level;
  return n;
}

}  // namespace strikeline
