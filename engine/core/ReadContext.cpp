/*
 * Builds the slash-separated path for load errors: steps "a" and "0" give "/a/0", while no steps
 * give an empty path, shown as "/".
 */
#include "engine/core/ReadContext.h"

namespace strikeline {

AssetError::AssetError(const std::string& f, const std::string& p, const std::string& what)
    : std::runtime_error(f + ": " + (p.empty() ? "/" : p) + ": " + what), file(f), jsonPath(p), problem(what) {}

std::string ReadContext::jsonPath() const {
  std::string out;
  for (const auto& step : path_) out += "/" + step;
  return out;
}

void ReadContext::Fail(const std::string& problem) const { throw AssetError(file_, jsonPath(), problem); }

}  // namespace strikeline
