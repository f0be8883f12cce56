// What every headless subcommand starts with: a runtime, the data folder,
// the registered types, the wall clock (pinned by `--now` or the real time), and
// SIGINT/SIGTERM ending the run with its quit save.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Runtime.h"

namespace strikeline::app {

struct CommonOptions {
  std::string dataDir;  // empty: the default data folder
  // `--now`: the run's wall clock starts here (NowOption.h); none: at the real time.
  std::optional<WallTime> now;
  // When the run's wall clock starts: the pinned time, else the real time now.
  WallTime ClockStart() const { return now.value_or(std::chrono::system_clock::now()); }
};

// Thrown out of a frame once SIGINT or SIGTERM has arrived; main exits 128 + signal
// after the runtime's quit save. Not a std::exception, so no error handler takes it.
struct Interrupted {
  int signal = 0;
};

class HeadlessGame {
 public:
  // Unless the data folder is read-only, holds it for the rest of the process
  // (DataDirLock). Throws std::runtime_error (one line) when another process
  // holds it past the wait, or the profile does not open with the save password or
  // holds a record file this user may not read: nothing is read, moved or written then.
  explicit HeadlessGame(const CommonOptions& options, RuntimeSettings settings = {});
  // Quits the runtime (the quit save) whichever way the command ends.
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;
  Runtime& runtime() { return runtime_; }

 private:
  Runtime runtime_;
};

}  // namespace strikeline::app
