// What every headless subcommand starts with: a runtime, the data folder,
// the registered types.
#pragma once

#include <string>

#include "engine/core/Runtime.h"

namespace strikeline::app {

struct CommonOptions {
  std::string dataDir;  // empty: the default data folder
};

class HeadlessGame {
 public:
  explicit HeadlessGame(const CommonOptions& options, RuntimeSettings settings = {});
  Runtime& runtime() { return runtime_; }

 private:
  Runtime runtime_;
};

}  // namespace strikeline::app
