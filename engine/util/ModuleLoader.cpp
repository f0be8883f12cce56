/*
 * Opens a shared library from the first of up to two places where it loads and has the wanted
 * symbol, and hands back what its entry returns or the reason there is none.
 */
#include "engine/util/ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace strikeline {

LoadedModule LoadModule(const char* fileName, const char* buildPath, const char* symbol) {
  LoadedModule out;
  std::vector<std::filesystem::path> candidates;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) candidates.push_back(self.parent_path() / fileName);
  if (buildPath) candidates.emplace_back(buildPath);
  for (const std::filesystem::path& candidate : candidates) {
    if (!std::filesystem::exists(candidate, ec)) continue;
    void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      out.error = ::dlerror();
      continue;
    }
    using Entry = const void* (*)();
    if (auto entry = reinterpret_cast<Entry>(::dlsym(module, symbol))) {
      out.functions = entry();
      // A failure at the first place may have left its text here; success must not return it.
      out.error.clear();
      return out;
    }
    out.error = candidate.string() + " has no " + symbol;
  }
  // Still without a text only when no candidate file existed.
  if (out.error.empty()) out.error = std::string("no ") + fileName + " beside the executable";
  return out;
}

}  // namespace strikeline
