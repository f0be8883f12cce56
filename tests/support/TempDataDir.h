// The game's data folder pointed at a fresh temporary folder while this
// lives, then back at the folder set before (when one was), so that a test
// never reads or writes a real profile.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Paths.h"
#include "engine/util/TempFolder.h"

namespace strikeline::test {

class TempDataDir {
 public:
  TempDataDir() : previous_(Paths::dataDirOverride()) { Paths::SetDataDir(folder_.path()); }
  ~TempDataDir() {
    if (previous_) Paths::SetDataDir(*previous_);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::optional<std::filesystem::path> previous_;
};

}  // namespace strikeline::test
