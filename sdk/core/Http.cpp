#include "sdk/core/Http.h"

#include "engine/util/ModuleLoader.h"
#include "sdk/core/HttpClientModule.h"

namespace strikeline::sdk {
namespace {

struct LoadedClient {
  const HttpClientFunctions* functions = nullptr;
  std::string error;  // why there is none
};

// Loaded once and kept for the process.
const LoadedClient& Client() {
  static const LoadedClient loaded = [] {
#ifdef STRIKELINE_HTTP_MODULE
    const char* built = STRIKELINE_HTTP_MODULE;
#else
    const char* built = nullptr;
#endif
    const LoadedModule module = LoadModule(kHttpClientModule, built, kHttpClientSymbol);
    return LoadedClient{static_cast<const HttpClientFunctions*>(module.functions), module.error};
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
