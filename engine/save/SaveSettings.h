// How record files are protected. Files written under one password read only
// under the same password and iteration count.
#pragma once

#include <string>

#include "engine/util/AtomicFile.h"

namespace strikeline {

struct SaveSettings {
  // Secret from which the file key is derived. Never logged or printed.
  std::string password;
  // PBKDF2 rounds; the file format fixes 1000 (other values make other files).
  int iterations = 1000;
  // How record files reach the disk: durable by default; benchmarks turn fsync off
  // and tests inject failures here.
  AtomicWriteOptions write;

  // The password from STRIKELINE_SAVE_PASSWORD when it is set and not empty,
  // otherwise the built-in "qkrowtbelz".
  static SaveSettings Default();
};

}  // namespace strikeline
