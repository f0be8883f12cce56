/*
 * Cuts an address at the first '/', '?' or '#' after its host and turns the rest into a request
 * path.
 */
#include "sdk/core/Http.h"

namespace strikeline::sdk {

// The outputs may already be overwritten when this returns false, so use them only on true.
bool SplitHttpUrl(const std::string& url, std::string& origin, std::string& path) {
  const bool http = url.rfind("http://", 0) == 0, https = url.rfind("https://", 0) == 0;
  if (!http && !https) return false;
  const size_t hostStart = url.find("://") + 3;
  const size_t slash = url.find_first_of("/?#", hostStart);
  origin = url.substr(0, slash);
  if (origin.size() <= hostStart) return false;
  path = slash == std::string::npos ? "/" : url.substr(slash);
  if (path.empty() || path[0] != '/') path = "/" + path;
  if (const size_t hash = path.find('#'); hash != std::string::npos) path.erase(hash);
  // Control characters or blanks would end up in the request line.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

}  // namespace strikeline::sdk
