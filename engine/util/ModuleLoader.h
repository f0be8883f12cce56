// Parts of the program built as modules of their own (shared libraries loaded on
// first use, so start-up does not map and relocate their libraries).
#pragma once

#include <string>

namespace strikeline {

struct LoadedModule {
  const void* functions = nullptr;  // what the entry returned; none when it could not be loaded
  std::string error;                // why there is none
};

// Loads `fileName` from beside the running executable (where a packaged game keeps
// it), else from `buildPath` (the one this build made; may be null), and calls its
// entry `symbol`, a function without arguments returning its table of functions.
// The caller keeps the result for the process.
LoadedModule LoadModule(const char* fileName, const char* buildPath, const char* symbol);

}  // namespace strikeline
