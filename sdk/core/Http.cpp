#include "sdk/core/Http.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "sdk/core/HttpClientModule.h"

namespace strikeline::sdk {
namespace {

struct LoadedClient {
  const HttpClientFunctions* functions = nullptr;
  std::string error;  // why there is none
};

// The module beside the running executable (where a packaged game keeps it),
// else the one this build made. Loaded once and kept for the process.
const LoadedClient& Client() {
  static const LoadedClient loaded = [] {
    LoadedClient out;
    std::vector<std::filesystem::path> candidates;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) candidates.push_back(self.parent_path() / kHttpClientModule);
#ifdef STRIKELINE_HTTP_MODULE
    candidates.emplace_back(STRIKELINE_HTTP_MODULE);
#endif
    for (const std::filesystem::path& candidate : candidates) {
      if (!std::filesystem::exists(candidate, ec)) continue;
      void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!module) {
        out.error = ::dlerror();
        continue;
      }
      using Entry = const HttpClientFunctions* (*)();
      if (auto entry = reinterpret_cast<Entry>(::dlsym(module, kHttpClientSymbol))) {
        out.functions = entry();
        out.error.clear();
        return out;
      }
      out.error = candidate.string() + " has no " + kHttpClientSymbol;
    }
    if (out.error.empty()) out.error = std::string("no ") + kHttpClientModule + " beside the executable";
    return out;
  }();
  return loaded;
}

// Refuses an address that is not http(s), and answers with an error when the
// client module cannot be loaded; otherwise `send` asks the module for the path.
template <class Send>
HttpResult Request(const std::string& url, Send send) {
  HttpResult out;
  std::string origin, path;
  if (!SplitHttpUrl(url, origin, path)) {
    out.error = "not an http(s) address: " + url;
    return out;
  }
  if (HttpRequestsStopped()) {
    out.error = "stopped: the game is ending";
    return out;
  }
  const LoadedClient& client = Client();
  if (!client.functions) {
    out.error = "cannot load the web client: " + client.error;
    return out;
  }
  return send(*client.functions, origin, path);
}

}  // namespace

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) {
  return Request(url, [&](const HttpClientFunctions& client, const std::string& origin, const std::string& path) {
    return client.get(origin, path, limits, HttpStops());
  });
}

HttpResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                    const HttpLimits& limits) {
  return Request(url, [&](const HttpClientFunctions& client, const std::string& origin, const std::string& path) {
    return client.post(origin, path, body, contentType, limits, HttpStops());
  });
}

bool HttpReachable(const std::string& url, const HttpLimits& limits) {
  // An error status (4xx, 5xx) comes from something short of the address, as a
  // proxy or a portal that cannot go further: no internet.
  const HttpResult r = HttpGet(url, limits);
  return r.error.empty() && r.status >= 200 && r.status < 400;
}

}  // namespace strikeline::sdk
