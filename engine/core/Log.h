// The engine log: three levels, one global switch for the whole run, and
// listeners so that tests and tools can read what was written.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace strikeline {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  static void Write(LogLevel level, const std::string& text);

  // The run-wide switch (the boot loader sets it from a scene setting).
  static void SetEnabled(bool enabled);
  static bool enabled();
  // Whether lines reach stderr; listeners get them either way while enabled.
  static void SetConsole(bool on);

  using Listener = std::function<void(const LogLine&)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

// A listener for as long as the object lives: removed on every way out,
// so a listener that refers to the caller's locals never outlives them.
class LogListening {
 public:
  explicit LogListening(Log::Listener listener) : id_(Log::AddListener(std::move(listener))) {}
  ~LogListening() { Log::RemoveListener(id_); }
  LogListening(const LogListening&) = delete;
  LogListening& operator=(const LogListening&) = delete;

 private:
  int id_;
};

// Collects every line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(const std::string& text, LogLevel level) const;
  bool Contains(const std::string& text) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<LogLine> lines_;
};

}  // namespace strikeline
