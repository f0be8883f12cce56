// What every headless subcommand starts with: a runtime, the data folder,
// the registered types, the wall clock (pinned by `--now` or the real time).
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

class HeadlessGame {
 public:
  explicit HeadlessGame(const CommonOptions& options, RuntimeSettings settings = {});
  Runtime& runtime() { return runtime_; }

 private:
  Runtime runtime_;
};

}  // namespace strikeline::app
