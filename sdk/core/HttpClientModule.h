// The web client proper is a module of its own, libstrikeline_http.so, loaded on
// the first request: the HTTP library starts OpenSSL as it loads, which cost every
// command (--version too) a third of its start-up. This is what the module and
// sdk/core/Http.cpp agree on; both are built together, so C++ types may cross.
#pragma once

#include <atomic>
#include <string>

#include "sdk/core/Http.h"

namespace strikeline::sdk {

struct HttpClientFunctions {
  // `origin` ("scheme://host[:port]") and `path` as SplitHttpUrl gives them; a
  // request ends with an error as soon as `stops` is above 0 (HttpStops()).
  HttpResult (*get)(const std::string& origin, const std::string& path, const HttpLimits& limits,
                    const std::atomic<int>& stops);
  HttpResult (*post)(const std::string& origin, const std::string& path, const std::string& body,
                     const std::string& contentType, const HttpLimits& limits, const std::atomic<int>& stops);
};

// The count StopHttpRequests raises, which the module's requests watch.
std::atomic<int>& HttpStops();

inline constexpr const char* kHttpClientModule = "libstrikeline_http.so";
inline constexpr const char* kHttpClientSymbol = "strikeline_http_client";

}  // namespace strikeline::sdk

// The module's one export.
extern "C" const strikeline::sdk::HttpClientFunctions* strikeline_http_client();
