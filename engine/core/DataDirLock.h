// One process per profile: an exclusive lock on the data folder, held until the
// process ends, so that two runs never write the same records over each other
// (each would save what it read at its start and lose the other's changes).
// The lock is the empty file `strikeline.lock` in the folder, locked with fcntl
// (the system names the holder's pid to the one refused; the file never changes).
// Where the platform has no file locks (the browser: one process per tab) no
// lock is taken.
#pragma once

#include <chrono>
#include <filesystem>

namespace strikeline {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "strikeline.lock";
  // How long a second process waits for the holder to end before it refuses.
  static constexpr std::chrono::milliseconds kWait{2000};

  // Locks `dir` (made if missing) for the rest of the process, waiting up to
  // `wait` while another process holds it; then throws std::runtime_error, one
  // line naming the holder. A folder this process holds already: nothing to do.
  static void Acquire(const std::filesystem::path& dir, std::chrono::milliseconds wait = kWait);
  // Lets go of `dir` before the process ends (a throw-away folder whose run is
  // over: a process that plays many would run out of descriptors). A folder
  // not held: nothing to do.
  static void Release(const std::filesystem::path& dir);
};

}  // namespace strikeline
